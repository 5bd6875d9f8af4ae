// Sums and like terms.
#include "algebra/sums.h"

#include <cmath>
#include <vector>

#include "algebra/decomposition.h"
#include "algebra/factorlists.h"
#include "algebra/monomial.h"
#include "algebra/numbers.h"
#include "algebra/powers.h"
#include "algebra/products.h"
#include "algebra/scanner.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

bool IsZeroValue(const Value& v)
{
    if (v.IsNumber()) {
        return v.number == 0;
    }
    return IsDecimal(v.text) && DecimalValue(v.text) == 0;
}

Value NumberSum(double a, double b, std::string& message)
{
    return FiniteNumber(SumOfNumbers(a, b), message);
}

LetterSum AddLetterTexts(std::string_view a, std::string_view b)
{
    if (a == b) {
        return LetterSum::Doubled;
    }
    // a is b negated: b with its minus taken off, or with one put in front.
    const bool negated = !b.empty() && b[0] == '-'
        ? a == b.substr(1)
        : a.size() == b.size() + 1 && a[0] == '-' && a.substr(1) == b;
    return negated ? LetterSum::Cancelled : LetterSum::Apart;
}

Written WrittenAs(std::string_view a, bool bZero, SimplifyMode mode)
{
    if (a == "0" || a.empty()) {
        return Written::Second;
    }
    if (bZero) {
        return Written::First;
    }
    return mode == SimplifyMode::LikeOnly ? Written::Unlike : Written::Joined;
}

bool LikeCoefficient(double c1, double e1, double c2, double e2, std::string& k,
                     std::string& message)
{
    const double top = SumOfNumbers(c1 * e2, c2 * e1);
    const double bottom = e1 * e2;
    if (!IsWritableNumber(top, message) || !IsWritableNumber(bottom, message)) {
        return false;
    }
    if (bottom == 1) {
        k = NumberText(top);
        return true;
    }
    Value q = DivideTerms(Value::Text(NumberText(top)), Value::Text(NumberText(bottom)), message);
    if (q.IsFailure()) {
        return false;
    }
    k = q.Str();
    return true;
}

namespace {

bool IsNumberOne(std::string_view text) { return IsDecimal(text) && DecimalValue(text) == 1; }

// The common factors of two juxtaposed products, when what remains adds up to a
// constant. Any failure only means that the strategy does not apply.
bool AddByCommonFactors(const std::string& a, const std::string& b, std::string& message,
                        Value& result)
{
    TermList listA;
    TermList listB;
    TermList unused;
    if (!SplitAtOperators(a, '~', 0, message, listA, unused)
        || !SplitAtOperators(b, '~', 0, message, listB, unused)) {
        return false;
    }
    Value common = Value::Text("1");
    for (int i = 1; i <= listA.Count(); ++i) {
        for (int j = 1; j <= listB.Count(); ++j) {
            const std::string& ai = listA[i].Str();
            if (ai != "1" && listB[j].Str() == ai) {
                if (common.Str() == "1") {
                    common = listA[i];
                } else {
                    std::string scratch;
                    common = MultiplyTerms(common, listA[i], scratch);
                    if (common.IsFailure()) {
                        return false;
                    }
                }
                listA[i] = Value::Text("1");
                listB[j] = Value::Text("1");
            }
        }
    }
    if (common.Str() == "1") {
        return false;
    }
    TermList none;
    Value na;
    Value da;
    if (CombineFactorLists(listA, none, message, na, da).IsFailure() || da.Str() != "1") {
        return false;
    }
    none.Clear();
    Value nb;
    Value db;
    if (CombineFactorLists(listB, none, message, nb, db).IsFailure() || db.Str() != "1") {
        return false;
    }
    const Value s = AddTerms(na, nb, message);
    if (s.IsFailure()) {
        return false;
    }
    if (IsZeroValue(s)) {
        result = Value::Number(0);
        return true;
    }
    if (!IsConstantTerm(s.Str())) {
        return false;
    }
    Value product = MultiplyTerms(s, common, message, SimplifyMode::NoSplitting);
    if (product.IsFailure()) {
        return false;
    }
    result = std::move(product);
    return true;
}

// The decomposition of a term, worked out once however often the term is added.
struct Shape {
    enum class State : unsigned char { Unknown, Decomposed, Refused };
    State state = State::Unknown;
    Decomposition parts;

    bool Decompose(const std::string& term)
    {
        if (state == State::Unknown) {
            state = DecomposeTerm(term, parts) ? State::Decomposed : State::Refused;
        }
        return state == State::Decomposed;
    }
};

Value AddShaped(const Value& a, const Value& b, std::string& message, SimplifyMode mode,
                Shape& shapeA, Shape& shapeB);

}  // namespace

Value AddTerms(const Value& a, const Value& b, std::string& message, SimplifyMode mode)
{
    Shape shapeA;
    Shape shapeB;
    return AddShaped(a, b, message, mode, shapeA, shapeB);
}

namespace {

// What a rule of a sum made of two terms: Next when they are not of its shape (the next rule
// is tried), Done with the sum (or a failure), Written when they are only written side by side.
enum class Ruled { Next, Done, Written };

// 2+3 -> 5
Value AddNumbers(const Value& a, const Value& b, std::string& message)
{
    const double av = a.IsNumber() ? a.number : DecimalValue(a.Str());
    const double bv = b.IsNumber() ? b.number : DecimalValue(b.Str());
    return NumberSum(av, bv, message);
}

// 1/2+1/3 -> 5/6 divided out
Ruled AddNumberFractions(const std::string& at, const std::string& bt, std::string& message,
                         Value& result)
{
    std::string p1;
    std::string q1;
    std::string p2;
    std::string q2;
    if (!IsNumericFraction(at, p1, q1) || !IsNumericFraction(bt, p2, q2)) {
        return Ruled::Next;
    }
    const double pv1 = DecimalValue(p1);
    const double qv1 = DecimalValue(q1);
    const double pv2 = DecimalValue(p2);
    const double qv2 = DecimalValue(q2);
    if (qv1 == 0 || qv2 == 0) {
        return Ruled::Written;
    }
    const double top = SumOfNumbers(pv1 * qv2, pv2 * qv1);
    const double bottom = qv1 * qv2;
    if (!IsWritableNumber(top, message) || !IsWritableNumber(bottom, message)) {
        result = Value::Failure();
    } else {
        result = DivideTerms(Value::Text(NumberText(top)), Value::Text(NumberText(bottom)),
                             message);
    }
    return Ruled::Done;
}

// x+x -> 2x, -x+x -> 0
Ruled AddLetters(const std::string& at, const std::string& bt, Value& result)
{
    if (!IsLetter(at) || !IsLetter(bt)) {
        return Ruled::Next;
    }
    switch (AddLetterTexts(at, bt)) {
    case LetterSum::Doubled:
        result = Value::Text(StartsWithMinus(at) ? "-2" + at.substr(1) : "2" + at);
        return Ruled::Done;
    case LetterSum::Cancelled:
        result = Value::Text("0");
        return Ruled::Done;
    case LetterSum::Apart:
        break;
    }
    return Ruled::Written;
}

// k times the base of two like terms: the base alone for 1, its negation for -1, the number
// before it otherwise, or their product when the base is raised to a power.
Value TimesBase(const Value& k, const Decomposition& d, std::string& message)
{
    if (!IsNumberOne(d.ExponentText)) {
        const Value power = RaiseToPower(Value::Text(d.BaseText), Value::Text(d.ExponentText),
                                         message);
        if (power.IsFailure()) {
            return power;
        }
        return MultiplyTerms(power, k, message);
    }
    const std::string& kt = k.Str();
    const double kv = DecimalValue(kt);
    if (kv == 1) {
        return Value::Text(d.BaseText);
    }
    if (kv == -1) {
        return Value::Text(Negate(d.BaseText));
    }
    return Value::Text(kt + d.BaseText);
}

// c1/e1 x^n + c2/e2 x^n -> (c1*e2 + c2*e1)/(e1*e2) x^n
Value AddLikeTerms(const Decomposition& d1, const Decomposition& d2, std::string& message)
{
    std::string coefficient;
    if (!LikeCoefficient(DecimalValue(d1.Coefficient), DecimalValue(d1.DenominatorText),
                         DecimalValue(d2.Coefficient), DecimalValue(d2.DenominatorText),
                         coefficient, message)) {
        return Value::Failure();
    }
    Value k = Value::Text(std::move(coefficient));
    if (d1.ExponentText == "0" || IsZeroValue(k)) {
        return k;
    }
    return TimesBase(k, d1, message);
}

// Like terms of one base and exponent added; two decomposed terms that are not alike are
// written. Terms that do not both decompose may still share factors: 2xy+3xy -> 5xy.
Ruled AddDecomposed(const std::string& at, const std::string& bt, std::string& message,
                    Shape& shapeA, Shape& shapeB, Value& result)
{
    const bool ok1 = shapeA.Decompose(at);
    const bool ok2 = ok1 && shapeB.Decompose(bt);
    if (!ok1 || !ok2) {
        return AddByCommonFactors(at, bt, message, result) ? Ruled::Done : Ruled::Written;
    }
    const Decomposition& d1 = shapeA.parts;
    const Decomposition& d2 = shapeB.parts;
    if (d1.BaseText != d2.BaseText || d1.ExponentText != d2.ExponentText) {
        return Ruled::Written;
    }
    result = AddLikeTerms(d1, d2, message);
    return Ruled::Done;
}

// a+0 -> a, 0+b -> b, a+b -> a+b, a+-b -> a-b; unlike terms fail in the like-only mode.
Value WrittenSum(const Value& a, const Value& b, std::string& message, SimplifyMode mode)
{
    const std::string& at = a.Str();
    const std::string& bt = b.Str();
    switch (WrittenAs(at, IsZeroValue(b) || bt.empty(), mode)) {
    case Written::Second:
        return b;
    case Written::First:
        return a;
    case Written::Unlike:
        message = kUnlike;
        return Value::Failure();
    case Written::Joined:
        break;
    }
    std::string out = at;
    if (!StartsWithMinus(bt)) {
        out += '+';
    }
    out += bt;
    return Value::Text(std::move(out));
}

// The rules of a sum of two terms, tried in this order:
//   2+3 -> 5
//   1/2+1/3 -> 0.83333
//   x+x -> 2x
//   x+-x -> 0
//   2x+x/4 -> 2.25x                                 like terms: same base, same exponent
//   2x^2+3x^2 -> 5x^2
//   2xy+3xy -> 5xy                                  common factors, what remains adds to a number
//   a+0 -> a
//   0+b -> b
//   a+b -> a+b                                      unlike terms (a failure in the like-only mode)
// Each rule but the first either gives the sum or sends the terms to be written.
Value AddShaped(const Value& a, const Value& b, std::string& message, SimplifyMode mode,
                Shape& shapeA, Shape& shapeB)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    const std::string& at = a.Str();
    const std::string& bt = b.Str();
    if (IsDecimal(at) && IsDecimal(bt)) {
        return AddNumbers(a, b, message);
    }
    Value result;
    Ruled ruled = AddNumberFractions(at, bt, message, result);
    if (ruled == Ruled::Next) {
        ruled = AddLetters(at, bt, result);
    }
    if (ruled == Ruled::Next) {
        ruled = AddDecomposed(at, bt, message, shapeA, shapeB, result);
    }
    if (ruled == Ruled::Done) {
        return result;
    }
    return WrittenSum(a, b, message, mode);
}

}  // namespace

Value SubtractTerms(const Value& a, const Value& b, std::string& message, SimplifyMode mode)
{
    return AddTerms(a, Value::Text(Negate(b.Str())), message, mode);
}

namespace {

// The engine's term list summed: each place keeps its term's decomposition while the term
// stays, so that a term added to many others is decomposed once.
class EngineTerms {
public:
    using Term = Value;

    EngineTerms(TermList& list, std::string& message)
        : list_(list), message_(message),
          shapes_(list.Count() >= 2 ? static_cast<size_t>(list.Count()) + 1 : 0)
    {
    }

    int Count() const { return list_.Count(); }
    Value& At(int i) { return list_[i]; }
    static bool IsLive(const Value& v) { return !v.Str().empty() && !IsZeroValue(v); }
    static bool IsZero(const Value& v) { return IsZeroValue(v); }
    static Value ZeroText() { return Value::Text("0"); }
    static bool IsZeroText(const Value& v) { return v.Str() == "0"; }

    Paired AddLike(int j, int i, Value& sum)
    {
        sum = AddShaped(list_[j], list_[i], message_, SimplifyMode::LikeOnly, Place(j), Place(i));
        if (DepthGuard::Tripped()) {
            return Paired::Abandon;
        }
        return sum.IsFailure() ? Paired::Apart : Paired::Combined;
    }

    void Took(int j, Value&& sum, int i)
    {
        list_[j] = std::move(sum);
        Place(j) = Shape();
        list_[i] = Value::Text(std::string());
    }

    void Keep(int to, int from)
    {
        list_[to] = std::move(list_[from]);
        Place(to) = std::move(Place(from));
    }

    void Truncate(int n) { list_.Truncate(n); }

    void HoldZero()
    {
        list_.Truncate(0);
        list_.Append(Value::Number(0));
    }

    static bool MaySum(int) { return true; }

    bool Add(Value& sum, int j, int)
    {
        Shape fresh;
        const Value r = AddShaped(sum, list_[j], message_, SimplifyMode::Normal,
                                  j == 2 ? Place(1) : fresh, Place(j));
        if (r.IsFailure()) {
            return false;
        }
        sum = Value::Text(r.Str());
        return true;
    }

private:
    Shape& Place(int i) { return shapes_[static_cast<size_t>(i)]; }

    TermList& list_;
    std::string& message_;
    std::vector<Shape> shapes_;
};

}  // namespace

Value SumTerms(TermList& list, std::string& message)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    EngineTerms terms(list, message);
    Value sum;
    if (!SumInOrder(terms, sum)) {
        return Value::Failure();
    }
    return sum;
}

}  // namespace tarvelon::engine
