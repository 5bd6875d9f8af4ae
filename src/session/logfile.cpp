// The research log on disk: its lock, the numbered names a busy log gives way to, and the
// modes of the files and folders the program creates.
#include "session/logfile.h"

#include "platform/foldermode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

namespace tarvelon {

namespace {

// Numbered names tried before a busy log is given up on; far more than copies in one lab.
constexpr int MaxLogNumber = 999;

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerAndGroup =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;

// Gives a file the program has just created its mode: 0660 in a group-shared folder, else
// 0600. Set after creating, because the umask would take the group's bits away.
void SetNewFileMode(const QString& path)
{
    QFile::setPermissions(path, IsGroupSharedFolder(QFileInfo(path).absolutePath())
                                    ? OwnerAndGroup
                                    : OwnerOnly);
}

QString BusyLogTitle()
{
    return QCoreApplication::translate("LogFile", "TARVELON Research Mode");
}

QString BusyLogText(const QString& busyName, const QString& name)
{
    //: %1 and %2 are file names in the same folder.
    return QCoreApplication::translate(
               "LogFile",
               "The log file %1 is in use by another copy of TARVELON.\nThis copy writes its "
               "log to %2 in the same folder.")
        .arg(busyName, name);
}

}  // namespace

QString NumberedLogName(const QString& fileName, int number)
{
    const QString suffix = QLatin1Char('-') + QString::number(number);
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot that starts the name (".log") makes it hidden, not an extension.
    if (dot <= slash + 1) {
        return fileName + suffix;
    }
    return fileName.left(dot) + suffix + fileName.mid(dot);
}

QString LogLockPath(const QString& logPath)
{
    const QFileInfo log(logPath);
    return log.absolutePath() + QStringLiteral("/.") + log.fileName() + QStringLiteral(".lock");
}

void LockLogFile(Session& session)
{
    LogBuffer& log = session.Log;
    log.Lock.reset();
    if (log.ChosenFileName.isEmpty()) {
        log.ChosenFileName = session.LogFileName;
    }
    const QString chosen = log.ChosenFileName;
    QString name = chosen;
    for (int number = 1; number <= MaxLogNumber; ++number) {
        name = number == 1 ? chosen : NumberedLogName(chosen, number);
        auto lock = std::make_unique<QLockFile>(LogLockPath(session.LogDirectory + name));
        // A run holds its lock for hours: age alone must never make it look abandoned.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            SetNewFileMode(lock->fileName());
            log.Lock = std::move(lock);
            break;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            // No lock can be made here; the log is written without one.
            break;
        }
    }
    session.LogFileName = name;
    if (name != chosen) {
        session.dialogs.Message(BusyLogTitle(), BusyLogText(chosen, name));
    }
}

void UnlockLogFile(Session& session)
{
    session.Log.Lock.reset();
}

bool HoldsLogLock(const Session& session)
{
    return session.Log.Lock != nullptr && session.Log.Lock->isLocked();
}

bool MakePrivateFolder(const QString& path)
{
    QStringList missing;
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo::exists(folder)) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) {
            break;
        }
        folder = parent;
    }
    for (const QString& each : missing) {
        // Another copy started at the same moment may make the same folder first.
        if (QDir().mkdir(each, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            QFile::setPermissions(each, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else if (!QFileInfo(each).isDir()) {
            return false;
        }
    }
    return QFileInfo(path).isDir();
}

bool OpenLogForAppend(QFile& file)
{
    constexpr QIODevice::OpenMode append =
        QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
    if (file.open(append | QIODevice::NewOnly, OwnerOnly)) {
        SetNewFileMode(file.fileName());
        return true;
    }
    return file.open(append, OwnerOnly);
}

bool EndsWithLineEnd(const QString& path, qint64 size)
{
    if (size <= 0) {
        return true;
    }
    QFile file(path);
    char last = 0;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(size - 1) || !file.getChar(&last)) {
        return false;
    }
    return last == '\n' || last == '\r';
}

}  // namespace tarvelon
