// Helpers shared by the command-line forms.
#include "cli/commands.h"
#include "cli/commandforms.h"
#include "cli/output.h"

#include "platform/linereader.h"
#include "platform/numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>
#include <optional>

namespace tarvelon::cli {

namespace {

// Reads the inputs of a form, answers them and prints the answers, and writes texts and numbers as
// JSON. A form fills InputOptions through ParseInputOptions, then passes them to AnswerInputs with
// its own answer function. Empty inputs there mean standard input, so io.in must be set by then;
// ParseInputOptions refuses the case where it is not.
const char kNothingToRead[] = "nothing to read: give inputs as arguments or on standard input";

}  // namespace

bool ParseInputOptions(const QString& command, const QStringList& args, Streams& io, InputOptions& options)
{
    // The name must be one that FindCommand knows, since its result is dereferenced here.
    const CommandDeclaration& declaration = *FindCommand(command);
    CommandLine line;
    if (!ReadCommand(declaration, args, io.err, line)) {
        return false;
    }
    options.json = line.Has(QStringLiteral("--json"));
    options.inputs = line.operands;
    if (options.inputs.isEmpty() && io.in == nullptr) {
        io.err << declaration.form.usage << ": " << kNothingToRead << '\n' << UsageAfterError(declaration) << '\n';
        return false;
    }
    return true;
}

int AnswerInputs(const InputOptions& options, Streams& io, const QString& form, const QString& usage,
                 const std::function<InputAnswer(const QString& input)>& answer)
{
    constexpr int BlockSize = 256;
    std::optional<LineReader> lines;
    if (options.inputs.isEmpty()) {
        lines.emplace(*io.in);
    }
    qsizetype argument = 0;
    const auto nextInput = [&]() -> std::optional<QString> {
        if (!lines) {
            // Arguments are taken as they stand: an empty one is answered and counted, while a
            // blank line is not.
            return argument < options.inputs.size() ? std::optional<QString>(options.inputs.at(argument++))
                                                    : std::nullopt;
        }
        while (std::optional<LineReader::Line> line = lines->Next()) {
            if (!line->text.trimmed().isEmpty()) {
                return std::move(line->text);
            }
        }
        return std::nullopt;
    };

    int status = 0;
    qint64 count = 0;
    qsizetype width = 0;
    QList<std::pair<QString, InputAnswer>> block;
    const auto printBlock = [&] {
        for (const auto& [input, a] : block) {
            if (options.json) {
                io.out << a.json << "\n";
            } else {
                io.out << input.leftJustified(width) << "   " << a.verdict << "\n";
            }
        }
        block.clear();
    };
    // Tested before each read, so that a failed output ends the run instead of draining a long
    // standard input.
    while (!OutputFailed(io)) {
        std::optional<QString> input = nextInput();
        if (!input) {
            break;
        }
        ++count;
        InputAnswer a = answer(*input);
        if (!a.accepted) {
            status = 1;
        }
        // Input sizes of 5, 12 and 60 give a width of 40; the input of 60 is printed uncut and
        // pushes only its own verdict right.
        width = std::max(width, std::min<qsizetype>(input->size(), 40));
        block.emplace_back(std::move(*input), std::move(a));
        if (block.size() == BlockSize) {
            printBlock();
        }
    }
    printBlock();
    io.out.flush();
    // Comes after the flush, so that the answers go out before the message, and before the count
    // test, so that a failure on the first line is not reported as nothing to read.
    if (lines && !lines->Error().isEmpty()) {
        io.err << "tarvelon " << form << ": standard input: " << lines->Error()
               << "; reading stopped there\n";
        return 2;
    }
    if (count == 0) {
        io.err << "tarvelon " << form << ": " << kNothingToRead << "\n"
               << usage << "\n";
        return 2;
    }
    return status;
}

QString JsonString(const QString& text)
{
    // The text goes in as the one element of an array, which a document can hold at its top level.
    // For a"b the array takes 8 bytes, of which the middle 6 are kept.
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
        // Relies on the lower-case e just written: 1E+10 ends as 1e10, while 1E-7 keeps its minus
        // sign.
        text.replace(QLatin1String("e+"), QLatin1String("e"));
    }
    return text;
}

}  // namespace tarvelon::cli
