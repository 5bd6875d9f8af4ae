// Factor lists.
#include "algebra/factorlists.h"

#include "algebra/products.h"
#include "algebra/scanner.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

namespace {

// Reduces a fraction given as two lists of factors, numerator and denominator, to one quotient.
// CombineFactorLists first merges factors within each list, then divides each numerator factor
// against each denominator factor, joins what remains of each list into one text and divides the
// two texts. The lists are worked on in place: a factor absorbed by another becomes an empty text,
// which the loops pass over until JoinFactors closes the gaps. A tripped DepthGuard ends the
// pairing early and makes the whole result a failure.
bool IsBlank(const Value& v) { return v.kind == Value::Kind::Text && v.text.empty(); }

// Multiplies each factor by those after it. A product replaces the earlier factor and goes on to
// meet the rest of the list; a failure just means that the two stay separate. combined is set but
// never cleared, so one flag can serve both lists.
void PairWithin(TermList& list, std::string& message, bool& combined)
{
    for (int r = 1; r <= list.Count(); ++r) {
        if (IsBlank(list[r])) {
            continue;
        }
        for (int i = r + 1; i <= list.Count(); ++i) {
            if (IsBlank(list[i])) {
                continue;
            }
            Value m = MultiplyTerms(list[r], list[i], message, SimplifyMode::LikeOnly);
            // Must come before the failure test, which would otherwise take running out of depth
            // for a pair that does not combine.
            if (DepthGuard::Tripped()) {
                return;
            }
            if (!m.IsFailure()) {
                list[r] = std::move(m);
                list[i] = Value::Text(std::string());
                combined = true;
            }
        }
    }
}

bool IsNumeric(const Value& v, double& value)
{
    if (v.IsNumber()) {
        value = v.number;
        return true;
    }
    if (IsDecimal(v.text)) {
        value = DecimalValue(v.text);
        return true;
    }
    return false;
}

// Numbers (and number texts) by value before texts by character code.
bool Greater(const Value& a, const Value& b)
{
    double av = 0;
    double bv = 0;
    const bool an = IsNumeric(a, av);
    const bool bn = IsNumeric(b, bv);
    if (an && bn) {
        return av > bv;
    }
    // With one number and one text, a is the greater exactly when b is the number, which puts
    // numbers first.
    if (an != bn) {
        return bn;
    }
    return a.text > b.text;
}

}  // namespace

void SortList(TermList& list, int first, int last)
{
    if (last < 0) {
        last = list.Count();
    }
    // Passes repeat until one makes no exchange. Greater is false for equal items, so duplicates
    // are never swapped and the loop ends.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = first; i < last; ++i) {
            if (Greater(list[i], list[i + 1])) {
                std::swap(list[i], list[i + 1]);
                exchanged = true;
            }
        }
    }
}

Value JoinFactors(TermList& list, std::string& message)
{
    int kept = 0;
    for (int i = 1; i <= list.Count(); ++i) {
        if (!IsBlank(list[i])) {
            ++kept;
            if (kept != i) {
                list[kept] = std::move(list[i]);
            }
        }
    }
    list.Truncate(kept);
    if (kept == 0) {
        return Value::Text("1");
    }
    // Signs are taken off before sorting, so that they affect neither the order nor the joined
    // text. Each minus flips the flag: -2 and -x give 2x, while -2 and x give -2x.
    bool negative = false;
    for (int i = 1; i <= kept; ++i) {
        const std::string& text = list[i].Str();
        bool minus = false;
        const std::string_view rest = SplitSign(text, minus);
        if (rest.size() != text.size()) {
            list[i] = Value::Text(std::string(rest));
        }
        if (minus) {
            negative = !negative;
        }
    }
    // Puts the numbers in front, so that x and 2 join as 2x and a "*" is needed between numbers
    // only, or before a power that starts with a digit.
    SortList(list, 1, kept);
    std::string p;
    for (int i = 1; i <= kept; ++i) {
        const std::string& f = list[i].Str();
        if (f == "1") {
            continue;
        }
        FactorInfo info;
        if (!ClassifyFactor(f, info)) {
            message = f + " is not a coefficient";
            return Value::Failure();
        }
        // Without the "*", 2 and 3 would run together as 23.
        if (info.kind == FactorKind::Decimal) {
            if (!p.empty()) {
                p += '*';
            }
            // A power with a factor after it is bracketed, so that its exponent ends where it
            // should: x^2 and y give (x^2)y.
            p += f;
        } else if (info.kind == FactorKind::Power && i != kept) {
            p += '(';
            p += f;
            p += ')';
        } else if (info.kind == FactorKind::Power && !p.empty()
                   && (IsDigitChar(p.back()) || p.back() == '.')
                   && (IsDigitChar(f[0]) || f[0] == '.')) {
            // 6 and 2^x side by side would read as the power 62^x.
            p += '*';
            p += f;
        } else {
            p += f;
        }
    }
    // Nothing was written because every factor was 1; a lone -1 still comes out as -1 through the
    // flag.
    if (p.empty()) {
        p.assign(1, '1');  // not = "1": GCC 12 sees a false overlap there (-Wrestrict)
    }
    return Value::Text(negative ? "-" + p : p);
}

Value CombineFactorLists(TermList& f, TermList& g, std::string& message, Value& numerator,
                         Value& denominator, bool* combined)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    bool changed = false;
    if (f.Count() == 0 && g.Count() == 0) {
        numerator = Value::Text("0");
        denominator = Value::Text("1");
        return Value::Text("0");
    }
    // A single factor over nothing, or over 1, is returned as it stands. Like the case of two
    // empty lists, this leaves *combined unwritten, so the caller must set it beforehand.
    if ((g.Count() == 0 && f.Count() == 1)
        || (f.Count() == 1 && g.Count() == 1 && g[1].Str() == "1")) {
        numerator = f[1];
        denominator = Value::Text("1");
        return f[1];
    }
    if (f.Count() == 1 && g.Count() == 1) {
        const Value a = f[1];
        const Value b = g[1];
        Value r = DivideTerms(a, b, message, SimplifyMode::Normal, numerator, denominator);
        if (combined) {
            *combined = numerator.Str() != a.Str() || denominator.Str() != b.Str();
        }
        return r;
    }
    PairWithin(f, message, changed);
    PairWithin(g, message, changed);
    if (DepthGuard::Tripped()) {
        return Value::Failure();
    }
    for (int r = 1; r <= f.Count(); ++r) {
        if (IsBlank(f[r])) {
            continue;
        }
        // f[r] is tested again on each turn because the division below replaces it.
        for (int i = 1; i <= g.Count(); ++i) {
            if (IsBlank(g[i]) || IsBlank(f[r])) {
                continue;
            }
            // The quotient itself is ignored; what counts is the pair left in n and d. If 6 and 4
            // come back as 3 and 2, these take their places in the lists, and 3 goes on to meet
            // the next denominator factor.
            Value n = f[r];
            Value d = g[i];
            DivideTerms(f[r], g[i], message, SimplifyMode::Normal, n, d);
            if (DepthGuard::Tripped()) {
                return Value::Failure();
            }
            if (n.Str() != f[r].Str() || d.Str() != g[i].Str()) {
                changed = true;
            }
            f[r] = std::move(n);
            g[i] = std::move(d);
        }
    }
    if (combined) {
        *combined = changed;
    }
    // An empty numerator list joins to 1, so a denominator alone still gives a proper fraction.
    // numerator and denominator are not assigned until both joins have succeeded.
    const Value n = JoinFactors(f, message);
    if (n.IsFailure()) {
        return n;
    }
    const Value d = JoinFactors(g, message);
    if (d.IsFailure()) {
        return d;
    }
    numerator = n;
    denominator = d;
    return DivideTerms(n, d, message, SimplifyMode::Normal, numerator, denominator);
}

// The same reduction for callers that need the quotient but not its two parts.
Value CombineFactorLists(TermList& f, TermList& g, std::string& message)
{
    Value n;
    Value d;
    return CombineFactorLists(f, g, message, n, d);
}

}  // namespace tarvelon::engine
