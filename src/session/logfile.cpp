// The research log on disk: its lock, the numbered names a busy log gives way to, and the
// modes of the files and folders the program creates.
#include "session/logfile.h"

#include "platform/foldermode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#ifdef Q_OS_WIN
#include <string>
#include <windows.h>
#include <aclapi.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

QString ForeignLogText(const QString& foreignName, const QString& name)
{
    //: %1 and %2 are file names in the same folder.
    return QCoreApplication::translate(
               "LogFile",
               "The log file %1 belongs to another user, or others may change it.\nThis copy "
               "writes its log to %2 in the same folder.")
        .arg(foreignName, name);
}

#ifdef Q_OS_WIN
// Whether the process's token holds owner: the account the program runs as, or the owner the
// files it creates get (the Administrators group in an administrator's elevated run).
bool IsThisUser(PSID owner)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return true;
    }
    bool same = false;
    alignas(TOKEN_USER) char buffer[256];
    DWORD size = 0;
    if (GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size)) {
        same = EqualSid(owner, reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid);
    }
    if (!same && GetTokenInformation(token, TokenOwner, buffer, sizeof buffer, &size)) {
        same = EqualSid(owner, reinterpret_cast<TOKEN_OWNER*>(buffer)->Owner);
    }
    CloseHandle(token);
    return same;
}

// Whether a log already there belongs to another account: one a classmate made ready under
// this user's log name in a shared folder, and may read or change. A file system that keeps
// no owners (FAT on a stick), or an owner that cannot be read, tells no account apart.
bool IsAnotherAccountsFile(const QString& path)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    const bool another = owner != nullptr && !IsThisUser(owner);
    LocalFree(descriptor);
    return another;
}

// Windows: a log reached through a link (a symbolic link or a junction) is never continued,
// nor one of another account's. Who else may write a file is the share's and the folder's
// access lists' to rule there (a lab's share may well give its pupils' group the right to
// change every file in it): a drop box on a Windows share lets each pupil create files, not
// write into another's.
bool IsLinkedLog(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() || info.isJunction();
}

bool IsForeignLog(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return false;
    }
    return IsLinkedLog(path) || (!info.isDir() && IsAnotherAccountsFile(path));
}
#else
// POSIX: a log this user may append to is a plain file of their own with one name, which
// nobody else may write. A symbolic link, another account's file (one a classmate made ready
// under this user's log name in a shared folder, a FIFO included) or a file open to everybody
// is not. Devices (/dev/null) pass: only the administrator makes them.
bool IsOwnLog(const struct stat& info)
{
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        return true;
    }
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & S_IWOTH) == 0 &&
           info.st_nlink == 1;
}

// Whether a log already there may not be continued by this user: see IsOwnLog. A missing log,
// or a folder of the log's name (whose opening reports the error), is not foreign.
bool IsForeignLog(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    return !S_ISDIR(info.st_mode) && (S_ISLNK(info.st_mode) || !IsOwnLog(info));
}
#endif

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
    LogBatch& log = session.Log;
    log.Lock.reset();
    if (log.ChosenFileName.isEmpty()) {
        log.ChosenFileName = session.LogFileName;
    }
    const QString chosen = log.ChosenFileName;
    QString name = chosen;
    bool chosenIsForeign = false;
    for (int number = 1; number <= MaxLogNumber; ++number) {
        name = number == 1 ? chosen : NumberedLogName(chosen, number);
        if (IsForeignLog(session.LogDirectory + name)) {
            chosenIsForeign = chosenIsForeign || number == 1;
            continue;
        }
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
        session.dialogs.Message(BusyLogTitle(), chosenIsForeign ? ForeignLogText(chosen, name)
                                                                : BusyLogText(chosen, name));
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

bool OpenLogForAppend(QFile& file, QString* refusal)
{
    constexpr QIODevice::OpenMode append =
        QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
#ifdef Q_OS_WIN
    // Windows: a link is not followed, nor another account's file continued; the file is
    // created for its user alone, or continued.
    if (IsForeignLog(file.fileName())) {
        if (refusal) {
            *refusal = IsLinkedLog(file.fileName())
                           ? QStringLiteral("The log is a symbolic link, which is not followed")
                           : QStringLiteral("The log belongs to another user or others may change it");
        }
        return false;
    }
    if (file.open(append | QIODevice::NewOnly, OwnerOnly)) {
        SetNewFileMode(file.fileName());
        return true;
    }
    if (!file.open(append, OwnerOnly)) {
        if (refusal) {
            *refusal = file.errorString();
        }
        return false;
    }
    return true;
#else
    // POSIX: the log is opened by hand, so that a symbolic link is never followed and the
    // file that is open is the one whose owner and mode are checked. Not blocking on the
    // opening itself, a FIFO without a reader cannot hold the program.
    const QString name = file.fileName();
    const QByteArray path = QFile::encodeName(name);
    constexpr int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.constData(), flags | O_CREAT | O_EXCL, 0600);
    const bool created = fd >= 0;
    if (!created && errno == EEXIST) {
        fd = ::open(path.constData(), flags);
    }
    const auto refuse = [&](const QString& reason) {
        if (fd >= 0) {
            ::close(fd);
        }
        if (refusal) {
            *refusal = reason;
        }
        return false;
    };
    if (fd < 0) {
        if (errno == ELOOP) {
            return refuse(QStringLiteral("The log is a symbolic link, which is not followed"));
        }
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Checked on a log just created too: a share that shows every file as one account's, or
    // as everybody's, is refused at the first write, where the lab sees it, rather than later.
    if (!IsOwnLog(info)) {
        return refuse(QStringLiteral("The log belongs to another user or others may change it"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (created) {
        SetNewFileMode(name);
    }
    if (!file.open(fd, append, QFileDevice::AutoCloseHandle)) {
        return refuse(file.errorString());
    }
    return true;
#endif
}

bool OpenPrivateFile(QFile& file, QIODevice::OpenMode mode)
{
    const bool created = !QFileInfo::exists(file.fileName());
    if (!file.open(mode, OwnerOnly)) {
        return false;
    }
    if (created) {
        SetNewFileMode(file.fileName());
    }
    return true;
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
