// tarvelon simplify: what each expression simplifies to, or the engine's message.
#include "cli/commands.h"

#include "algebra/engineresult.h"
#include "algebra/equation.h"
#include "algebra/normalise.h"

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
    return AnswerInputs(options, io, QStringLiteral("simplify"), usage, [](const QString& expression) {
        QString message;
        const EngineResult r = SimplifyExpression(RemoveSpaces(expression), message);
        InputAnswer a;
        a.accepted = !r.IsFailure();
        const QString line = QStringLiteral("{\"expression\": ") + JsonString(expression);
        if (a.accepted) {
            const QString result = r.ToText();
            a.json = line + QStringLiteral(", \"ok\": true, \"result\": ") + JsonString(result) + QLatin1Char('}');
            a.verdict = QStringLiteral("= ") + result;
        } else {
            a.json = line + QStringLiteral(", \"ok\": false, \"message\": ") + JsonString(message) + QLatin1Char('}');
            a.verdict = QStringLiteral("failed") + (message.isEmpty() ? QString() : QStringLiteral(": ") + message);
        }
        return a;
    });
}

}  // namespace tarvelon::cli
