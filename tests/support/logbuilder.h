// A research log made for a test: entries with their stamps, as the writer puts them in a
// file, read into a log buffer or written to a file.
#pragma once

#include "log/logreader.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tarvelon::testing {

class LogBuilder {
public:
    // The separator the main menu writes between sections.
    static QString Separator() { return QString(21, QLatin1Char('=')); }

    // Lines end in CR LF as the writer ends them, or in eol.
    explicit LogBuilder(QString eol = QStringLiteral("\r\n")) : eol_(std::move(eol)) {}

    // One entry at a stamp.
    LogBuilder& At(int stamp, const QString& text)
    {
        entries_.emplace_back(stamp, text);
        return *this;
    }
    // Entries `step` units apart, the first at `first`.
    LogBuilder& Spaced(int first, int step, const QStringList& texts)
    {
        int stamp = first;
        for (const QString& text : texts) {
            At(stamp, text);
            stamp += step;
        }
        return *this;
    }

    QString Text() const
    {
        QString text;
        for (const auto& [stamp, entry] : entries_) {
            text += QStringLiteral("%1,\"%2\"").arg(stamp).arg(entry) + eol_;
        }
        return text;
    }
    // Reads the log into log; the number of entries read.
    int Load(LoadedLog& log) const { return ReadLogText(Text(), log, 4999).entryCount; }
    // Writes the log to path and gives path back.
    QString Write(const QString& path) const
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(Text().toUtf8());
        return path;
    }

private:
    QString eol_;
    std::vector<std::pair<int, QString>> entries_;
};

}  // namespace tarvelon::testing
