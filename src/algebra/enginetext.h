// Conversion between program texts and the one-byte-per-character texts of the engine.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tarvelon::engine {

// Latin-1 characters map to their own byte. Every other character (and the Latin-1 control
// characters 0x80-0x9F) maps to a placeholder byte from that range, remembered here so that a
// message quoting it shows the original character.
class EngineText {
public:
    std::string ToEngine(const QString& text);
    QString FromEngine(std::string_view text) const;

private:
    QString placeholders_[32];
    int used_ = 0;
};

}  // namespace tarvelon::engine
