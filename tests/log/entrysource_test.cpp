// The player's two sources over one log: a loaded log read at random and the log read as a
// stream give the same sections and the same entries, and the stream lets go of what the
// player has left.
#include "log/entrysource.h"
#include "logbuilder.h"
#include "printers.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

const QString kSep = testing::LogBuilder::Separator();

QString SpanText(const SectionSpan& s)
{
    return QStringLiteral("%1 [%2,%3) L%4 S%5 %6s [%7] base %8 at %9")
        .arg(s.number)
        .arg(s.start)
        .arg(s.end)
        .arg(s.level)
        .arg(s.session)
        .arg(s.seconds)
        .arg(s.puzzle)
        .arg(s.baseTime)
        .arg(s.time);
}

TEST(EntrySource, ALoadedLogAndAStreamGiveTheSameSectionsAndEntries)
{
    const QStringList logs[] = {
        // Two sessions, a section with nothing but its separator, a level named by the log.
        {"Start: 15 Dec 2026, 09:00:00 UTC", "Class: 7b", kSep, "Level: 3", "Solve", "Puzzle: 2b = 8",
         "Give Up", kSep, kSep, "Quit", "", "Start: 15 Dec 2026, 10:00:00 UTC", kSep, "Solve",
         "Puzzle: 5b = 25", "Guess", "Entry: 5", "Continue", kSep, "Quit", ""},
        // A log that begins inside a session: its first section has no separator of its own.
        {"Solve", "Puzzle: 5b = 25", "Guess", "Entry: 5", "Continue", kSep, "Quit", ""},
    };
    for (const QStringList& texts : logs) {
        const testing::LogBuilder builder = testing::LogBuilder().Spaced(100, 100, texts);
        LoadedLog log;
        builder.Load(log);
        LoadedSource loaded(log, IndexSections(log, 399));

        QByteArray bytes = builder.Text().toUtf8();
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        LogStreamReader reader(device);
        SectionStream stream(reader);
        StreamSource streamed(stream);

        int s = 1;
        for (; loaded.Section(s); ++s) {
            ASSERT_NE(streamed.Section(s), nullptr) << texts.join('|').toStdString() << " section " << s;
            EXPECT_EQ(SpanText(*streamed.Section(s)), SpanText(*loaded.Section(s)));
            for (int e = std::max(loaded.Section(s)->start, 1); e < loaded.Section(s)->end; ++e) {
                EXPECT_EQ(streamed.Text(e), loaded.Text(e)) << "entry " << e;
                EXPECT_EQ(streamed.Time(e), loaded.Time(e)) << "entry " << e;
            }
            streamed.Forget(s);
        }
        EXPECT_GT(s, 1);
        EXPECT_EQ(streamed.Section(s), nullptr);
        EXPECT_TRUE(streamed.Holds(loaded.EntryCount()));
        EXPECT_FALSE(streamed.Holds(loaded.EntryCount() + 1));
        // What the player has left is let go.
        EXPECT_EQ(streamed.Section(1), nullptr);
    }
}

}  // namespace
}  // namespace tarvelon
