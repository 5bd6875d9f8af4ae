// Texts that carry a count take the form each language gives for that count, whole or with a
// fraction: "1 barrel" and "0.5 barrels" in English, "0,5 tonneau" and "2,5 tonneaux" in French.
#include "app/language.h"
#include "log/logreader.h"
#include "screens/puzzletexts.h"

#include "englishforms.h"

#include <gtest/gtest.h>

using namespace tarvelon;

// Builds each message in its language from the typed text and the number it stands for, and
// compares it with the whole expected sentence. The number picks the word form, while the text
// shown takes the language's decimal sign, so "1.5" appears as "1,5" in German, French and
// Spanish.
TEST(CountedTexts, BarrelsTakeTheFormOfTheirCountInEveryLanguage)
{
    const tarvelon::testing::EnglishForms english;
    const struct {
        const char* language;
        const char* typed;
        // A double, so that fractions and counts beyond 32 bits, such as 99999999999, reach the
        // choice of form unchanged.
        double count;
        const char* text;  // UTF-8
    } cases[] = {
        {"en", "1", 1, "You can't take off 1 barrel"},
        {"en", "-1", -1, "You can't take off -1 barrel"},
        {"en", "3", 3, "You can't take off 3 barrels"},
        {"en", "0.5", 0.5, "You can't take off 0.5 barrels"},
        {"en", "1.5", 1.5, "You can't take off 1.5 barrels"},
        {"en", "99999999999", 99999999999.0, "You can't take off 99999999999 barrels"},
        {"de", "1", 1, "Du kannst nicht 1 Fass wegnehmen."},
        {"de", "4", 4, "Du kannst keine 4 Fässer wegnehmen."},
        {"de", "1.5", 1.5, "Du kannst keine 1,5 Fässer wegnehmen."},
        {"fr", "1", 1, "Tu ne peux pas enlever 1 tonneau."},
        {"fr", "0.5", 0.5, "Tu ne peux pas enlever 0,5 tonneau."},
        {"fr", "1.5", 1.5, "Tu ne peux pas enlever 1,5 tonneau."},
        {"fr", "2.5", 2.5, "Tu ne peux pas enlever 2,5 tonneaux."},
        {"fr", "3", 3, "Tu ne peux pas enlever 3 tonneaux."},
        {"es", "1", 1, "No puedes quitar 1 barril."},
        {"es", "0.5", 0.5, "No puedes quitar 0,5 barriles."},
        {"es", "2", 2, "No puedes quitar 2 barriles."},
    };
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        Translations translations;
        // The translation must be installed before the message is made; a failure ends the whole
        // test, not just this row.
        ASSERT_TRUE(translations.Install(language)) << c.language;
        EXPECT_EQ(CannotTakeOffBarrels(language, QString::fromLatin1(c.typed), c.count), QString::fromUtf8(c.text))
            << c.language << " " << c.typed;
    }
}

TEST(CountedTexts, OneSkippedLineIsOneLine)
{
    const tarvelon::testing::EnglishForms english;
    // The first argument is how many lines were skipped, the second the number of the first of
    // them. The count decides both "line was" or "lines were" and the ending.
    EXPECT_EQ(SkippedLinesMessage(1, 7), "1 line of the logfile could not be read and was skipped: line 7.");
    EXPECT_EQ(SkippedLinesMessage(3, 7), "3 lines of the logfile could not be read and were skipped; the first is line 7.");
}
