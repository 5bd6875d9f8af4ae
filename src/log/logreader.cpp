// Reading a session log back into the log buffer.
#include "log/logreader.h"

#include "platform/fieldreader.h"

#include <QFile>

namespace tarvelon {

bool ParseLogLine(const QString& line, std::int32_t& stamp, QString& text)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma < 0) {
        return false;
    }
    bool ok = false;
    const qint64 value = line.left(comma).trimmed().toLongLong(&ok);
    if (!ok || value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    const qsizetype open = line.indexOf(QLatin1Char('"'), comma + 1);
    const qsizetype close = line.lastIndexOf(QLatin1Char('"'));
    if (open < 0 || close <= open) {
        return false;
    }
    for (qsizetype i = comma + 1; i < open; ++i) {
        if (!line.at(i).isSpace()) {
            return false;
        }
    }
    stamp = static_cast<std::int32_t>(value);
    text = line.mid(open + 1, close - open - 1);
    return true;
}

LogReadResult ReadLogText(const QString& content, LogBuffer& log)
{
    LogReadResult result;
    result.opened = true;
    int count = 0;
    int lineNumber = 0;
    qsizetype pos = 0;
    while (pos < content.size() && count < MaxLogEntries) {
        qsizetype end = content.indexOf(QLatin1Char('\n'), pos);
        if (end < 0) {
            end = content.size();
        }
        QString line = content.mid(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        std::int32_t stamp = 0;
        QString text;
        if (!ParseLogLine(line, stamp, text)) {
            if (result.skippedLines++ == 0) {
                result.firstSkippedLine = lineNumber;
            }
            continue;
        }
        ++count;
        log.LogTimes[count] = stamp;
        log.LogTexts[count] = text;
    }
    result.entryCount = count;
    log.LogTimes[0] = count > 0 ? log.LogTimes[1] : 0;
    log.LogTexts[count + 1].clear();
    log.LogTimes[count + 1] = count > 0 ? log.LogTimes[count] : 0;
    return result;
}

LogReadResult ReadLogFile(const QString& path, LogBuffer& log)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LogReadResult result;
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        LogReadResult result;
        result.error = file.errorString();
        return result;
    }
    return ReadLogText(DecodeText(bytes), log);
}

}  // namespace tarvelon
