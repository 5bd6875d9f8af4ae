// Fuzz target: the algebra engine simplifying any text, as "tarvelon simplify" does.
#include "algebra/engineresult.h"
#include "algebra/equation.h"
#include "algebra/normalise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString message;
    const tarvelon::EngineResult result = tarvelon::SimplifyExpression(tarvelon::RemoveSpaces(text), message);
    if (!result.IsFailure()) {
        (void)result.ToText();
    }
    return 0;
}
