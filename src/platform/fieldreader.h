// The delimited-field reader of the program's text files (settings, files of equations):
// leading blanks are skipped; a value in double quotes runs to the closing quote; any other
// value ends at a comma or the line end.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvelon {

// Text of a file the program reads: UTF-8 when it is valid UTF-8, else Windows-1252.
QString DecodeText(const QByteArray& bytes);

class FieldReader {
public:
    explicit FieldReader(QString text) : text_(std::move(text)) {}

    // True when no further value can be read.
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The next value; nullopt when the end of the file was already reached.
    std::optional<QString> Read();

    // The system's description of reading past the end.
    static QString PastEndMessage() { return QStringLiteral("Input past end of file"); }

private:
    void SkipDelimiter();

    QString text_;
    qsizetype pos_ = 0;
};

}  // namespace tarvelon
