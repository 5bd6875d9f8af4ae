// The delimited-field reader of the program's text files (settings, files of equations):
// leading blanks are skipped; a value in double quotes runs to the closing quote; any other
// value ends at a comma or the line end.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tarvelon {

// Text of a file the program reads: UTF-8 when it is valid UTF-8, else Windows-1252.
QString DecodeText(const QByteArray& bytes);

class FieldReader {
public:
    // The next piece of the text (a line with its line end), or nullopt when there is no more
    // for now.
    using Source = std::function<std::optional<QString>()>;

    explicit FieldReader(QString text) : text_(std::move(text)) {}
    // Reads the text as the source gives it, holding only what the value being read needs.
    explicit FieldReader(Source source) : source_(std::move(source)) {}

    // True when no further value can be read.
    bool AtEnd();
    // How a value without quotes may read a comma.
    enum class Commas {
        Delimit,  // every comma ends the value
        // A comma between two digits belongs to the value when, so read, the value runs to
        // the end of its line (blanks and empty values aside): "2,5x = 5" is one value, while
        // in "2,5, 3b = 9" the comma still ends the value "2".
        DecimalAtLineEnd,
    };
    // The next value; nullopt when the end of the file was already reached.
    std::optional<QString> Read(Commas commas = Commas::Delimit);

    // What the last value read was: in quotes, holding decimal commas, followed by a comma
    // (so that another value of the same line comes after it).
    bool LastQuoted() const { return quoted_; }
    bool LastUnclosed() const { return unclosed_; }  // quoted, and no closing quote came
    bool LastHeldDecimalCommas() const { return decimalCommas_; }
    bool LastEndedAtComma() const { return endedAtComma_; }
    bool LastBegunAfterBlanks() const { return afterBlanks_; }  // blanks were skipped before it
    // True when the next value begins a line (nothing but blanks before it).
    bool AtLineStart() const { return lineStart_; }

    // A quoted value is given up (cut where it stands) past this many characters.
    static constexpr qsizetype MaxQuotedLength = 1024 * 1024;
    // True when the last value read was a quoted value cut at MaxQuotedLength.
    bool Overlong() const { return overlong_; }
    // What stood between the last quoted value's closing quote and its delimiter, which is
    // not part of the value; empty after an unquoted value.
    const QString& Trailer() const { return trailer_; }

    // The system's description of reading past the end.
    static QString PastEndMessage() { return QStringLiteral("Input past end of file"); }

private:
    void SkipDelimiter();
    bool Fill();

    QString text_;
    qsizetype pos_ = 0;
    Source source_;
    bool overlong_ = false;
    bool quoted_ = false;
    bool unclosed_ = false;
    bool decimalCommas_ = false;
    bool endedAtComma_ = false;
    bool afterBlanks_ = false;
    bool lineStart_ = true;
    QString trailer_;
};

}  // namespace tarvelon
