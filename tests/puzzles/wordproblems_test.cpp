// Word problems: each kind's text for a scripted draw, money texts, names and pronouns.
#include "session/session.h"
#include "sessiontest.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "printers.h"
#include "puzzles/wordproblems.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <cmath>

using namespace tarvelon;

namespace {

// One scripted story: the level and draws go in, and the exact text, answer and number of draws
// used must come out. The answer follows from the text alone, so a new row can be checked by hand:
// in the weighing row, 280 - 100 = 180 g is shared by 9 - 5 = 4 stones, which makes 45.
struct ScriptedCase {
    const char* name;
    // The level chooses the family of stories and which quantity is asked for. Levels 15 and 17
    // can share the same draws and tell the same story: the cinema rows differ only in the last
    // question, 244 expensive seats against 610 cheap ones.
    int level;
    // Used strictly in order, including those spent on a value that is rejected and drawn again.
    // One value too many or too few shifts the meaning of the values after it.
    std::vector<double> draws;
    // Holds pound signs, curly apostrophes and no-break spaces between number and unit, so it has
    // to be decoded as UTF-8 and typed exactly. An ordinary blank before kg would not compare
    // equal.
    const char* text;  // UTF-8
    // In the unit of the question: pounds rather than pence for money, so the 1953 pence of the
    // band rows give 19.53 / 4.5 = 4.34 for the cheaper ticket and 3.5 times that, 15.19, for the
    // other.
    float answer;
};

}  // namespace

// Pins the wording and the order in which random values are used. Adding, dropping or moving a
// draw in the generator changes the stories here even when each one still makes sense.
TEST(GenerateWordProblem, EachKindFollowsItsScriptedDraws)
{
    // Rows can be proved from their own numbers. In the wallet rows 11 ten-pound notes mean 2 * 11
    // + 3 = 25 fives and 11 - 3 = 8 twenties, and 125 + 110 + 160 = 395. In the theatre row 49
    // rear seats leave 51 front ones, and 51 * 14.50 + 490 = 1229.50.
    const ScriptedCase cases[] = {
        {"weighing", 13, {0.55, 0.25, 0.17, 0.5, 0.9},
         "5 stones plus 280\u00A0g weighs the same as 9 stones plus 100\u00A0g. What is the weight of a stone?", 45},
        {"number 1", 14, {0.1, 0.1, 0.0, 0.104, 0.3, 0.5},
         "Alice thinks of a number. If she doubles it and adds 42, she gets the same result as if she "
         "multiplies it by 6 and subtracts 42. What is her number?", 21},
        {"secret number", 14, {0.3, 0.7, 0.0, 0.2, 0.5, 0.603},
         "Adam has a secret number, which may be negative. If he multiplies it by 8 and subtracts the result from 121, he gets 601. "
         "What is his number?", -60},
        // The second person first draws Julia again and is drawn anew; p = q makes q 30.
        {"album sale", 14, {0.6, 0.2, 0.5, 0.2, 0.5, 0.8, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         "Julia and Luke went to an album sale. Julia took £120 with her, and Luke took £350 with him. "
         "Julia bought 7 CDs and Luke bought 30 CDs. When they left the shop they each had the same amount "
         "of money. What is the price of a CD?", 10},
        {"seesaw 1", 14, {0.9, 0.9, 0.0, 0.1, 0.0, 0.5, 0.1, 0.9, 0.25},
         "Adam is sitting on one end of a seesaw with some barrels. Adam and his barrels weigh 61\u00A0kg. On the "
         "other end, Alice is sitting with some barrels. Alice and her barrels weigh 157\u00A0kg. Adam throws away "
         "3 barrels and Alice throws away 11 barrels. Now they are balanced. What is the weight of a barrel?", 12},
        // A factor of 0.5 is drawn again with its seats (2.5); n = 850 is raised to 854, the first
        // multiple of 3.5.
        {"cinema, expensive", 15, {0.1, 0.045, 0.5, 0.245, 0.5},
         "At a cinema there are 2.5 times as many cheap seats as expensive seats. Altogether there are 854 "
         "seats. How many expensive seats are there?", 244},
        {"cinema, cheap", 17, {0.1, 0.045, 0.5, 0.245, 0.5},
         "At a cinema there are 2.5 times as many cheap seats as expensive seats. Altogether there are 854 "
         "seats. How many cheap seats are there?", 610},
        // A ratio of 2 is drawn again (3.5); 1950 pence is raised to 1953.
        {"band, person 2", 15, {0.3, 0.1, 0.0, 0.9, 0.0, 0.105, 0.05, 0.1},
         "Alice and Adam bought tickets to hear a band. Because Alice wanted a better view, her ticket cost "
         "3.5 times as much as Adam’s ticket. Altogether they spent £19.53 on tickets. How much did Adam’s "
         "ticket cost?", 4.34f},
        {"band, person 1", 17, {0.3, 0.1, 0.0, 0.9, 0.0, 0.105, 0.05, 0.1},
         "Alice and Adam bought tickets to hear a band. Because Alice wanted a better view, her ticket cost "
         "3.5 times as much as Adam’s ticket. Altogether they spent £19.53 on tickets. How much did Alice’s "
         "ticket cost?", 15.19f},
        // Ratio 1 becomes 2, which becomes 2.5.
        {"drive, before lunch", 15, {0.5, 0.1, 0.9, 0.095, 0.095, 0.045, 0.5},
         "Sophie has to drive 350 miles to get from Hearetown to Thairville. At a certain point she stops for "
         "lunch. After lunch she still has to drive 2.5 times as far as she has already driven. How far did "
         "Sophie drive before lunch?", 100},
        {"drive, after lunch", 17, {0.5, 0.1, 0.9, 0.095, 0.095, 0.045, 0.5},
         "Sophie has to drive 350 miles to get from Hearetown to Thairville. At a certain point she stops for "
         "lunch. After lunch she still has to drive 2.5 times as far as she has already driven. How far did "
         "Sophie have to drive after lunch?", 250},
        {"auction, person 2", 15, {0.7, 0.9, 0.5, 0.1, 0.5, 0.5, 0.25, 0.25},
         "Luke and Julia went to an auction. Luke took £95 with him, and Julia took £55 with her. Luke spent "
         "5 times as much money as Julia spent. When they left the auction they each had the same amount of "
         "money. How much did Julia spend?", 10},
        {"auction, person 1", 17, {0.7, 0.9, 0.5, 0.1, 0.5, 0.5, 0.25, 0.25},
         "Luke and Julia went to an auction. Luke took £95 with him, and Julia took £55 with her. Luke spent "
         "5 times as much money as Julia spent. When they left the auction they each had the same amount of "
         "money. How much did Luke spend?", 50},
        {"seesaw 2, person 1", 15, {0.9, 0.1, 0.0, 0.9, 0.0, 0.1, 0.1, 0.1},
         "Alice is sitting on one end of a seesaw with some barrels. Alice and her barrels weigh 60\u00A0kg. On the "
         "other end, Adam is sitting with some barrels. Adam and his barrels weigh 72\u00A0kg. Alice throws away some "
         "barrels and Adam throws away 3 times as many. Now they are balanced. How much weight did Alice throw "
         "away?", 6},
        {"seesaw 2, person 2", 17, {0.9, 0.1, 0.0, 0.9, 0.0, 0.1, 0.1, 0.1},
         "Alice is sitting on one end of a seesaw with some barrels. Alice and her barrels weigh 60\u00A0kg. On the "
         "other end, Adam is sitting with some barrels. Adam and his barrels weigh 72\u00A0kg. Alice throws away some "
         "barrels and Adam throws away 3 times as many. Now they are balanced. How much weight did Adam throw "
         "away?", 18},
        {"piles 1, third", 16, {0.1, 0.305, 0.25, 0.5, 0.5},
         "There are 3 piles of coconuts. The first pile has 19 less than the third, and the second pile has 6 "
         "more than the third. There are 80 coconuts altogether. How many are in the third pile?", 31},
        {"piles 1, first", 18, {0.1, 0.1, 0.305, 0.25, 0.5, 0.5},
         "There are 3 piles of coconuts. The first pile has 19 less than the third, and the second pile has 6 "
         "more than the third. There are 80 coconuts altogether. How many are in the first pile?", 12},
        {"piles 2, first", 16, {0.2, 0.305, 0.25, 0.5, 0.0},
         "There are 3 piles of buttons. The second has 6 more than the first, and the third pile has 9 times "
         "as many as the first. There are 347 buttons altogether. How many are in the first pile?", 31},
        // A length of 0.3 times the width is drawn again (2.5 times).
        {"field, width", 16, {0.3, 0.025, 0.5, 0.245, 0.5},
         "The perimeter of a field is 357\u00A0m. The length is 2.5 times the width. What is the width?", 51},
        {"field, length", 18, {0.4, 0.025, 0.5, 0.245, 0.5},
         "The perimeter of a field is 357\u00A0m. The length is 2.5 times the width. What is the length?", 127.5f},
        {"ages", 16, {0.5, 0.9, 0.3, 0.25, 0.9, 0.6},
         "Henry is 5 and his mother is 35. In how many years will Henry’s mother be four times as old as "
         "Henry?", 5},
        {"number 2", 16, {0.6, 0.1, 0.0, 0.104, 0.3, 0.5},
         "Alice thinks of a number. If she doubles it and adds 42, she gets the same result as if she "
         "subtracts 7 and then multiplies by 6. What is her number?", 21},
        {"wallet, £10", 16, {0.75, 0.5, 0.5, 0.25},
         "A wallet contains £395 in £5, £10 and £20 notes. The number of £5 notes exceeds twice the number of "
         "£10 notes by 3, while the number of £20 notes is 3 fewer than the number of £10 notes. How many £10 "
         "notes are there?", 11},
        {"wallet, £20", 18, {0.7, 0.9, 0.5, 0.5, 0.25},
         "A wallet contains £395 in £5, £10 and £20 notes. The number of £5 notes exceeds twice the number of "
         "£10 notes by 3, while the number of £20 notes is 3 fewer than the number of £10 notes. How many £20 "
         "notes are there?", 8},
        // The third person first draws Alice again and is drawn anew.
        {"chocolates, person 1", 16, {0.9, 0.1, 0.0, 0.9, 0.0, 0.1, 0.0, 0.1, 0.04, 0.25, 0.25, 0.5},
         "96 chocolates were given to Alice, Adam and Amy. Adam got 6 more than Alice, and Amy got 4 times as "
         "many as Adam. How many chocolates did Alice get?", 11},
        {"theatre, rear", 18, {0.55, 0.9, 0.5, 0.42, 0.32, 0.5},
         "A theatre has 100 seats, divided into front section and rear section. Front seats cost £14.50, and "
         "rear seats are £10. When all the seats are sold, the total income is £1229.50. How many rear seats "
         "are there?", 49},
    };
    for (const ScriptedCase& c : cases) {
        // A new source for each row, so that the draws start at the first value and the count
        // checked below belongs to this row alone.
        ScriptedRandom random(c.draws);
        const WordProblem problem = MakeWordProblem(c.level, random);
        // The checks in this loop do not stop the test, so one run reports each row that differs,
        // with its name.
        EXPECT_EQ(problem.Text, QString::fromUtf8(c.text)) << c.name;
        // Compared with a small tolerance because answers such as 4.34 have no exact binary form.
        EXPECT_FLOAT_EQ(problem.Answer, c.answer) << c.name;
        // Catches a draw left over at the end, which neither the text nor the answer would show.
        EXPECT_EQ(random.Drawn(), c.draws.size()) << c.name;
    }
}

// Covers the step from a generated problem to the session: the two puzzle fields change, while the
// values planted in the other fields have to survive.
TEST(GenerateWordProblem, WritesOnlyTheTextAndTheAnswer)
{
    // The same five draws as the weighing row above, with the same level set below, so the story
    // and its answer of 45 are already known.
    tarvelon::testing::SessionOnFakes fakes({0.55, 0.25, 0.17, 0.5, 0.9});
    Session& session = fakes.session;
    session.Level = 13;
    // These fields get recognisable values that are not zero, so that clearing or overwriting the
    // ones checked at the end would show.
    session.Barrels = {0, 2, 3};
    session.Weights = {0, 17, 5};
    session.UnknownLetter = QStringLiteral("b");
    GenerateWordProblem(session);
    // The beginning is enough to identify the story, as its full text is compared in the scripted
    // test.
    EXPECT_TRUE(session.PuzzleText.startsWith(QStringLiteral("5 stones plus 280\u00A0g")));
    // An exact comparison works here because a float holds the whole number 45 without rounding.
    EXPECT_EQ(session.PuzzleAnswer, 45.0f);
    EXPECT_EQ(session.Barrels[1], 2.0f);
    EXPECT_EQ(session.Weights[2], 5.0f);
    EXPECT_EQ(session.UnknownLetter, QStringLiteral("b"));
    EXPECT_EQ(session.Level, 13);
}

// Money is shown either with no decimals or with two, never with one: 12.5 becomes 12.50, while 12
// stays 12 and does not become 12.00.
TEST(MoneyText, AddsAZeroToASingleDecimal)
{
    EXPECT_EQ(MoneyText(12.5f), QStringLiteral("12.50"));
    EXPECT_EQ(MoneyText(0.5f), QStringLiteral("0.50"));
    EXPECT_EQ(MoneyText(12.0f), QStringLiteral("12"));
    EXPECT_EQ(MoneyText(12.25f), QStringLiteral("12.25"));
    // Thousands get no separator. This is the income that the theatre story prints as £1229.50.
    EXPECT_EQ(MoneyText(1229.5f), QStringLiteral("1229.50"));
}

TEST(FirstNames, TwoTablesOfDistinctNames)
{
    // The sizes are fixed on purpose of the check: a name added to or removed from a table has to
    // be matched here.
    EXPECT_EQ(FemaleNames().size(), 29);
    EXPECT_EQ(MaleNames().size(), 28);
    // One set for both tables, so a name may not occur twice in one table nor once in each. The
    // pronoun check further down looks in the female table first and would expect she or her for a
    // shared name.
    QSet<QString> all;
    for (const QString& name : FemaleNames() + MaleNames()) {
        EXPECT_FALSE(all.contains(name)) << name.toStdString();
        all.insert(name);
    }
}

// Over many seeded draws: the weighing answer range, the ratios that are never used, people
// who are never the same person, and each person's pronouns from the name's table.
TEST(GenerateWordProblem, SeededDrawsKeepTheirPromises)
{
    // (name, pronoun) pairs as the stories put them.
    const QRegularExpression pronouns[] = {
        QRegularExpression(QStringLiteral("^(\\w+) (?:thinks of a number|has a secret number, which may be negative)\\. If (he|she) ")),
        QRegularExpression(QStringLiteral("^(\\w+) has to drive \\d+ miles to get from Hearetown to Thairville\\. "
                                          "At a certain point (he|she) ")),
        QRegularExpression(QStringLiteral("(\\w+) took £\\d+ with (him|her)")),
        QRegularExpression(QStringLiteral("(\\w+) and (his|her) barrels")),
        QRegularExpression(QStringLiteral("Because (\\w+) wanted a better view, (his|her) ticket")),
        QRegularExpression(QStringLiteral("^(\\w+) is \\d+ and (his|her) mother")),
    };
    // The word her serves both as possessive and as object, so this set needs two words where the
    // male one needs three.
    const QSet<QString> female = {QStringLiteral("she"), QStringLiteral("her")};
    const QSet<QString> male = {QStringLiteral("he"), QStringLiteral("his"), QStringLiteral("him")};
    for (int level = 13; level <= 18; ++level) {
        // A fixed seed for each level, 513 to 518, makes a failure repeatable. The source is
        // created outside the inner loop, so the 3000 problems continue one stream instead of
        // repeating the first problem.
        SeededRandom random(500 + level);
        for (int i = 0; i < 3000; ++i) {
            const WordProblem p = MakeWordProblem(level, random);
            // Adds the story to the message of a failing check below, since the seed alone does
            // not show which of the 3000 it was.
            SCOPED_TRACE(p.Text.toStdString());
            // Stories that divide by a difference or by a ratio less one would give an infinite
            // answer or no number if that divisor became zero.
            ASSERT_TRUE(std::isfinite(p.Answer));
            // A number printed with an exponent, such as 1E+03, has no place in a story.
            ASSERT_FALSE(p.Text.contains(QStringLiteral("E+")) || p.Text.contains(QStringLiteral("E-")));
            if (level == 13) {
                // Both ends are allowed, so a stone weighs from 40 to 49 g.
                ASSERT_TRUE(p.Answer >= 40 && p.Answer <= 49);
            }
            // The blank after the digit matters: "cost 2 times" is refused, while "cost 2.5 times"
            // does not contain that phrase and passes.
            for (const char* never : {"cost 2 times", "drive 1 times", "drive 2 times", "is 1 times the width",
                                      "is 2 times the width"}) {
                ASSERT_FALSE(p.Text.contains(QLatin1String(never)));
            }
            // Counts the name and pronoun pairs found, because a pattern that matches nothing
            // would otherwise pass without checking anything.
            int pairs = 0;
            for (const QRegularExpression& pattern : pronouns) {
                // Searches for all matches, as one story may hold two pairs: in the auction both
                // people take money with them, each with a pronoun.
                auto matches = pattern.globalMatch(p.Text);
                while (matches.hasNext()) {
                    const QRegularExpressionMatch m = matches.next();
                    ++pairs;
                    const QString name = m.captured(1);
                    const QString pronoun = m.captured(2);
                    // Has to come before the next check, which treats a name missing from the
                    // female table as male.
                    ASSERT_TRUE(FemaleNames().contains(name) || MaleNames().contains(name));
                    ASSERT_TRUE(FemaleNames().contains(name) ? female.contains(pronoun) : male.contains(pronoun));
                }
            }
            // At this level the two number stories have one person and the other stories have two,
            // each followed by a pronoun. Exactly two pairs are therefore expected, and rewording
            // such a story means adapting its pattern as well.
            if (level == 14 && !p.Text.contains(QStringLiteral(" has a secret number"))
                && !p.Text.contains(QStringLiteral(" thinks of a number"))) {
                ASSERT_EQ(pairs, 2);
            }
            // Two or three people are never the same person.
            if (p.Text.contains(QStringLiteral(" went to an ")) || p.Text.contains(QStringLiteral(" bought tickets"))) {
                // Both kinds of story open with "X and Y", so the names are the words at positions
                // 0 and 2, with "and" between them.
                const QStringList words = p.Text.split(QLatin1Char(' '));
                ASSERT_NE(words.at(0), words.at(2));
            }
            if (p.Text.contains(QStringLiteral(" chocolates were given to "))) {
                // Cuts out the text between "were given to" and the next full stop, which leaves a
                // list such as "Alice, Adam and Amy".
                const QString names =
                    p.Text.section(QStringLiteral(" were given to "), 1).section(QLatin1Char('.'), 0, 0);
                const QStringList parts = names.split(QRegularExpression(QStringLiteral(", | and ")));
                // Three parts first, then three different ones: without this check a list split
                // wrongly could be mistaken for a repeated name.
                ASSERT_EQ(parts.size(), 3);
                ASSERT_EQ(QSet<QString>(parts.begin(), parts.end()).size(), 3);
            }
        }
    }
}
