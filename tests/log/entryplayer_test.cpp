// The entry player on the windows' models: the rows it keeps for a loaded log and for the
// same log read as a stream are one and the same, a section with nothing in it but its
// separator ends with the score and level of the entry that left it.
#include "app/headlesswindows.h"
#include "log/entryplayer.h"
#include "log/sectionreport.h"
#include "printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

QString RowText(const SectionRow& row)
{
    return QStringLiteral("%1 L%2 [%3] %4 tries %5 %6s score %7 L%8")
        .arg(row.section)
        .arg(row.level)
        .arg(row.puzzle, row.outcome)
        .arg(row.tries)
        .arg(row.seconds)
        .arg(row.score)
        .arg(row.levelAfter);
}

// Section 1 is solved with one costly guess, section 2 holds only its separator, section 3
// is given up, section 4 is the end.
const char* const kLog =
    "0,\"Start: 01/02/2026, 09:00:00\"\r\n"
    "100,\"Class: 4a\"\r\n"
    "200,\"Students: Ann\"\r\n"
    "1000,\"=====================\"\r\n"
    "1100,\"Solve\"\r\n"
    "1200,\"Puzzle: 5b = 25\"\r\n"
    "2400,\"Guess\"\r\n"
    "2500,\"Entry: 4\"\r\n"
    "2600,\"Guess\"\r\n"
    "3000,\"Entry: 5\"\r\n"
    "3100,\"Continue\"\r\n"
    "3200,\"=====================\"\r\n"
    "3300,\"=====================\"\r\n"
    "3400,\"Solve\"\r\n"
    "3500,\"Puzzle: 2b = 8\"\r\n"
    "4000,\"Give Up\"\r\n"
    "4100,\"=====================\"\r\n"
    "4200,\"Quit\"\r\n"
    "4300,\"\"\r\n";

class EntryPlayerTest : public ::testing::Test {
protected:
    EntryPlayerTest()
    {
        path = dir.filePath(QStringLiteral("log.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(kLog);
    }

    QStringList Loaded()
    {
        ReplaySession replaying;
        HeadlessWindows windows(replaying.session);
        EntryPlayer player(replaying.session, windows, &replaying.clock);
        const LogReadResult read = ReadLogFile(path, replaying.session.Log);
        player.Load(read.entryCount, IndexSections(replaying.session.Log, read.entryCount));
        QStringList rows;
        for (const SectionRow& row : ReplaySections(player)) {
            rows << RowText(row);
        }
        player.Clear();
        return rows;
    }

    QStringList Streamed()
    {
        ReplaySession replaying;
        HeadlessWindows windows(replaying.session);
        EntryPlayer player(replaying.session, windows, &replaying.clock);
        LogStreamReader reader(path);
        QStringList rows;
        StreamSections(reader, player, replaying.session, replaying.dialogs.messages,
                       [&](const SectionRow& row, const LogHeader&) { rows << RowText(row); });
        player.Clear();
        return rows;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(EntryPlayerTest, KeepsOneRowPerSectionAsLoadedOrStreamed)
{
    // The wrong and the right guess both cost a try; the empty section ends where the next
    // one's separator was played, with the first section's standing.
    const QStringList expected{
        QStringLiteral("1 L1 [5b = 25] solved tries 2 19s score 10 L1"),
        QStringLiteral("2 L1 [(2)] none tries 0 1s score 10 L1"),
        QStringLiteral("3 L1 [2b = 8] gave up tries 0 7s score 10 L1"),
        QStringLiteral("4 L1 [End] none tries 0 2s score 10 L1"),
    };
    EXPECT_EQ(Loaded(), expected);
    EXPECT_EQ(Streamed(), expected);
}

}  // namespace
}  // namespace tarvelon
