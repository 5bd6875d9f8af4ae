// Choosing the windows' language: --lang, the user's preferred languages, and what is built in.
#include "app/language.h"
#include "app/startoptions.h"
#include "puzzles/wordproblems.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace tarvelon;

// Checks which translations are built in, how one is chosen, and how --lang passes through the
// start options. ChooseLanguage is given its list of languages, so its cases do not depend on the
// built-in ones, while the first and last tests name those and change with them.
TEST(LanguageTest, TheTranslationsAreBuiltIn)
{
    EXPECT_EQ(AvailableLanguages(), (QStringList{"de", "en", "es", "fr"}));
}

// A language added to the windows alone would tell its word problems in English without a
// word; a story table without a translation would never be shown.
TEST(LanguageTest, EveryWindowLanguageHasItsStoriesAndEveryStoryTableItsWindows)
{
    QStringList stories = WordProblemLanguages();
    stories.sort();
    EXPECT_EQ(AvailableLanguages(), stories);
}

TEST(LanguageTest, ChoosesTheRequestedOrTheFirstPreferredLanguageItHas)
{
    const QStringList available{"de", "en"};
    const struct {
        const char* requested;
        QStringList preferred;
        const char* chosen;
    } cases[] = {
        {"", {"de-AT", "en-GB"}, "de"},
        {"", {"fr-FR", "de-CH", "en"}, "de"},
        {"", {"fr-FR", "it"}, "en"},        // nothing the program has: English
        {"", {"en-US", "de-DE"}, "en"},     // English comes first
        {"", {}, "en"},
        {"en", {"de-DE"}, "en"},             // --lang wins over the user's languages
        {"DE_at", {"en"}, "de"},
        {"de-CH", {}, "de"},
        {"fr", {"de"}, ""},                 // asked for, but not there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.requested) + " / " + c.preferred.join(',').toStdString());
        // Region and case do not count, so "DE_at" finds "de". Unmet preferences end in English,
        // but an unmet request gives an empty string, which lets a caller tell the two apart.
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.requested), c.preferred, available),
                  QString::fromLatin1(c.chosen));
    }
}

TEST(LanguageTest, LangOptionNamesWhatIsThere)
{
    StartOptions options;
    QString error;
    ASSERT_TRUE(ParseStartOptions({"--lang=de_AT"}, options, error)) << error.toStdString();
    EXPECT_EQ(options.language, "de");
    StartOptions english;
    ASSERT_TRUE(ParseStartOptions({"--lang", "en"}, english, error));
    EXPECT_EQ(english.language, "en");
    StartOptions none;
    ASSERT_TRUE(ParseStartOptions({}, none, error));
    // An empty language means that nothing was requested, which leaves the choice to the user's
    // preferred languages.
    EXPECT_EQ(none.language, "");

    StartOptions wrong;
    EXPECT_FALSE(ParseStartOptions({"--lang=it"}, wrong, error));
    EXPECT_EQ(error, "no translation for it (de, en, es, fr)");
    EXPECT_FALSE(ParseStartOptions({"--lang"}, wrong, error));
    EXPECT_EQ(error, "--lang needs a value");
}
