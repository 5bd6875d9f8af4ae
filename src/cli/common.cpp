// Helpers shared by the command-line forms.
#include "cli/commands.h"

#include "platform/linereader.h"
#include "platform/numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>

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
        // CR, LF and CR LF all end a line; blank lines are passed over.
        LineReader lines(*io.in);
        while (const std::optional<LineReader::Line> line = lines.Next()) {
            if (!line->text.trimmed().isEmpty()) {
                options.inputs << line->text;
            }
        }
        if (!lines.Error().isEmpty()) {
            options.readError = QStringLiteral("standard input: %1; reading stopped there").arg(lines.Error());
            return true;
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
    // JSON has no infinities or NaN; the forms refuse such values before they get here.
    if (!std::isfinite(value)) {
        return QStringLiteral("null");
    }
    QString text = SingleText(value);
    if (text.contains(QLatin1Char('E'))) {
        text.replace(QLatin1Char('E'), QLatin1Char('e'));
        text.replace(QLatin1String("e+"), QLatin1String("e"));
    }
    return text;
}

}  // namespace tarvelon::cli
