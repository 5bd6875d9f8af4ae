// The bounded line reader and the field reader fed by it: every line end, lines split across
// the reader's chunks, lines that are too long or not text, quoted values over several lines.
#include "platform/fieldreader.h"
#include "platform/linereader.h"
#include "endlessdevice.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// Every line as text + "|" + its end, or "!" + the error; the whole file read on past errors.
QStringList ReadAll(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    QStringList lines;
    for (;;) {
        const std::optional<LineReader::Line> line = reader.Next();
        if (line) {
            lines << line->text + QLatin1Char('|') + line->end;
        } else if (!reader.Error().isEmpty()) {
            lines << QLatin1Char('!') + reader.Error();
        } else {
            return lines;
        }
    }
}

TEST(LineReader, EndsLinesAtCrLfAndCrLfAndReportsWhatItCannotKeep)
{
    const QByteArray chunkEdge(64 * 1024 - 1, 'a');  // its CR is the last byte of a chunk
    const QByteArray huge(LineReader::MaxLineBytes + 10, 'h');
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\rb\nc\r\nd", {"a|\r", "b|\n", "c|\r\n", "d|"}},
        {"\r\r\n\n", {"|\r", "|\r\n", "|\n"}},
        {"", {}},
        {chunkEdge + "\r\nnext", {QString::fromLatin1(chunkEdge) + "|\r\n", "next|"}},
        {chunkEdge + "\rnext", {QString::fromLatin1(chunkEdge) + "|\r", "next|"}},
        {"one\n" + huge + "\nthree", {"one|\n", "!Line 2 is longer than 1 MB", "three|"}},
        {"one\n" + huge, {"one|\n", "!Line 2 is longer than 1 MB"}},
        {QByteArray("x\0y\nok\n", 7), {"!Line 1 is not text", "ok|\n"}},
        {huge + "\r\nnext", {"!Line 1 is longer than 1 MB", "next|"}},
        // Zeros past the limit are a line that never ends: nothing after them is read.
        {QByteArray(2 * LineReader::MaxLineBytes, '\0') + "\nafter", {"!Line 1 is longer than 1 MB"}},
        {"caf\xe9\n\xef\xbb\xbf" "caf\xc3\xa9", {QString::fromUtf8("caf\xc3\xa9|\n"), QString::fromUtf8("caf\xc3\xa9|")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(40).toStdString());
        EXPECT_EQ(ReadAll(c.bytes), c.lines);
    }
}

// A device that never ends is read only a little past the limit, and never again after.
TEST(LineReader, StopsOnADeviceThatNeverEnds)
{
    tarvelon::testing::EndlessDevice zeros;
    LineReader reader(zeros);
    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_EQ(reader.Error(), QStringLiteral("Line 1 is longer than 1 MB"));
    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_EQ(reader.Error(), QString());
    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_LT(zeros.Given(), 2 * LineReader::MaxLineBytes);
}

TEST(FieldReader, ReadsFromASourceAQuotedValueOverSeveralLines)
{
    QStringList pieces = {"  \"two\r\n", "lines\", plain\r\n", "\"open"};
    FieldReader reader([&]() -> std::optional<QString> {
        if (pieces.isEmpty()) {
            return std::nullopt;
        }
        return pieces.takeFirst();
    });
    EXPECT_EQ(reader.Read(), std::optional<QString>(QStringLiteral("two\r\nlines")));
    EXPECT_EQ(reader.Read(), std::optional<QString>(QStringLiteral("plain")));
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.Read(), std::optional<QString>(QStringLiteral("open")));
    EXPECT_FALSE(reader.Overlong());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Read(), std::nullopt);
}

}  // namespace
