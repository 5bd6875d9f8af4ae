// Delimited-field reader.
#include "platform/fieldreader.h"

#include <QStringDecoder>

namespace tarvelon {

namespace {
bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
}  // namespace

QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        return text;
    }
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid()) {
        return cp1252.decode(bytes);
    }
    return QString::fromLatin1(bytes);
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
    text_.remove(0, pos_);
    pos_ = 0;
    text_ += *piece;
    return true;
}

bool FieldReader::AtEnd()
{
    while (pos_ >= text_.size()) {
        if (!Fill()) {
            return true;
        }
    }
    return false;
}

std::optional<QString> FieldReader::Read()
{
    overlong_ = false;
    trailer_.clear();
    if (AtEnd()) {
        return std::nullopt;
    }
    while (pos_ < text_.size() && IsBlank(text_.at(pos_))) {
        ++pos_;
    }
    QString value;
    if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('"')) {
        // A quoted value may run over several lines: take more until it closes.
        qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
        while (close < 0 && text_.size() - pos_ <= MaxQuotedLength) {
            const qsizetype searched = text_.size() - pos_;
            if (!Fill()) {
                break;
            }
            close = text_.indexOf(QLatin1Char('"'), std::max<qsizetype>(pos_ + 1, searched));
        }
        if (close < 0 && text_.size() - pos_ > MaxQuotedLength) {
            overlong_ = true;
        }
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
        while (pos_ < text_.size() && text_.at(pos_) != QLatin1Char(',') && !IsLineEnd(text_.at(pos_))) {
            ++pos_;
        }
        value = text_.mid(start, pos_ - start);
        while (!value.isEmpty() && IsBlank(value.back())) {
            value.chop(1);
        }
    }
    SkipDelimiter();
    return value;
}

void FieldReader::SkipDelimiter()
{
    if (pos_ >= text_.size()) {
        return;
    }
    if (text_.at(pos_) == QLatin1Char(',')) {
        ++pos_;
        return;
    }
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
