// Exact linear forms of typed sides.
#include "puzzles/exactlinear.h"

#include <cstdint>

namespace tarvelon {

namespace {

// A side's form while it is read: the letter as one character (0 for none), so that the
// reading copies no strings.
struct Linear {
    // Stands for Coefficient * Letter + Constant. Letter can remain set when Coefficient is zero,
    // as after x - x, so the coefficient decides whether a letter is really present.
    Fraction Coefficient;
    Fraction Constant;
    char16_t Letter = 0;
};

// A recursive descent reader: Sum calls Term, then Signed, Together, Power and Atom, each binding
// tighter than the one before, and Atom returns to Sum for brackets. All share at_, which only
// moves forward, and a nullopt at any level ends the whole reading.
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    std::optional<ExactLinear> Read()
    {
        const Form side = Sum();
        // The whole text must be used up: "2x)" reads 2x, stops at the bracket and is refused.
        // Blanks are not skipped, so "2 x" is refused too.
        if (!side || at_ != text_.size()) {
            return std::nullopt;
        }
        ExactLinear read{side->Coefficient, side->Constant, QString()};
        if (side->Coefficient.Numerator != 0) {
            read.Letter = QString(QChar(side->Letter));
        }
        return read;
    }

private:
    using Form = std::optional<Linear>;

    bool Peek(char c) const { return at_ < text_.size() && text_[at_] == QLatin1Char(c); }

    static bool IsLetter(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    }
    static bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    // True where a factor may begin without an operator before it.
    bool FactorStarts() const
    {
        // Signs are not counted as starts, so 2-x remains a difference and is not taken for 2
        // times -x.
        if (at_ >= text_.size()) {
            return false;
        }
        const QChar c = text_[at_];
        return IsDigit(c) || c == QLatin1Char('.') || IsLetter(c) || c == QLatin1Char('(');
    }

    static Form Combine(const Linear& a, const Linear& b, bool subtract)
    {
        // The letter is carried on even if the coefficients cancel, so x-x+y still meets two
        // different letters and gives nullopt.
        const char16_t letter = a.Letter == 0 ? b.Letter : a.Letter;
        if (a.Letter != 0 && b.Letter != 0 && a.Letter != b.Letter) {
            return std::nullopt;
        }
        const auto coefficient = subtract ? Subtract(a.Coefficient, b.Coefficient)
                                          : Add(a.Coefficient, b.Coefficient);
        const auto constant = subtract ? Subtract(a.Constant, b.Constant) : Add(a.Constant, b.Constant);
        if (!coefficient || !constant) {
            return std::nullopt;
        }
        return Linear{*coefficient, *constant, letter};
    }

    // Multiplies by dividing by the reciprocal: 3 times 2/5 is 3 divided by 5/2, which is 6/5.
    // Zero is answered first because its reciprocal would have a zero denominator.
    static std::optional<Fraction> Times(const Fraction& a, const Fraction& b)
    {
        if (b.Numerator == 0) {
            return Fraction{};
        }
        return Divide(a, Fraction{b.Denominator, b.Numerator});
    }

    static Form Scale(const Linear& form, const Fraction& by)
    {
        const auto coefficient = Times(form.Coefficient, by);
        const auto constant = Times(form.Constant, by);
        if (!coefficient || !constant) {
            return std::nullopt;
        }
        return Linear{*coefficient, *constant, form.Letter};
    }

    // Goes by the coefficient, so (x-x+3) counts as the number 3 and may serve as a divisor or an
    // exponent.
    static bool HasLetter(const Linear& form) { return form.Coefficient.Numerator != 0; }

    static Form Multiply(const Linear& a, const Linear& b)
    {
        // One factor must be a plain number for the product to stay linear: 3(x+1) scales both
        // parts to 3x + 3, while x*x falls through to nullopt.
        if (!HasLetter(a)) {
            return Scale(b, a.Constant);
        }
        if (!HasLetter(b)) {
            return Scale(a, b.Constant);
        }
        return std::nullopt;
    }

    static Form Quotient(const Linear& a, const Linear& b)
    {
        // The zero test must come before the reciprocal is built. For x/3 the form is scaled by
        // 1/3, which keeps the coefficient an exact third.
        if (HasLetter(b) || b.Constant.Numerator == 0) {
            return std::nullopt;
        }
        return Scale(a, Fraction{b.Constant.Denominator, b.Constant.Numerator});
    }

    Form Sum()
    {
        Form total = Term();
        while (total && (Peek('+') || Peek('-'))) {
            const bool subtract = Peek('-');
            ++at_;
            const Form next = Term();
            if (!next) {
                return std::nullopt;
            }
            // Folding into total as it goes makes subtraction group from the left: 8-3-2 becomes
            // 5, then 3.
            total = Combine(*total, *next, subtract);
        }
        return total;
    }

    Form Term()
    {
        Form product = Signed();
        while (product && (Peek('*') || Peek('/'))) {
            const bool divide = Peek('/');
            ++at_;
            const Form next = Signed();
            if (!next) {
                return std::nullopt;
            }
            // Also groups from the left: 12/2*3 is 6, then 18. Since Together has already joined
            // 3x, 1/3x arrives here as 1 over 3x and is refused for its letter.
            product = divide ? Quotient(*product, *next) : Multiply(*product, *next);
        }
        return product;
    }

    Form Signed()
    {
        if (Peek('+') || Peek('-')) {
            const bool negative = Peek('-');
            ++at_;
            // Calls itself, so repeated signs are accepted: --3 is 3. The sign applies after Power
            // has run, so -2^2 is -4.
            const Form inner = Signed();
            if (!inner || !negative) {
                return inner;
            }
            return Scale(*inner, Fraction{-1, 1});
        }
        return Together();
    }

    // Factors written side by side: 2x, 3(x + 1), 2x^2.
    Form Together()
    {
        // Takes each factor with its own exponent, so 2(3)^2 is 2 times 9, or 18.
        Form product = Power();
        while (product && FactorStarts()) {
            const Form next = Power();
            if (!next) {
                return std::nullopt;
            }
            product = Multiply(*product, *next);
        }
        return product;
    }

    Form Power()
    {
        Form base = Atom();
        if (!base || !Peek('^')) {
            return base;
        }
        ++at_;
        // The exponent is a single atom, so a sign needs brackets and 2^3^2 leaves its second ^
        // unread, which Read then refuses.
        const Form exponent = Atom();
        // 2^(1+1) passes as 4; 2^13, 2^0.5 and 2^(-1) do not. The upper bound also limits the loop
        // below.
        if (!exponent || HasLetter(*exponent) || !exponent->Constant.IsWhole()
            || exponent->Constant.Numerator < 0 || exponent->Constant.Numerator > 12) {
            return std::nullopt;
        }
        const auto n = exponent->Constant.Numerator;
        // Exponents 0 and 1 are settled before the letter test, since x^0 is the number 1 and x^1
        // is still linear; x^2 is refused.
        if (n == 0) {
            return Linear{Fraction{}, Fraction{1, 1}, 0};
        }
        if (n == 1) {
            return base;
        }
        if (HasLetter(*base)) {
            return std::nullopt;
        }
        Fraction power{1, 1};
        for (std::int64_t k = 0; k < n; ++k) {
            const auto next = Times(power, base->Constant);
            if (!next) {
                return std::nullopt;
            }
            power = *next;
        }
        return Linear{Fraction{}, power, 0};
    }

    Form Atom()
    {
        if (at_ >= text_.size()) {
            return std::nullopt;
        }
        const QChar c = text_[at_];
        if (c == QLatin1Char('(')) {
            ++at_;
            Form inner = Sum();
            // An unclosed bracket, as in "(x+1", ends the reading here.
            if (!inner || !Peek(')')) {
                return std::nullopt;
            }
            ++at_;
            return inner;
        }
        if (IsLetter(c)) {
            ++at_;
            // One character makes one letter, so xy becomes two factors that Multiply refuses.
            return Linear{Fraction{1, 1}, Fraction{}, c.unicode()};
        }
        // A number: digits with at most one point, read as digits over a power of ten.
        constexpr std::int64_t Limit = 100'000'000'000'000'000;
        std::int64_t digits = 0;
        std::int64_t scale = 1;
        int count = 0;
        bool point = false;
        for (; at_ < text_.size(); ++at_) {
            const QChar d = text_[at_];
            if (d == QLatin1Char('.') && !point) {
                point = true;
                continue;
            }
            if (!IsDigit(d)) {
                break;
            }
            // Tested before multiplying: digits is below 10^17 here, so digits * 10 + 9 stays
            // below 10^18 and fits in 64 bits.
            if (digits >= Limit || (point && scale >= Limit)) {
                return std::nullopt;
            }
            // 2.50 ends with digits 250 and scale 100, which makes 250/100 without any rounding.
            digits = digits * 10 + (d.unicode() - '0');
            if (point) {
                scale *= 10;
            }
            ++count;
        }
        // Reached by a lone point and by any character that begins no factor; ".5" and "5." have a
        // digit and are read.
        if (count == 0) {
            return std::nullopt;
        }
        const auto value = Fraction::Of(digits, scale);
        if (!value) {
            return std::nullopt;
        }
        return Linear{Fraction{}, *value, 0};
    }

    // Held by reference, so the side must outlive the Reader; ReadExactLinear builds and uses one
    // within a single expression.
    const QString& text_;
    qsizetype at_ = 0;
};

}  // namespace

std::optional<ExactLinear> ReadExactLinear(const QString& side)
{
    return Reader(side).Read();
}

}  // namespace tarvelon
