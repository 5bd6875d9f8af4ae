// Translations remembered on a thread while a RememberedTranslations lives there.
#include "platform/rememberedtranslations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <thread>

namespace tarvelon {
namespace {

// Translates every text to its word and the count asked for, counting the questions.
class CountingTranslator final : public QTranslator {
public:
    QString word = QStringLiteral("eins");
    // Mutable because translate is const in QTranslator and still has to count.
    mutable int asked = 0;

    // The answer carries n, so a test can see which count reached the translator; a call without a
    // count arrives as -1.
    QString translate(const char*, const char* source, const char*, int n) const override
    {
        ++asked;
        return word + QLatin1Char(' ') + QLatin1String(source) + QLatin1Char(' ') + QString::number(n);
    }
    // A QTranslator with no loaded messages reports itself empty, and installTranslator returns
    // false for an empty one, which would stop the test at its ASSERT.
    bool isEmpty() const override { return false; }
};

TEST(RememberedTranslations, AsksOncePerTextAndCountWhileItLivesAndFollowsTheTranslatorsOtherwise)
{
    // QCoreApplication keeps a reference to argc and the argv pointer, so both must outlive app.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    CountingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    static const char kContext[] = "Screen";
    static const char kLevel[] = "Level %1";
    static const char kGuess[] = "Guess";
    {
        const RememberedTranslations remembered;
        EXPECT_EQ(Translate(kContext, kLevel), QStringLiteral("eins Level %1 -1"));
        EXPECT_EQ(Translate(kContext, kLevel), QStringLiteral("eins Level %1 -1"));
        EXPECT_EQ(Translate(kContext, kGuess, nullptr, 2), QStringLiteral("eins Guess 2"));
        EXPECT_EQ(Translate(kContext, kGuess, nullptr, 3), QStringLiteral("eins Guess 3"));
        EXPECT_EQ(Translate(kContext, kGuess, nullptr, 2), QStringLiteral("eins Guess 2"));
        // Five calls but three questions: kLevel without a count, kGuess with 2 and kGuess with 3.
        EXPECT_EQ(translator.asked, 3);
        // Another thread has no memory of its own unless it makes one.
        std::thread([&] {
            EXPECT_EQ(Translate(kContext, kLevel), QStringLiteral("eins Level %1 -1"));
            EXPECT_EQ(Translate(kContext, kLevel), QStringLiteral("eins Level %1 -1"));
        }).join();
        // Both calls on the other thread reached the translator, 3 + 2 = 5. The join above comes
        // first, so the plain int is not read while that thread still counts.
        EXPECT_EQ(translator.asked, 5);
    }
    // The memory ended with the block above, so the new word shows at once.
    translator.word = QStringLiteral("un");
    EXPECT_EQ(Translate(kContext, kLevel), QStringLiteral("un Level %1 -1"));
    {
        // A second memory on the same thread must not bring back "eins" from the first.
        const RememberedTranslations remembered;
        EXPECT_EQ(Translate(kContext, kLevel), QStringLiteral("un Level %1 -1"));
    }
    QCoreApplication::removeTranslator(&translator);
    // With no translator installed the source text itself comes back, without a count appended.
    EXPECT_EQ(Translate(kContext, kLevel), QStringLiteral("Level %1"));
}

}  // namespace
}  // namespace tarvelon
