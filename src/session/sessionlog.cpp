// The session log writer: the buffer, the time stamps, the batch writes and disk-error recovery.
#include "session/sessionlog.h"

#include <QFile>
#include <cmath>
#include <limits>

namespace tarvelon {

namespace {

constexpr int FlushAtCount = 900;
const QString kLogErrorTitle = QStringLiteral("Disk error in TarvelonModule_LogInput");

QString LogErrorText(const Session& session, const QString& reason)
{
    return QStringLiteral("Trying to write to ") + session.LogDirectory + session.LogFileName +
           QStringLiteral("\r\n") + reason;
}

QByteArray LogLine(std::int32_t stamp, const QString& text)
{
    return QByteArray::number(stamp) + ",\"" + text.toUtf8() + "\"\r\n";
}

// Asks Retry or Cancel; Cancel ends the program and drops the batch.
bool RetryAfterError(Session& session, const QString& reason)
{
    if (session.dialogs.RetryCancel(kLogErrorTitle, LogErrorText(session, reason))) {
        return true;
    }
    session.Log.LogCount = 0;
    session.EndProgram(1);
    return false;
}

// Writes entries 1..LogCount to the end of the log file. Returns false when the user cancelled.
bool FlushLog(Session& session)
{
    LogBuffer& log = session.Log;
    QFile file;
    for (;;) {
        file.setFileName(session.LogDirectory + session.LogFileName);
        // Unbuffered, so that a failing line is noticed as that line and repeated alone.
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            break;
        }
        if (!RetryAfterError(session, file.errorString())) {
            return false;
        }
        session.LogDirectory = WithDirectorySeparator(session.dialogs.GetDir(session.LogDirectory));
    }
    for (int i = 1; i <= log.LogCount; ++i) {
        const QByteArray line = LogLine(log.LogTimes[i], log.LogTexts[i]);
        qsizetype done = 0;
        while (done < line.size()) {
            const qint64 written = file.write(line.constData() + done, line.size() - done);
            if (written > 0) {
                done += written;
                continue;
            }
            const QString reason = file.errorString();
            file.unsetError();
            if (!RetryAfterError(session, reason)) {
                return false;
            }
        }
    }
    for (;;) {
        file.close();
        if (file.error() == QFileDevice::NoError) {
            break;
        }
        const QString reason = file.errorString();
        file.unsetError();
        if (!RetryAfterError(session, reason)) {
            return false;
        }
    }
    log.LogCount = 0;
    return true;
}

}  // namespace

QString WithDirectorySeparator(const QString& directory)
{
    if (directory.endsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('\\')) ||
        directory.endsWith(QLatin1Char(':'))) {
        return directory;
    }
    return directory + QLatin1Char('/');
}

std::int32_t LogStamp(DateTime sessionStart, DateTime now)
{
    double elapsed = now - sessionStart;
    if (elapsed > 1) {
        elapsed -= std::floor(elapsed);
    }
    const double units = std::nearbyint(elapsed * 10'000'000.0);
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (units < lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (units > highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(units);
}

void LogInput(Session& session, const QString& text)
{
    if (session.Mode != OperatingMode::ResearchMode) {
        return;
    }
    LogBuffer& log = session.Log;
    if (log.LogCount >= FlushAtCount) {
        // A batch that could not be written is dropped rather than overrun the buffer.
        log.LogCount = 0;
    }
    ++log.LogCount;
    log.LogTexts[log.LogCount] = text;
    log.LogTimes[log.LogCount] = LogStamp(session.SessionStartTime, session.clock.Now());
    if (!text.isEmpty() && text != LogSeparator() && log.LogCount != FlushAtCount) {
        return;
    }
    FlushLog(session);
}

}  // namespace tarvelon
