// The outcome of an engine procedure.
#include "algebra/engineresult.h"

#include "algebra/numbers.h"

namespace tarvelon {

// Makes results through factories that set the kind and its value, and gives them back as text
// according to that kind; a number is turned into text on request.
EngineResult EngineResult::Text(QString text)
{
    EngineResult r;
    r.kind_ = Kind::Text;
    r.text_ = std::move(text);
    return r;
}

EngineResult EngineResult::Number(double value)
{
    EngineResult r;
    r.kind_ = Kind::Number;
    r.number_ = value;
    return r;
}

EngineResult EngineResult::Failure()
{
    // A default-made result already is a failure.
    return EngineResult();
}

QString EngineResult::ToText() const
{
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Number:
        return QString::fromStdString(engine::NumberText(number_));
    default:
        return QString();
    }
}

}  // namespace tarvelon
