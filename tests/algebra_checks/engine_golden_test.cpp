// The engine's answers stay the same: a digest of what it gives, with and without the fast
// reading, for 40,000 expressions built from a fixed stream of draws (numbers typed whole, with
// decimals and as quotients, letters, products, brackets, powers, signs), against the digest
// recorded when the engine's answers were last deliberately changed. A digest that moves
// means that some expression is now simplified otherwise, or with another message.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QString>

#include <cstdint>
#include <random>

#include "algebra/engineresult.h"
#include "algebra/normalise.h"

namespace tarvelon {
namespace {

// The n-th expression: two to seven pieces joined by signs, now and then a product or a
// quotient, now and then all of it in a bracket with a factor. Only the generator's raw
// numbers are used, so the stream is the same with every standard library.
QString Expression(std::mt19937& draws)
{
    static const char* const pieces[] = {
        "x", "y", "a", "2x", "-3x", "0.5y", "x/4", "3x/7", "-2.25", "7", "0", "-0", "1.333333",
        "(x+1)", "2(x-3)", "(2x+3)/5", "-(x-4)", "3*x", "x*2", "(x+2)(x-2)", "x^2", "2^3", "1/3",
        "0.00001x", "99999999x", "x/0", "12345678901234x", "(0.1x-0.2)/3", "5x/10", "-x",
    };
    constexpr unsigned count = sizeof(pieces) / sizeof(pieces[0]);
    auto pick = [&draws](unsigned n) { return static_cast<unsigned>(draws() % n); };
    QString text = QString::fromLatin1(pieces[pick(count)]);
    const unsigned more = 1 + pick(6);
    for (unsigned i = 0; i < more; ++i) {
        const unsigned join = pick(10);
        text += QLatin1Char(join < 5 ? '+' : join < 8 ? '-' : join < 9 ? '*' : '/');
        text += QString::fromLatin1(pieces[pick(count)]);
    }
    if (pick(5) == 0) {
        static const char* const factors[] = {"/3", "*2", "+1", "/-5"};
        text = QLatin1Char('(') + text + QLatin1Char(')') + QString::fromLatin1(factors[pick(4)]);
    }
    return text;
}

void Add(QCryptographicHash& hash, const EngineResult& r, const QString& message)
{
    hash.addData(QByteArrayView(r.IsFailure() ? "failure " : r.IsNumber() ? "number " : "text "));
    hash.addData(r.ToText().toUtf8());
    hash.addData(QByteArrayView(" | "));
    hash.addData(message.toUtf8());
    hash.addData(QByteArrayView("\n"));
}

TEST(EngineAnswers, ExpressionsGiveTheRecordedAnswersWithAndWithoutTheFastReading)
{
    std::mt19937 draws(20270105);
    QCryptographicHash fast(QCryptographicHash::Sha1);
    QCryptographicHash general(QCryptographicHash::Sha1);
    for (int i = 0; i < 40000; ++i) {
        const QString text = Expression(draws);
        QString message;
        Add(fast, SimplifyExpression(text, message), message);
        QString generalMessage;
        Add(general, SimplifyExpressionStepByStep(text, generalMessage), generalMessage);
    }
    EXPECT_EQ(fast.result().toHex().toStdString(), "a2d0d69fc186fb5b2b9cbaa51ff8319bcaeba1e4");
    EXPECT_EQ(general.result().toHex().toStdString(), "a2d0d69fc186fb5b2b9cbaa51ff8319bcaeba1e4");
}

}  // namespace
}  // namespace tarvelon
