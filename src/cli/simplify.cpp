// tarvelon simplify: what each expression simplifies to, or the engine's message.
#include "cli/commands.h"

#include "algebra/engineresult.h"
#include "algebra/equation.h"
#include "algebra/normalise.h"
#include "platform/numbers.h"

namespace tarvelon::cli {

int Simplify(const QStringList& args, Streams& io)
{
    const QString usage = QStringLiteral("usage: tarvelon simplify [--json] EXPRESSION...");
    InputOptions options;
    QString error;
    if (!ParseInputOptions(args, io, options, error)) {
        io.err << "tarvelon simplify: " << error << "\n" << usage << "\n";
        return 2;
    }
    const bool json = options.json;
    return AnswerInputs(options, io, QStringLiteral("simplify"), usage, [json](const QString& expression) {
        QString message;
        // A comma between two digits is a decimal comma, as the enter-an-equation dialog reads it.
        const EngineResult r = SimplifyExpression(RemoveSpaces(WithDecimalPoints(expression)), message);
        InputAnswer a;
        a.accepted = !r.IsFailure();
        if (json) {
            a.json = QStringLiteral("{\"expression\": ") + JsonString(expression)
                + (a.accepted ? QStringLiteral(", \"ok\": true, \"result\": ") + JsonString(r.ToText())
                              : QStringLiteral(", \"ok\": false, \"message\": ") + JsonString(message))
                + QLatin1Char('}');
        } else {
            a.verdict = a.accepted ? QStringLiteral("= ") + r.ToText()
                                   : QStringLiteral("failed") + (message.isEmpty() ? QString() : QStringLiteral(": ") + message);
        }
        return a;
    });
}

}  // namespace tarvelon::cli
