// Typed texts read as the learner meant them, and log entries kept to one line.
#include "platform/typedtext.h"

#include "printers.h"

#include <gtest/gtest.h>

using namespace tarvelon;

TEST(TypedText, ReadsTypographicAndFullWidthCharactersAsPlainOnes)
{
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"2x \u2212 3 = 5", "2x - 3 = 5"},           // minus sign
        {u"2x \u2013 3 \u2014 1 \u2010 2 \u2011 4", "2x - 3 - 1 - 2 - 4"},  // dashes, hyphens
        {u"3\u00D7b \u00B7 2\u22C5x", "3*b * 2*x"},   // multiplication signs
        {u"6\u00F7b", "6/b"},
        {u"2x\u00A0+\u202F1\u2009=\t7", "2x + 1 = 7"},  // non-breaking, thin and tab
        {u"\uFF12x\uFF0B\uFF11\uFF1D\uFF17", "2x+1=7"},  // full-width digits and signs
        {u"\uFF42\uFF08\uFF41\uFF09\uFF0E\uFF15", "b(a).5"},
        {u"2x+1=7\r\n", "2x+1=7  "},                  // a pasted line break
        {u"2\u200Bx\u00AD+\uFEFF1", "2x+1"},          // what nobody sees is dropped
        {u"3x + 1 = 7", "3x + 1 = 7"},
    };
    for (const auto& [typed, plain] : rows) {
        EXPECT_EQ(AsPlainTyped(QString::fromUtf16(typed)), QString::fromLatin1(plain))
            << QString::fromUtf16(typed).toStdString();
    }
    // Characters without a plain form stay, so that the checks can name them.
    for (const char16_t* kept : {u"\u221A2", u"x\u00B2", u"\u00E4", u"\U0001F600", u"\u3002"}) {
        EXPECT_EQ(AsPlainTyped(QString::fromUtf16(kept)), QString::fromUtf16(kept));
    }
}

TEST(TypedText, ALogEntryIsOneLineThatReadsBackAsItself)
{
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"Entry: 5\r\n", u"Entry: 5  "},
        {u"a\nb\rc\td\x7F" u"e\u0085f\u2028g\u2029h", u"a b c d e f g h"},
        {u"say \"7\"", u"say \"7\""},              // quotes stay: the reader takes the last one
        {u"\U0001F600 ok", u"\U0001F600 ok"},      // a whole surrogate pair stays
    };
    for (const auto& [text, line] : rows) {
        EXPECT_EQ(AsOneLine(QString::fromUtf16(text)), QString::fromUtf16(line));
    }
    QString lone = QStringLiteral("a?b?");
    lone[1] = QChar(0xD800);
    lone[3] = QChar(0xDC00);
    EXPECT_EQ(AsOneLine(lone), QString::fromUtf16(u"a\uFFFDb\uFFFD"));
    QString nul = QStringLiteral("a b");
    nul[1] = QChar(0);
    EXPECT_EQ(AsOneLine(nul), QStringLiteral("a b"));
}

TEST(TypedText, ABoxMeasuresTheTextAsRead)
{
    EXPECT_TRUE(FitsBox(QStringLiteral("1234567890"), 10));
    EXPECT_FALSE(FitsBox(QStringLiteral("12345678901"), 10));
    EXPECT_TRUE(FitsBox(QStringLiteral("  12345678\n"), 10));   // blanks and a break trimmed
    EXPECT_TRUE(FitsBox(QString::fromUtf16(u"\uFF11\uFF12\u200B\u200B3"), 3));
    EXPECT_EQ(TooLongForBox(10), QStringLiteral("Too long: at most 10 characters fit in this box."));
}
