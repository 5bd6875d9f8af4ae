// The equation of the algebra picture: texts, layout, the reading of entries and the actions.
#include "screens/algebraequation.h"

#include "platform/fraction.h"
#include "platform/numbers.h"
#include "puzzles/numberreading.h"
#include "screens/puzzletexts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvelon {

namespace {

// A number as the equation shows it: a quotient that no five-place decimal holds as the
// quotient (1/3), any other number as its decimal.
QString ShownNumber(float value)
{
    // QuotientBehind yields a fraction only where a five-place decimal is not enough: the float
    // nearest one third is shown as 1/3, while 0.25 has no quotient and goes on to SingleText.
    if (const auto quotient = QuotientBehind(value)) {
        return FractionText(*quotient);
    }
    return SingleText(value);
}

}  // namespace

// The sign of the unknown's term stands in MiddleSign when a constant precedes it and inside
// UnkNumPic when none does: 5 - 3b gives "5", "-", "3", "b", but -3b alone gives only "-3" and
// "b". A coefficient of -1 uses MiddleSign in both cases.
SideTexts SideTextsOf(const AlgebraEquation& equation, int side, const QString& letter)
{
    const float a = equation.Coefficients[side];
    const float c = equation.Constants[side];
    SideTexts texts;
    // A zero constant is dropped only beside a letter; when both values are zero the side still
    // shows "0" instead of going blank.
    texts.NumberPic = (c == 0 && a != 0) ? QString() : ShownNumber(c);
    if (a == 0) {
        return texts;
    }
    texts.UnkPic = letter;
    // A coefficient such as one third is shown as the letter divided (x/3, 2x/7), the form
    // the learner types and the engine reads back as the same number.
    float multiple = a;
    // For 2/7 the letter label becomes x/7 and multiple becomes 2, so the branches below pick sign
    // and number from the numerator alone. For 1/3 multiple is 1 and no number is shown.
    if (const auto quotient = QuotientBehind(a)) {
        texts.UnkPic = letter + QLatin1Char('/') + QString::number(quotient->Denominator);
        multiple = static_cast<float>(quotient->Numerator);
    }
    if (multiple == 1) {
        texts.MiddleSign = c != 0 ? QStringLiteral("+") : QString();
    } else if (multiple == -1) {
        texts.MiddleSign = QStringLiteral("-");
    } else if (multiple > 0) {
        texts.MiddleSign = c != 0 ? QStringLiteral("+") : QString();
        texts.UnkNumPic = SingleText(multiple);
    } else if (c != 0) {
        // With a constant in front the minus serves as the operator, so the number is negated to
        // lose its own sign; otherwise the side would read 5 - -3b.
        texts.MiddleSign = QStringLiteral("-");
        texts.UnkNumPic = SingleText(-multiple);
    } else {
        texts.UnkNumPic = SingleText(multiple);
    }
    return texts;
}

namespace {

QString SideText(const SideTexts& side)
{
    const QString unknown = side.UnkNumPic + side.UnkPic;
    // Without a constant the sign is joined straight to the term, as in -b. After a constant, sign
    // and term each get a leading blank, and empty parts are skipped so that a lone number has no
    // trailing blanks.
    if (side.NumberPic.isEmpty()) {
        return side.MiddleSign + unknown;
    }
    QString text = side.NumberPic;
    for (const QString& part : {side.MiddleSign, unknown}) {
        if (!part.isEmpty()) {
            text += QLatin1Char(' ') + part;
        }
    }
    return text;
}

}  // namespace

QString EquationText(const SideTexts& left, const SideTexts& right)
{
    return SideText(left) + QStringLiteral(" = ") + SideText(right);
}

// Each edge is derived from the one before it, outwards from the equals sign, so the order of the
// assignments matters. With every label 270 wide, equalsWidth 270 and equalsLeft 3840, the left
// side gets UnkPic 3300, UnkNumPic 3030, MiddleSign 2490 and NumberPic 1950. On the right
// NumberPic starts at 4380 and MiddleSign at 4920. An empty label of width 0 takes no room itself,
// but the spacing around it stays.
EquationLayout LayoutLinearEq(const SideWidths& left, const SideWidths& right, int equalsWidth,
                              int equalsLeft)
{
    const int e = equalsWidth;
    EquationLayout layout;
    SideLefts& l = layout.Left;
    l.UnkPic = equalsLeft - left.UnkPic - e;
    l.UnkNumPic = l.UnkPic - left.UnkNumPic;
    l.MiddleSign = l.UnkNumPic - 2 * e;
    l.NumberPic = l.MiddleSign - left.NumberPic - e;
    SideLefts& r = layout.Right;
    r.NumberPic = equalsLeft + 2 * e;
    r.MiddleSign = r.NumberPic + right.NumberPic + e;
    r.UnkNumPic = r.MiddleSign + right.MiddleSign + e;
    r.UnkPic = r.UnkNumPic + right.UnkNumPic;
    return layout;
}

// Tests only for zeros, in both directions: b = 4 and 4 = b switch the button off, and so does 8 =
// 2b, because the size of the coefficient is not looked at.
bool Subtract0Enabled(const AlgebraEquation& equation)
{
    const auto& a = equation.Coefficients;
    const auto& c = equation.Constants;
    return !((a[1] == 0 && c[2] == 0) || (a[2] == 0 && c[1] == 0));
}

namespace {

// Compares with 0 to 9 directly because QChar::isDigit also accepts the digits of other scripts.
bool IsDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

}  // namespace

std::optional<float> ReadAsNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        ++i;
    }
    int digits = 0;
    while (i < n && IsDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && IsDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." pass this test
    // while "." and a lone sign do not.
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
            ++i;
        }
        int exponentDigits = 0;
        while (i < n && IsDigit(t[i])) {
            ++i;
            ++exponentDigits;
        }
        // An "e" without digits after it is no exponent. The refusal also lets ReadAlgebraEntry go
        // on to read "2e" as a multiple when the unknown's letter is e.
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != n) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    const float single = static_cast<float>(value);
    // A number beyond single precision cannot be shown or worked with.
    if (!ok || !std::isfinite(single)) {
        return std::nullopt;
    }
    return single;
}

namespace {

// "1/3", "x/3", "2x/7": an entry divided by a whole number, as the equation shows thirds.
AlgebraEntry ReadQuotientEntry(const QString& text, const QString& letter)
{
    const QString t = text.trimmed();
    const qsizetype slash = t.indexOf(QLatin1Char('/'));
    if (slash <= 0) {
        return {};
    }
    // The divisor must be a positive whole number, which also rules out division by zero. Its text
    // may hold no sign at all, whatever value it would have.
    const auto divisor = ExactValue(t.mid(slash + 1));
    if (!divisor || !divisor->IsWhole() || divisor->Numerator <= 0
        || t.mid(slash + 1).contains(QLatin1Char('-')) || t.mid(slash + 1).contains(QLatin1Char('+'))) {
        return {};
    }
    // The slash found is the first one, so the part before it contains none and this call back
    // into ReadAlgebraEntry cannot recurse any further.
    const AlgebraEntry top = ReadAlgebraEntry(t.left(slash), letter);
    if (top.kind == AlgebraEntry::Kind::NotANumber) {
        return {};
    }
    // The division is done on exact fractions and turned into a float once, at the end, so that
    // QuotientBehind can find 2/7 again when the equation is drawn.
    const auto shown = ExactValue(SingleText(top.amount));
    const auto amount = shown ? Divide(*shown, *divisor) : std::nullopt;
    if (!amount) {
        return {};
    }
    // A letter or a minus letter divided by something is no longer the bare letter: x/3 has top
    // amount 1 and becomes the multiple 1/3, and -x/3 becomes -1/3.
    const auto kind = top.kind == AlgebraEntry::Kind::Number ? AlgebraEntry::Kind::Number
                                                            : AlgebraEntry::Kind::Multiple;
    return {kind, amount->ToSingle()};
}

}  // namespace

AlgebraEntry ReadAlgebraEntry(const QString& text, const QString& letter)
{
    using Kind = AlgebraEntry::Kind;
    // Numbers are tried first, so with the letter e the entry "2e3" means 2000 and not a multiple.
    if (const auto number = ReadAsNumber(text)) {
        return {Kind::Number, *number};
    }
    if (text.contains(QLatin1Char('/'))) {
        return ReadQuotientEntry(text, letter);
    }
    if (letter.isEmpty()) {
        return {};
    }
    if (text.compare(letter, Qt::CaseInsensitive) == 0) {
        return {Kind::Letter, 1};
    }
    if (text.compare(QStringLiteral("-") + letter, Qt::CaseInsensitive) == 0) {
        return {Kind::MinusLetter, -1};
    }
    // The text before the letter must itself be a number: "2b" gives 2, while "+b" is refused
    // because a sign alone has no digits. "-b" was already caught above.
    if (text.size() >= 2 && text.endsWith(letter, Qt::CaseInsensitive)) {
        if (const auto amount = ReadAsNumber(text.left(text.size() - letter.size()))) {
            return {Kind::Multiple, *amount};
        }
    }
    return {};
}

namespace {

// A side's number and an amount as exact quotients, when either stands for a quotient no
// five-place decimal holds (a third); nullopt when both are such decimals or too large.
std::optional<std::pair<Fraction, Fraction>> AsQuotients(float side, float amount)
{
    const auto sideQuotient = QuotientBehind(side);
    const auto amountQuotient = QuotientBehind(amount);
    if (!sideQuotient && !amountQuotient) {
        return std::nullopt;
    }
    const auto exactly = [](float value, const std::optional<Fraction>& quotient) {
        return quotient ? quotient : ExactValue(SingleText(value));
    };
    const auto s = exactly(side, sideQuotient);
    const auto a = exactly(amount, amountQuotient);
    if (!s || !a) {
        return std::nullopt;
    }
    return std::pair{*s, *a};
}

// "-" on a side: to five decimals as always, exactly where a third is involved (x/3 - 1).
float Difference(float side, float amount)
{
    // For x/3 less x the pair is 1/3 and 1, and the exact result -2/3 is still recognisable as a
    // quotient. If the fractions cannot be formed or subtracted, the rounded float difference is
    // used.
    if (const auto pair = AsQuotients(side, amount)) {
        if (const auto exact = Subtract(pair->first, pair->second)) {
            return exact->ToSingle();
        }
    }
    return RoundDifference(side, amount);
}

float Sum(float side, float amount)
{
    if (const auto pair = AsQuotients(side, amount)) {
        if (const auto exact = Add(pair->first, pair->second)) {
            return exact->ToSingle();
        }
    }
    return side + amount;
}


ActionOutcome NotANumberOutcome(const QString& text)
{
    return {false, NotANumber(QString(), text), true};
}

}  // namespace

// Nothing is changed unless the entry is allowed, and then both sides change together, which keeps
// the equation true. Zero, negative amounts and "-b" are refused.
ActionOutcome ApplySubtractLimited(AlgebraEquation& equation, const QString& text,
                                   const QString& letter, float puzzleAnswer)
{
    using Kind = AlgebraEntry::Kind;
    auto& a = equation.Coefficients;
    auto& c = equation.Constants;
    // Negative or zero answers need a side to go below zero. With answer -4, 5 + 2b = 1 + b
    // becomes 4 + 2b = b after taking 1, then 4 + b = 0 after taking b. Taking 4 now exceeds the
    // right side's 0, but it is allowed here because a coefficient is zero and 4 is not above the
    // larger constant; the result is b = -4.
    const bool special = puzzleAnswer <= 0 && (c[1] == 0 || c[2] == 0 || a[1] == 0 || a[2] == 0);
    const bool aCoefficientIsZero = a[1] == 0 || a[2] == 0;
    const bool aConstantIsZero = c[1] == 0 || c[2] == 0;

    const AlgebraEntry entry = ReadAlgebraEntry(text, letter);
    bool allowed = false;
    switch (entry.kind) {
    case Kind::Number: {
        const float x = entry.amount;
        allowed = x > 0 && (special ? aCoefficientIsZero && x <= std::max(c[1], c[2])
                                    : x <= c[1] && x <= c[2]);
        if (allowed) {
            c[1] = Difference(c[1], x);
            c[2] = Difference(c[2], x);
        }
        break;
    }
    case Kind::Letter:
        allowed = special ? aConstantIsZero && (a[1] >= 1 || a[2] >= 1) : a[1] >= 1 && a[2] >= 1;
        if (allowed) {
            a[1] = Sum(a[1], -1);
            a[2] = Sum(a[2], -1);
        }
        break;
    case Kind::MinusLetter:
        break;
    case Kind::Multiple: {
        const float x = entry.amount;
        allowed = x > 0 && (special ? aConstantIsZero && x <= std::max(a[1], a[2])
                                    : x <= a[1] && x <= a[2]);
        if (allowed) {
            a[1] = Difference(a[1], x);
            a[2] = Difference(a[2], x);
        }
        break;
    }
    case Kind::NotANumber:
        // Returns at once so that an unreadable entry is told apart from a readable one that the
        // sides cannot give; Finish chooses its message by this flag.
        return NotANumberOutcome(text);
    }
    if (!allowed) {
        return {false, CannotSubtract(QString(), text)};
    }
    return {true, {}};
}

namespace {

// Changes both sides by the entry: a number changes the constants and a multiple of the letter
// the coefficients, each through change; the letter alone (amount 1, or -1 for "-b") moves the
// coefficients by letterSign times its amount, exactly.
ActionOutcome ChangeBothSides(AlgebraEquation& equation, const QString& text, const QString& letter,
                              float (*change)(float side, float amount), float letterSign)
{
    using Kind = AlgebraEntry::Kind;
    auto& a = equation.Coefficients;
    auto& c = equation.Constants;
    const AlgebraEntry entry = ReadAlgebraEntry(text, letter);
    switch (entry.kind) {
    case Kind::Number:
        c[1] = change(c[1], entry.amount);
        c[2] = change(c[2], entry.amount);
        break;
    case Kind::Letter:
    case Kind::MinusLetter:
        // Subtracting "-b" multiplies letterSign -1 by amount -1 and so adds one b to each side. A
        // negative number or multiple needs no such sign, since change already handles it.
        a[1] = Sum(a[1], letterSign * entry.amount);
        a[2] = Sum(a[2], letterSign * entry.amount);
        break;
    case Kind::Multiple:
        a[1] = change(a[1], entry.amount);
        a[2] = change(a[2], entry.amount);
        break;
    case Kind::NotANumber:
        return NotANumberOutcome(text);
    }
    return {true, {}};
}

}  // namespace

// No upper limit is checked, so constants and coefficients may fall below zero, unlike in
// ApplySubtractLimited.
ActionOutcome ApplySubtract(AlgebraEquation& equation, const QString& text, const QString& letter)
{
    return ChangeBothSides(equation, text, letter, Difference, -1);
}

ActionOutcome ApplyAdd(AlgebraEquation& equation, const QString& text, const QString& letter)
{
    return ChangeBothSides(equation, text, letter, Sum, 1);
}

}  // namespace tarvelon
