// The quick reading on fixed cases: what it gives, and that the general steps give the same.
#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "algebra/engineresult.h"
#include "algebra/normalise.h"
#include "algebra/products.h"
#include "algebra/quickpath.h"
#include "tablecheck.h"

namespace tarvelon {
namespace {

struct Row {
    const char* input;
    const char* result;
    bool unlike;  // the message is "Terms are unlike"
    bool quick;   // the quick reading takes the input
};

void ExpectBothGive(const Row& row)
{
    const QString text = QString::fromLatin1(row.input);
    const std::string message = row.unlike ? engine::kUnlike : "";
    QString quickMessage;
    EngineResult quick;
    const bool took = engine::QuickSimplify(text, quickMessage, quick);
    EXPECT_EQ(took, row.quick) << row.input;
    if (took) {
        EXPECT_EQ(quick.ToText().toStdString(), row.result) << row.input;
        EXPECT_EQ(quickMessage.toStdString(), message) << row.input;
    }
    QString generalMessage;
    const EngineResult general = SimplifyExpressionStepByStep(text, generalMessage);
    EXPECT_EQ(general.ToText().toStdString(), row.result) << row.input;
    EXPECT_EQ(generalMessage.toStdString(), message) << row.input;
}

// 2b had the quick reading hand memcpy the null data of an empty piece (undefined behaviour,
// reported by the sanitizer build): a number beside a letter is written from two pieces.
TEST(QuickPathTest, EmptyPiecesAreNotCopiedFromNull)
{
    const Row rows[] = {
        {"2b", "2b", true, true},
        {"-2b", "-2b", true, true},
        {"3x+2b", "3x+2b", true, true},
        {"2x/4", "0.5x", true, true},
    };
    for (const Row& row : rows) {
        ExpectBothGive(row);
    }
}

// 0x/-5 gave 0 and -00x/10000 gave 0x: dividing out a zero numerator dropped its minus, while
// -0/5 kept it. Both readings now keep it wherever the quotient of the numbers is 0.
TEST(QuickPathTest, NegativeZeroNumeratorKeepsItsMinus)
{
    const Row rows[] = {
        {"-0/5", "-0", false, false},
        {"0x/-5", "-0", false, false},
        {"-00x/10000", "-0x", true, true},
        {"-7x/99999999999999", "-0x", true, true},
        {"2y-0.0x/4", "2y-0x", true, true},
        // A minus written before a zero coefficient is lost before any division.
        {"-0x/5", "0", false, true},
    };
    for (const Row& row : rows) {
        ExpectBothGive(row);
    }
    std::string message;
    engine::Value numerator;
    engine::Value denominator;
    const engine::Value q = engine::DivideTerms(engine::Value::Text("0"), engine::Value::Text("-5"),
                                                message, engine::SimplifyMode::Normal, numerator,
                                                denominator);
    EXPECT_EQ(engine::testing::Show(q, message) + " " + numerator.Str() + "/" + denominator.Str(),
              "-0 -0/1");
}

}  // namespace
}  // namespace tarvelon
