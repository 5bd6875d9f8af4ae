// Products and quotients of two terms.
#include "algebra/products.h"

#include "algebra/factorlists.h"
#include "algebra/normalise.h"
#include "algebra/numbers.h"
#include "algebra/powers.h"
#include "algebra/scanner.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

namespace {

bool StartsWithLetter(std::string_view t) { return !t.empty() && IsLetterChar(t[0]); }
bool EndsWithLetter(std::string_view t) { return !t.empty() && IsLetterChar(t.back()); }
bool StartsWith(std::string_view t, char c) { return !t.empty() && t[0] == c; }
bool EndsWith(std::string_view t, char c) { return !t.empty() && t.back() == c; }

Value WithSign(const std::string& sign, const Value& v)
{
    if (sign.empty()) {
        return v;
    }
    return Value::Text(sign + v.Str());
}

// The product written out, the operands given without their signs.
Value WrittenProduct(std::string a, std::string b, const std::string& s, std::string& message,
                     SimplifyMode mode)
{
    if ((StartsWith(a, '(') && !EndsWith(b, ')'))
        || (b < a && !(StartsWith(b, '(') && !a.empty() && IsDigitChar(a[0])))) {
        a.swap(b);
    }
    if (a == "0" || b == "0") {
        return Value::Text("0");
    }
    if (a == "1" || a.empty()) {
        return Value::Text(s + b);
    }
    if (b == "1" || b.empty()) {
        return Value::Text(s + a);
    }
    if (mode == SimplifyMode::LikeOnly) {
        message = kUnlike;
        return Value::Failure();
    }
    if (a.size() >= 2 && a[0] == '1' && a[1] == '/' && (IsDecimal(b) || IsLetter(b))) {
        return Value::Text(s + b + a.substr(1));
    }
    if (IsSimpleProduct(a)) {
        const bool joined = StartsWith(b, '(') || StartsWithLetter(b);
        return Value::Text(s + a + (joined ? "" : "*") + b);
    }
    if (IsSimpleProduct(b)) {
        const bool joined = EndsWith(a, ')') || EndsWithLetter(a);
        return Value::Text(s + a + (joined ? "" : "*") + b);
    }
    std::string out = s;
    if (EndsWith(a, ')')) {
        out += a;
    } else {
        out += "(" + a + ")";
    }
    if (StartsWith(b, '(')) {
        out += b;
    } else {
        out += "(" + b + ")";
    }
    return Value::Text(std::move(out));
}

// Opens an operand into the list of its terms.
bool OpenOperand(const std::string& operand, TermList& terms, std::string& message)
{
    return !SimplifyBracket(operand, message, &terms).IsFailure();
}

}  // namespace

Value MultiplyTerms(const Value& a, const Value& b, std::string& message, SimplifyMode mode)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    const std::string& at = a.Str();
    const std::string& bt = b.Str();
    FactorInfo ca;
    FactorInfo cb;
    const bool okA = ClassifyFactor(at, ca);
    const bool okB = ClassifyFactor(bt, cb);
    const std::string s = ProductSign(StartsWithMinus(at) ? "-" : "", StartsWithMinus(bt) ? "-" : "");
    std::string ap(StripSign(at));
    std::string bp(StripSign(bt));
    if (mode != SimplifyMode::NoSplitting) {
        if (!okA || !okB) {
            TermList f;
            TermList g;
            if (!SplitAtOperators(ap, '*', '/', message, f, g)
                || !SplitAtOperators(bp, '*', '/', message, f, g, true)) {
                return Value::Failure();
            }
            // Operands that split into nothing but themselves (an empty bracket, say) would
            // be paired again with the same two factors for ever: they can only be written.
            const bool unsplit = g.Count() == 0 && f.Count() == 2 && f[1].text == ap
                && f[2].text == bp;
            if (unsplit) {
                return WrittenProduct(std::move(ap), std::move(bp), s, message, mode);
            }
            bool combined = false;
            Value n;
            Value d;
            Value r = CombineFactorLists(f, g, message, n, d, &combined);
            if (r.IsFailure()) {
                return r;
            }
            // A pairing that combines nothing must not claim success: the caller would
            // write the same product again and pair it for ever.
            if (mode == SimplifyMode::LikeOnly && !combined) {
                message = kUnlike;
                return Value::Failure();
            }
            return s == "-" ? Value::Text(Negate(r.Str())) : r;
        }
        const FactorKind ka = ca.kind;
        const FactorKind kb = cb.kind;
        if (ka == FactorKind::Decimal && kb == FactorKind::Decimal) {
            if (!IsDecimal(ap) || !IsDecimal(bp)) {
                return Value::Failure();
            }
            double v = DecimalValue(ap) * DecimalValue(bp);
            if (s == "-") {
                v = -v;
            }
            const Value product = FiniteNumber(v, message);
            if (product.IsFailure()) {
                return product;
            }
            Value n;
            Value d;
            return RoundNumber(product, n, d, &message);
        }
        if (ka == FactorKind::Variable && kb == FactorKind::Variable) {
            if (cb.base < ca.base) {
                ap.swap(bp);
            }
            if (ap == bp) {
                return Value::Text(s + ap + "^2");
            }
            if (mode == SimplifyMode::Normal) {
                return Value::Text(s + ap + bp);
            }
        } else if (ka == FactorKind::Power || kb == FactorKind::Power) {
            if (ca.base == cb.base) {
                const Value e = AddTerms(Value::Text(ca.exponent), Value::Text(cb.exponent), message);
                if (e.IsFailure()) {
                    return e;
                }
                const Value p = RaiseToPower(Value::Text(ca.base), e, message);
                if (p.IsFailure()) {
                    return p;
                }
                return WithSign(s, p);
            }
        } else if (ka == FactorKind::Bracket || kb == FactorKind::Bracket) {
            TermList first;
            TermList second;
            if (!OpenOperand(ap, first, message) || !OpenOperand(bp, second, message)) {
                return Value::Failure();
            }
            // A one-term bracket distributes nothing; in "LikeOnly" its product must combine.
            if (mode == SimplifyMode::LikeOnly && first.Count() == 1 && second.Count() == 1) {
                return MultiplyTerms(first[1], Value::Text(NormaliseSign(s + second[1].Str())),
                                     message, SimplifyMode::LikeOnly);
            }
            if (first.Count() * second.Count() > TermList::Capacity) {
                message = kTooLargeTerms;
                return Value::Failure();
            }
            TermList products;
            for (int i = 1; i <= first.Count(); ++i) {
                for (int j = 1; j <= second.Count(); ++j) {
                    Value p = MultiplyTerms(first[i],
                                            Value::Text(NormaliseSign(s + second[j].Str())), message);
                    if (p.IsFailure()) {
                        return p;
                    }
                    products.Append(std::move(p));
                }
            }
            Value sum = SumTerms(products, message);
            if (sum.IsFailure()) {
                return sum;
            }
            if (products.Count() > 1) {
                return Value::Text("(" + sum.Str() + ")");
            }
            return sum;
        }
    }
    return WrittenProduct(std::move(ap), std::move(bp), s, message, mode);
}

Value DivideTerms(const Value& a, const Value& b, std::string& message, SimplifyMode mode,
                  Value& numerator, Value& denominator)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    const std::string& bt = b.Str();
    if (bt == "1") {
        numerator = a;
        denominator = Value::Text("1");
        return a;
    }
    const std::string& at = a.Str();
    FactorInfo ca;
    FactorInfo cb;
    const bool okA = ClassifyFactor(at, ca);
    const bool okB = ClassifyFactor(bt, cb);
    const std::string s = ProductSign(StartsWithMinus(at) ? "-" : "", StartsWithMinus(bt) ? "-" : "");
    const std::string ap(StripSign(at));
    const std::string bp(StripSign(bt));
    const FactorKind ka = okA ? ca.kind : FactorKind::None;
    const FactorKind kb = okB ? cb.kind : FactorKind::None;
    if (ka == FactorKind::Decimal && kb == FactorKind::Decimal) {
        Value r = DivideNumbers(Value::Text(ap), Value::Text(bp), message, numerator, denominator);
        if (r.IsFailure()) {
            return r;
        }
        if (s == "-") {
            numerator = Value::Number(-numerator.number);
            return Value::Text("-" + r.Str());
        }
        return r;
    }
    if (ka == FactorKind::Variable && kb == FactorKind::Variable) {
        if (ap == bp) {
            numerator = Value::Text(s + "1");
            denominator = Value::Text("1");
            return numerator;
        }
        numerator = Value::Text(s + ap);
        denominator = Value::Text(bp);
        return Value::Text(numerator.text + "/" + bp);
    }
    const bool anyPower = ka == FactorKind::Power || kb == FactorKind::Power;
    if (anyPower && ca.base == cb.base) {
        const Value e = SubtractTerms(Value::Text(ca.exponent), Value::Text(cb.exponent), message);
        if (e.IsFailure()) {
            return e;
        }
        const Value p = RaiseToPower(Value::Text(ca.base), e, message, numerator, denominator);
        if (p.IsFailure()) {
            return p;
        }
        numerator = WithSign(s, numerator);
        return WithSign(s, p);
    }
    if (!anyPower && ka == FactorKind::Bracket && kb != FactorKind::Bracket) {
        TermList terms;
        if (!OpenOperand(ap, terms, message)) {
            return Value::Failure();
        }
        const Value divisor = Value::Text(NormaliseSign(s + bp));
        for (int i = 1; i <= terms.Count(); ++i) {
            Value q = DivideTerms(terms[i], divisor, message);
            if (q.IsFailure()) {
                return q;
            }
            terms[i] = std::move(q);
        }
        Value r = SumTerms(terms, message);
        if (r.IsFailure()) {
            return r;
        }
        if (terms.Count() > 1) {
            r = Value::Text("(" + r.Str() + ")");
        }
        numerator = r;
        denominator = Value::Text("1");
        return r;
    }
    if (mode != SimplifyMode::NoSplitting) {
        std::string p1;
        std::string q1;
        std::string p2;
        std::string q2;
        if (SplitFraction(ap, p1, q1) && SplitFraction(bp, p2, q2) && (q1 != "1" || q2 != "1")) {
            const Value n = MultiplyTerms(Value::Text(p1), Value::Text(q2), message);
            if (n.IsFailure()) {
                return n;
            }
            const Value d = MultiplyTerms(Value::Text(p2), Value::Text(q1), message);
            if (d.IsFailure()) {
                return d;
            }
            const Value r = DivideTerms(n, d, message, SimplifyMode::NoSplitting);
            if (r.IsFailure()) {
                return r;
            }
            numerator = WithSign(s, n);
            denominator = d;
            return WithSign(s, r);
        }
    }
    numerator = Value::Text(s + ap);
    denominator = Value::Text(bp.empty() ? std::string("1") : bp);
    if (ap == "0") {
        return Value::Text("0");
    }
    if (ap == bp) {
        numerator = Value::Text(s + "1");
        denominator = Value::Text("1");
        return numerator;
    }
    if (!okB) {
        denominator = Value::Text("(" + denominator.text + ")");
    }
    return Value::Text(numerator.text + "/" + denominator.text);
}

Value DivideTerms(const Value& a, const Value& b, std::string& message, SimplifyMode mode)
{
    Value n;
    Value d;
    return DivideTerms(a, b, message, mode, n, d);
}

}  // namespace tarvelon::engine
