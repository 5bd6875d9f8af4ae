// Parsing of the windowed program's options.
#include "app/startoptions.h"

#include "app/language.h"
#include "app/settings.h"

#include <QCommandLineParser>

namespace tarvelon {

namespace {

// The argument as typed that the parser reported as the unknown option name.
QString TypedOption(const QStringList& args, const QString& name)
{
    for (const QString& arg : args) {
        const QString bare = arg.section(QLatin1Char('='), 0, 0);
        if (bare == QLatin1String("--") + name || bare == QLatin1String("-") + name) {
            return arg;
        }
    }
    return QLatin1String("--") + name;
}

// Today's wording for what the parser found wrong.
QString ParseError(const QCommandLineParser& parser, const QStringList& args)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        return QStringLiteral("unknown argument %1").arg(TypedOption(args, parser.unknownOptionNames().first()));
    }
    const QString text = parser.errorText();
    const qsizetype open = text.indexOf(QLatin1Char('\''));
    const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
    if (text.startsWith(QLatin1String("Missing value")) && open >= 0 && close > open) {
        return QStringLiteral("%1 needs a value").arg(text.mid(open + 1, close - open - 1));
    }
    if (text.startsWith(QLatin1String("Unexpected value")) && open >= 0 && close > open) {
        return QStringLiteral("%1 takes no value").arg(text.mid(open + 1, close - open - 1));
    }
    return text;
}

}  // namespace

bool ParseStartOptions(const QStringList& args, StartOptions& options, QString& error)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption mode(QStringLiteral("mode"), {}, QStringLiteral("MODE"));
    const QCommandLineOption home(QStringLiteral("home"), {}, QStringLiteral("DIR"));
    const QCommandLineOption log(QStringLiteral("log"), {}, QStringLiteral("FILE"));
    const QCommandLineOption video(QStringLiteral("video"), {}, QStringLiteral("FILE"));
    const QCommandLineOption mute(QStringLiteral("mute"));
    const QCommandLineOption lang(QStringLiteral("lang"), {}, QStringLiteral("CODE"));
    const QCommandLineOption printConfig(QStringLiteral("print-config"));
    QCommandLineParser parser;
    parser.addOptions({help, version, mode, home, log, video, mute, lang, printConfig});
    if (!parser.parse(QStringList{QStringLiteral("tarvelon")} + args)) {
        error = ParseError(parser, args);
        return false;
    }
    for (const QCommandLineOption* withValue : {&mode, &home, &log, &video, &lang}) {
        if (parser.isSet(*withValue) && parser.value(*withValue).isEmpty()) {
            error = QStringLiteral("--%1 has an empty value").arg(withValue->names().first());
            return false;
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unknown argument %1").arg(parser.positionalArguments().first());
        return false;
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.mute = parser.isSet(mute);
    options.printConfig = parser.isSet(printConfig);
    options.modeGiven = parser.isSet(mode) || parser.isSet(log);
    if (parser.isSet(mode)) {
        const QString name = parser.value(mode);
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
    if (parser.isSet(home)) {
        options.home = parser.value(home);
    }
    if (parser.isSet(log)) {
        options.logFile = parser.value(log);
    }
    if (parser.isSet(video)) {
        options.videoFile = parser.value(video);
        if (options.mode != OperatingMode::ReplayMode && options.logFile.isEmpty()) {
            error = QStringLiteral("--video opens a recording beside a replay; it goes with --mode replay");
            return false;
        }
    }
    if (parser.isSet(lang)) {
        const QStringList available = AvailableLanguages();
        options.language = ChooseLanguage(parser.value(lang), {}, available);
        if (options.language.isEmpty()) {
            error = QStringLiteral("no translation for %1 (%2)")
                        .arg(parser.value(lang), available.join(QLatin1String(", ")));
            return false;
        }
    }
    if (!options.logFile.isEmpty()) {
        if (parser.isSet(mode) && options.mode != OperatingMode::ReplayMode) {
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
    return {};
}

QStringList ApplySettingsToOptions(StartOptions& options, const Home& home)
{
    QStringList notes;
    const std::vector<LockedSetting> locks = ReadLockedSettings(home.lockDirectories);
    OperatingMode mode = options.mode;
    if (const LockedSetting* lock = FindLock(locks, SettingPosition::Mode);
        lock && ParseModeSetting(lock->value, mode)) {
        if (options.modeGiven && mode != options.mode) {
            notes << QStringLiteral("the mode is locked to %1 by %2; --mode %3 is not used")
                         .arg(ModeName(mode), lock->file, ModeName(options.mode));
        }
        options.mode = mode;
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
        if (requested.isEmpty() || !language.isEmpty()) {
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
            options.language = ChooseLanguage(language, {}, available);
        }
    }
    return notes;
}

QString UsageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  tarvelon [--mode standard|free|research|replay] [--home DIR] [--log FILE]\n"
        "           [--video FILE] [--mute] [--lang CODE]\n"
        "  tarvelon simplify [--json] EXPRESSION...\n"
        "  tarvelon analyse  [--json] EQUATION...\n"
        "  tarvelon generate [--json] --level N [--count K] [--seed S] [--lang CODE]\n"
        "  tarvelon check    [--json] FILE|-\n"
        "  tarvelon report   [--json | --csv | --steps [--json] | --datashop | --codes] [--html FILE]\n"
        "                    [--summary FILE] [--jobs N] [--pseudonymise KEY] [--idle SECONDS]\n"
        "                    [--timezone ZONE] [--date-locale LOCALE] [--strict] LOG|FOLDER|- ...\n"
        "  tarvelon edit     FILE\n"
        "  tarvelon COMMAND --help\n"
        "  tarvelon --print-config [--home DIR] [--mode MODE] [--lang CODE]\n"
        "  tarvelon --help | --version\n"
        "\n"
        "Without a command TARVELON opens its windows.\n"
        "  --mode     standard (default), free (choose the level), research (log every action),\n"
        "             replay (replay a research log)\n"
        "  --home     the program's directory: tarvelon.ini and the default log live there\n"
        "  --log      open this log at once in replay mode\n"
        "  --video    open this class recording (video or sound) beside the replay; with\n"
        "             --mode replay or --log\n"
        "  --mute     play no sounds\n"
        "  --lang     the windows' language, e.g. de or en; default: the user's own (the log and\n"
        "             the reports stay English)\n"
        "  --print-config  say which settings file is read, where the research log goes, which\n"
        "             mode and language a run with the options uses and what the administrator\n"
        "             locked\n"
        "An option's value follows it as the next argument or after \"=\": --mode=free.\n");
}

}  // namespace tarvelon
