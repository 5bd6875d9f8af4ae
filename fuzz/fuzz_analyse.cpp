// Fuzz target: an equation analysed as the game and "tarvelon analyse" analyse it.
#include "puzzles/equationanalysis.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString message;
    tarvelon::PuzzleShape shape;
    std::int16_t level = 0;
    float answer = 0;
    tarvelon::AnalyseEquation(text, message, shape, &level, &answer);
    return 0;
}
