// The session log writer: the buffer, the time stamps, the batch writes and disk-error recovery.
#include "session/sessionlog.h"

#include "platform/typedtext.h"
#include "session/logfile.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tarvelon {

namespace {

constexpr int FlushAtCount = 900;
QString LogErrorTitle()
{
    return QCoreApplication::translate("SessionLog", "TARVELON cannot write the research log");
}

QString LogErrorText(const Session& session, const QString& reason)
{
    //: %1 is the log's path, %2 the system's reason.
    return QCoreApplication::translate("SessionLog", "Trying to write to %1\r\n%2")
        .arg(session.LogDirectory + session.LogFileName, reason);
}

QByteArray LogLine(std::int32_t stamp, const QString& text)
{
    return QByteArray::number(stamp) + ",\"" + text.toUtf8() + "\"\r\n";
}

bool EndsABatch(const QString& text)
{
    return text.isEmpty() || text == LogSeparator();
}

// Cancel in the disk-error box: drops the batch and what waited for it, and ends the program.
void GiveUpWriting(Session& session)
{
    session.Log.LogCount = 0;
    session.Log.Writing = false;
    session.Log.WhenWritten = nullptr;
    session.EndProgram(1);
}

// Asks Retry or Cancel; Cancel gives up writing.
bool RetryAfterError(Session& session, const QString& reason)
{
    // The technical name goes to standard error (the session's error file) for the
    // administrator; the box speaks to the learner.
    std::fprintf(stderr, "tarvelon: Disk error in TarvelonModule_LogInput: %s: %s\n",
                 qPrintable(session.LogDirectory + session.LogFileName), qPrintable(reason));
    if (session.dialogs.RetryCancel(LogErrorTitle(), LogErrorText(session, reason))) {
        return true;
    }
    GiveUpWriting(session);
    return false;
}

enum class WriteFailure { None, Open, Write };

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    QString reason;
};

// Appends the batch to the file; when any of it fails (a full disk, the file-size limit) the
// file is cut back to its length before the batch, so that no partial line stays behind and a
// retry starts clean. A log that ends in the middle of a line, left so by a writer that was
// killed, gets a line end first: the batch's first entry is not glued onto the half line.
WriteResult AppendBatch(const QString& path, const QByteArray& batch)
{
    QFile file(path);
    QString refusal;
    if (!OpenLogForAppend(file, &refusal)) {
        return {WriteFailure::Open, refusal};
    }
    const qint64 before = file.size();
    const QByteArray bytes =
        EndsWithLineEnd(path, before) ? batch : QByteArrayLiteral("\r\n") + batch;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            break;
        }
        done += written;
    }
    if (done == bytes.size()) {
        file.close();
        if (file.error() == QFileDevice::NoError) {
            return {};
        }
    }
    const QString reason = file.errorString();
    file.unsetError();
    // A device such as /dev/full has nothing to cut back; a failing cut leaves nothing worse.
    file.resize(before);
    return {WriteFailure::Write, reason};
}

bool WriteBatch(Session& session, const QByteArray& batch)
{
    for (;;) {
        const WriteResult result = AppendBatch(session.LogDirectory + session.LogFileName, batch);
        if (result.failure == WriteFailure::None) {
            return true;
        }
        if (!RetryAfterError(session, result.reason)) {
            return false;
        }
        if (result.failure == WriteFailure::Open) {
            const QString folder = session.dialogs.GetDir(session.LogDirectory);
            // Cancelling the folder chooser cancels the retry as the box's Cancel does.
            if (folder.isEmpty()) {
                GiveUpWriting(session);
                return false;
            }
            session.LogDirectory = WithDirectorySeparator(folder);
            // The log moves to another folder; a run that locked its log locks it there.
            if (!session.Log.ChosenFileName.isEmpty()) {
                LockLogFile(session);
            }
        }
    }
}

// Writes entries 1..LogCount to the end of the log file as one batch; entries logged while
// it was written follow, up to the last that ends a batch. Returns false when the user
// cancelled.
bool FlushLog(Session& session)
{
    LogBatch& log = session.Log;
    log.Writing = true;
    int count = log.LogCount;
    while (count > 0) {
        QByteArray batch;
        for (int i = 1; i <= count; ++i) {
            batch += LogLine(log.LogTimes[i], log.LogTexts[i]);
        }
        if (!WriteBatch(session, batch)) {
            return false;
        }
        const int rest = log.LogCount - count;
        int next = 0;
        for (int i = 1; i <= rest; ++i) {
            log.LogTexts[i] = std::move(log.LogTexts[count + i]);
            log.LogTimes[i] = log.LogTimes[count + i];
            if (EndsABatch(log.LogTexts[i])) {
                next = i;
            }
        }
        log.LogCount = static_cast<std::int16_t>(rest);
        count = next;
    }
    log.Writing = false;
    if (log.WhenWritten) {
        const std::function<void()> action = std::move(log.WhenWritten);
        log.WhenWritten = nullptr;
        action();
    }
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

std::int32_t SessionLogStamp(const Session& session)
{
    const double seconds = std::floor(session.clock.SteadySeconds() - session.SessionStartSteady + 1e-6);
    return LogStamp(0, seconds / 86400.0);
}

void LogInput(Session& session, const QString& text)
{
    if (!Logging(session)) {
        return;
    }
    LogBatch& log = session.Log;
    const auto append = [&] {
        ++log.LogCount;
        // Whatever was typed or pasted, an entry is one line that reads back as itself.
        log.LogTexts[log.LogCount] = AsOneLine(text);
        log.LogTimes[log.LogCount] = SessionLogStamp(session);
    };
    if (log.Writing) {
        if (log.LogCount < LogBatch::Capacity) {
            append();
        }
        return;
    }
    if (log.LogCount >= FlushAtCount) {
        // A batch that could not be written is dropped rather than overrun the buffer.
        log.LogCount = 0;
    }
    append();
    if (!EndsABatch(text) && log.LogCount != FlushAtCount) {
        return;
    }
    FlushLog(session);
}

void WhenLogWritten(Session& session, std::function<void()> action)
{
    if (session.Log.Writing) {
        session.Log.WhenWritten = std::move(action);
    } else {
        action();
    }
}

bool LogBeingWritten(const Session& session)
{
    return session.Log.Writing;
}

}  // namespace tarvelon
