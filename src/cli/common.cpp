// Helpers shared by the command-line forms.
#include "cli/commands.h"

#include "platform/numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace tarvelon::cli {

bool ParseInputOptions(const QStringList& args, Streams& io, InputOptions& options, QString& error)
{
    bool optionsEnded = false;
    for (const QString& arg : args) {
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && arg == QLatin1String("--json")) {
            options.json = true;
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        } else {
            options.inputs << arg;
        }
    }
    if (options.inputs.isEmpty() && io.in != nullptr) {
        while (!io.in->atEnd()) {
            QString line = io.in->readLine();
            if (line.endsWith(QLatin1Char('\r'))) {
                line.chop(1);
            }
            if (!line.trimmed().isEmpty()) {
                options.inputs << line;
            }
        }
    }
    if (options.inputs.isEmpty()) {
        error = QStringLiteral("nothing to read: give inputs as arguments or on standard input");
        return false;
    }
    return true;
}

QString JsonString(const QString& text)
{
    const QByteArray doc = QJsonDocument(QJsonArray{QJsonValue(text)}).toJson(QJsonDocument::Compact);
    // [ "..." ] -> "..."
    return QString::fromUtf8(doc.mid(1, doc.size() - 2));
}

QString JsonNumber(float value)
{
    QString text = SingleText(value);
    if (text.contains(QLatin1Char('E'))) {
        text.replace(QLatin1Char('E'), QLatin1Char('e'));
        text.replace(QLatin1String("e+"), QLatin1String("e"));
    }
    return text;
}

}  // namespace tarvelon::cli
