// Conversion between program texts and engine texts.
#include "algebra/enginetext.h"

namespace tarvelon::engine {

// Turns program text into one byte per character and back. Characters that have no byte of their
// own get a slot in a table that grows over the calls, so a text must be converted back by the
// same object that encoded it.
std::string EngineText::ToEngine(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        // A surrogate pair is one character in two units; both go into one slot and yield one
        // byte.
        QString original(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            original += text[i + 1];
            ++i;
        }
        int slot = -1;
        for (int k = 0; k < used_; ++k) {
            if (placeholders_[k] == original) {
                slot = k;
                break;
            }
        }
        if (slot < 0) {
            if (used_ < 32) {
                slot = used_++;
                placeholders_[slot] = original;
            } else {
                // The table is full: further new characters share byte 0x9F and read back as the
                // 32nd one stored.
                slot = 31;
            }
        }
        out += static_cast<char>(0x80 + slot);
    }
    return out;
}

QString EngineText::FromEngine(std::string_view text) const
{
    if (used_ == 0) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xA0) {
            const int slot = c - 0x80;
            // A byte without a stored character comes out as its own code.
            out += slot < used_ ? placeholders_[slot] : QString(QChar(c));
        } else {
            out += QChar(c);
        }
    }
    return out;
}

}  // namespace tarvelon::engine
