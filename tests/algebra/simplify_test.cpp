// Whole expressions through the normalisation, and the operations on terms.
#include <gtest/gtest.h>

#include "algebra/factorlists.h"
#include "algebra/normalise.h"
#include "algebra/numbers.h"
#include "algebra/powers.h"
#include "algebra/products.h"
#include "algebra/sums.h"
#include "tablecheck.h"

namespace tarvelon::engine {
namespace {

using testing::Show;

struct Row {
    std::string input;
    std::string expected;  // "!" + message for a failure
};

std::string Simplify(const std::string& text)
{
    std::string message;
    return Show(SimplifyExpression(text, message), message);
}

TEST(SimplifyExpressionTest, WorkedExamples)
{
    const Row rows[] = {
        {"2(b+3)", "2b+6"},
        {"3(x+1)-(x-2)+2", "2x+7"},
        {"x/2+x/3", "0.83333x"},
        {"(x+1", "!Brackets are incorrect"},
        {"", "0"},
        {"2+(x+1)", "3+x"},
        {"-(x-2)", "-x+2"},
        {"((x))", "x"},
        {"()", "!"},
        {"2^3^2", "64"},
        {"1/2x", "0.5/x"},
        {"3x-2(x+1)+-4", "x-6"},
        {"2x+3-x", "x+3"},
        {"x+0.0", "x"},
        {"5-2", "3"},
        {"x-x", "0"},
        {"2.50", "2.5"},
        {"x.5", "0.5x"},
        {"3---2", "!Invalid character -"},
        {"3----2", "5"},
        {"x+1)", "!Invalid string: 1)"},
        {"2*", "!Missing operand after *"},
        {"(2x+1)(x-1)", "2x^2-x-1"},
        {"x(x+1)", "x^2+x"},
        {"(x+y)/2", "x/2+y/2"},
        {"\xE3+2", "!"},
        {"2\xE3", "!"},
        // A division by 0 is refused whatever stands over it, not only a number.
        {"x/0", "!Division by 0"},
        {"5/0", "!Division by 0"},
        {"(x+1)/0", "!Division by 0"},
        {"2x/0", "!Division by 0"},
        {"x/(1-1)", "!Division by 0"},
        {"1+x/0", "!Division by 0"},
        // 19/9 is held as 2.11111, so x/9 taken away again once left 0.99999-1 under the line,
        // which was refused as too small.
        {"1+2(x+2)+x/9+5x-6-7(x+9)-x/9+5x+4-7(x+7)", "-109-2x"},
        {"2x+x/9+5x-7x-x/9", "0"},
        {"0.1+0.2", "0.3"},
        {"2x*0", "0x"},
        {"4x/2", "2x"},
        {"6x/4x", "1.5"},
        {"-x^2", "-x^2"},
        {"(-2)^3", "-8"},
        {"x^-2", "1/x^2"},
        // A minus before the middle of a chain belongs to that exponent: (2^-3)^2.
        {"2^-3^2", "0.01563"},
        // A number and a power of a number are kept apart.
        {"6*2^x", "6*2^x"},
        {"(x+1)^2*b", "((x+1)^2)b"},
        {"x^2y", "(x^2)y"},
        {"1E5", "5E"},
        {"1" + std::string(400, '0') + "*10", "!This number is too large."},
        {"2^99999", "!This number is too large."},
        // A number that would need exponent form cannot stand in a text that is read again.
        {"999999999999999+1", "!This number is too large."},
        {"99999999999999x+1", "99999999999999x+1"},
        {"2^50x", "!This number is too large."},
        {"2^-20", "0"},
        {"2^-99999999", "!This number is too small."},
        {"2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2(2("
         "x+1))))))))))))))))))))))))))))))))))))))))))))))))))",
         "!This number is too large."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Simplify(row.input), row.expected) << "input: " << row.input;
    }
}

// Inputs that once went round the same product for ever or built an unreadable product.
TEST(SimplifyExpressionTest, NonLinearInputsEndWithAnAnswer)
{
    const Row rows[] = {
        {"(X(x+1)^2b+1)b", "((x+1)^2)Xb^2+b"},
        {"(2x(x+1)^2+1)x", "2((x+1)^2)x^2+x"},
        {"(7xaa-x)x", "7(a^2)x^2-x^2"},
        {"(x(x+1)^2)2", "2((x+1)^2)x"},
        // Factors that split into nothing but themselves are written, not paired again.
        {"()x*()", "!"},
        {"6a10478/\xE3" "3()", "20956a/((())*\xE3)"},
        // A factor replaced by its own factors while the list grows.
        {"1yy2(8a^4)", "16(a^4)y^2"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Simplify(row.input), row.expected) << "input: " << row.input;
    }
}

TEST(SimplifyExpressionTest, WorkThatMultipliesOutBeyondAnyHonestInputFailsClearly)
{
    // Powers with unknown exponents multiplied out into tens of millions of steps (seconds).
    EXPECT_EQ(Simplify("k2(2^e2-1)bMk2s3is(2^a2-1)b3Miss(s(2^a2-1)bMk2s3is(2^a2-1)b3Mis2^a2-1)bMk2s3is(2^a2-1)b3Miss"),
              std::string("!") + kTooLargeTerms);
    // The next call starts with a fresh count.
    EXPECT_EQ(Simplify("2(x+1)"), "2x+2");
}

TEST(SimplifyExpressionTest, DeepNestingFailsClearly)
{
    for (int depth : {5000, 100000}) {
        const std::string text = std::string(static_cast<size_t>(depth), '(') + "x"
            + std::string(static_cast<size_t>(depth), ')');
        EXPECT_EQ(Simplify(text), std::string("!") + kTooDeep) << "depth " << depth;
    }
    std::string chain = "2";
    for (int i = 0; i < 5000; ++i) {
        chain += "^2";
    }
    EXPECT_EQ(Simplify(chain), std::string("!") + kTooDeep);
    const std::string honest = std::string(200, '(') + "x+1" + std::string(200, ')');
    EXPECT_EQ(Simplify(honest), "x+1");
    std::string products;
    for (int i = 0; i < 200; ++i) {
        products += "-1(";
    }
    EXPECT_EQ(Simplify(products + "x-1" + std::string(200, ')')), "x-1");
}

}  // namespace
}  // namespace tarvelon::engine
