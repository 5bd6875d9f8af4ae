// tarvelon simplify: what each expression simplifies to, or the engine's message.
#include "cli/commands.h"
#include "cli/commandforms.h"

#include "algebra/engineresult.h"
#include "algebra/equation.h"
#include "algebra/normalise.h"
#include "platform/numbers.h"

namespace tarvelon::cli {

int Simplify(const QStringList& args, Streams& io)
{
    InputOptions options;
    if (!ParseInputOptions(QStringLiteral("simplify"), args, io, options)) {
        return 2;
    }
    const QString usage = UsageAfterError(*FindCommand(QStringLiteral("simplify")));
    const bool json = options.json;
    // Decimal commas are turned before spaces are removed: "1,5 + x" becomes "1.5+x", but in "1,
    // 5" the comma is not between two digits. Removing the spaces first would join that into "1,5"
    // and make it a decimal.
    return AnswerInputs(options, io, QStringLiteral("simplify"), usage, [json](const QString& expression) {
        QString message;
        // A comma between two digits is a decimal comma, as the enter-an-equation dialog reads it.
        const EngineResult r = SimplifyExpression(RemoveSpaces(WithDecimalPoints(expression)), message);
        InputAnswer a;
        a.accepted = !r.IsFailure();
        if (json) {
            // The expression is repeated as it was given, not as it was prepared for the engine,
            // so that a reader can match answers to inputs.
            a.json = QStringLiteral("{\"expression\": ") + JsonString(expression)
                + (a.accepted ? QStringLiteral(", \"ok\": true, \"result\": ") + JsonString(r.ToText())
                              : QStringLiteral(", \"ok\": false, \"message\": ") + JsonString(message))
                + QLatin1Char('}');
        } else {
            // An empty message leaves the plain word "failed", without a colon; the JSON form
            // still writes its message key then.
            a.verdict = a.accepted ? QStringLiteral("= ") + r.ToText()
                                   : QStringLiteral("failed") + (message.isEmpty() ? QString() : QStringLiteral(": ") + message);
        }
        return a;
    });
}

}  // namespace tarvelon::cli
