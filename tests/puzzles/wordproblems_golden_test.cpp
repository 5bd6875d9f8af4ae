// The stories a seed gives stay the same: per level and language, a digest of the texts and
// answers of 3,000 seeded draws (600 seeds, five stories in a row from each) against the
// digest recorded when the stories were last deliberately changed. A digest that moves means
// that some seed now tells another story, or the same story with another answer.
#include "platform/numbers.h"
#include "platform/random.h"
#include "puzzles/wordproblems.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

using namespace tarvelon;

namespace {

struct Golden {
    int level;
    const char* language;
    const char* sha1;
};

QByteArray DigestOf(int level, const QString& language)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (std::uint64_t seed = 1; seed <= 600; ++seed) {
        SeededRandom random(seed * 7919);
        for (int story = 0; story < 5; ++story) {
            const WordProblem problem = MakeWordProblem(level, random, language);
            hash.addData(problem.Text.toUtf8());
            hash.addData("\n");
            hash.addData(SingleText(problem.Answer).toUtf8());
            hash.addData("\n");
        }
    }
    return hash.result().toHex();
}

}  // namespace

TEST(WordProblemStories, SeedsTellTheRecordedStoriesInEveryLanguage)
{
    const Golden goldens[] = {
        {13, "en", "efd282bc63043a366ba27b4ed7ef4a60c08140c3"},
        {13, "de", "336a43188c5678c944097714d9e92041f917c7f4"},
        {13, "fr", "21d6e48cff8c2a964eec5ac4e7e2325d72116b70"},
        {13, "es", "3bb2b137e58c01259de53c15e9315fc0913c7651"},
        {14, "en", "5790b15bd01a4854cd9f95fb28fc43d30c520a01"},
        {14, "de", "df3c19c8483f4904f37fc0d8491ad1f96bb12b14"},
        {14, "fr", "fbb68f534e187e53ceec033df1d502850693a72b"},
        {14, "es", "47d3f41f9ef952a4bfc80b8eae92b23c4aabb181"},
        {15, "en", "a3e37035fafdd7735e1b1f04065140a79445da93"},
        {15, "de", "b613cc8023cd2947b21e50b71001e897ffc1dab3"},
        {15, "fr", "d84b443472a6479f0b4bfd08c799f5df3a8b44ac"},
        {15, "es", "8adab6e566077d3bc3474e3d707ffa38cbc58f08"},
        {16, "en", "58de4ea99bdc94be62f39d82c70d052979316a6c"},
        {16, "de", "df25ee582a992c40ea529819a5319fb9eb074c7f"},
        {16, "fr", "6b1b370b4b1bfe1b5ae94c90468fbad0bbdaec19"},
        {16, "es", "dfd65e500b7350290b9aedd1bc089de81b3d421b"},
        {17, "en", "9b67f34234f714aa27f52ec4d0b174e451caeb61"},
        {17, "de", "2ae3f105793c00ff2a68f09f2f188fd7d101ed35"},
        {17, "fr", "207505890136a48b81ccedc912d386892e6965a0"},
        {17, "es", "f789bdcf51645ef50e9d806838a5ff7726ef8ddd"},
        {18, "en", "b073ac433c4c7dd6e502fb72f0e862579f6b5e1e"},
        {18, "de", "3a5b031874ab4d8b0414cfed37d8a910e17843da"},
        {18, "fr", "51cc4f79485f1b8f5b200cebcb6b46e95d62066b"},
        {18, "es", "7afc96cd50d8f9ebf94b4cdf66adb8e3d483d475"},
    };
    for (const Golden& golden : goldens) {
        EXPECT_EQ(DigestOf(golden.level, QString::fromLatin1(golden.language)).toStdString(), golden.sha1)
            << "level " << golden.level << " in " << golden.language;
    }
}
