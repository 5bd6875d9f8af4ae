// Fuzz target: a research log read back as the replay and the report read it.
#include "log/logreader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto log = std::make_unique<tarvelon::LoadedLog>();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    tarvelon::ReadLogText(text, *log, 4999);
    return 0;
}
