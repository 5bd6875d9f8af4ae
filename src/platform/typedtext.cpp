// Typed texts read as meant, and log entries on one line.
#include "platform/typedtext.h"

#include <QCoreApplication>

namespace tarvelon {

namespace {

bool IsControl(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

// The plain character a typed one stands for; 0 for one to drop, u itself for one to keep.
char16_t PlainOf(char16_t u)
{
    if (u < 0x80) {
        return IsControl(u) ? u' ' : u;
    }
    if (IsControl(u)) {
        return u' ';
    }
    // Full-width forms of "!" to "~": digits, letters, signs, parentheses, equals.
    if (u >= 0xFF01 && u <= 0xFF5E) {
        return static_cast<char16_t>(u - 0xFF01 + 0x21);
    }
    switch (u) {
    case 0x00A0: case 0x1680: case 0x202F: case 0x205F: case 0x3000:
        return u' ';
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF: case 0x00AD:
        return 0;
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015:
    case 0x2212: case 0x2796: case 0xFE58: case 0xFE63:
        return u'-';
    case 0x00D7: case 0x00B7: case 0x22C5: case 0x2219: case 0x2217: case 0x2715:
    case 0x2716: case 0x2A09: case 0x2A2F:
        return u'*';
    case 0x00F7: case 0x2215: case 0x2044: case 0x2797:
        return u'/';
    case 0x2795:
        return u'+';
    default:
        break;
    }
    if (u >= 0x2000 && u <= 0x200A) {
        return u' ';
    }
    return u;
}

}  // namespace

QString AsPlainTyped(const QString& typed)
{
    // Most texts are plain already; they are returned without a copy.
    qsizetype i = 0;
    for (; i < typed.size(); ++i) {
        const char16_t u = typed[i].unicode();
        if (PlainOf(u) != u) {
            break;
        }
    }
    if (i == typed.size()) {
        return typed;
    }
    QString plain;
    plain.reserve(typed.size());
    plain.append(QStringView(typed).first(i));
    for (; i < typed.size(); ++i) {
        const char16_t p = PlainOf(typed[i].unicode());
        if (p != 0) {
            plain.append(QChar(p));
        }
    }
    return plain;
}

QString AsOneLine(const QString& text)
{
    const auto clean = [](const QString& t, qsizetype i) {
        const QChar c = t[i];
        if (IsControl(c.unicode())) {
            return false;
        }
        if (!c.isSurrogate()) {
            return true;
        }
        if (c.isHighSurrogate()) {
            return i + 1 < t.size() && t[i + 1].isLowSurrogate();
        }
        return i > 0 && t[i - 1].isHighSurrogate();
    };
    qsizetype i = 0;
    while (i < text.size() && clean(text, i)) {
        ++i;
    }
    if (i == text.size()) {
        return text;
    }
    QString line = text;
    for (; i < text.size(); ++i) {
        if (!clean(text, i)) {
            line[i] = IsControl(text[i].unicode()) ? QChar(QLatin1Char(' '))
                                                   : QChar(QChar::ReplacementCharacter);
        }
    }
    return line;
}

bool FitsBox(const QString& typed, int maxLength)
{
    // Reading the text as plain and trimming it never lengthens it.
    if (typed.size() <= maxLength) {
        return true;
    }
    return AsPlainTyped(typed).trimmed().size() <= maxLength;
}

QString TooLongForBox(int maxLength)
{
    //: A typed text longer than its box; %n is how many characters the box takes.
    return QCoreApplication::translate("TypedText", "Too long: at most %n characters fit in this box.",
                                       nullptr, maxLength);
}

}  // namespace tarvelon
