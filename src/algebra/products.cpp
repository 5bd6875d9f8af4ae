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

namespace {

// Two operands of a product or quotient: each classified as one factor, the sign of the
// result, and the operands without their signs.
struct Operands {
    FactorInfo ca;
    FactorInfo cb;
    bool okA;
    bool okB;
    std::string s;
    std::string ap;
    std::string bp;

    Operands(const std::string& at, const std::string& bt)
        : okA(ClassifyFactor(at, ca)), okB(ClassifyFactor(bt, cb)),
          s(ProductSign(StartsWithMinus(at) ? "-" : "", StartsWithMinus(bt) ? "-" : "")),
          ap(StripSign(at)), bp(StripSign(bt))
    {
    }
};

// a*b -> the factors of a and b paired in one factor list, when either is not one factor.
Value MultiplyFactorLists(Operands& o, std::string& message, SimplifyMode mode)
{
    TermList f;
    TermList g;
    if (!SplitAtOperators(o.ap, '*', '/', message, f, g)
        || !SplitAtOperators(o.bp, '*', '/', message, f, g, true)) {
        return Value::Failure();
    }
    // Operands that split into nothing but themselves (an empty bracket, say) would be paired
    // again with the same two factors for ever: they can only be written.
    const bool unsplit = g.Count() == 0 && f.Count() == 2 && f[1].text == o.ap
        && f[2].text == o.bp;
    if (unsplit) {
        return WrittenProduct(std::move(o.ap), std::move(o.bp), o.s, message, mode);
    }
    bool combined = false;
    Value n;
    Value d;
    Value r = CombineFactorLists(f, g, message, n, d, &combined);
    if (r.IsFailure()) {
        return r;
    }
    // A pairing that combines nothing must not claim success: the caller would write the
    // same product again and pair it for ever.
    if (mode == SimplifyMode::LikeOnly && !combined) {
        message = kUnlike;
        return Value::Failure();
    }
    return o.s == "-" ? Value::Text(Negate(r.Str())) : r;
}

// 2*3 -> 6
Value MultiplyNumbers(const Operands& o, std::string& message)
{
    if (!IsDecimal(o.ap) || !IsDecimal(o.bp)) {
        return Value::Failure();
    }
    double v = DecimalValue(o.ap) * DecimalValue(o.bp);
    if (o.s == "-") {
        v = -v;
    }
    return KeptProduct(v, message);
}

// x*x -> x^2, and in the normal mode y*x -> xy. False when the letters are left to be
// written (in order).
bool MultiplyLetters(Operands& o, SimplifyMode mode, Value& result)
{
    if (o.cb.base < o.ca.base) {
        o.ap.swap(o.bp);
    }
    if (o.ap == o.bp) {
        result = Value::Text(o.s + o.ap + "^2");
        return true;
    }
    if (mode == SimplifyMode::Normal) {
        result = Value::Text(o.s + o.ap + o.bp);
        return true;
    }
    return false;
}

// x^a*x^b -> x^(a+b). False when the bases differ.
bool AddExponents(const Operands& o, std::string& message, Value& result)
{
    if (o.ca.base != o.cb.base) {
        return false;
    }
    const Value e = AddTerms(Value::Text(o.ca.exponent), Value::Text(o.cb.exponent), message);
    if (e.IsFailure()) {
        result = e;
        return true;
    }
    const Value p = RaiseToPower(Value::Text(o.ca.base), e, message);
    result = p.IsFailure() ? p : WithSign(o.s, p);
    return true;
}

// (a+b)*(c+d) -> (ac+ad+bc+bd); a one-term bracket in the like-only mode must combine.
Value OpenBrackets(const Operands& o, std::string& message, SimplifyMode mode)
{
    TermList first;
    TermList second;
    if (!OpenOperand(o.ap, first, message) || !OpenOperand(o.bp, second, message)) {
        return Value::Failure();
    }
    if (mode == SimplifyMode::LikeOnly && first.Count() == 1 && second.Count() == 1) {
        return MultiplyTerms(first[1], Value::Text(NormaliseSign(o.s + second[1].Str())), message,
                             SimplifyMode::LikeOnly);
    }
    if (first.Count() * second.Count() > TermList::Capacity) {
        message = kTooLargeTerms;
        return Value::Failure();
    }
    TermList products;
    for (int i = 1; i <= first.Count(); ++i) {
        for (int j = 1; j <= second.Count(); ++j) {
            Value p = MultiplyTerms(first[i], Value::Text(NormaliseSign(o.s + second[j].Str())),
                                    message);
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

}  // namespace

// The rules of a product, tried in this order; the sign of the product goes in front:
//   a*b -> the factor lists of a and b combined    when either is not one factor
//   2*3 -> 6
//   x*x -> x^2
//   y*x -> xy                                       in the normal mode only
//   x^a*x^b -> x^(a+b)
//   (a+b)*(c+d) -> (ac+ad+bc+bd)
//   0*a -> 0
//   1*a -> a
//   a*1 -> a
//   a*b -> ab, a*b, a(b), (a)(b)                    otherwise written (see WrittenProduct)
//   a*b -> Terms are unlike                         instead, in the like-only mode
// The no-splitting mode takes none of the rules but the written product.
Value MultiplyTerms(const Value& a, const Value& b, std::string& message, SimplifyMode mode)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    Operands o(a.Str(), b.Str());
    if (mode != SimplifyMode::NoSplitting) {
        if (!o.okA || !o.okB) {
            return MultiplyFactorLists(o, message, mode);
        }
        const FactorKind ka = o.ca.kind;
        const FactorKind kb = o.cb.kind;
        if (ka == FactorKind::Decimal && kb == FactorKind::Decimal) {
            return MultiplyNumbers(o, message);
        }
        Value result;
        if (ka == FactorKind::Variable && kb == FactorKind::Variable) {
            if (MultiplyLetters(o, mode, result)) {
                return result;
            }
        } else if (ka == FactorKind::Power || kb == FactorKind::Power) {
            if (AddExponents(o, message, result)) {
                return result;
            }
        } else if (ka == FactorKind::Bracket || kb == FactorKind::Bracket) {
            return OpenBrackets(o, message, mode);
        }
    }
    return WrittenProduct(std::move(o.ap), std::move(o.bp), o.s, message, mode);
}

namespace {

// 6/3 -> 2, 1/3 -> 0.33333, and -6/3 -> -2: the minus goes in front of the quotient and of
// its numerator, a zero's included (-0/5 -> -0).
Value DivideDecimals(const Operands& o, std::string& message, Value& numerator,
                     Value& denominator)
{
    return DivideMagnitudes(o.ap, o.bp, o.s == "-", message, numerator, denominator);
}

// x/x -> 1, x/y -> x/y
Value DivideLetters(const Operands& o, Value& numerator, Value& denominator)
{
    if (o.ap == o.bp) {
        numerator = Value::Text(o.s + "1");
        denominator = Value::Text("1");
        return numerator;
    }
    numerator = Value::Text(o.s + o.ap);
    denominator = Value::Text(o.bp);
    return Value::Text(numerator.text + "/" + o.bp);
}

// x^a/x^b -> x^(a-b)
Value SubtractExponents(const Operands& o, std::string& message, Value& numerator,
                        Value& denominator)
{
    const Value e = SubtractTerms(Value::Text(o.ca.exponent), Value::Text(o.cb.exponent), message);
    if (e.IsFailure()) {
        return e;
    }
    const Value p = RaiseToPower(Value::Text(o.ca.base), e, message, numerator, denominator);
    if (p.IsFailure()) {
        return p;
    }
    numerator = WithSign(o.s, numerator);
    return WithSign(o.s, p);
}

// (a+b)/c -> (a/c+b/c)
Value DivideBracketTerms(const Operands& o, std::string& message, Value& numerator,
                         Value& denominator)
{
    TermList terms;
    if (!OpenOperand(o.ap, terms, message)) {
        return Value::Failure();
    }
    const Value divisor = Value::Text(NormaliseSign(o.s + o.bp));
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

// (p1/q1)/(p2/q2) -> (p1*q2)/(p2*q1), when either operand is a fraction. False when neither is.
bool InvertDivisor(const Operands& o, std::string& message, Value& numerator,
                   Value& denominator, Value& result)
{
    std::string p1;
    std::string q1;
    std::string p2;
    std::string q2;
    if (!SplitFraction(o.ap, p1, q1) || !SplitFraction(o.bp, p2, q2) || (q1 == "1" && q2 == "1")) {
        return false;
    }
    const Value n = MultiplyTerms(Value::Text(p1), Value::Text(q2), message);
    if (n.IsFailure()) {
        result = n;
        return true;
    }
    const Value d = MultiplyTerms(Value::Text(p2), Value::Text(q1), message);
    if (d.IsFailure()) {
        result = d;
        return true;
    }
    const Value r = DivideTerms(n, d, message, SimplifyMode::NoSplitting);
    if (r.IsFailure()) {
        result = r;
        return true;
    }
    numerator = WithSign(o.s, n);
    denominator = d;
    result = WithSign(o.s, r);
    return true;
}

// 0/a -> 0, a/a -> 1, a/b -> a/b, a/(b c) -> a/(b c)
Value WrittenQuotient(const Operands& o, Value& numerator, Value& denominator)
{
    numerator = Value::Text(o.s + o.ap);
    denominator = Value::Text(o.bp.empty() ? std::string("1") : o.bp);
    if (o.ap == "0") {
        return Value::Text("0");
    }
    if (o.ap == o.bp) {
        numerator = Value::Text(o.s + "1");
        denominator = Value::Text("1");
        return numerator;
    }
    if (!o.okB) {
        denominator = Value::Text("(" + denominator.text + ")");
    }
    return Value::Text(numerator.text + "/" + denominator.text);
}

}  // namespace

// The rules of a quotient, tried in this order; the sign of the quotient goes in front:
//   a/1 -> a
//   a/0 -> "Division by 0", whatever a is
//   6/3 -> 2
//   1/3 -> 0.33333
//   -0/5 -> -0
//   x/x -> 1
//   x/y -> x/y
//   x^a/x^b -> x^(a-b)
//   (a+b)/c -> (a/c+b/c)                            c not a bracket, neither a power
//   (a/b)/(c/d) -> (ad)/(bc)                        not in the no-splitting mode
//   0/a -> 0
//   a/a -> 1
//   a/b -> a/b
//   a/(b c) -> a/(b c)                              a divisor of more than one factor
// numerator and denominator are those of the quotient, before it is written.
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
    if (b.IsNumber() ? b.number == 0 : IsDecimal(bt) && DecimalValue(bt) == 0) {
        message = kDivisionByZero;
        numerator = a;
        denominator = Value::Text("0");
        return Value::Failure();
    }
    const Operands o(a.Str(), bt);
    const FactorKind ka = o.okA ? o.ca.kind : FactorKind::None;
    const FactorKind kb = o.okB ? o.cb.kind : FactorKind::None;
    if (ka == FactorKind::Decimal && kb == FactorKind::Decimal) {
        return DivideDecimals(o, message, numerator, denominator);
    }
    if (ka == FactorKind::Variable && kb == FactorKind::Variable) {
        return DivideLetters(o, numerator, denominator);
    }
    const bool anyPower = ka == FactorKind::Power || kb == FactorKind::Power;
    if (anyPower && o.ca.base == o.cb.base) {
        return SubtractExponents(o, message, numerator, denominator);
    }
    if (!anyPower && ka == FactorKind::Bracket && kb != FactorKind::Bracket) {
        return DivideBracketTerms(o, message, numerator, denominator);
    }
    if (mode != SimplifyMode::NoSplitting) {
        Value result;
        if (InvertDivisor(o, message, numerator, denominator, result)) {
            return result;
        }
    }
    return WrittenQuotient(o, numerator, denominator);
}

Value DivideTerms(const Value& a, const Value& b, std::string& message, SimplifyMode mode)
{
    Value n;
    Value d;
    return DivideTerms(a, b, message, mode, n, d);
}

}  // namespace tarvelon::engine
