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

namespace {

bool IsNumberOne(std::string_view text) { return IsDecimal(text) && DecimalValue(text) == 1; }

// Strategy 5: the common factors of two juxtaposed products, when what remains adds up to a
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
        const double av = a.IsNumber() ? a.number : DecimalValue(at);
        const double bv = b.IsNumber() ? b.number : DecimalValue(bt);
        return FiniteNumber(av + bv, message);
    }
    bool tryOthers = true;
    {
        std::string p1;
        std::string q1;
        std::string p2;
        std::string q2;
        if (IsNumericFraction(at, p1, q1) && IsNumericFraction(bt, p2, q2)) {
            tryOthers = false;
            const double pv1 = DecimalValue(p1);
            const double qv1 = DecimalValue(q1);
            const double pv2 = DecimalValue(p2);
            const double qv2 = DecimalValue(q2);
            if (qv1 != 0 && qv2 != 0) {
                const double top = pv1 * qv2 + pv2 * qv1;
                const double bottom = qv1 * qv2;
                if (!IsWritableNumber(top, message) || !IsWritableNumber(bottom, message)) {
                    return Value::Failure();
                }
                return DivideTerms(Value::Text(NumberText(top)), Value::Text(NumberText(bottom)),
                                   message);
            }
        }
    }
    if (tryOthers && IsLetter(at) && IsLetter(bt)) {
        tryOthers = false;
        if (at == bt) {
            return Value::Text(StartsWithMinus(at) ? "-2" + at.substr(1) : "2" + at);
        }
        if (at == Negate(bt)) {
            return Value::Text("0");
        }
    }
    if (tryOthers) {
        const bool ok1 = shapeA.Decompose(at);
        const bool ok2 = ok1 && shapeB.Decompose(bt);
        const Decomposition& d1 = shapeA.parts;
        const Decomposition& d2 = shapeB.parts;
        if (ok1 && ok2) {
            if (d1.BaseText == d2.BaseText && d1.ExponentText == d2.ExponentText) {
                const double c1 = DecimalValue(d1.Coefficient);
                const double c2 = DecimalValue(d2.Coefficient);
                const double e1 = DecimalValue(d1.DenominatorText);
                const double e2 = DecimalValue(d2.DenominatorText);
                const double top = c1 * e2 + c2 * e1;
                const double bottom = e1 * e2;
                if (!IsWritableNumber(top, message) || !IsWritableNumber(bottom, message)) {
                    return Value::Failure();
                }
                Value k = bottom == 1 ? Value::Text(NumberText(top))
                                      : DivideTerms(Value::Text(NumberText(top)),
                                                    Value::Text(NumberText(bottom)), message);
                if (k.IsFailure()) {
                    return k;
                }
                if (d1.ExponentText == "0" || IsZeroValue(k)) {
                    return k;
                }
                if (!IsNumberOne(d1.ExponentText)) {
                    const Value power = RaiseToPower(Value::Text(d1.BaseText),
                                                     Value::Text(d1.ExponentText), message);
                    if (power.IsFailure()) {
                        return power;
                    }
                    return MultiplyTerms(power, k, message);
                }
                const std::string& kt = k.Str();
                const double kv = DecimalValue(kt);
                if (kv == 1) {
                    return Value::Text(d1.BaseText);
                }
                if (kv == -1) {
                    return Value::Text(Negate(d1.BaseText));
                }
                return Value::Text(kt + d1.BaseText);
            }
        } else {
            Value combined;
            if (AddByCommonFactors(at, bt, message, combined)) {
                return combined;
            }
        }
    }
    if (at != "0" && !at.empty()) {
        if (IsZeroValue(b) || bt.empty()) {
            return a;
        }
        if (mode == SimplifyMode::LikeOnly) {
            message = kUnlike;
            return Value::Failure();
        }
        std::string out = at;
        if (!StartsWithMinus(bt)) {
            out += '+';
        }
        out += bt;
        return Value::Text(std::move(out));
    }
    return b;
}

}  // namespace

Value SubtractTerms(const Value& a, const Value& b, std::string& message, SimplifyMode mode)
{
    return AddTerms(a, Value::Text(Negate(b.Str())), message, mode);
}

Value SumTerms(TermList& list, std::string& message)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    const int count = list.Count();
    if (count == 0) {
        return Value::Text("0");
    }
    if (count == 1) {
        return list[1];
    }
    auto isLive = [&list](int i) { return !list[i].Str().empty() && !IsZeroValue(list[i]); };
    std::vector<Shape> shapes(static_cast<size_t>(count) + 1);
    std::vector<char> alive(static_cast<size_t>(count) + 1);
    for (int i = 1; i <= count; ++i) {
        alive[static_cast<size_t>(i)] = isLive(i);
    }
    auto live = [&alive](int i) { return alive[static_cast<size_t>(i)] != 0; };
    for (int j = 1; j <= count; ++j) {
        if (!live(j)) {
            continue;
        }
        for (int i = j + 1; i <= count; ++i) {
            if (!live(i)) {
                continue;
            }
            Value r = AddShaped(list[j], list[i], message, SimplifyMode::LikeOnly,
                                shapes[static_cast<size_t>(j)], shapes[static_cast<size_t>(i)]);
            if (DepthGuard::Tripped()) {
                return Value::Failure();
            }
            if (!r.IsFailure()) {
                list[j] = std::move(r);
                shapes[static_cast<size_t>(j)] = Shape();
                list[i] = Value::Text(std::string());
                alive[static_cast<size_t>(i)] = 0;
                alive[static_cast<size_t>(j)] = isLive(j);
                if (IsZeroValue(list[j])) {
                    break;
                }
            }
        }
    }
    int kept = 0;
    for (int j = 1; j <= count; ++j) {
        if (live(j)) {
            ++kept;
            if (kept != j) {
                list[kept] = std::move(list[j]);
                shapes[static_cast<size_t>(kept)] = std::move(shapes[static_cast<size_t>(j)]);
            }
        }
    }
    list.Truncate(kept);
    if (kept == 0) {
        list.Append(Value::Number(0));
        return Value::Text("0");
    }
    Value s = list[1];
    Shape sumShape;
    for (int j = 2; j <= kept; ++j) {
        Value r = AddShaped(s, list[j], message, SimplifyMode::Normal, j == 2 ? shapes[1] : sumShape,
                            shapes[static_cast<size_t>(j)]);
        sumShape = Shape();
        if (r.IsFailure()) {
            return r;
        }
        s = Value::Text(r.Str());
    }
    if (s.Str() == "0") {
        list.Truncate(0);
        list.Append(Value::Number(0));
    }
    return s;
}

}  // namespace tarvelon::engine
