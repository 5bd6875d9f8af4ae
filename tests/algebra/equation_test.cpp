// The program-facing engine calls: equations, unknowns, linear forms and simplification.
#include <gtest/gtest.h>

#include "algebra/engineresult.h"
#include "algebra/equation.h"
#include "algebra/normalise.h"
#include "printers.h"

namespace tarvelon {
namespace {

// Feeds fixed texts to the engine calls and compares what comes back through the return value, the
// output parameters and the message. The tables fold these into one string per row, so that
// successes and failures are read from the same column. Where a call must leave an output alone,
// the test fills it with a marker beforehand and looks for the marker afterwards.
TEST(EquationTest, SplitEquation)
{
    const struct {
        const char* text;
        const char* expected;  // left|right or the message
    } rows[] = {
        {"x=3", "x|3"},
        {"=3", "An equation must have two sides."},
        {"x=", "An equation must have two sides."},
        {"=x=3", "An equation must have two sides."},
        {"x", "An equation must have an equals sign"},
        {"x=3=4", "An equation must have only one equals sign."},
        {"x==3", "An equation must have only one equals sign."},
    };
    for (const auto& row : rows) {
        QString message = QStringLiteral("untouched");
        QString left;
        QString right;
        const bool ok = SplitEquation(QString::fromLatin1(row.text), message, left, right);
        EXPECT_EQ(ok ? left + "|" + right : message, QString::fromLatin1(row.expected)) << row.text;
        if (ok) {
            // Success must not write the message, so the marker is still there.
            EXPECT_EQ(message, "untouched");
        }
    }
    // Only the space character is removed; the tab at the end stays.
    EXPECT_EQ(RemoveSpaces(QStringLiteral(" 3 x = 5 \t")), QStringLiteral("3x=5\t"));
}

TEST(EquationTest, FindUnknowns)
{
    UnknownList list;
    EXPECT_TRUE(FindUnknowns(QStringLiteral("2x+3y-x"), list));
    EXPECT_EQ(list.Count, 2);
    // Slots count from 1, and the second x adds no entry.
    EXPECT_EQ(list.Slots[1] + list.Slots[2], "xy");
    EXPECT_TRUE(FindUnknowns(QStringLiteral("X+x"), list));
    // Capital and small letters are different unknowns. The reused list starts afresh on each
    // call: the count is 2, not 4.
    EXPECT_EQ(list.Count, 2);
    EXPECT_FALSE(FindUnknowns(QStringLiteral("\u00E3+2\u00C3"), list));
    // A refused text also clears the count, which stood at 2 after the call before.
    EXPECT_EQ(list.Count, 0);
    EXPECT_TRUE(FindUnknowns(QStringLiteral("a+b+c+d+e+f+g+h+i+j+k+l"), list));
    // Twelve letters still return true: a to j fill slots 1 to 10, and slot 11 holds the notice
    // where k would stand. A count of 11 therefore does not mean eleven letters.
    EXPECT_EQ(list.Count, 11);
    EXPECT_EQ(list.Slots[10], "j");
    EXPECT_EQ(list.Slots[11], "More than 10 unknowns");
}

TEST(EquationTest, SplitLinear)
{
    // A bare sign counts as a coefficient, so -x gives -1, and x/3 gives 1/3 to five decimals. A
    // constant keeps its written form: 3/4 is not turned into 0.75. A second unknown, a power or a
    // second constant is refused.
    const struct {
        const char* text;
        const char* expected;  // coefficient|letter|constant, or "no"
    } rows[] = {
        {"3x-5", "3|x|-5"},  {"-x", "-1|x|kept"}, {"7", "0||7"},     {"2*x-4", "2|x|-4"},
        {"x*2-4", "2|x|-4"}, {"2+3", "3||2"},     {"x/2", "0.5|x|kept"}, {"x/3+1", "0.33333|x|1"},
        {"3/4", "0||3/4"},   {"-5+2x", "2|x|-5"}, {"2x+3y", "no"},   {"x^2", "no"},
        {"x+1+2", "no"},     {"3x/y", "no"},      {"x/0", "no"},     {"", "no"},
        {"-", "no"},         {"x=1", "no"},
    };
    for (const auto& row : rows) {
        QString coefficient;
        QString letter;
        // A text such as -x has no constant and leaves this value as it was, so a caller must set
        // it before the call.
        QString constant = QStringLiteral("kept");
        const bool ok = SplitLinear(QString::fromLatin1(row.text), coefficient, letter, constant);
        EXPECT_EQ(ok ? coefficient + "|" + letter + "|" + constant : QStringLiteral("no"),
                  QString::fromLatin1(row.expected))
            << row.text;
    }
}

TEST(EquationTest, SimplifyExpression)
{
    QString message;
    EngineResult r = SimplifyExpression(QStringLiteral("2(b+3)"), message);
    ASSERT_FALSE(r.IsFailure());
    EXPECT_EQ(r.ToText(), "2b+6");
    r = SimplifyExpression(QStringLiteral("5+2"), message);
    // 5+2 comes back as a number, not as a text that merely reads 7.
    EXPECT_TRUE(r.IsNumber());
    EXPECT_EQ(r.ToText(), "7");
    r = SimplifyExpression(QStringLiteral("(x+1"), message);
    EXPECT_TRUE(r.IsFailure());
    EXPECT_EQ(r.ErrorNumber(), 1);
    EXPECT_EQ(message, "Brackets are incorrect");
    // A failure that sets no message leaves what an earlier step put there.
    message = QStringLiteral("earlier");
    EXPECT_TRUE(SimplifyExpression(QStringLiteral("2\u00E3+1"), message).IsFailure());
    EXPECT_EQ(message, "earlier");
    // Invalid characters are quoted as typed, also beyond Latin-1.
    for (const QString& c : {QStringLiteral("\u20AC"), QStringLiteral("\u00A3"), QStringLiteral("\u0085"),
                             QString::fromUtf8("\xF0\x9F\x98\x80")}) {
        EXPECT_TRUE(SimplifyExpression(QStringLiteral("2+") + c, message).IsFailure());
        EXPECT_EQ(message, QStringLiteral("Invalid character ") + c);
        // After a sign the character is named alone; straight after a digit the whole piece is
        // quoted, digit included.
        EXPECT_TRUE(SimplifyExpression(QStringLiteral("2") + c, message).IsFailure());
        EXPECT_EQ(message, QStringLiteral("Invalid string: 2") + c);
    }
    r = SimplifyExpression(QStringLiteral("\u00C3+2\u00C3"), message);
    EXPECT_EQ(r.ToText(), QStringLiteral("3\u00C3"));
    // Deep failures keep their own message whatever an inner step wrote last.
    EXPECT_TRUE(SimplifyExpression(QStringLiteral("3(2^99999x+1)+x"), message).IsFailure());
    EXPECT_EQ(message, "This number is too large.");
    EXPECT_TRUE(SimplifyExpression(QString(5000, '(') + "x" + QString(5000, ')'), message).IsFailure());
    EXPECT_EQ(message, "This expression is too deeply nested.");
    EXPECT_EQ(EngineResult::Number(1e15).ToText(), "1E+15");
    // The exponent is padded to two digits: -6 prints as -06.
    EXPECT_EQ(EngineResult::Number(0.000001).ToText(), "1E-06");
    // A failure prints as an empty text, so IsFailure has to be asked before the text is used.
    EXPECT_EQ(EngineResult::Failure().ToText(), "");
}

TEST(EquationTest, OpeningPastTheTermLimitFails)
{
    // A bracket of three among the terms: opened, 98 terms fill 100 slots, 99 would need 101.
    for (int others : {97, 98}) {
        QString text = QStringLiteral("(a+b+c)");
        for (int i = 0; i < others; ++i) {
            text += QStringLiteral("+y");
        }
        QString message;
        const EngineResult r = SimplifyExpression(text, message);
        if (others == 97) {
            // The limit counts terms before like ones are merged: 3 + 97 = 100 fits and shrinks to
            // four, while 3 + 98 = 101 fails although it would shrink just the same.
            EXPECT_EQ(r.ToText(), "a+97y+b+c");
        } else {
            EXPECT_TRUE(r.IsFailure());
            EXPECT_EQ(message, "This program cannot handle such large terms.");
        }
    }
}

}  // namespace
}  // namespace tarvelon
