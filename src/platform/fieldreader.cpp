// Delimited-field reader.
#include "platform/fieldreader.h"

#include <QStringDecoder>

namespace tarvelon {

namespace {
// Decodes a file's bytes and cuts the text into values at commas and line ends. The text is there
// from the start or comes in pieces through Fill, which drops what lies before pos_ and appends
// the next piece. Read asks AtEnd for an unread character, takes one value and leaves its
// delimiter to SkipDelimiter, which also notes whether a line begins next. The flags Read sets
// describe the last value, so they must be asked before the next Read.
bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
}  // namespace

QString DecodeText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error, rather than a start
    // kept for a later call, so such a text goes on to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        // A byte order mark left at the start would otherwise become part of the first value.
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        return text;
    }
    // Windows-1252: Latin-1 but for the printable characters at 0x80 to 0x9F, decoded here
    // rather than by the system's converters, which not every build of Qt has.
    static constexpr char16_t High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        // fromLatin1 gives each byte the character of the same number, so only this range needs
        // the table: 0x80 takes entry 0 and 0x9F entry 31.
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) {
            c = QChar(High[c.unicode() - 0x80]);
        }
    }
    return text;
}

bool FieldReader::Fill()
{
    if (!source_) {
        return false;
    }
    std::optional<QString> piece = source_();
    if (!piece) {
        return false;
    }
    // Every index into text_ shifts down by the old pos_ here, so a caller must work out its
    // positions anew after a Fill.
    text_.remove(0, pos_);
    pos_ = 0;
    text_ += *piece;
    return true;
}

bool FieldReader::AtEnd()
{
    // A loop, since the source may give an empty piece, which is not yet the end.
    while (pos_ >= text_.size()) {
        if (!Fill()) {
            return true;
        }
    }
    return false;
}

std::optional<QString> FieldReader::Read(Commas commas)
{
    overlong_ = false;
    quoted_ = false;
    unclosed_ = false;
    decimalCommas_ = false;
    endedAtComma_ = false;
    trailer_.clear();
    if (AtEnd()) {
        return std::nullopt;
    }
    const qsizetype first = pos_;
    while (pos_ < text_.size() && IsBlank(text_.at(pos_))) {
        ++pos_;
    }
    afterBlanks_ = pos_ > first;
    QString value;
    if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('"')) {
        quoted_ = true;
        // A quoted value may run over several lines: take more until it closes.
        qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
        while (close < 0 && text_.size() - pos_ <= MaxQuotedLength) {
            // Where the new text will begin once Fill has moved the opening quote to index 0. With
            // pos_ 5 and 12 characters held it is 7, so the part already searched is not searched
            // again.
            const qsizetype searched = text_.size() - pos_;
            if (!Fill()) {
                break;
            }
            close = text_.indexOf(QLatin1Char('"'), std::max<qsizetype>(pos_ + 1, searched));
        }
        unclosed_ = close < 0;
        if (close < 0 && text_.size() - pos_ > MaxQuotedLength) {
            overlong_ = true;
        }
        // Without a closing quote the value is all the text held, and reading goes on behind it. A
        // value cut for its length is reported as unclosed too.
        const qsizetype end = close < 0 ? text_.size() : close;
        value = text_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? text_.size() : close + 1;
        // Whatever follows the closing quote up to the delimiter is passed over.
        const qsizetype after = pos_;
        while (pos_ < text_.size() && text_.at(pos_) != QLatin1Char(',') && !IsLineEnd(text_.at(pos_))) {
            ++pos_;
        }
        trailer_ = text_.mid(after, pos_ - after);
    } else {
        const qsizetype start = pos_;
        // Looks only at the text held and never calls Fill, so an unquoted value is whole only if
        // a piece brings its whole line.
        const auto valueEnd = [this](qsizetype from) {
            while (from < text_.size() && text_.at(from) != QLatin1Char(',') && !IsLineEnd(text_.at(from))) {
                ++from;
            }
            return from;
        };
        pos_ = valueEnd(pos_);
        if (commas == Commas::DecimalAtLineEnd) {
            // Read on over commas between digits; keep the longer value only when nothing
            // but blanks and commas follows it on its line.
            qsizetype end = pos_;
            bool joined = false;
            // In "2,5x = 5" the end moves from 1 to 8, the end of the text, and the longer value
            // is kept. In "2,5, 3b = 9" it moves to 3 and stops, as a blank follows that comma;
            // the "3" found next on the line leaves the value at "2".
            while (end > start && end + 1 < text_.size() && text_.at(end) == QLatin1Char(',')
                   && IsDigit(text_.at(end - 1)) && IsDigit(text_.at(end + 1))) {
                end = valueEnd(end + 1);
                joined = true;
            }
            qsizetype rest = end;
            while (rest < text_.size() && (IsBlank(text_.at(rest)) || text_.at(rest) == QLatin1Char(','))) {
                ++rest;
            }
            if (joined && (rest == text_.size() || IsLineEnd(text_.at(rest)))) {
                // Passes the blanks and empty values too, so the delimiter is the line end and
                // LastEndedAtComma stays false.
                pos_ = rest;
                decimalCommas_ = true;
                value = text_.mid(start, end - start);
            }
        }
        if (!decimalCommas_) {
            value = text_.mid(start, pos_ - start);
        }
        // Only unquoted values lose their trailing blanks; quotes keep them.
        while (!value.isEmpty() && IsBlank(value.back())) {
            value.chop(1);
        }
    }
    SkipDelimiter();
    return value;
}

void FieldReader::SkipDelimiter()
{
    // The end of the text held counts as a line end.
    if (pos_ >= text_.size()) {
        lineStart_ = true;
        return;
    }
    if (text_.at(pos_) == QLatin1Char(',')) {
        ++pos_;
        endedAtComma_ = true;
        lineStart_ = false;
        return;
    }
    lineStart_ = true;
    // "\r\n" is taken as one line end; stopping between the two would yield an extra empty value.
    if (text_.at(pos_) == QLatin1Char('\r')) {
        ++pos_;
        if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\n')) {
            ++pos_;
        }
        return;
    }
    if (text_.at(pos_) == QLatin1Char('\n')) {
        ++pos_;
    }
}

}  // namespace tarvelon
