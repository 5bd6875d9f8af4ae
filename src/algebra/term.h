// Values and term lists the engine works on, and the guard against runaway recursion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvelon::engine {

// Engine texts hold one byte per character: Latin-1, with the characters the engine has no
// use for mapped to placeholder bytes by the text conversion (enginetext.h).

// A text, a number standing for its number text, or a failure (error number 1).
struct Value {
    enum class Kind : unsigned char { Failure, Text, Number };
    Kind kind = Kind::Failure;
    double number = 0;
    // For a number, its number text once asked for.
    mutable std::string text;

    static Value Text(std::string t)
    {
        Value v;
        v.kind = Kind::Text;
        v.text = std::move(t);
        return v;
    }
    static Value Number(double n)
    {
        Value v;
        v.kind = Kind::Number;
        v.number = n;
        return v;
    }
    static Value Failure() { return Value(); }

    bool IsFailure() const { return kind == Kind::Failure; }
    bool IsNumber() const { return kind == Kind::Number; }
    // The text, or the number text of a number; empty for a failure.
    const std::string& Str() const
    {
        if (kind == Kind::Number && text.empty()) {
            FillNumberText();
        }
        return text;
    }

private:
    void FillNumberText() const;
};

// A list of pieces: terms of a sum or factors of a numerator or denominator. Positions are
// 1-based; the count is held apart (the list's slot 0). At most 100 pieces.
class TermList {
public:
    static constexpr int Capacity = 100;

    int Count() const { return count_; }
    Value& operator[](int i)
    {
        return i <= InlineSlots ? first_[i - 1] : rest_[static_cast<size_t>(i - 1 - InlineSlots)];
    }
    const Value& operator[](int i) const
    {
        return i <= InlineSlots ? first_[i - 1] : rest_[static_cast<size_t>(i - 1 - InlineSlots)];
    }
    void Clear()
    {
        count_ = 0;
        rest_.clear();
    }
    // Appends a piece; false (and nothing appended) when the list already holds 100.
    bool Append(Value v)
    {
        if (count_ >= Capacity) {
            return false;
        }
        if (count_ < InlineSlots) {
            first_[count_] = std::move(v);
        } else {
            rest_.push_back(std::move(v));
        }
        ++count_;
        return true;
    }
    // Keeps the first n pieces.
    void Truncate(int n)
    {
        count_ = n;
        rest_.resize(static_cast<size_t>(n > InlineSlots ? n - InlineSlots : 0));
    }

private:
    // Most lists are short: their first pieces live in the list itself.
    static constexpr int InlineSlots = 4;
    int count_ = 0;
    Value first_[InlineSlots];
    std::vector<Value> rest_;
};

inline constexpr const char* kTooLargeTerms = "This program cannot handle such large terms.";
inline constexpr const char* kTooDeep = "This expression is too deeply nested.";
inline constexpr const char* kNotFinite = "This number is too large.";
inline constexpr const char* kTooSmall = "This number is too small.";
inline constexpr const char* kDivisionByZero = "Division by 0";
inline constexpr const char* kUnlike = "Terms are unlike";

// Counts the nesting of the recursive engine procedures. Past a depth no honest input reaches,
// the engine fails with kTooDeep; once tripped, every procedure fails at once until the
// outermost call returns, so that the failure unwinds quickly. A number too large to write
// abandons the outermost call the same way, with its own message. So does a call that enters
// more procedures than any honest input needs (products of powers that multiply out into
// millions of pieces): an equation of the corpus enters a few dozen, such an input tens of
// millions, and it fails with kTooLargeTerms instead of running for seconds.
class DepthGuard {
public:
    static constexpr int MaxDepth = 2000;
    static constexpr long MaxCalls = 100'000;
    DepthGuard();
    ~DepthGuard();
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    // True when the procedure must fail; the message is then set.
    bool Exceeded(std::string& message) const;
    // True when a deep failure happened somewhere during the current outermost call.
    static bool Tripped();
    // The message of that failure.
    static const char* TrippedMessage();
    // Abandons the current outermost call with a message.
    static void Abandon(const char* message);
    static int Depth();
    // Changes each time an outermost engine call begins.
    static unsigned Generation();
};

}  // namespace tarvelon::engine
