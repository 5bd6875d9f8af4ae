// The outcome of an engine procedure: a text, a number standing for its number text, or a failure.
#pragma once

#include <QString>

namespace tarvelon {

class EngineResult {
public:
    EngineResult() = default;

    static EngineResult Text(QString text);
    static EngineResult Number(double value);
    // A failure carries error number 1; the message is in the caller's message variable.
    static EngineResult Failure();

    bool IsFailure() const { return kind_ == Kind::Failure; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    int ErrorNumber() const { return IsFailure() ? 1 : 0; }

    double NumberValue() const { return number_; }
    // The text, or for a number its number text; empty for a failure.
    QString ToText() const;

private:
    enum class Kind { Failure, Text, Number };
    Kind kind_ = Kind::Failure;
    double number_ = 0;
    QString text_;
};

}  // namespace tarvelon
