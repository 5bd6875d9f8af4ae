// tarvelon generate: puzzles of a level as "Solve a puzzle" makes them.
#include "cli/commands.h"
#include "cli/commandforms.h"
#include "cli/output.h"

#include "platform/numbers.h"
#include "platform/random.h"
#include "puzzles/generator.h"
#include "puzzles/wordproblems.h"

#include <QList>
#include <QRandomGenerator>
#include <limits>

namespace tarvelon::cli {

namespace {

// Draws puzzles of one level and prints them as a table or as JSON lines. Generate checks the
// whole command line before it draws anything, and each mistake leaves through Usage with status
// 2. Each puzzle is then gathered in a Puzzle, which JsonLine writes at once or printBlock writes
// later with its block. The equation flag decides in both whether the shape is read.
struct Puzzle {
    int level = 0;
    QString text;
    float answer = 0;
    bool equation = false;
    PuzzleShape shape;
};

QString JsonLine(const Puzzle& p)
{
    QString line = QStringLiteral("{\"level\": ") + QString::number(p.level) + QStringLiteral(", \"puzzle\": ")
        + JsonString(p.text) + QStringLiteral(", \"answer\": ") + JsonNumber(p.answer);
    // A word problem ends after its answer: its shape was never filled, so the keys below would
    // carry only default values.
    if (!p.equation) {
        return line + QLatin1Char('}');
    }
    // The shape's entries 1 and 2 are written, in that order; entry 0 is left out, so the JSON
    // arrays start at the shape's index 1.
    return line + QStringLiteral(", \"letter\": ") + JsonString(p.shape.UnknownLetter)
        + QStringLiteral(", \"barrels\": [") + JsonNumber(p.shape.Barrels[1]) + QStringLiteral(", ")
        + JsonNumber(p.shape.Barrels[2]) + QStringLiteral("], \"weights\": [") + JsonNumber(p.shape.Weights[1])
        + QStringLiteral(", ") + JsonNumber(p.shape.Weights[2]) + QStringLiteral("]}");
}

// Returns the exit status as well as printing, so that a check can end the command in one return
// statement.
int Usage(Streams& io, const QString& reason)
{
    io.err << "tarvelon generate: " << reason << '\n' << UsageAfterError(*FindCommand(QStringLiteral("generate"))) << '\n';
    return 2;
}

}  // namespace

int Generate(const QStringList& args, Streams& io)
{
    CommandLine line;
    QString error;
    // The mistake comes back in error and is not yet printed, so that it goes out through Usage
    // like the mistakes in values found below.
    if (!ReadCommandLine(FindCommand(QStringLiteral("generate"))->form, args, line, error)) {
        return Usage(io, error);
    }
    const bool json = line.Has(QStringLiteral("--json"));
    const QString levelText = line.Value(QStringLiteral("--level"));
    const QString countText = line.Value(QStringLiteral("--count"), QStringLiteral("1"));
    const QString seedText = line.Value(QStringLiteral("--seed"));
    const QString languageText = line.Value(QStringLiteral("--lang"), QStringLiteral("en"));
    // An option left out and one with an empty value both end here, ahead of the number check.
    if (levelText.isEmpty()) {
        return Usage(io, QStringLiteral("--level is required"));
    }
    qint64 level = 0;
    qint64 count = 0;
    // The level is read first and the count only if that succeeds, so error holds the first
    // mistake. A level of 0 or 19 is refused, and so is a count of 0.
    if (!ReadNumber(QStringLiteral("--level"), levelText, 1, 18, level, error)
        || !ReadNumber(QStringLiteral("--count"), countText, 1, std::numeric_limits<qint64>::max(), count, error)) {
        return Usage(io, error);
    }
    std::uint64_t seed = 0;
    if (seedText.isEmpty()) {
        // The seed drawn here is not printed; a run that is to be repeated needs --seed.
        seed = QRandomGenerator::system()->generate64();
    } else {
        bool ok = false;
        // The conversion also fails above 18446744073709551615, the largest 64-bit value, so a
        // seed too large is refused and not wrapped.
        seed = seedText.toULongLong(&ok);
        if (!ok) {
            return Usage(io, QStringLiteral("--seed takes a whole number of at least 0, not ") + seedText);
        }
    }
    // The stories' language; equations read the same in every language.
    if (!HasWordProblemLanguage(languageText)) {
        return Usage(io, QStringLiteral("no word problems in %1 (%2)")
                             .arg(languageText, WordProblemLanguages().join(QLatin1String(", "))));
    }
    const QString language = WordProblemLanguage(languageText);
    // One fixed-seed source for the whole run, so that a seed repeats the whole sequence.
    SeededRandom random(seed);

    // Puzzles are printed as they are drawn, a block at a time, so that memory stays the same
    // whatever the count. The answer column lines up within the first block and never moves
    // left afterwards.
    constexpr int BlockSize = 256;
    QList<Puzzle> block;
    block.reserve(BlockSize);
    // Width of the column that is padded: the puzzle's text for equations, the answer for word
    // problems. A run has one level, so the two kinds never share a block.
    qsizetype width = 0;
    const auto printBlock = [&] {
        for (const Puzzle& p : block) {
            if (p.equation) {
                io.out << p.text.leftJustified(width) << "   " << p.shape.UnknownLetter << " = "
                       << SingleText(p.answer) << "\n";
            } else {
                io.out << "answer " << SingleText(p.answer).leftJustified(width) << "   " << p.text << "\n";
            }
        }
        block.clear();
    };
    for (qint64 n = 0; n < count && !OutputFailed(io); ++n) {
        Puzzle p;
        p.level = int(level);
        // Levels 1 to 12 give equations and 13 to 18 word problems, which leave equation false and
        // shape at its defaults.
        if (level <= 12) {
            GeneratedPuzzle made = MakePuzzle(int(level), random);
            p.text = made.Text;
            p.answer = made.Answer;
            p.shape = made.Shape;
            p.equation = true;
        } else {
            const WordProblem made = MakeWordProblem(int(level), random, language);
            p.text = made.Text;
            p.answer = made.Answer;
        }
        if (json) {
            io.out << JsonLine(p) << "\n";
            // JSON needs no column width, so its lines skip the block, and the last printBlock
            // finds nothing to print.
            continue;
        }
        width = std::max(width, p.equation ? p.text.size() : SingleText(p.answer).size());
        block << p;
        if (block.size() == BlockSize) {
            printBlock();
        }
    }
    // Prints the last, partly filled block: of 300 puzzles the loop prints 256 and this call the
    // other 44.
    printBlock();
    io.out.flush();
    return 0;
}

}  // namespace tarvelon::cli
