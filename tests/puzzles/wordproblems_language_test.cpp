// Word problems in other languages than English: the same draws give the same numbers and the
// same answer, German texts read as checked, and no English is left in them.
#include "session/session.h"
#include "sessiontest.h"
#include "platform/random.h"
#include "printers.h"
#include "puzzles/wordproblems.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace tarvelon;

namespace {

// One scripted story. The level has a say in what is asked, so the same draws can serve two cases:
// the cinema's ask for the expensive seats at level 15 and for the cheap ones at 17.
struct GermanCase {
    const char* name;
    int level;
    // Taken from first to last, and exactly as many as the story uses; a story that comes to need
    // one draw more or less needs its list changed with it.
    std::vector<double> draws;
    const char* text;  // UTF-8; null where only the answer is compared with English
};

}  // namespace

// The draws of the English scripted cases, and one that picks a name ending in s.
TEST(GermanWordProblem, ScriptedDrawsGiveEnglishAnswersAndCheckedTexts)
{
    // Each text can be solved to check its numbers. The stones give 5s + 280 = 9s + 100, so one
    // weighs 45 g; the album sale gives 120 - 7c = 350 - 30c, so a CD costs 10 €. The no-break
    // space between a number and its unit counts in the comparison, as does the typographic
    // apostrophe after Jonas.
    const GermanCase cases[] = {
        {"weighing", 13, {0.55, 0.25, 0.17, 0.5, 0.9},
         "5 Steine und 280\u00A0g wiegen zusammen genauso viel wie 9 Steine und 100\u00A0g. Wie schwer ist "
         "ein Stein?"},
        {"number 1", 14, {0.1, 0.1, 0.0, 0.104, 0.3, 0.5},
         "Amelie denkt sich eine Zahl aus. Wenn sie die Zahl verdoppelt und 42 addiert, erhält sie dasselbe "
         "Ergebnis, wie wenn sie die Zahl mit 6 multipliziert und 42 subtrahiert. Wie lautet ihre Zahl?"},
        {"secret number", 14, {0.3, 0.7, 0.0, 0.2, 0.5, 0.603}, nullptr},
        {"album sale", 14, {0.6, 0.2, 0.5, 0.2, 0.5, 0.8, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         "Laura und Leon gingen zu einem CD-Ausverkauf. Laura hatte 120\u00A0€ dabei und Leon 350\u00A0€. "
         "Laura kaufte 7 CDs und Leon 30 CDs. Als sie das Geschäft verließen, hatten beide noch gleich viel "
         "Geld. Wie viel kostet eine CD?"},
        {"seesaw 1", 14, {0.9, 0.9, 0.0, 0.1, 0.0, 0.5, 0.1, 0.9, 0.25}, nullptr},
        {"cinema, expensive", 15, {0.1, 0.045, 0.5, 0.245, 0.5},
         "In einem Kino gibt es 2,5-mal so viele günstige Plätze wie teure Plätze. Insgesamt hat das Kino 854 "
         "Plätze. Wie viele teure Plätze gibt es?"},
        {"cinema, cheap", 17, {0.1, 0.045, 0.5, 0.245, 0.5}, nullptr},
        {"band, person 2", 15, {0.3, 0.1, 0.0, 0.9, 0.0, 0.105, 0.05, 0.1}, nullptr},
        {"band, person 1", 17, {0.3, 0.1, 0.0, 0.9, 0.0, 0.105, 0.05, 0.1}, nullptr},
        // The second person is the thirteenth man: Jonas.
        {"band, Jonas", 15, {0.3, 0.1, 0.0, 0.9, 0.44, 0.105, 0.05, 0.1},
         "Amelie und Jonas kauften Karten für ein Konzert. Weil Amelie besser sehen wollte, kostete ihre "
         "Karte 3,5-mal so viel wie Jonas’ Karte. Zusammen gaben sie 19,53\u00A0€ für die Karten aus. Wie "
         "viel kostete Jonas’ Karte?"},
        {"drive, before lunch", 15, {0.5, 0.1, 0.9, 0.095, 0.095, 0.045, 0.5}, nullptr},
        {"drive, after lunch", 17, {0.5, 0.1, 0.9, 0.095, 0.095, 0.045, 0.5},
         "Sarah muss 350\u00A0km von Hertenau nach Talwerden fahren. Unterwegs macht sie eine Mittagspause. "
         "Nach der Pause muss sie noch 2,5-mal so weit fahren, wie sie schon gefahren ist. Wie weit muss "
         "Sarah nach der Mittagspause noch fahren?"},
        {"auction, person 2", 15, {0.7, 0.9, 0.5, 0.1, 0.5, 0.5, 0.25, 0.25},
         "Leon und Laura gingen zu einer Versteigerung. Leon hatte 95\u00A0€ dabei und Laura 55\u00A0€. Leon "
         "gab 5-mal so viel Geld aus wie Laura. Als sie die Versteigerung verließen, hatten beide noch gleich "
         "viel Geld. Wie viel Geld hat Laura ausgegeben?"},
        {"auction, person 1", 17, {0.7, 0.9, 0.5, 0.1, 0.5, 0.5, 0.25, 0.25}, nullptr},
        {"seesaw 2, person 1", 15, {0.9, 0.1, 0.0, 0.9, 0.0, 0.1, 0.1, 0.1}, nullptr},
        {"seesaw 2, person 2", 17, {0.9, 0.1, 0.0, 0.9, 0.0, 0.1, 0.1, 0.1},
         "Amelie sitzt mit einigen Fässern an einem Ende einer Wippe. Amelie und ihre Fässer wiegen zusammen "
         "60\u00A0kg. Am anderen Ende sitzt Alexander, ebenfalls mit einigen Fässern. Alexander und seine "
         "Fässer wiegen zusammen 72\u00A0kg. Amelie wirft einige Fässer von der Wippe und Alexander 3-mal so "
         "viele. Jetzt ist die Wippe im Gleichgewicht. Wie viel wiegen die Fässer, die Alexander von der "
         "Wippe geworfen hat?"},
        {"piles 1, third", 16, {0.1, 0.305, 0.25, 0.5, 0.5},
         "80 Kokosnüsse liegen auf drei Haufen. Auf dem ersten Haufen liegen 19 Kokosnüsse weniger als auf "
         "dem dritten, auf dem zweiten liegen 6 Kokosnüsse mehr als auf dem dritten. Wie viele Kokosnüsse "
         "liegen auf dem dritten Haufen?"},
        {"piles 1, first", 18, {0.1, 0.1, 0.305, 0.25, 0.5, 0.5}, nullptr},
        {"piles 2, first", 16, {0.2, 0.305, 0.25, 0.5, 0.0},
         "347 Knöpfe liegen auf drei Haufen. Auf dem zweiten Haufen liegen 6 Knöpfe mehr als auf dem ersten, "
         "auf dem dritten liegen 9-mal so viele wie auf dem ersten. Wie viele Knöpfe liegen auf dem ersten Haufen?"},
        {"field, width", 16, {0.3, 0.025, 0.5, 0.245, 0.5}, nullptr},
        {"field, length", 18, {0.4, 0.025, 0.5, 0.245, 0.5},
         "Ein rechteckiges Feld hat einen Umfang von 357\u00A0m. Die Länge ist 2,5-mal so groß wie die "
         "Breite. Wie lang ist das Feld?"},
        {"ages", 16, {0.5, 0.9, 0.3, 0.25, 0.9, 0.6},
         "Finn ist 5 Jahre alt und seine Mutter 35. In wie vielen Jahren wird Finns Mutter viermal so alt "
         "sein wie Finn?"},
        // A count of 1 takes the singular, and its verb with it.
        {"ages, one year", 16, {0.45, 0.2, 0.845, 0.0, 0.0, 0.8},
         "Nele ist 1 Jahr alt und ihre Mutter 37. In wie vielen Jahren wird Neles Mutter doppelt so alt "
         "sein wie Nele?"},
        {"piles 1, one fewer", 16, {0.1, 0.305, 0.25, 0.0, 0.34},
         "98 Kieselsteine liegen auf drei Haufen. Auf dem ersten Haufen liegt 1 Kieselstein weniger als auf "
         "dem dritten, auf dem zweiten liegen 6 Kieselsteine mehr als auf dem dritten. Wie viele "
         "Kieselsteine liegen auf dem dritten Haufen?"},
        {"number 2", 16, {0.6, 0.1, 0.0, 0.104, 0.3, 0.5},
         "Amelie denkt sich eine Zahl aus. Wenn sie die Zahl verdoppelt und 42 addiert, erhält sie dasselbe "
         "Ergebnis, wie wenn sie von der Zahl 7 subtrahiert und das Ergebnis mit 6 multipliziert. Wie lautet "
         "ihre Zahl?"},
        {"wallet, 10", 16, {0.75, 0.5, 0.5, 0.25}, nullptr},
        {"wallet, 20", 18, {0.7, 0.9, 0.5, 0.5, 0.25},
         "In einer Geldbörse sind 395\u00A0€ in 5-Euro-, 10-Euro- und 20-Euro-Scheinen. Die Anzahl der "
         "5-Euro-Scheine ist um 3 größer als das Doppelte der Anzahl der 10-Euro-Scheine, während die Anzahl "
         "der 20-Euro-Scheine um 3 kleiner ist als die Anzahl der 10-Euro-Scheine. Wie viele 20-Euro-Scheine "
         "sind in der Geldbörse?"},
        {"chocolates, person 1", 16, {0.9, 0.1, 0.0, 0.9, 0.0, 0.1, 0.0, 0.1, 0.04, 0.25, 0.25, 0.5},
         "96 Pralinen wurden an Amelie, Alexander und Anna verteilt. Alexander bekam 6 mehr als Amelie und "
         "Anna bekam 4-mal so viele wie Alexander. Wie viele Pralinen bekam Amelie?"},
        {"theatre, rear", 18, {0.55, 0.9, 0.5, 0.42, 0.32, 0.5},
         "Ein Theater hat 100 Plätze, die auf einen vorderen und einen hinteren Bereich verteilt sind. Ein "
         "Platz vorne kostet 14,50\u00A0€, ein Platz hinten 10\u00A0€. Wenn alle Plätze verkauft sind, nimmt "
         "das Theater insgesamt 1229,50\u00A0€ ein. Wie viele Plätze gibt es im hinteren Bereich?"},
    };
    for (const GermanCase& c : cases) {
        // Two generators over the same list, so that each language starts at the first draw; with
        // a shared one the German story would get what the English one left.
        ScriptedRandom english(c.draws);
        ScriptedRandom german(c.draws);
        const WordProblem inEnglish = MakeWordProblem(c.level, english);
        const WordProblem inGerman = MakeWordProblem(c.level, german, QStringLiteral("de"));
        // Comparing with the English answer instead of a written value lets the cases without a
        // text still check their numbers.
        EXPECT_EQ(inGerman.Answer, inEnglish.Answer) << c.name;
        // The German telling may take no draw of its own and leave none out. The seeded test below
        // depends on this, since there one generator runs on through many stories.
        EXPECT_EQ(german.Drawn(), english.Drawn()) << c.name;
        // No scripted value may be left over: a surplus one would mean that the story took another
        // path than the case was written for.
        EXPECT_EQ(english.Drawn(), c.draws.size()) << c.name;
        if (c.text != nullptr) {
            // The expected texts are narrow literals with umlauts in them, so the compiler has to
            // keep them in UTF-8 for this reading to be right.
            EXPECT_EQ(inGerman.Text, QString::fromUtf8(c.text)) << c.name;
        }
    }
}

// Over many seeded draws at every level, in each language but English: the story has the
// English story's answer, no placeholder and no English left, decimals with a comma and money
// as "12,50 €", names only from the language's tables, and (in German) each person's pronouns
// from the name's table.
TEST(WordProblemLanguage, SeededDrawsAreToldInTheLanguageOnly)
{
    // (name, pronoun) pairs as the German stories put them.
    const QRegularExpression germanPronouns[] = {
        QRegularExpression(QStringLiteral("^(\\w+) (?:denkt sich eine Zahl aus|hat eine geheime Zahl, die auch negativ sein kann)\\. "
                                          "Wenn (er|sie) ")),
        QRegularExpression(QStringLiteral("^(\\w+) muss \\d+\u00A0km .* Unterwegs macht (er|sie) ")),
        QRegularExpression(QStringLiteral("(\\w+) und (seine|ihre) Fässer")),
        QRegularExpression(QStringLiteral("Weil (\\w+) besser sehen wollte, kostete (seine|ihre) Karte")),
        QRegularExpression(QStringLiteral("^(\\w+) ist \\d+ Jahre? alt und (seine|ihre) Mutter")),
    };
    // The second group of each pattern above captures one of these four words, so membership in a
    // set settles whether the pronoun fits the name.
    const QSet<QString> female = {QStringLiteral("sie"), QStringLiteral("ihre")};
    const QSet<QString> male = {QStringLiteral("er"), QStringLiteral("seine")};
    // The name is matched lazily so that the genitive s stays out of it: "Finns Mutter" gives
    // Finn. In "Jonas’ Karte" the attempt with Jona fails, as no space follows the s, and the
    // match grows to Jonas. Without the Unicode option \w covers ASCII letters only, so a name
    // with an umlaut would arrive here cut short.
    const QRegularExpression germanOwners(QStringLiteral("(\\w+?)(?:s|’) (?:Karte|Mutter)"));
    // An amount has no decimals or exactly two. The lookbehind stops a match from starting inside
    // a number: in "19,5 €" the 5 follows a comma, so nothing matches and the amount goes
    // uncounted.
    const QRegularExpression money(QStringLiteral("(?<![\\d,])\\d+(?:,\\d\\d)?\u00A0€"));
    // A digit is required on both sides, so a number that ends a sentence is no hit.
    const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
    // With the Unicode option accented letters belong to the word, so Adrián stays whole instead
    // of falling apart at the á.
    const QRegularExpression words(QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    for (const QString language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language.toStdString());
        const QStringList names = FemaleNames(language) + MaleNames(language);
        // English names that the language's own tables share are taken out again, since they are
        // right in its stories and would fail the search for leftover English.
        QStringList englishOnly = FemaleNames() + MaleNames();
        for (const QString& name : names) {
            englishOnly.removeAll(name);
        }
        // These are searched as plain substrings. The spaces keep short words such as "is" from
        // being found inside longer ones, but "times" and "miles" have none, so a French story
        // cannot say "centimes" nor a Spanish one "miles" for thousands.
        QStringList english = {"£", " the ", "The ", "What ", "How ", " and ", " is ", " of ", "times", "miles", "’s"};
        if (language != QLatin1String("fr")) {
            english << " plus ";  // French says "de plus"
        } else {
            english << "Si il" << "si il";  // elided: "s’il"
        }
        for (int level = 13; level <= 18; ++level) {
            // Both generators start from the same seed and run on through all 2000 stories without
            // being reset. One draw too many in either language would put every later pair out of
            // step, which the comparison of answers would soon show.
            SeededRandom inEnglish(700 + level);
            SeededRandom told(700 + level);
            for (int i = 0; i < 2000; ++i) {
                const WordProblem e = MakeWordProblem(level, inEnglish);
                const WordProblem p = MakeWordProblem(level, told, language);
                // Puts the whole story into the message of a failed check; the asserts then end
                // the test at the first bad story.
                SCOPED_TRACE(p.Text.toStdString());
                ASSERT_EQ(p.Answer, e.Answer);
                // A single brace of either kind is enough to show a placeholder that was not
                // filled or was filled in part.
                ASSERT_FALSE(p.Text.contains(QLatin1Char('{')) || p.Text.contains(QLatin1Char('}')));
                for (const QString& word : english) {
                    ASSERT_FALSE(p.Text.contains(word)) << word.toStdString();
                }
                ASSERT_FALSE(p.Text.contains(decimalPoint));
                // The counts agree only if each euro sign closes a well-formed amount. "12.50 €"
                // is caught by the decimal point above, and an amount with an ordinary space
                // before the sign is caught here.
                ASSERT_EQ(p.Text.count(money), p.Text.count(QStringLiteral("€")));
                // Names are compared as whole words, so an English name that happens to sit inside
                // a longer word does no harm. The split also parts "d’Alice" into d and Alice.
                for (const QString& word : p.Text.split(words, Qt::SkipEmptyParts)) {
                    ASSERT_FALSE(englishOnly.contains(word)) << word.toStdString();
                }
                if (language != QLatin1String("de")) {
                    continue;
                }
                // The patterns follow the wording of the stories, and one that finds nothing
                // asserts nothing, so rewording a German story means rewording its pattern too.
                for (const QRegularExpression& pattern : germanPronouns) {
                    auto matches = pattern.globalMatch(p.Text);
                    while (matches.hasNext()) {
                        const QRegularExpressionMatch m = matches.next();
                        const QString name = m.captured(1);
                        ASSERT_TRUE(names.contains(name)) << name.toStdString();
                        // "Amelie und ihre Fässer" gives Amelie and ihre, so a name from the
                        // female table needs sie or ihre. Any other name has already been found in
                        // the tables and is therefore male, needing er or seine.
                        ASSERT_TRUE(FemaleNames(language).contains(name) ? female.contains(m.captured(2))
                                                                         : male.contains(m.captured(2)));
                    }
                }
                auto matches = germanOwners.globalMatch(p.Text);
                while (matches.hasNext()) {
                    ASSERT_TRUE(names.contains(matches.next().captured(1)));
                }
            }
        }
    }
}

// French and Spanish where the words meet a name: "d’" and "qu’" before a vowel, "e" for "y"
// before an i sound, and a question mark set off by a narrow space.
TEST(WordProblemLanguage, FrenchAndSpanishJoinTheirWords)
{
    // The two French cases share their draws and differ in the question. At 4.5 shares for 19,53
    // €, Julien's ticket costs 4,34 € and Alice's 15,19 €. In the Spanish one, Alba has 5, Adrián
    // 6 and Irene 18, which makes the 29.
    const struct {
        const char* language;
        int level;
        std::vector<double> draws;
        const char* text;
    } cases[] = {
        // Alice and Julien: "le billet de Julien", "le billet d’Alice".
        {"fr", 15, {0.3, 0.1, 0.0, 0.9, 0.44, 0.105, 0.05, 0.1},
         "Alice et Julien achètent des billets pour un concert. Comme Alice veut mieux voir, son billet "
         "coûte 3,5 fois le prix du billet de Julien. Les deux billets coûtent 19,53\u00A0€ en tout. Combien "
         "coûte le billet de Julien\u202F?"},
        {"fr", 17, {0.3, 0.1, 0.0, 0.9, 0.44, 0.105, 0.05, 0.1},
         "Alice et Julien achètent des billets pour un concert. Comme Alice veut mieux voir, son billet "
         "coûte 3,5 fois le prix du billet de Julien. Les deux billets coûtent 19,53\u00A0€ en tout. Combien "
         "coûte le billet d’Alice\u202F?"},
        // Three people, the third Irene (the eleventh woman): "y" before her becomes "e".
        {"es", 16, {0.9, 0.1, 0.0, 0.9, 0.0, 0.1, 0.35, 0.1, 0.04, 0.25, 0.25, 0.5},
         "Se han repartido 29 bombones entre Alba, Adrián e Irene. Adrián ha recibido 1 más que Alba, e "
         "Irene, 3 veces los que ha recibido Adrián. ¿Cuántos bombones ha recibido Alba?"},
    };
    for (const auto& c : cases) {
        ScriptedRandom random(c.draws);
        // Only the wording is checked here, character for character, including the narrow no-break
        // space U+202F before the French question mark.
        EXPECT_EQ(MakeWordProblem(c.level, random, QString::fromLatin1(c.language)).Text, QString::fromUtf8(c.text));
    }
}

// German and English stories are compared draw for draw above, so the tables have to match in
// length: with another length the same draw could land on another place in the table.
TEST(GermanWordProblem, NameTablesHaveEnglishSizesAndDistinctNames)
{
    const QString de = QStringLiteral("de");
    EXPECT_EQ(FemaleNames(de).size(), FemaleNames().size());
    EXPECT_EQ(MaleNames(de).size(), MaleNames().size());
    const QStringList all = FemaleNames(de) + MaleNames(de);
    // The set drops duplicates, so equal sizes mean that no name is listed twice or stands in both
    // tables. The pronoun check needs this, as it tells the gender from the table that holds the
    // name.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
}

TEST(WordProblemLanguage, RegionalCodesPickTheLanguageAndUnknownOnesEnglish)
{
    // The part before an underscore or hyphen decides, whatever its case. It must match as a
    // whole, so "deu" does not count as German, and "_de" has an empty first part and falls back
    // to English.
    const struct {
        const char* requested;
        const char* told;
    } cases[] = {{"de", "de"}, {"de_AT", "de"}, {"de-CH", "de"}, {"DE", "de"}, {"en_GB", "en"},
                 {"xx", "en"}, {"", "en"},     {"deu", "en"},   {"_de", "en"}};
    for (const auto& c : cases) {
        const QString requested = QString::fromLatin1(c.requested);
        EXPECT_EQ(WordProblemLanguage(requested), QString::fromLatin1(c.told)) << c.requested;
        // Two generators with one seed give both calls the same story, so the texts can differ
        // only through the language. The raw code goes into one call and the resolved one into the
        // other, which shows that MakeWordProblem resolves it by itself.
        SeededRandom random(99);
        SeededRandom same(99);
        EXPECT_EQ(MakeWordProblem(17, random, requested).Text,
                  MakeWordProblem(17, same, QString::fromLatin1(c.told)).Text) << c.requested;
    }
    // This question tells an unknown code from English, which the fallback above cannot: "xx"
    // resolves to "en" as well.
    EXPECT_TRUE(HasWordProblemLanguage(QStringLiteral("de_AT")));
    EXPECT_FALSE(HasWordProblemLanguage(QStringLiteral("xx")));
    // The lists are compared in order, so a language added or moved has to be added or moved here
    // too.
    EXPECT_EQ(WordProblemLanguages(), QStringList({"en", "de", "fr", "es"}));
}

TEST(GenerateWordProblem, TellsTheStoryInTheSessionsLanguage)
{
    // These are the draws of the weighing case above, so the story is known in advance.
    tarvelon::testing::SessionOnFakes fakes({0.55, 0.25, 0.17, 0.5, 0.9});
    Session& session = fakes.session;
    // Level and language have to be in the session before the call, which is given nothing else to
    // go by.
    session.Level = 13;
    session.Language = QStringLiteral("de_AT");
    GenerateWordProblem(session);
    EXPECT_TRUE(session.PuzzleText.startsWith(QStringLiteral("5 Steine und 280\u00A0g"))) << session.PuzzleText.toStdString();
    // 280 - 100 = 180 g are spread over 9 - 5 = 4 stones, which makes 45 g each, a whole number
    // that a single holds exactly.
    EXPECT_EQ(session.PuzzleAnswer, 45.0f);
}
