// Reading tarvelon.ini.
#include "app/settings.h"

#include "session/sessionlog.h"
#include "platform/fieldreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace tarvelon {

namespace {

// Reads settings by their position in the file, in two ways. ReadSettings applies feedback, log
// folder and log name to a session and offers a retry on errors, while PeekSettings quietly
// collects values for the start settings and the administrator's locks. Both strip the lock
// marker, so the rest of the code sees plain values. The session's mode must be set before
// ReadSettings or ApplyLockedSettings, since both use it to decide whether the log settings count;
// locks must be applied last to override the file.
const QString kSettingsName = QStringLiteral("tarvelon.ini");
const QString kLockMarker = QStringLiteral("[$i]");

// An unquoted value may carry the lock marker at its end: FEEDBACK=Y [$i].
QString WithoutLockMarker(const QString& value, bool* locked = nullptr)
{
    // "FEEDBACK=Y [$i]" becomes "FEEDBACK=Y" with locked true. A value without the marker is
    // returned as it came, outer spaces included; the marker alone gives an empty value.
    const QString trimmed = value.trimmed();
    const bool marked = trimmed.endsWith(kLockMarker);
    if (locked) {
        *locked = marked;
    }
    return marked ? trimmed.chopped(kLockMarker.size()).trimmed() : value;
}

// The whole value must match, in any letter case: "feedback=n" turns feedback off, while anything
// else, "FEEDBACK=" included, leaves the flag as it was.
void ApplyFeedback(Session& session, const QString& value)
{
    if (value.toUpper() == QLatin1String("FEEDBACK=Y")) {
        session.FeedbackEnabled = true;
    } else if (value.toUpper() == QLatin1String("FEEDBACK=N")) {
        session.FeedbackEnabled = false;
    }
}

void ApplyLogFolder(Session& session, const QString& value, const QString& defaultLogDirectory)
{
    if (value.isEmpty()) {
        session.LogDirectory = defaultLogDirectory;
    } else if (value == QLatin1String("?")) {
        // A cancelled folder chooser leaves the log in the default folder.
        const QString chosen = session.dialogs.GetDir(defaultLogDirectory);
        session.LogDirectory = chosen.isEmpty() ? defaultLogDirectory : chosen;
    } else {
        session.LogDirectory = value;
    }
    // Added after the choice, so that default, chosen and written folders alike end in a
    // separator.
    session.LogDirectory = WithDirectorySeparator(session.LogDirectory);
}

// The name is stored as written; placeholders such as {user} are not expanded at this point.
void ApplyLogName(Session& session, const QString& value)
{
    session.LogFileName = value.isEmpty() ? QStringLiteral("logfile.txt") : value;
}

// Holds one settings file in memory and hands out its values in order. Open must have returned
// true before Read or AtEnd is called, because the reader does not exist until then.
class SettingsFile {
public:
    SettingsFile(Session& session, const QString& directory) : session_(session), directory_(directory) {}

    // Reads the whole file; false when the user gave up after an error.
    bool Open(const QString& path)
    {
        for (;;) {
            // A new QFile for each attempt, so a retry opens the file afresh and sees what has
            // changed on disk. An error while reading is retried just like a failed opening.
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                if (file.error() == QFileDevice::NoError) {
                    reader_.emplace(DecodeText(bytes));
                    return true;
                }
            }
            if (!Retry(file.errorString())) {
                return false;
            }
        }
    }

    // The next value; nullopt when the user gave up after reading past the end.
    std::optional<QString> Read()
    {
        for (;;) {
            if (auto value = reader_->Read()) {
                return WithoutLockMarker(*value);
            }
            if (!Retry(FieldReader::PastEndMessage())) {
                return std::nullopt;
            }
        }
    }

    bool AtEnd() { return reader_->AtEnd(); }

private:
    // The reason goes to stderr as well as to the dialog, so it is also there for whoever started
    // the program from a terminal. True means try again.
    bool Retry(const QString& reason)
    {
        std::fprintf(stderr, "tarvelon: Disk error in TarvelonModule_Main: %s: %s\n",
                     qPrintable(directory_ + kSettingsName), qPrintable(reason));
        return session_.dialogs.RetryCancel(
            QCoreApplication::translate("Settings", "TARVELON cannot read its settings"),
            //: %1 is the file's path, %2 the system's reason.
            QCoreApplication::translate("Settings", "Trying to read %1\r\n%2")
                .arg(directory_ + kSettingsName, reason));
    }

    Session& session_;
    QString directory_;
    std::optional<FieldReader> reader_;
};

}  // namespace

QString FindSettingsFile(const QString& programDirectory)
{
    QDir directory(programDirectory);
    // An empty path must be caught here, because QDir takes it as the current directory and would
    // find settings in whatever folder the program was started from.
    if (programDirectory.isEmpty() || !directory.exists()) {
        return {};
    }
    // Whatever carries the name counts, a directory included: opening it fails, and the failure
    // is reported rather than the settings silently left at their defaults.
    if (QFileInfo::exists(directory.filePath(kSettingsName))) {
        return directory.filePath(kSettingsName);
    }
    // Any spelling of the name counts, as on the file systems the settings files come from.
    // System entries are listed too, so that a file that cannot be opened is reported, not ignored.
    const QStringList names = directory.entryList(
        {kSettingsName}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
        QDir::Name);
    // "Tarvelon.INI" is found here, and its path keeps the spelling on disk. Should several
    // spellings exist, the first in name order wins.
    for (const QString& name : names) {
        if (name.toUpper() == kSettingsName.toUpper()) {
            return directory.filePath(name);
        }
    }
    return {};
}

namespace {

// The first settings file in the directories, with the directory it was found in.
std::pair<QString, QString> FirstSettingsFile(const QStringList& directories)
{
    for (const QString& candidate : directories) {
        if (QString path = FindSettingsFile(candidate); !path.isEmpty()) {
            // The folder is returned beside the path because SettingsFile names it in its error
            // messages.
            return {path, candidate};
        }
    }
    return {};
}

}  // namespace

QString FindSettingsFile(const QStringList& directories)
{
    return FirstSettingsFile(directories).first;
}

void ReadSettings(Session& session)
{
    // The one directory serves both as the place to search and as the default for the log.
    ReadSettings(session, {session.ProgramDirectory}, session.ProgramDirectory);
}

void ReadSettings(Session& session, const QStringList& directories, const QString& defaultLogDirectory)
{
    const auto [path, folder] = FirstSettingsFile(directories);
    if (path.isEmpty()) {
        return;
    }
    SettingsFile file(session, folder);
    if (!file.Open(path)) {
        return;
    }
    // The first two values are stepped over to reach feedback, the third; they are still read,
    // since the reader can move forward only value by value.
    for (int ignored = 0; ignored < 2; ++ignored) {
        if (!file.Read()) {
            return;
        }
    }
    const auto feedback = file.Read();
    if (!feedback) {
        return;
    }
    ApplyFeedback(session, *feedback);
    // Asking for the end before each optional value lets a short file finish quietly; reading past
    // it would bring up the retry dialog. Outside research mode the log values are left unread.
    if (session.Mode != OperatingMode::ResearchMode || file.AtEnd()) {
        return;
    }
    const auto directory = file.Read();
    if (!directory) {
        return;
    }
    // Applied before the name is read, so giving up on the name still keeps the folder.
    ApplyLogFolder(session, *directory, defaultLogDirectory);
    if (file.AtEnd()) {
        return;
    }
    const auto fileName = file.Read();
    if (!fileName) {
        return;
    }
    ApplyLogName(session, *fileName);
}

// Shows no dialog: a file that cannot be opened or read gives an empty list, the same as one
// without values.
std::vector<SettingValue> PeekSettings(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {};
    }
    FieldReader reader(DecodeText(bytes));
    std::vector<SettingValue> values;
    while (values.size() < 7) {
        const auto value = reader.Read();
        if (!value) {
            break;
        }
        SettingValue read;
        read.text = WithoutLockMarker(*value, &read.locked);
        // The marker can also stand behind the value, in what the reader reports as its trailer;
        // the text then needs no stripping.
        read.locked = read.locked || reader.Trailer().trimmed() == kLockMarker;
        values.push_back(read);
    }
    return values;
}

std::vector<LockedSetting> ReadLockedSettings(const QStringList& lockDirectories)
{
    std::vector<LockedSetting> locks;
    for (const QString& folder : lockDirectories) {
        const QString path = FindSettingsFile(folder);
        if (path.isEmpty()) {
            continue;
        }
        const std::vector<SettingValue> values = PeekSettings(path);
        for (int position = int(SettingPosition::Feedback); position <= int(SettingPosition::Language);
             ++position) {
            // Positions count from 1, so position 3 is values[2]. The size is tested first: with
            // three values, position 4 is skipped before it can index past the end. A position
            // locked by an earlier folder stays with that folder, while a later one may still lock
            // others.
            if (position > int(values.size()) || !values[position - 1].locked ||
                FindLock(locks, SettingPosition(position))) {
                continue;
            }
            locks.push_back({SettingPosition(position), values[position - 1].text, path});
        }
    }
    return locks;
}

// Null means that no folder locks the position. ReadLockedSettings adds a position once, so the
// first match is the sole one.
const LockedSetting* FindLock(const std::vector<LockedSetting>& locks, SettingPosition position)
{
    for (const LockedSetting& lock : locks) {
        if (lock.position == position) {
            return &lock;
        }
    }
    return nullptr;
}

// Outer spaces and letter case do not matter, but inner spaces do: " mode=free" is accepted and
// "MODE = FREE" is not. When nothing matches, mode keeps its value.
bool ParseModeSetting(const QString& value, OperatingMode& mode)
{
    const QString upper = value.trimmed().toUpper();
    const std::pair<const char*, OperatingMode> names[] = {
        {"MODE=STANDARD", OperatingMode::StandardMode},
        {"MODE=FREE", OperatingMode::FreeLevelMode},
        {"MODE=RESEARCH", OperatingMode::ResearchMode},
        {"MODE=REPLAY", OperatingMode::ReplayMode},
    };
    for (const auto& [name, named] : names) {
        if (upper == QLatin1String(name)) {
            mode = named;
            return true;
        }
    }
    return false;
}

QString LanguageSetting(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (!trimmed.startsWith(QLatin1String("LANGUAGE="), Qt::CaseInsensitive)) {
        return {};
    }
    // sizeof counts the closing null, so 10 - 1 = 9 characters are dropped: "language= de" gives
    // "de".
    return trimmed.mid(int(sizeof "LANGUAGE=") - 1).trimmed();
}

QString StartSetting(const Home& home, SettingPosition position)
{
    if (const LockedSetting* lock = FindLock(ReadLockedSettings(home.lockDirectories), position)) {
        return lock->value;
    }
    const QString path = FindSettingsFile(home.settingsDirectories);
    if (path.isEmpty()) {
        return {};
    }
    const std::vector<SettingValue> values = PeekSettings(path);
    // A file that ends before this position gives an empty text, as does having no file.
    return int(position) <= int(values.size()) ? values[int(position) - 1].text : QString();
}

void ApplyLockedSettings(Session& session, const std::vector<LockedSetting>& locks,
                         const QString& defaultLogDirectory)
{
    // Each lock goes through the same function as the file's own value, so an empty locked folder
    // or name also means the default and replaces what the file had set.
    if (const LockedSetting* lock = FindLock(locks, SettingPosition::Feedback)) {
        ApplyFeedback(session, lock->value);
    }
    if (session.Mode != OperatingMode::ResearchMode) {
        return;
    }
    if (const LockedSetting* lock = FindLock(locks, SettingPosition::LogFolder)) {
        ApplyLogFolder(session, lock->value, defaultLogDirectory);
    }
    if (const LockedSetting* lock = FindLock(locks, SettingPosition::LogName)) {
        ApplyLogName(session, lock->value);
    }
}

}  // namespace tarvelon
