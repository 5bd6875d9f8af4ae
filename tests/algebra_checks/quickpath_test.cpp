// The quick reading of common shapes against the general steps: same result, kind and message.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "algebra/equation.h"
#include "algebra/normalise.h"
#include "algebra/numbers.h"
#include "algebra/quickpath.h"
#include "algebra/syntax.h"

namespace tarvelon {
namespace {

// Simplifies each text by the quick and by the general route from equal starting messages, and
// requires the same kind, text and message. Describe folds these three into one string, so a
// mismatch shows them together. The inputs are a corpus file, typical equations and seeded random
// expressions; each test also counts the texts QuickSimplify accepts and demands a minimum,
// because a text it declines says nothing about the quick reading. The last test holds the number
// reading and writing beneath it against the C library.
std::string Describe(const EngineResult& r, const QString& message)
{
    std::string kind = r.IsFailure() ? "failure" : r.IsNumber() ? "number" : "text";
    return kind + " [" + r.ToText().toStdString() + "] message [" + message.toStdString() + "]";
}

// Simplifies with and without the quick reading, from the same message, and compares.
// Answers whether the quick reading took the text.
bool ExpectSameAsGeneralSteps(const QString& text, const QString& messageBefore)
{
    // Each route gets its own copy, so neither sees what the other wrote.
    QString quickMessage = messageBefore;
    QString generalMessage = messageBefore;
    const EngineResult quick = SimplifyExpression(text, quickMessage);
    const EngineResult general = SimplifyExpressionStepByStep(text, generalMessage);
    EXPECT_EQ(Describe(quick, quickMessage), Describe(general, generalMessage))
        << "input " << text.toStdString();
    // Equal texts need not mean equal numbers, since writing a number can drop its last digits;
    // the values themselves must match exactly.
    if (quick.IsNumber() && general.IsNumber()) {
        EXPECT_EQ(quick.NumberValue(), general.NumberValue()) << "input " << text.toStdString();
    }
    engine::Value unused;
    bool unlike = false;
    // Asked directly, because the result of SimplifyExpression does not show which route produced
    // it. The value and the flag are not used here.
    return engine::QuickSimplify(text.toStdString(), unused, unlike);
}

// Both sides of each line of an equation file.
int CompareEquationLines(const QStringList& lines)
{
    int quick = 0;
    for (const QString& line : lines) {
        QString message;
        QString left;
        QString right;
        // Spaces go first. A line that does not split into two sides is passed over without a
        // failure, so the minimum in the calling test is what notices a file with too few usable
        // lines.
        if (!SplitEquation(RemoveSpaces(line), message, left, right)) {
            continue;
        }
        for (const QString& side : {left, right}) {
            // Every side is compared twice, with an empty message and with one already set, but is
            // counted once, so a line adds at most 2.
            quick += ExpectSameAsGeneralSteps(side, QString()) ? 1 : 0;
            ExpectSameAsGeneralSteps(side, QStringLiteral("before"));
        }
    }
    return quick;
}

TEST(QuickPathTest, BenchmarkCorpusMatchesTheGeneralSteps)
{
    // The macro has to expand to a string literal, since it is joined to the file name by placing
    // the two side by side.
    const QString path = QStringLiteral(TARVELON_CORPUS_DIR "/corpus.txt");
    QFile file(path);
    // Stops the test when the file is missing, before an empty list of lines is compared.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text))
        << "cannot read the benchmark corpus " << path.toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    EXPECT_GT(CompareEquationLines(lines), 250);
}

TEST(QuickPathTest, TypicalEquationsMatchTheGeneralSteps)
{
    const QStringList lines = {
        QStringLiteral("x - 4 = -5x + 3"), QStringLiteral("24 + 4p = -8p + 5"),
        QStringLiteral("6(b + 7) = -12"), QStringLiteral("9(z + 9)-(z - 9) + 2 = 4z"),
        QStringLiteral("5(6(k - 7) - 6) = 4k + 7"), QStringLiteral("19 - (5(p - (4 - p))) = 5"),
        QStringLiteral("3.3x + 1.08 = 13.42"), QStringLiteral("0.9(y - 1.2) = 0.7y - 1"),
        QStringLiteral("-(k - 5) = 4k + 7"), QStringLiteral("6x + 9 - 5x + 5(x + 9) = 8(x - 4)"),
        QStringLiteral("2*(t - 9) = -5*t + 4"), QStringLiteral("2x + 3y = 7"),
        QStringLiteral("b + b = 2b"), QStringLiteral("0.1x + 0.2x = 0.3x"),
        QStringLiteral("3m - 3m = 4"), QStringLiteral("2(x+1) = 2x + 2"),
        QStringLiteral("x/2 + x/3 = 5"), QStringLiteral("(x - 8)/4 = (x + 9)/6")};
    // The 18 equations have 36 sides, of which at least 25 must be read quickly.
    EXPECT_GT(CompareEquationLines(lines), 24);
}

// Random expressions in one letter (sometimes two), weighted towards the shapes the quick
// reading takes, with awkward numbers among the small ones.
class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    // One to four terms, with a leading minus about one time in four. Sum and Term call each other
    // with a smaller depth, and Term offers only plain numbers and letters at depth 0, which ends
    // the recursion.
    std::string Sum(int depth)
    {
        std::string out = Pick(0, 3) == 0 ? "-" : "";
        const int terms = Pick(1, 4);
        for (int i = 0; i < terms; ++i) {
            if (i > 0) {
                out += Pick(0, 1) ? "+" : "-";
            }
            out += Term(depth);
        }
        return out;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Number()
    {
        // Includes spellings that must survive or be normalised alike on both routes, such as
        // "007", "5." and "2.50". At 5 places 0.000004 becomes 0 and 0.999999 becomes 1. The bound
        // below is the last of the 28 indexes.
        static const char* numbers[] = {"0",   "1",    "2",   "3",    "5",        "7",
                                        "9",   "10",   "12",  "0.5",  "2.5",      "1.2",
                                        "0.1", "0.2",  "00",  "007",  "1.0",      "2.50",
                                        ".5",  "5.",   "0.3", "1.25", "0.000004", "0.999999",
                                        "3.14159265", "123456789012345", "99999999999999", "0.07"};
        return numbers[Pick(0, 27)];
    }

    std::string Letter()
    {
        static const char* letters[] = {"x", "x", "x", "x", "y", "X", "e", "b"};
        // Five times in six the bound is 2, which gives x. Otherwise all eight entries are open
        // and half of them are not x, so about one letter in twelve differs. An "e" after a number
        // can resemble an exponent, as in "2e+3".
        return letters[Pick(0, Pick(0, 5) == 0 ? 7 : 2)];
    }

    std::string Term(int depth)
    {
        // The doubled cases make a number before a letter or a bracket twice as likely as the
        // other shapes.
        const int choice = depth <= 0 ? Pick(0, 3) : Pick(0, 11);
        switch (choice) {
        case 0:
            return Number();
        case 1:
            return Letter();
        case 2:
        case 3:
            return Number() + Letter();
        case 4:
        case 5:
            return Number() + "(" + Sum(depth - 1) + ")";
        case 6:
            return "(" + Sum(depth - 1) + ")";
        case 7:
            return Number() + "*" + (Pick(0, 1) ? Letter() : "(" + Sum(depth - 1) + ")");
        case 8:
            // The divisor may be "0" or "00", so the failures of the two routes and their messages
            // are compared too.
            return Letter() + "/" + Number();
        case 9:
            return "(" + Sum(depth - 1) + ")/" + Number();
        case 10:
            return "(" + Sum(depth - 1) + ")" + Number();
        default:
            return Number() + Letter() + "/" + Number();
        }
    }

    std::mt19937 random_;
};

TEST(QuickPathTest, RandomExpressionsMatchTheGeneralSteps)
{
    Generator generator(20261215);
    int quick = 0;
    const int count = 6000;
    for (int i = 0; i < count; ++i) {
        // The depth runs through 0 to 3. Odd rounds, with depths 1 and 3, start with a message
        // already set; even rounds start with an empty one.
        const QString text = QString::fromStdString(generator.Sum(i % 4));
        quick += ExpectSameAsGeneralSteps(text, i % 2 ? QStringLiteral("before") : QString()) ? 1 : 0;
        // One failing expression is enough to study; going on could bury it under thousands more.
        if (HasFailure()) {
            break;
        }
    }
    // Most of them are read quickly, so the comparison covers the quick reading.
    EXPECT_GT(quick, count / 3);
}

}  // namespace
}  // namespace tarvelon

namespace tarvelon::engine {
namespace {

// The cheap readings and writings of numbers agree with the C library's: a decimal text reads
// as strtod reads it, and a number text holds the value rounded to 15 significant digits.
TEST(QuickPathTest, NumberTextsAndValuesAgreeWithTheLibrary)
{
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const int digits = static_cast<int>(random() % 15) + 1;
        // May equal the number of digits, which the loop never reaches, and then the text has no
        // point. With three digits, 0 gives a form like ".407" and 1 a form like "4.07".
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int k = 0; k < digits; ++k) {
            text += k == point ? "." : "";
            text += static_cast<char>('0' + random() % 10);
        }
        // Exact equality is reasonable here: up to 15 digits form a whole number that a double
        // holds without loss.
        EXPECT_EQ(DecimalValue(text), std::strtod(text.c_str(), nullptr)) << text;

        // Three kinds of value: up to 5 decimal places, magnitudes scaled by 10^-8 to 10^15, and
        // sums of two 5-place numbers, which carry the small binary errors of addition.
        const double values[] = {std::floor(unit(random) * 1e9) / 1e5,
                                 unit(random) * std::pow(10.0, static_cast<int>(random() % 24) - 8),
                                 std::floor(unit(random) * 1e6) / 1e5 + std::floor(unit(random) * 1e6) / 1e5};
        for (double v : values) {
            char rounded[40];
            // One digit before the point and 14 after it make the 15 significant digits that
            // NumberText keeps.
            std::snprintf(rounded, sizeof rounded, "%.14e", v);
            const std::string written = NumberText(v);
            // Very small or large values are written with an exponent, such as 1E-06, and are left
            // out of this comparison.
            if (written.find('E') == std::string::npos) {
                EXPECT_EQ(DecimalValue(written), std::strtod(rounded, nullptr)) << rounded;
            }
        }
    }
}

}  // namespace
}  // namespace tarvelon::engine
