// tarvelon analyse: what the equation analysis decides for each equation, with level and answer.
#include "cli/commands.h"
#include "cli/commandforms.h"

#include "session/session.h"
#include "platform/numbers.h"
#include "puzzles/equationanalysis.h"

namespace tarvelon::cli {

namespace {

// Runs AnalyseEquation on the equations given and renders what it decides as a JSON object or as a
// line of text. Analyse reads the options, then hands AnswerInputs a callback that takes one
// equation; the callback fills an Analysis, which lives only for that call, and turns it into an
// InputAnswer.
struct Analysis {
    QString equation;
    bool accepted = false;
    QString message;
    PuzzleShape shape;
    std::int16_t level = 0;
    float answer = 0;
};

// A rejected equation returns early with its message; level, answer, letter, barrels and weights
// appear only with "accepted": true, so a consumer has to look at that key first.
QString JsonLine(const Analysis& a)
{
    QString line = QStringLiteral("{\"equation\": ") + JsonString(a.equation);
    if (!a.accepted) {
        return line + QStringLiteral(", \"accepted\": false, \"message\": ") + JsonString(a.message)
            + QLatin1Char('}');
    }
    // Barrels and Weights are read at 1 and 2, not from 0.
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
    if (!ParseInputOptions(QStringLiteral("analyse"), args, io, options)) {
        return 2;
    }
    const QString usage = UsageAfterError(*FindCommand(QStringLiteral("analyse")));
    const bool json = options.json;
    return AnswerInputs(options, io, QStringLiteral("analyse"), usage, [json](const QString& equation) {
        Analysis a;
        // Kept as typed, so the JSON echoes the user's own commas while the analysis gets decimal
        // points.
        a.equation = equation;
        // A comma between two digits is a decimal comma, as the enter-an-equation dialog reads it.
        a.accepted = AnalyseEquation(WithDecimalPoints(equation), a.message, a.shape, &a.level, &a.answer);
        InputAnswer answer;
        answer.accepted = a.accepted;
        if (json) {
            answer.json = JsonLine(a);
        } else {
            // Padding to 10 lines the letters up: "level 5" gets three blanks, "level 12" two. A
            // rejection with an empty message is shown as "(no equation)".
            answer.verdict = a.accepted
                ? QStringLiteral("level %1").arg(a.level).leftJustified(10) + a.shape.UnknownLetter
                    + QStringLiteral(" = ") + SingleText(a.answer)
                : QStringLiteral("rejected")
                    + (a.message.isEmpty() ? QStringLiteral(" (no equation)") : QStringLiteral(": ") + a.message);
        }
        return answer;
    });
}

}  // namespace tarvelon::cli
