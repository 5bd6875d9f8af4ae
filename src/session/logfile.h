// The research log on disk: one writer per log file, and file modes that keep the learners'
// names private unless the folder is shared on purpose.
//
// A run that writes a log holds a lock beside it for as long as it runs: ".NAME.lock" in the
// log's folder. The name is hidden, so that the report's folder walk and the replay's file
// chooser pass it by. The lock records the process, host and boot that hold it; a lock whose
// process is gone, or that was made before this machine last started, is taken over. A lock
// held from another machine (a log folder on a network share) is never taken over, however
// old it is: from here a copy still writing there cannot be told from one that crashed, and
// a second log is better than two writers in one. Such a lock file is removed by hand once
// that machine is off.
//
// Files the program creates (logs and their locks) are readable by their owner alone (0600).
// In a folder with the set-group-ID bit, which an administrator sets to share a folder with a
// group, they take the folder's group (the system does that) and mode 0660 whatever the
// umask, so that the group can read them and append to them and other accounts cannot. An
// existing log keeps its mode. Folders the program creates are 0700.
#pragma once

#include "session/session.h"

#include <QFile>
#include <QString>

namespace tarvelon {

// "logfile.txt" with number 2 is "logfile-2.txt"; a name without an extension gets "-2" at
// the end ("log" → "log-2").
QString NumberedLogName(const QString& fileName, int number);

// The lock file of the log at logPath: ".NAME.lock" in the same folder.
QString LogLockPath(const QString& logPath);

// Takes the lock of LogDirectory + LogFileName for the rest of the run, releasing any lock
// held before. A log there that is not the user's own (see OpenLogForAppend) is passed by
// like a busy one, and the message says so. While another live copy of the program holds it, the numbered names follow in
// turn ("-2", "-3" …, counted from the name first chosen) until one is free: LogFileName
// becomes that name and the user is told in a message box (past "-999" that last name is
// written without a lock). When no lock can be made at all
// (a missing or read-only folder), the log is used without one, and its first write reports
// the error as a disk error.
void LockLogFile(Session& session);

// Releases the lock; the program calls it before it ends.
void UnlockLogFile(Session& session);

// Whether the session holds the lock of the log it writes.
bool HoldsLogLock(const Session& session);

// Makes the folder and any missing folder above it, each created one with mode 0700; folders
// that exist keep their modes. False when the folder is not there afterwards.
bool MakePrivateFolder(const QString& path);

// Opens the log at file.fileName() for appending; a log that does not exist yet is created
// with the mode above. False, with the reason in refusal, when it cannot be opened. A symbolic
// link is never followed, and a log that belongs to another account, has other names or may
// be written by everybody is refused; LockLogFile passes such a log by, as it passes a busy one.
bool OpenLogForAppend(QFile& file, QString* refusal = nullptr);

// Opens a file the program writes for a person to read (the report's page, its summary) with
// the given mode, which includes writing; a file that does not exist yet is created with the
// mode of the program's files above (0600, 0660 in a group-shared folder), an existing one
// keeps its mode. False, with the file's error, when it cannot be opened.
bool OpenPrivateFile(QFile& file, QIODevice::OpenMode mode);

// Whether the first size bytes of the file end with a line end (CR or LF), or are none. A log
// whose writer was killed mid-line does not; false as well when the file cannot be read.
bool EndsWithLineEnd(const QString& path, qint64 size);

}  // namespace tarvelon
