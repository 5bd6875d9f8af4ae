// Random linear expressions in one letter: the simplified form has the same values as the input.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "algebra/decomposition.h"
#include "algebra/normalise.h"

namespace tarvelon::engine {
namespace {

// Evaluates an expression text with the engine's binding: "^" (chains left to right) binds
// tighter than juxtaposition, which binds tighter than "*" and "/"; factors juxtaposed after
// "/" all stand in the denominator; a sign after an operator belongs to the operand after it.
class Evaluator {
public:
    Evaluator(const std::string& text, double x) : text_(text), x_(x) {}

    // Succeeds only if the whole text is consumed: in "2x)" the sum ends before the bracket, which
    // leaves a character over and gives nullopt. The position is not reset, so an object can be
    // read only once.
    std::optional<double> Value()
    {
        const std::optional<double> v = Sum();
        if (!v || pos_ != text_.size()) {
            return std::nullopt;
        }
        return v;
    }

private:
    // The '\0' at the end matches no operator and no operand, so the loops below stop there
    // without a bounds check of their own.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    // Signs are left out on purpose of the grammar: were '-' an operand start, "x-2" would be read
    // as a product.
    static bool StartsOperand(char c)
    {
        return (c >= '0' && c <= '9') || c == '.' || c == 'x' || c == '(';
    }

    std::optional<double> Sum()
    {
        double total = 0;
        bool first = true;
        // The sign is only looked at here and is consumed by Signed, so a subtraction is the
        // addition of a negative term: "3-2x" adds 3 and -2x. The flag lets the first term do
        // without a sign.
        while (first || Peek() == '+' || Peek() == '-') {
            const std::optional<double> t = Term();
            if (!t) {
                return std::nullopt;
            }
            total += *t;
            first = false;
        }
        return total;
    }

    // Works left to right, so "6/2*3" is 9. Each operand is a whole juxtaposed group, which makes
    // "6/2x" at x = 2 equal to 6/4, or 1.5.
    std::optional<double> Term()
    {
        std::optional<double> v = Juxtaposed();
        while (v && (Peek() == '*' || Peek() == '/')) {
            const char op = text_[pos_++];
            const std::optional<double> w = Juxtaposed();
            if (!w) {
                return std::nullopt;
            }
            v = op == '*' ? *v * *w : *v / *w;
        }
        return v;
    }

    std::optional<double> Juxtaposed()
    {
        std::optional<double> v = Signed();
        // Only the first factor may carry a sign; the others go straight to Power, since a sign at
        // this point starts a new term.
        while (v && StartsOperand(Peek())) {
            const std::optional<double> w = Power();
            if (!w) {
                return std::nullopt;
            }
            *v *= *w;
        }
        return v;
    }

    std::optional<double> Signed()
    {
        double sign = 1;
        while (Peek() == '+' || Peek() == '-') {
            if (text_[pos_++] == '-') {
                sign = -sign;
            }
        }
        const std::optional<double> v = Power();
        if (!v) {
            return std::nullopt;
        }
        // The sign is applied after the power, so "-x^2" at x = 2 is -4, not 4.
        return sign * *v;
    }

    // Chains from the left: "2^3^2" is 8^2 = 64, not 2^9 = 512.
    std::optional<double> Power()
    {
        std::optional<double> v = Atom();
        while (v && Peek() == '^') {
            ++pos_;
            double sign = 1;
            while (Peek() == '+' || Peek() == '-') {
                if (text_[pos_++] == '-') {
                    sign = -sign;
                }
            }
            // The exponent is a single atom, so in "x^2(3)" the bracket is left for Juxtaposed to
            // multiply.
            const std::optional<double> e = Atom();
            if (!e) {
                return std::nullopt;
            }
            v = std::pow(*v, sign * *e);
        }
        return v;
    }

    // A bracket starts again at Sum, which closes the recursion of the grammar.
    std::optional<double> Atom()
    {
        const char c = Peek();
        if (c == 'x') {
            ++pos_;
            return x_;
        }
        if (c == '(') {
            ++pos_;
            const std::optional<double> v = Sum();
            if (!v || Peek() != ')') {
                return std::nullopt;
            }
            ++pos_;
            return v;
        }
        const size_t start = pos_;
        while ((Peek() >= '0' && Peek() <= '9') || Peek() == '.') {
            ++pos_;
        }
        // Simplified results can contain numbers such as 1E-06, so an exponent has to be read as
        // part of the number. It counts only after at least one digit or point.
        if (Peek() == 'E' && pos_ > start) {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') {
                ++pos_;
            }
            while (Peek() >= '0' && Peek() <= '9') {
                ++pos_;
            }
        }
        // Nothing was consumed, so an operand is missing, as at the end of "3+".
        if (pos_ == start) {
            return std::nullopt;
        }
        return std::stod(text_.substr(start, pos_ - start));
    }

    // A reference, not a copy: the string must outlive the evaluator, so pass a named string and
    // not a temporary.
    const std::string& text_;
    double x_;
    size_t pos_ = 0;
};

// Builds expressions that stay linear in x, because products and quotients have x on one side at
// most. Every nested call lowers the depth, and at depth 0 only numbers, x and numbers with x
// remain, so the recursion ends. The seed repeats a run with the same build, but the library's
// distribution and the evaluation order inside a concatenation may differ between compilers.
class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    // An expression; withX false gives a constant one.
    std::string Expression(int depth, bool withX)
    {
        const int choice = depth <= 0 ? Pick(0, 2) : Pick(0, 9);
        switch (choice) {
        case 0:
            return Number();
        case 1:
            return withX ? "x" : Number();
        case 2:
            return withX ? Number() + "x" : Number();
        case 3:
            // The right side may turn out constant even when x is allowed; in a constant
            // expression it can never bring x back.
            return Expression(depth - 1, withX) + "+" + Expression(depth - 1, withX && Pick(0, 1));
        case 4:
            return Expression(depth - 1, withX) + "-" + Expression(depth - 1, withX && Pick(0, 1));
        case 5:
            return Number() + "(" + Expression(depth - 1, withX) + ")";
        case 6:
            // The second operand is always constant, which prevents x*x.
            return "(" + Expression(depth - 1, withX) + ")*" + Operand(depth - 1, false);
        case 7:
            return Operand(depth - 1, withX) + "/" + Divisor();
        case 8:
            // After an operator from the cases above this gives neighbouring signs, such as
            // "x+-(2)".
            return "-(" + Expression(depth - 1, withX) + ")";
        default:
            return "(" + Expression(depth - 1, withX) + ")" + Number();
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Number()
    {
        static const char* numbers[] = {"0", "1", "2", "3", "4", "5", "7", "9", "0.5", "2.5", "10"};
        // The bound is the last index of the table and has to move with it.
        return numbers[Pick(0, 10)];
    }

    std::string Divisor()
    {
        // None of these is zero, "(1+2)" being 3 and "(5-1)" 4, so the input has a finite value at
        // both test points.
        static const char* divisors[] = {"2", "3", "4", "5", "0.5", "8", "(1+2)", "(5-1)"};
        return divisors[Pick(0, 7)];
    }

    // One operand: a number, the letter, or a bracket.
    std::string Operand(int depth, bool withX)
    {
        if (depth <= 0 || Pick(0, 1) == 0) {
            return withX ? "x" : Number();
        }
        return "(" + Expression(depth - 1, withX) + ")";
    }

    std::mt19937 random_;
};

TEST(ConsistencyTest, SimplifiedFormKeepsTheValues)
{
    Generator generator(20261215);
    int succeeded = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string input = generator.Expression(4, true);
        std::string message;
        const Value r = SimplifyExpression(input, message);
        // Refusals are skipped, not failed; the count at the end keeps them below 500 of 3000, so
        // the comparison cannot quietly become empty.
        if (r.IsFailure()) {
            continue;
        }
        ++succeeded;
        const std::string result = r.Str();
        // Two points determine a linear function, so agreement at both checks the coefficient as
        // well as the constant.
        for (double x : {2.0, -3.5}) {
            const std::optional<double> before = Evaluator(input, x).Value();
            const std::optional<double> after = Evaluator(result, x).Value();
            ASSERT_TRUE(before.has_value()) << "unreadable input " << input;
            ASSERT_TRUE(after.has_value()) << input << " gave unreadable " << result;
            // The simplified form carries rounded numbers, so exact equality is not expected. The
            // margin is 0.01 for values up to 1 and one percent above that: 2.5 for a value of
            // 250.
            const double tolerance = 0.01 * std::max({1.0, std::fabs(*before), std::fabs(*after)});
            EXPECT_NEAR(*before, *after, tolerance) << input << " gave " << result << " at x=" << x;
        }
    }
    EXPECT_GT(succeeded, 2500);
}

}  // namespace
}  // namespace tarvelon::engine

namespace tarvelon::engine {
namespace {

// The direct reading of the commonest terms gives what the general steps give, message included.
TEST(ConsistencyTest, ShortcutTermsMatchTheGeneralSteps)
{
    std::mt19937 random(7);
    // Two signs, 20 coefficients and 5 letters make 200 combinations, so 4000 draws give each
    // about 20 turns. The entry "-0.000004" can follow a minus and so yield a double sign. Both
    // remainders below must match the table lengths.
    const char* coefficients[] = {"", "0", "1", "2", "10", "05", "00", "999999999999999", "7",
                                  "2.50", "0.000001", "0.999999", "1.0", ".5", "5.", ".", "1.2.3",
                                  "0.123456", "-0.000004", "1234567890.123456"};
    const char* letters[] = {"", "x", "X", "b", "\xE3"};
    for (int i = 0; i < 4000; ++i) {
        std::string term = (random() % 2) ? "-" : "";
        term += coefficients[random() % 20];
        term += letters[random() % 5];
        // A text that is already there reveals a route that clears or overwrites the message when
        // the other does not.
        std::string fastMessage = "before";
        std::string slowMessage = "before";
        const Value fast = SimplifyTerm(term, fastMessage, true);
        const Value slow = SimplifyTerm(term, slowMessage, false);
        EXPECT_EQ(fast.IsFailure(), slow.IsFailure()) << term;
        EXPECT_EQ(fast.Str(), slow.Str()) << term;
        EXPECT_EQ(fastMessage, slowMessage) << term;
    }
}

}  // namespace
}  // namespace tarvelon::engine

namespace tarvelon::engine {
namespace {

TEST(ConsistencyTest, ShortcutDecompositionsMatchTheGeneralSteps)
{
    std::mt19937 random(11);
    const char* numbers[] = {"", "0", "1", "2.5", "5.", ".5", "10", ".", "1.2.3", "007"};
    // The endings also extend or break the number: "2.5" and "2" become 2.52, while an empty
    // number with "^2" has no base.
    const char* letters[] = {"", "x", "X", "b", "2", "^2", "/2"};
    for (int i = 0; i < 3000; ++i) {
        std::string term = (random() % 3 == 0) ? "-" : "";
        term += numbers[random() % 10];
        term += letters[random() % 7];
        Decomposition fast;
        Decomposition slow;
        const bool fastOk = DecomposeTerm(term, fast, true);
        const bool slowOk = DecomposeTerm(term, slow, false);
        ASSERT_EQ(fastOk, slowOk) << term;
        // After a refusal the fields are not compared; the two routes only have to agree on the
        // refusal itself.
        if (slowOk) {
            EXPECT_EQ(fast.Coefficient + "," + fast.BaseText + "," + fast.ExponentText + ","
                          + fast.DenominatorText,
                      slow.Coefficient + "," + slow.BaseText + "," + slow.ExponentText + ","
                          + slow.DenominatorText)
                << term;
        }
    }
}

}  // namespace
}  // namespace tarvelon::engine
