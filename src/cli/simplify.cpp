// tarvelon simplify: what each expression simplifies to, or the engine's message.
#include "cli/commands.h"

#include "algebra/engineresult.h"
#include "algebra/equation.h"
#include "algebra/normalise.h"

#include <QList>

namespace tarvelon::cli {

namespace {

struct Simplification {
    QString expression;
    bool ok = false;
    QString text;  // the result, or the message
};

QString JsonLine(const Simplification& s)
{
    const QString line = QStringLiteral("{\"expression\": ") + JsonString(s.expression);
    if (s.ok) {
        return line + QStringLiteral(", \"ok\": true, \"result\": ") + JsonString(s.text)
            + QLatin1Char('}');
    }
    return line + QStringLiteral(", \"ok\": false, \"message\": ") + JsonString(s.text)
        + QLatin1Char('}');
}

}  // namespace

int Simplify(const QStringList& args, Streams& io)
{
    InputOptions options;
    QString error;
    if (!ParseInputOptions(args, io, options, error)) {
        io.err << "tarvelon simplify: " << error << "\n"
               << "usage: tarvelon simplify [--json] EXPRESSION...\n";
        return 2;
    }
    QList<Simplification> results;
    qsizetype width = 0;
    for (const QString& expression : options.inputs) {
        Simplification s;
        s.expression = expression;
        QString message;
        const EngineResult r = SimplifyExpression(RemoveSpaces(expression), message);
        s.ok = !r.IsFailure();
        s.text = s.ok ? r.ToText() : message;
        width = std::max(width, expression.size());
        results << s;
    }
    width = std::min<qsizetype>(width, 40);

    int status = 0;
    for (const Simplification& s : results) {
        if (!s.ok) {
            status = 1;
        }
        if (options.json) {
            io.out << JsonLine(s) << "\n";
        } else if (s.ok) {
            io.out << s.expression.leftJustified(width) << "   = " << s.text << "\n";
        } else {
            io.out << s.expression.leftJustified(width) << "   failed"
                   << (s.text.isEmpty() ? QString() : QStringLiteral(": ") + s.text) << "\n";
        }
    }
    if (!options.readError.isEmpty()) {
        io.err << "tarvelon simplify: " << options.readError << "\n";
        status = 2;
    }
    io.out.flush();
    return status;
}

}  // namespace tarvelon::cli
