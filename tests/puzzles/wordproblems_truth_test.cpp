// Stories that can be true: over 20,000 seeded draws per level, told in every language, each
// quantity in the text is one the story can hold, and the answer is what its question asks.
#include "platform/random.h"
#include "printers.h"
#include "puzzles/wordproblems.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <vector>

using namespace tarvelon;

namespace {

constexpr int SeedsPerLevel = 20000;

// The numbers of a text in their order, with the language's decimal separator read.
std::vector<double> NumbersOf(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("(?<![\\w.,])-?\\d+(?:[.,]\\d+)?"));
    std::vector<double> numbers;
    auto matches = number.globalMatch(text);
    while (matches.hasNext()) {
        QString found = matches.next().captured(0);
        found.replace(QLatin1Char(','), QLatin1Char('.'));
        numbers.push_back(found.toDouble());
    }
    return numbers;
}

// The numbers of the English text when it matches pattern, in the pattern's groups.
bool Match(const QString& text, const QString& pattern, std::vector<double>& groups)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    if (!m.hasMatch()) {
        return false;
    }
    groups.clear();
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
        groups.push_back(m.captured(i).toDouble());
    }
    return true;
}

constexpr const char* N = "(\\d+(?:\\.\\d+)?)";

QString P(const char* pattern)
{
    QString text = QString::fromUtf8(pattern);
    text.replace(QStringLiteral("#"), QString::fromLatin1(N));
    return text;
}

// The story's own rules, read from the English text: the person on a seesaw, the piles, the
// notes, the field, the ages, and the answer worked out again from the numbers shown.
void CheckEnglishStory(const QString& text, float answer)
{
    std::vector<double> g;
    const bool asksFirst = text.endsWith(QStringLiteral("the first pile?"));
    const bool asksSecond = text.endsWith(QStringLiteral("the second pile?"));
    if (Match(text, P("^# \\w[\\w ]* plus #\u00A0g weighs the same as # \\w[\\w ]* plus #\u00A0g"), g)) {
        EXPECT_NEAR((g[1] - g[3]) / (g[2] - g[0]), answer, 1e-4);
    } else if (Match(text, P("barrels weigh #\u00A0kg\\..* barrels weigh #\u00A0kg\\..* throws away # barrels and \\w+ "
                             "throws away # barrels"), g)) {
        EXPECT_GE(g[0] - g[2] * answer, 25);
        EXPECT_EQ(g[0] - g[2] * answer, g[1] - g[3] * answer);
    } else if (Match(text, P("barrels weigh #\u00A0kg\\..* barrels weigh #\u00A0kg\\..* throws away # times"), g)) {
        const double first = (g[1] - g[0]) / (g[2] - 1);  // what the first person throws away
        EXPECT_GE(g[0] - first, 25);
        EXPECT_TRUE(answer == first || answer == g[2] * first);
    } else if (Match(text, P("The first pile has # less than the third, and the second pile has # more than "
                             "the third\\. There are # "), g)) {
        const double third = (g[2] - g[1] + g[0]) / 3;
        EXPECT_GE(third - g[0], 1);
        EXPECT_EQ(answer, asksFirst ? third - g[0] : asksSecond ? third + g[1] : third);
    } else if (Match(text, P("The second has # more than the first, and the third pile has # times as many as "
                             "the first\\. There are # "), g)) {
        const double first = (g[2] - g[0]) / (2 + g[1]);
        EXPECT_GE(first, 1);
        EXPECT_EQ(answer, asksFirst ? first : asksSecond ? first + g[0] : g[1] * first);
    } else if (Match(text, P("contains £# in .* by #, while the number of £20 notes is # fewer"), g)) {
        const double tens = (g[0] - 5 * g[1] + 20 * g[2]) / 40;
        EXPECT_GE(tens - g[2], 1);
        EXPECT_TRUE(answer == 2 * tens + g[1] || answer == tens || answer == tens - g[2]);
    } else if (Match(text, P("perimeter of a field is #\u00A0m\\. The length is # times the width"), g)) {
        const double width = g[0] / (2 * (g[1] + 1));
        EXPECT_NEAR(answer, text.endsWith(QStringLiteral("length?")) ? g[1] * width : width, 0.05);
    } else if (Match(text, P("^\\w+ is # and \\w+ mother is #\\."), g)) {
        EXPECT_GE(answer, 1);
        EXPECT_GE(g[1] - g[0], 18);
    } else if (Match(text, P("there are # times as many cheap seats .* there are # seats"), g)) {
        const double expensive = g[1] / (g[0] + 1);
        EXPECT_EQ(answer, std::round(answer));
        EXPECT_NEAR(answer, text.endsWith(QStringLiteral("expensive seats are there?")) ? expensive : g[1] - expensive,
                    1e-3);
    } else if (text.contains(QStringLiteral("has a secret number"))) {
        EXPECT_TRUE(text.contains(QStringLiteral("secret number, which may be negative.")));
    }
}

}  // namespace

TEST(WordProblemStories, EveryQuantityInEveryLanguageCanBeTrue)
{
    // A factor and the word that follows it in each language.
    const QRegularExpression factor(QStringLiteral("(\\d+(?:[.,]\\d+)?)(?: times|-mal| fois| veces)"));
    for (int level = 13; level <= 18; ++level) {
        for (int seed = 0; seed < SeedsPerLevel; ++seed) {
            SeededRandom english(seed);
            const WordProblem story = MakeWordProblem(level, english);
            SCOPED_TRACE(story.Text.toStdString());
            CheckEnglishStory(story.Text, story.Answer);
            const bool secret = story.Text.contains(QStringLiteral("has a secret number"));
            for (const QString& language : WordProblemLanguages()) {
                SeededRandom random(seed);
                const WordProblem told = MakeWordProblem(level, random, language);
                SCOPED_TRACE(told.Text.toStdString());
                ASSERT_EQ(told.Answer, story.Answer);
                // The result of the secret number's sum may be 0 or negative; all else it counts,
                // weighs or costs is at least something.
                for (const double number : NumbersOf(told.Text)) {
                    if (!secret) {
                        ASSERT_GT(number, 0);
                    }
                }
                if (!secret) {
                    ASSERT_GT(told.Answer, 0);
                }
                auto factors = factor.globalMatch(told.Text);
                while (factors.hasNext()) {
                    ASSERT_GE(QString(factors.next().captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                              2);
                }
            }
        }
    }
}
