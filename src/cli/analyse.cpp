// tarvelon analyse: what the equation analysis decides for each equation, with level and answer.
#include "cli/commands.h"

#include "session/session.h"
#include "platform/numbers.h"
#include "puzzles/equationanalysis.h"

#include <QList>

namespace tarvelon::cli {

namespace {

struct Analysis {
    QString equation;
    bool accepted = false;
    QString message;
    PuzzleShape shape;
    std::int16_t level = 0;
    float answer = 0;
};

QString JsonLine(const Analysis& a)
{
    QString line = QStringLiteral("{\"equation\": ") + JsonString(a.equation);
    if (!a.accepted) {
        return line + QStringLiteral(", \"accepted\": false, \"message\": ") + JsonString(a.message)
            + QLatin1Char('}');
    }
    return line + QStringLiteral(", \"accepted\": true, \"level\": ") + QString::number(a.level)
        + QStringLiteral(", \"answer\": ") + JsonNumber(a.answer) + QStringLiteral(", \"letter\": ")
        + JsonString(a.shape.UnknownLetter) + QStringLiteral(", \"barrels\": [")
        + JsonNumber(a.shape.Barrels[1]) + QStringLiteral(", ") + JsonNumber(a.shape.Barrels[2])
        + QStringLiteral("], \"weights\": [") + JsonNumber(a.shape.Weights[1]) + QStringLiteral(", ")
        + JsonNumber(a.shape.Weights[2]) + QStringLiteral("]}");
}

}  // namespace

int Analyse(const QStringList& args, Streams& io)
{
    InputOptions options;
    QString error;
    if (!ParseInputOptions(args, io, options, error)) {
        io.err << "tarvelon analyse: " << error << "\n"
               << "usage: tarvelon analyse [--json] EQUATION...\n";
        return 2;
    }
    QList<Analysis> analyses;
    qsizetype width = 0;
    for (const QString& equation : options.inputs) {
        Analysis a;
        a.equation = equation;
        a.accepted = AnalyseEquation(equation, a.message, a.shape, &a.level, &a.answer);
        width = std::max(width, equation.size());
        analyses << a;
    }
    width = std::min<qsizetype>(width, 40);

    int status = 0;
    for (const Analysis& a : analyses) {
        if (!a.accepted) {
            status = 1;
        }
        if (options.json) {
            io.out << JsonLine(a) << "\n";
        } else if (a.accepted) {
            io.out << a.equation.leftJustified(width) << "   "
                   << QStringLiteral("level %1").arg(a.level).leftJustified(10) << a.shape.UnknownLetter
                   << " = " << SingleText(a.answer) << "\n";
        } else {
            io.out << a.equation.leftJustified(width) << "   rejected"
                   << (a.message.isEmpty() ? QStringLiteral(" (no equation)") : QStringLiteral(": ") + a.message) << "\n";
        }
    }
    if (!options.readError.isEmpty()) {
        io.err << "tarvelon analyse: " << options.readError << "\n";
        status = 2;
    }
    io.out.flush();
    return status;
}

}  // namespace tarvelon::cli
