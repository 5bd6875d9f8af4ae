// tarvelon generate: puzzles of a level as "Solve a puzzle" makes them.
#include "cli/commands.h"
#include "cli/output.h"

#include "platform/numbers.h"
#include "platform/random.h"
#include "puzzles/generator.h"
#include "puzzles/wordproblems.h"

#include <QList>
#include <QRandomGenerator>

namespace tarvelon::cli {

namespace {

// Draws puzzles of one level and prints them as JSON lines or as an aligned table. Generate checks
// the options before it draws anything, so a usage error leaves standard output empty. One random
// source feeds the puzzles in turn, which makes the order of the draws part of what a seed
// repeats. Levels 1 to 12 give equations with a shape, 13 to 18 word problems in the chosen
// language.
struct Puzzle {
    int level = 0;
    QString text;
    float answer = 0;
    bool equation = false;
    PuzzleShape shape;
};

// A word problem's line ends after the answer, since its shape is never filled.
QString JsonLine(const Puzzle& p)
{
    QString line = QStringLiteral("{\"level\": ") + QString::number(p.level) + QStringLiteral(", \"puzzle\": ")
        + JsonString(p.text) + QStringLiteral(", \"answer\": ") + JsonNumber(p.answer);
    if (!p.equation) {
        return line + QLatin1Char('}');
    }
    return line + QStringLiteral(", \"letter\": ") + JsonString(p.shape.UnknownLetter)
        + QStringLiteral(", \"barrels\": [") + JsonNumber(p.shape.Barrels[1]) + QStringLiteral(", ")
        + JsonNumber(p.shape.Barrels[2]) + QStringLiteral("], \"weights\": [") + JsonNumber(p.shape.Weights[1])
        + QStringLiteral(", ") + JsonNumber(p.shape.Weights[2]) + QStringLiteral("]}");
}

// The value of an option given as "--name VALUE" or "--name=VALUE". False, with the reason,
// when it has none or an empty one: "--level=" gives a value, only an empty one.
bool TakeValue(const QStringList& args, qsizetype& i, const QString& name, QString& value, bool& found,
               QString& reason)
{
    const QString& arg = args.at(i);
    if (arg == name) {
        found = true;
        if (i + 1 >= args.size()) {
            reason = name + QStringLiteral(" needs a value");
            return false;
        }
        // Moves the caller's index onto the value. The next argument is taken whatever it looks
        // like: "--level --json" gives the level "--json", which is refused later as not a number.
        value = args.at(++i);
    } else if (arg.startsWith(name + QLatin1Char('='))) {
        found = true;
        // Skips the name and the equals sign: "--seed=42" gives "42".
        value = arg.mid(name.size() + 1);
    } else {
        // Another option or a stray argument: true with found still false lets the caller try the
        // next name.
        return true;
    }
    if (value.isEmpty()) {
        reason = name + QStringLiteral(" has an empty value");
        return false;
    }
    return true;
}

// Returns the status, so that a caller can report and leave in one statement.
int Usage(Streams& io, const QString& reason)
{
    io.err << "tarvelon generate: " << reason << "\n"
           << "usage: tarvelon generate [--json] --level N [--count K] [--seed S] [--lang CODE]\n";
    return 2;
}

}  // namespace

int Generate(const QStringList& args, Streams& io)
{
    bool json = false;
    QString levelText;
    QString countText = QStringLiteral("1");
    QString seedText;
    QString languageText = QStringLiteral("en");
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--json")) {
            json = true;
            continue;
        }
        bool found = false;
        // The names are tried until one sets found. The test of found matters after a match,
        // because i may then stand on the value: in "--level --count" the second word would
        // otherwise be read as an option as well. An option given twice keeps its last value.
        for (const auto& [name, value] : {std::pair<QString, QString*>{QStringLiteral("--level"), &levelText},
                                          {QStringLiteral("--count"), &countText},
                                          {QStringLiteral("--seed"), &seedText},
                                          {QStringLiteral("--lang"), &languageText}}) {
            QString reason;
            if (!found && !TakeValue(args, i, name, *value, found, reason)) {
                return Usage(io, reason);
            }
        }
        if (!found) {
            return Usage(io, (arg.startsWith(QLatin1Char('-')) ? QStringLiteral("unknown option ")
                                                                : QStringLiteral("unexpected argument "))
                                 + arg);
        }
    }
    bool ok = false;
    const int level = levelText.toInt(&ok);
    // Asked before ok, because toInt fails on an empty text too and a missing level gets a message
    // of its own.
    if (levelText.isEmpty()) {
        return Usage(io, QStringLiteral("--level is required"));
    }
    if (!ok || level < 1 || level > 18) {
        return Usage(io, QStringLiteral("the level must be a whole number from 1 to 18, not ") + levelText);
    }
    const qint64 count = countText.toLongLong(&ok);
    if (!ok || count < 1) {
        return Usage(io, QStringLiteral("the count must be a whole number of at least 1, not ") + countText);
    }
    std::uint64_t seed = 0;
    // Empty here means that --seed was not given, as TakeValue refuses an empty value. The run
    // then starts from a number of the system's generator.
    if (seedText.isEmpty()) {
        seed = QRandomGenerator::system()->generate64();
    } else {
        seed = seedText.toULongLong(&ok);
        if (!ok) {
            return Usage(io, QStringLiteral("the seed must be a whole number from 0 upwards, not ") + seedText);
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
    qsizetype width = 0;
    const auto printBlock = [&] {
        for (const Puzzle& p : block) {
            // The padded column comes first and the other is left ragged: for an equation that is
            // its text, for a word problem its answer, with the story last.
            if (p.equation) {
                io.out << p.text.leftJustified(width) << "   " << p.shape.UnknownLetter << " = "
                       << SingleText(p.answer) << "\n";
            } else {
                io.out << "answer " << SingleText(p.answer).leftJustified(width) << "   " << p.text << "\n";
            }
        }
        block.clear();
    };
    // The output is asked before each draw, so that a failed one ends a large count early.
    for (qint64 n = 0; n < count && !OutputFailed(io); ++n) {
        Puzzle p;
        p.level = level;
        // The upper levels leave equation false, and both kinds of output go by that flag to leave
        // the shape out.
        if (level <= 12) {
            GeneratedPuzzle made = MakePuzzle(level, random);
            p.text = made.Text;
            p.answer = made.Answer;
            p.shape = made.Shape;
            p.equation = true;
        } else {
            const WordProblem made = MakeWordProblem(level, random, language);
            p.text = made.Text;
            p.answer = made.Answer;
        }
        // A JSON line needs no alignment and goes out at once. The block then stays empty and the
        // last printBlock prints nothing.
        if (json) {
            io.out << JsonLine(p) << "\n";
            continue;
        }
        // Measures whichever text is padded. Word problem answers of "5" and "12.5" make the
        // column 4 wide.
        width = std::max(width, p.equation ? p.text.size() : SingleText(p.answer).size());
        block << p;
        if (block.size() == BlockSize) {
            printBlock();
        }
    }
    // Prints what is left when the count is not a multiple of the block size.
    printBlock();
    io.out.flush();
    return 0;
}

}  // namespace tarvelon::cli
