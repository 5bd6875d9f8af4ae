// Parsing of the windowed program's options.
#include "app/startoptions.h"

namespace tarvelon {

bool ParseStartOptions(const QStringList& args, StartOptions& options, QString& error)
{
    bool modeGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(arg);
                return false;
            }
            out = args.at(++i);
            return true;
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else if (arg == QLatin1String("--mode")) {
            QString mode;
            if (!value(mode)) {
                return false;
            }
            if (mode == QLatin1String("standard")) {
                options.mode = OperatingMode::StandardMode;
            } else if (mode == QLatin1String("free")) {
                options.mode = OperatingMode::FreeLevelMode;
            } else if (mode == QLatin1String("research")) {
                options.mode = OperatingMode::ResearchMode;
            } else if (mode == QLatin1String("replay")) {
                options.mode = OperatingMode::ReplayMode;
            } else {
                error = QStringLiteral("unknown mode %1 (standard, free, research or replay)").arg(mode);
                return false;
            }
            modeGiven = true;
        } else if (arg == QLatin1String("--home")) {
            if (!value(options.home)) {
                return false;
            }
        } else if (arg == QLatin1String("--log")) {
            if (!value(options.logFile)) {
                return false;
            }
        } else {
            error = QStringLiteral("unknown argument %1").arg(arg);
            return false;
        }
    }
    if (!options.logFile.isEmpty()) {
        if (modeGiven && options.mode != OperatingMode::ReplayMode) {
            error = QStringLiteral("--log opens a log in replay mode; it goes with --mode replay");
            return false;
        }
        options.mode = OperatingMode::ReplayMode;
    }
    return true;
}

QString UsageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  tarvelon [--mode standard|free|research|replay] [--home DIR] [--log FILE]\n"
        "  tarvelon simplify [--json] EXPRESSION...\n"
        "  tarvelon analyse  [--json] EQUATION...\n"
        "  tarvelon generate [--json] --level N [--count K] [--seed S]\n"
        "  tarvelon check    [--json] FILE\n"
        "  tarvelon report   [--json | --csv] LOG\n"
        "  tarvelon --help | --version\n"
        "\n"
        "Without a command TARVELON opens its windows.\n"
        "  --mode     standard (default), free (choose the level), research (log every action),\n"
        "             replay (replay a research log)\n"
        "  --home     the program's directory: tarvelon.ini and the default log live there\n"
        "  --log      open this log at once in replay mode\n");
}

}  // namespace tarvelon
