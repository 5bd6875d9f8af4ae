// A learner is the class and the names, whatever order, joining word or spelling of blanks and
// case the names were typed with; another class or another name is another learner.
#include "cli/pseudonyms.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using tarvelon::cli::Pseudonyms;

struct Names {
    const char* className;
    const char* students;
};

TEST(PseudonymsTest, OneLearnerWhateverTheOrderAndJoiningOfTheNames)
{
    const struct {
        Names a, b;
        bool same;
    } cases[] = {
        {{"7b", "Tom & Ana"}, {"7b", "ana and tom"}, true},
        {{"7b", "Tom & Ana"}, {"7b", "Ana, Tom"}, true},
        {{"7b", "Tom & Ana"}, {" 7B ", "  ANA   And  Tom "}, true},
        {{"7b", "Tom und Ana"}, {"7b", "Ana y Tom"}, true},
        {{"7b", "Jo Ann & Tom"}, {"7b", "tom & jo  ann"}, true},
        {{"7b", "Ann und Bob"}, {"7B", "Bob und Ann"}, true},
        {{"7b", "Ann und Bob"}, {"7b.", "Ann u. Bob"}, true},
        {{"7b", "Ann und Bob"}, {"7b", "Ann und Bob."}, true},
        {{"7b", "Ann & Bob"}, {"7b", "Bob und Ann"}, true},
        {{"7b", "Ann u. Bob"}, {"7b", "Ann Bob"}, false},
        {{"7b", "Lou"}, {"7b", "Lu"}, false},                   // "u" alone joins nothing
        {{"7b", "Tom & Ana"}, {"7c", "Tom & Ana"}, false},   // two classes, two learners
        {{"7b", "Tom & Ana"}, {"7b", "Tom"}, false},
        {{"7b", "Tom & Ana"}, {"7b", "Tom & Anna"}, false},
        {{"7b", "Jo Ann"}, {"7b", "Jo & Ann"}, false},        // a blank is no join
        {{"", "Tom & Ana"}, {"7b", "Tom & Ana"}, false},
    };
    const Pseudonyms plain;
    const Pseudonyms keyed(QByteArrayLiteral("secret"));
    for (const auto& c : cases) {
        for (const Pseudonyms* names : {&plain, &keyed}) {
            const QString a = names->Learner(QString::fromUtf8(c.a.className), QString::fromUtf8(c.a.students));
            const QString b = names->Learner(QString::fromUtf8(c.b.className), QString::fromUtf8(c.b.students));
            EXPECT_EQ(a == b, c.same) << c.a.students << " / " << c.b.students << ": " << a.toStdString()
                                      << " vs " << b.toStdString();
        }
        // The learners' own pseudonym (the students column) splits no learner either.
        if (std::strcmp(c.a.className, c.b.className) == 0) {
            EXPECT_EQ(keyed.Students(QString::fromUtf8(c.a.students)) == keyed.Students(QString::fromUtf8(c.b.students)),
                      c.same)
                << c.a.students << " / " << c.b.students;
        }
    }
    EXPECT_EQ(plain.Learner(QStringLiteral("7b"), QStringLiteral("Tom & Ana")), QStringLiteral("7b: ana & tom"));
    const QString pseudonym = keyed.Learner(QStringLiteral("7b"), QStringLiteral("Tom & Ana"));
    EXPECT_TRUE(pseudonym.startsWith(QStringLiteral("learner-"))) << pseudonym.toStdString();
    EXPECT_FALSE(pseudonym.contains(QStringLiteral("ana"), Qt::CaseInsensitive));
    EXPECT_TRUE(plain.Learner({}, {}).isEmpty());
}

}  // namespace
