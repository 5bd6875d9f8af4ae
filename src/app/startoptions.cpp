// Parsing of the windowed program's options.
#include "app/startoptions.h"

#include "app/language.h"
#include "app/settings.h"
#include "platform/commandline.h"


namespace tarvelon {

// The windowed program's own options.
const CommandLineForm& StartForm()
{
    // The form is built on the first call and kept for the whole run, so the returned reference
    // stays valid. ParseStartOptions reads arguments by the same form that UsageText prints, so an
    // option added here appears in both; ParseStartOptions must still copy its value into
    // StartOptions.
    static const CommandLineForm form = [] {
        CommandLineForm f;
        f.usage = QStringLiteral("tarvelon");
        f.takesOperands = false;
        f.singleDash = true;
        // The value text is what the help shows for the argument. The options given an empty one
        // here are those ParseStartOptions only tests with Has; it reads the others with Value.
        const auto option = [](const char* name, const char* value, const char* help) {
            return CommandOption{QLatin1String(name), QLatin1String(value), QLatin1String(help), {}, false, true};
        };
        CommandOption mode = option("--mode", "standard|free|research|replay",
                                    "standard (default), free (choose the level), research (log every action),\n"
                                    "replay (replay a research log)");
        CommandOption printConfig = option("--print-config", "",
                                           "say which settings file is read, where the research log goes, which\n"
                                           "mode and language a run with the options uses and what the administrator\n"
                                           "locked");
        // With inUsage off here and on the next two options, they stay out of the usage line of
        // this form; ClosingForms gives them lines of their own.
        printConfig.inUsage = false;
        CommandOption help = option("--help", "", "this text");
        help.aliases = {QStringLiteral("-h")};
        help.inUsage = false;
        CommandOption version = option("--version", "", "the program's version");
        version.inUsage = false;
        f.options = {
            mode,
            option("--home", "DIR", "the program's directory: tarvelon.ini and the default log live there"),
            option("--log", "FILE", "open this log at once in replay mode"),
            option("--video", "FILE",
                   "open this class recording (video or sound) beside the replay; with\n"
                   "--mode replay or --log"),
            option("--mute", "", "play no sounds"),
            option("--lang", "CODE",
                   "the windows' language, e.g. de or en; default: the user's own (the log and\n"
                   "the reports stay English)"),
            printConfig,
            help,
            version,
        };
        return f;
    }();
    return form;
}

const QList<CommandLineForm>& ClosingForms()
{
    // UsageText prints these forms in the order of the list returned at the end. They repeat
    // option names from StartForm by hand, so a renamed option must be changed in both places.
    static const QList<CommandLineForm> forms = [] {
        const auto option = [](const char* name, const char* value) {
            return CommandOption{QLatin1String(name), QLatin1String(value), {}, {}, false, true};
        };
        CommandLineForm commandHelp;
        commandHelp.usage = QStringLiteral("tarvelon");
        commandHelp.operands = QStringLiteral("COMMAND --help");  // a command's name, then --help
        CommandLineForm printConfig;
        printConfig.usage = QStringLiteral("tarvelon --print-config");
        printConfig.options = {option("--home", "DIR"), option("--mode", "MODE"), option("--lang", "CODE")};
        CommandLineForm helpOrVersion;
        helpOrVersion.usage = QStringLiteral("tarvelon");
        helpOrVersion.options = {option("--help", ""), option("--version", "")};
        helpOrVersion.onlyOneOf = {{{QStringLiteral("--help"), QStringLiteral("--version")}, QStringLiteral("--help | --version"), false}};
        return QList<CommandLineForm>{commandHelp, printConfig, helpOrVersion};
    }();
    return forms;
}

// Fields whose option is absent keep what the caller passed in, apart from the switches and
// modeGiven, which are always set. On false the options may be half filled, since each check
// returns at once; the caller should then use only the error.
bool ParseStartOptions(const QStringList& args, StartOptions& options, QString& error)
{
    CommandLine line;
    if (!ReadCommandLine(StartForm(), args, line, error)) {
        return false;
    }
    const QString mode = QStringLiteral("--mode"), home = QStringLiteral("--home"), log = QStringLiteral("--log"),
                  video = QStringLiteral("--video"), lang = QStringLiteral("--lang");
    const QString help = QStringLiteral("--help"), version = QStringLiteral("--version"),
                  mute = QStringLiteral("--mute"), printConfig = QStringLiteral("--print-config");
    options.help = line.Has(help);
    options.version = line.Has(version);
    options.mute = line.Has(mute);
    options.printConfig = line.Has(printConfig);
    // --log counts as a choice of mode, because it ends in replay mode below. Without that, a
    // settings file with MODE=research would replace the mode in ApplySettingsToOptions although a
    // log was to be opened.
    options.modeGiven = line.Has(mode) || line.Has(log);
    if (line.Has(mode)) {
        const QString name = line.Value(mode);
        // The names are compared exactly, unlike the mode in the settings file: --mode=Free is an
        // unknown mode, while MODE=Free is accepted there.
        if (name == QLatin1String("standard")) {
            options.mode = OperatingMode::StandardMode;
        } else if (name == QLatin1String("free")) {
            options.mode = OperatingMode::FreeLevelMode;
        } else if (name == QLatin1String("research")) {
            options.mode = OperatingMode::ResearchMode;
        } else if (name == QLatin1String("replay")) {
            options.mode = OperatingMode::ReplayMode;
        } else {
            error = QStringLiteral("unknown mode %1 (standard, free, research or replay)").arg(name);
            return false;
        }
    }
    if (line.Has(home)) {
        options.home = line.Value(home);
    }
    if (line.Has(log)) {
        options.logFile = line.Value(log);
    }
    if (line.Has(video)) {
        options.videoFile = line.Value(video);
        // The mode is not yet final here, as --log switches it to replay only at the end. That is
        // why the log file is tested too: with "--log a.log --video b.mp4" the mode is still
        // standard at this point, but the log file is set and the video is accepted.
        if (options.mode != OperatingMode::ReplayMode && options.logFile.isEmpty()) {
            error = QStringLiteral("--video opens a recording beside a replay; it goes with --mode replay");
            return false;
        }
    }
    if (line.Has(lang)) {
        const QStringList available = AvailableLanguages();
        // What is kept is the language ChooseLanguage picked, not the code as typed. An empty pick
        // means no translation fits, and a language asked for on the command line then ends in an
        // error instead of another language.
        options.language = ChooseLanguage(line.Value(lang), {}, available);
        if (options.language.isEmpty()) {
            error = QStringLiteral("no translation for %1 (%2)")
                        .arg(line.Value(lang), available.join(QLatin1String(", ")));
            return false;
        }
    }
    if (!options.logFile.isEmpty()) {
        // Has(mode) tells a typed --mode standard from the default, which has the same value. So
        // "--log a.log" alone becomes a replay, while "--mode standard --log a.log" is refused.
        if (line.Has(mode) && options.mode != OperatingMode::ReplayMode) {
            error = QStringLiteral("--log opens a log in replay mode; it goes with --mode replay");
            return false;
        }
        options.mode = OperatingMode::ReplayMode;
    }
    return true;
}

QString ModeName(OperatingMode mode)
{
    switch (mode) {
    case OperatingMode::StandardMode:
        return QStringLiteral("standard");
    case OperatingMode::FreeLevelMode:
        return QStringLiteral("free");
    case OperatingMode::ResearchMode:
        return QStringLiteral("research");
    case OperatingMode::ReplayMode:
        return QStringLiteral("replay");
    }
    // The switch has no default, so a compiler can warn when a new mode lacks its name. Only a
    // value outside the enumeration gets here.
    return {};
}

// Runs after ParseStartOptions, since it relies on modeGiven and on a language already checked.
// For the mode and the language alike a usable lock wins, then the command line, then the settings
// file.
QStringList ApplySettingsToOptions(StartOptions& options, const Home& home)
{
    QStringList notes;
    const std::vector<LockedSetting> locks = ReadLockedSettings(home.lockDirectories);
    // A separate copy, so that options.mode still holds the command line's choice when the note
    // below compares the two and names both.
    OperatingMode mode = options.mode;
    // A locked text that is no mode fixes nothing. The other branch meets the same text again
    // through StartSetting, which prefers the locked value, and the mode stays as the command line
    // or the default has it.
    if (const LockedSetting* lock = FindLock(locks, SettingPosition::Mode);
        lock && ParseModeSetting(lock->value, mode)) {
        // Without modeGiven the default, standard, would be reported as an option the lock
        // overruled, though nobody typed one.
        if (options.modeGiven && mode != options.mode) {
            notes << QStringLiteral("the mode is locked to %1 by %2; --mode %3 is not used")
                         .arg(ModeName(mode), lock->file, ModeName(options.mode));
        }
        options.mode = mode;
        // A log and a video go with a replay only, the rule ParseStartOptions keeps for the
        // command line. Under a lock to standard, "--log a.log" therefore starts in standard mode
        // with no log to open.
        if (mode != OperatingMode::ReplayMode) {
            options.logFile.clear();
            options.videoFile.clear();
        }
    } else if (!options.modeGiven && ParseModeSetting(StartSetting(home, SettingPosition::Mode), mode)) {
        options.mode = mode;
    }
    const QStringList available = AvailableLanguages();
    if (const LockedSetting* lock = FindLock(locks, SettingPosition::Language)) {
        // Locked empty, the windows speak each user's own language.
        const QString requested = LanguageSetting(lock->value);
        const QString language = requested.isEmpty() ? QString() : ChooseLanguage(requested, {}, available);
        // A locked language without a translation is passed over, and a language from --lang stays
        // in force. Only an empty lock or one that leads to a translation goes on to replace it.
        if (requested.isEmpty() || !language.isEmpty()) {
            // Both sides are results of ChooseLanguage, so they compare directly: --lang de under
            // a lock to de gives no note, --lang en does.
            if (!options.language.isEmpty() && options.language != language) {
                notes << QStringLiteral("the language is locked to %1 by %2; --lang %3 is not used")
                             .arg(language.isEmpty() ? QStringLiteral("the user's own") : language,
                                  lock->file, options.language);
            }
            options.language = language;
        }
    } else if (options.language.isEmpty()) {
        const QString language = LanguageSetting(StartSetting(home, SettingPosition::Language));
        if (!language.isEmpty()) {
            // An untranslated language in the settings file leaves the option empty, which means
            // the user's own language; unlike --lang it does not stop the start.
            options.language = ChooseLanguage(language, {}, available);
        }
    }
    return notes;
}

QString UsageText(const QStringList& commandUsages)
{
    // Each line break inside a usage line gets the same two spaces as its start, so a wrapped
    // usage stays indented under the heading.
    QString text = QStringLiteral("Usage:\n  ")
        + UsageLine(StartForm()).replace(QLatin1Char('\n'), QStringLiteral("\n  ")) + QLatin1Char('\n');
    for (const QString& usage : commandUsages) {
        // replace changes the string in place, so it works on a copy of the caller's text.
        text += QStringLiteral("  ") + QString(usage).replace(QLatin1Char('\n'), QStringLiteral("\n  ")) + QLatin1Char('\n');
    }
    for (const CommandLineForm& form : ClosingForms()) {
        text += QStringLiteral("  ") + UsageLine(form).replace(QLatin1Char('\n'), QStringLiteral("\n  ")) + QLatin1Char('\n');
    }
    return text + QStringLiteral("\nWithout a command TARVELON opens its windows.\n")
        + OptionsHelp(StartForm())
        + QStringLiteral("An option's value follows it as the next argument or after \"=\": --mode=free.\n");
}

}  // namespace tarvelon
