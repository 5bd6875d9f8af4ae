// The settings as a run would read them, in words.
#include "app/configuration.h"

#include "app/settings.h"
#include "app/startoptions.h"
#include "app/startup.h"
#include "platform/random.h"
#include "platform/unattendeddialogs.h"
#include "session/session.h"

#include <QDir>

namespace tarvelon {

namespace {

// Answers nobody: a log folder of "?" is only noted, since it is asked when a session starts.
class NotingDialogs final : public Dialogs {
public:
    // Passed on to unattended, whose lastError ConfigurationText reads to learn whether the
    // settings failed.
    void Message(const QString& title, const QString& text) override { unattended.Message(title, text); }
    bool RetryCancel(const QString& title, const QString& text) override
    {
        return unattended.RetryCancel(title, text);
    }
    std::optional<QString> Input(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFile(const QString&, const QString&, const QString&, const QString&, bool) override
    {
        return {};
    }
    QString GetDir(const QString& startDirectory) override
    {
        // The returned directory is only a stand-by answer, so the flag makes the report say that
        // the folder will be asked for.
        askedForFolder = true;
        return startDirectory;
    }
    void Beep() override {}

    UnattendedDialogs unattended;
    bool askedForFolder = false;
};

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

// Reads the settings into a session of its own, so the caller's options and any running session
// stay unchanged, then builds the report line by line.
QString ConfigurationText(const Home& home, Clock& clock, bool& failed, const StartOptions& given)
{
    // The fixed seed gives the same random sequence on every call. The random source and the
    // dialogs are declared before the session, so they outlive it.
    SeededRandom random(1);
    NotingDialogs dialogs;
    Session session(clock, random, dialogs);
    // This is not the mode reported below, which comes from the options. Mode and program folder
    // are both in place before ReadStartSettings gets the session.
    session.Mode = OperatingMode::ResearchMode;
    session.ProgramDirectory = home.programDirectory;
    const QString pattern = ReadStartSettings(session, home);
    const QString& name = session.LogFileName;

    QStringList searched;
    for (const QString& folder : home.settingsDirectories) {
        searched << Native(folder);
    }
    const QString file = FindSettingsFile(home.settingsDirectories);
    QString text;
    text += QStringLiteral("Program folder:     %1\n").arg(Native(home.programDirectory));
    text += QStringLiteral("Settings searched:  %1\n").arg(searched.join(QLatin1String(", ")));
    QStringList lab;
    for (const QString& folder : home.lockDirectories) {
        lab << Native(folder);
    }
    text += QStringLiteral("Locks read from:    %1\n").arg(lab.isEmpty() ? QStringLiteral("none") : lab.join(QLatin1String(", ")));
    text += QStringLiteral("Settings read:      %1\n")
                .arg(file.isEmpty() ? QStringLiteral("none (the defaults)") : Native(file));
    // Valid only after ReadStartSettings has run with these dialogs. It is assigned in both cases,
    // so the caller need not clear it first.
    failed = !dialogs.unattended.lastError.isEmpty();
    if (failed) {
        // Line breaks inside the error become ": ", which keeps the entry on one line of the
        // report.
        text += QStringLiteral("Settings error:     %1\n")
                    .arg(dialogs.unattended.lastError.replace(QLatin1String("\r\n"), QLatin1String(": ")));
    }
    text += QStringLiteral("Feedback:           %1\n").arg(session.FeedbackEnabled ? "on" : "off");
    if (dialogs.askedForFolder) {
        text += QStringLiteral("Research log:       %1 in a folder asked for when research mode starts\n")
                    .arg(name);
    } else {
        // Folder and name are joined as they stand, so LogDirectory must bring its own closing
        // separator.
        text += QStringLiteral("Research log:       %1\n").arg(Native(session.LogDirectory + name));
    }
    // The name in the session differs from the pattern once placeholders are filled in. Only then
    // is the pattern worth a line of its own.
    if (name != pattern) {
        text += QStringLiteral("Log name as set:    %1\n").arg(pattern);
    }
    // Works on a copy, because applying the settings changes the options and the mode and language
    // are read from the result. The notes become the "Overruled" lines.
    StartOptions options = given;
    const QStringList notes = ApplySettingsToOptions(options, home);
    text += QStringLiteral("Mode:               %1\n").arg(ModeName(options.mode));
    text += QStringLiteral("Language:           %1\n")
                .arg(options.language.isEmpty() ? QStringLiteral("the user's own") : options.language);
    for (const QString& note : notes) {
        text += QStringLiteral("Overruled:          %1\n").arg(note);
    }
    const std::vector<LockedSetting> locks = ReadLockedSettings(home.lockDirectories);
    if (locks.empty()) {
        text += QStringLiteral("Locked:             none\n");
    }
    for (const LockedSetting& lock : locks) {
        // Indexed by the number of the lock's position, so the order must match that enumeration,
        // and a new position needs an entry here. The first three places have no name.
        static const char* const names[] = {"", "", "", "feedback", "log folder", "log name", "mode", "language"};
        text += QStringLiteral("Locked:             %1 \"%2\" by %3\n")
                    .arg(QLatin1String(names[int(lock.position)]), lock.value, Native(lock.file));
    }
    return text;
}

}  // namespace tarvelon
