// The quick reading of the commonest expression shapes.
#include "algebra/quickpath.h"

#include <cmath>
#include <string>

#include "algebra/normalise.h"
#include "algebra/numbers.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

namespace {

// Deeper nesting is left to the general steps and their guard.
constexpr int MaxNesting = 16;

// The shapes of term text this reading works on. A letter is any ASCII letter but E and e,
// which could be read as part of a number in exponent form.
enum class Shape : unsigned char { Number, Letter, Monomial, Other };

bool IsQuickLetter(char c)
{
    return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && c != 'E' && c != 'e';
}

// Number: [-]digits with at most one point; Letter: [-]letter; Monomial: [-]number letter.
// coefficientEnd is where the number of a monomial ends.
Shape ShapeOf(std::string_view t, size_t* coefficientEnd = nullptr)
{
    const size_t n = t.size();
    size_t i = n > 0 && t[0] == '-' ? 1 : 0;
    bool point = false;
    bool digit = false;
    while (i < n && (IsDigitChar(t[i]) || (t[i] == '.' && !point))) {
        point = point || t[i] == '.';
        digit = digit || t[i] != '.';
        ++i;
    }
    if (i == n) {
        return digit ? Shape::Number : Shape::Other;
    }
    if (i + 1 != n || !IsQuickLetter(t[i])) {
        return Shape::Other;
    }
    if (coefficientEnd) {
        *coefficientEnd = i;
    }
    if (digit) {
        return Shape::Monomial;
    }
    return point ? Shape::Other : Shape::Letter;
}

// The writability test of computed numbers, without its message and abandonment: where it
// fails, the general steps are left to fail in their own way.
bool Writable(double value)
{
    const double magnitude = std::fabs(value);
    if (value == 0 || (magnitude >= 1e-5 && magnitude < 1e14)) {
        return true;
    }
    return std::isfinite(value) && NumberText(value).find('E') == std::string::npos;
}

bool IsZero(const Value& v)
{
    if (v.IsNumber()) {
        return v.number == 0;
    }
    return IsDecimal(v.text) && DecimalValue(v.text) == 0;
}

bool IsLive(const Value& v) { return !v.Str().empty() && !IsZero(v); }

enum class Step { Done, Unlike, Leave };

class Reader {
public:
    bool unlike = false;

    // The nested or outermost simplification of a sum text; list keeps the surviving terms.
    bool Sum(std::string_view text, bool negate, TermList& list, Value& result, int nesting)
    {
        if (nesting > MaxNesting) {
            return false;
        }
        return SumOnce(text, negate, list, result, nesting);
    }

private:
    bool SumOnce(std::string_view text, bool negate, TermList& list, Value& result, int nesting)
    {
        list.Clear();
        // The terms of the sum: a cut before each "+" or "-" outside brackets.
        int depth = 0;
        size_t start = 0;
        const size_t n = text.size();
        for (size_t i = 0; i <= n; ++i) {
            const char c = i < n ? text[i] : '+';
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (--depth < 0) {
                    return false;
                }
            } else if ((c == '+' || c == '-') && depth == 0 && i > 0) {
                std::string_view piece = text.substr(start, i - start);
                if (piece.empty() || piece == "-" || list.IsFull()) {
                    return false;
                }
                Value term;
                if (!Term(piece, term, nesting)) {
                    return false;
                }
                list.Append(negate ? Value::Text(Negate(term.Str())) : std::move(term));
                start = c == '+' ? i + 1 : i;
            }
        }
        if (depth != 0) {
            return false;
        }
        // Bracket terms are opened: the first piece takes the bracket's place, the others go
        // to the end.
        int i = 1;
        while (i <= list.Count()) {
            const std::string& t = list[i].Str();
            const bool minus = !t.empty() && t[0] == '-';
            if (t.size() < 2 + (minus ? 1 : 0) || t[minus ? 1 : 0] != '(') {
                ++i;
                continue;
            }
            if (t.back() != ')') {
                return false;
            }
            const std::string inner = t.substr(minus ? 2 : 1, t.size() - (minus ? 3 : 2));
            if (inner.empty() || inner.find_first_of("()") != std::string::npos) {
                return false;
            }
            bool first = true;
            size_t s = 0;
            for (size_t k = 0; k <= inner.size(); ++k) {
                if (k == inner.size() || ((inner[k] == '+' || inner[k] == '-') && k > 0)) {
                    const size_t from = inner[s] == '+' ? s + 1 : s;
                    const std::string_view piece = std::string_view(inner).substr(from, k - from);
                    if (piece.empty() || piece == "-") {
                        return false;
                    }
                    Value v = Value::Text(minus ? Negate(piece) : std::string(piece));
                    if (first) {
                        list[i] = std::move(v);
                        first = false;
                    } else if (!list.Append(std::move(v))) {
                        return false;
                    }
                    s = k;
                }
            }
        }
        return SumTerms(list, result);
    }

    // One term of a sum, simplified.
    bool Term(std::string_view piece, Value& result, int nesting)
    {
        // The scratch message keeps its room from call to call.
        thread_local std::string scratch;
        scratch.assign(1, '\x01');
        if (SimpleTerm(piece, scratch, result)) {
            return Wrote(scratch) && ShapeOf(result.Str()) != Shape::Other;
        }
        if (scratch.size() != 1 || scratch[0] != '\x01') {
            return false;
        }
        const bool minus = piece[0] == '-';
        const std::string_view rest = piece.substr(minus ? 1 : 0);
        // A bracket alone, or a number times a bracket.
        size_t open = 0;
        while (open < rest.size() && (IsDigitChar(rest[open]) || rest[open] == '.')) {
            ++open;
        }
        const std::string_view number = rest.substr(0, open);
        if (open > 0 && open + 2 == rest.size() && rest[open] == '*' && IsQuickLetter(rest.back())
            && ShapeOf(number) == Shape::Number) {
            // A number times a letter pairs its two factors as the direct reading does.
            std::string joined(piece.substr(0, piece.size() - 2));
            joined += rest.back();
            scratch.assign(1, '\x01');
            return SimpleTerm(joined, scratch, result) && Wrote(scratch);
        }
        if (open < rest.size() && rest[open] == '*' && open > 0) {
            ++open;
        }
        if (open >= rest.size() || rest[open] != '(' || rest.back() != ')') {
            return false;
        }
        const std::string_view inner = rest.substr(open + 1, rest.size() - open - 2);
        int depth = 0;
        for (char c : inner) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (depth < 0) {
                return false;
            }
        }
        if (inner.empty() || depth != 0) {
            return false;
        }
        if (number.empty()) {
            return Bracket(inner, minus, result, nesting + 1);
        }
        if (ShapeOf(number) != Shape::Number || number.size() > 16) {
            return false;
        }
        std::string signedNumber = minus ? "-" : "";
        signedNumber += number;
        Value factor;
        if (!RoundTyped(signedNumber, factor)) {
            return false;
        }
        TermList terms;
        Value bracket;
        if (!Sum(inner, false, terms, bracket, nesting + 1) || terms.Count() < 2) {
            return false;
        }
        return NumberTimesBracket(factor.Str(), "(" + bracket.Str() + ")", result, nesting + 1);
    }

    // The simplification of a bracket factor with its sign.
    bool Bracket(std::string_view inner, bool negate, Value& result, int nesting)
    {
        TermList terms;
        Value r;
        if (!Sum(inner, negate, terms, r, nesting)) {
            return false;
        }
        result = terms.Count() == 1 ? std::move(r) : Value::Text("(" + r.Str() + ")");
        return true;
    }

    // Records a message written by a step: only "Terms are unlike" is expected.
    bool Wrote(const std::string& scratch)
    {
        if (scratch.size() == 1 && scratch[0] == '\x01') {
            return true;
        }
        if (scratch == kUnlike) {
            unlike = true;
            return true;
        }
        return false;
    }

    // A number factor as the factor simplification gives it: as typed when whole, else rounded.
    static bool RoundTyped(const std::string& text, Value& result)
    {
        if (IsWholeNumber(text)) {
            result = Value::Text(text);
            return true;
        }
        const double rounded = RoundToPlaces(DecimalValue(text));
        if (!Writable(rounded)) {
            return false;
        }
        result = Value::Text(NumberText(rounded));
        return true;
    }

    // A computed product of numbers as a value: the number itself when its text is whole,
    // else the rounded text.
    static bool RoundComputed(double v, Value& result)
    {
        if (!Writable(v)) {
            return false;
        }
        Value number = Value::Number(v);
        if (IsWholeNumber(number.Str())) {
            result = std::move(number);
            return true;
        }
        const double rounded = RoundToPlaces(v);
        if (!Writable(rounded)) {
            return false;
        }
        result = Value::Text(NumberText(rounded));
        return true;
    }

    // The pairing of a number factor with a simplified bracket of at least two terms: each
    // surviving term of the bracket (simplified once more) times the number, then summed.
    bool NumberTimesBracket(const std::string& factor, const std::string& bracket, Value& result,
                            int nesting)
    {
        const bool minus = StartsWithMinus(factor);
        const std::string unsigned_(StripSign(factor));
        TermList second;
        Value unused;
        if (!Sum(std::string_view(bracket).substr(1, bracket.size() - 2), false, second, unused,
                 nesting)
            || second.Count() < 2) {
            return false;
        }
        TermList products;
        for (int j = 1; j <= second.Count(); ++j) {
            const std::string term = NormaliseSign((minus ? "-" : "") + second[j].Str());
            Value p;
            if (!NumberTimesTerm(unsigned_, term, p)) {
                return false;
            }
            products.Append(std::move(p));
        }
        Value sum;
        if (!SumTerms(products, sum)) {
            return false;
        }
        const Value m = products.Count() > 1 ? Value::Text("(" + sum.Str() + ")") : sum;
        // The product standing alone in its factor list is written out again.
        const std::string& text = m.Str();
        bool negative = false;
        const std::string_view rest = SplitSign(text, negative);
        std::string p;
        if (rest != "1") {
            const bool bracketed = rest.size() > 1 && rest[0] == '(';
            const Shape shape = ShapeOf(rest);
            if (!bracketed && shape != Shape::Number && shape != Shape::Letter) {
                return false;
            }
            p.assign(rest);
        } else {
            p = "1";
        }
        result = Value::Text(negative ? "-" + p : p);
        return true;
    }

    // An unsigned number text times a term of a sum, in the general mode.
    bool NumberTimesTerm(const std::string& a, const std::string& b, Value& result)
    {
        size_t coefficientEnd = 0;
        const Shape shape = ShapeOf(b, &coefficientEnd);
        const bool minus = StartsWithMinus(b);
        const std::string_view bp = StripSign(b);
        switch (shape) {
        case Shape::Number: {
            double v = DecimalValue(a) * DecimalValue(bp);
            if (minus) {
                v = -v;
            }
            return RoundComputed(v, result);
        }
        case Shape::Letter:
            if (a == "0") {
                result = Value::Text("0");
            } else if (a == "1") {
                result = Value::Text(std::string(b));
            } else {
                result = Value::Text((minus ? "-" : "") + a + std::string(bp));
            }
            return true;
        case Shape::Monomial: {
            const std::string_view coefficient =
                bp.substr(0, coefficientEnd - (minus ? 1 : 0));
            const char letter = b.back();
            Value product;
            if (!RoundComputed(DecimalValue(a) * DecimalValue(coefficient), product)) {
                return false;
            }
            const std::string& pt = product.Str();
            std::string r;
            if (pt == "0") {
                r = "0";
            } else if (pt == "1") {
                r.assign(1, letter);
            } else {
                // The number and the letter do not combine when the factors are paired.
                unlike = true;
                r = pt + letter;
            }
            result = Value::Text(minus ? Negate(r) : std::move(r));
            return true;
        }
        default:
            return false;
        }
    }

    // The addition of two terms of the shapes above.
    Step Add(const Value& a, const Value& b, bool likeOnly, Value& result)
    {
        const std::string& at = a.Str();
        const std::string& bt = b.Str();
        size_t endA = 0;
        size_t endB = 0;
        const Shape sa = ShapeOf(at, &endA);
        const Shape sb = ShapeOf(bt, &endB);
        if (sa == Shape::Other || sb == Shape::Other) {
            return Step::Leave;
        }
        if (sa == Shape::Number && sb == Shape::Number) {
            const double av = a.IsNumber() ? a.number : DecimalValue(at);
            const double bv = b.IsNumber() ? b.number : DecimalValue(bt);
            if (!Writable(av + bv)) {
                return Step::Leave;
            }
            result = Value::Number(av + bv);
            return Step::Done;
        }
        bool tryOthers = true;
        if (sa == Shape::Letter && sb == Shape::Letter) {
            tryOthers = false;
            if (at == bt) {
                result = Value::Text(StartsWithMinus(at) ? "-2" + at.substr(1) : "2" + at);
                return Step::Done;
            }
            if (at == Negate(bt)) {
                result = Value::Text("0");
                return Step::Done;
            }
        }
        if (tryOthers && sa != Shape::Number && sb != Shape::Number && at.back() == bt.back()) {
            // Like terms: the coefficients add up.
            auto coefficient = [](const std::string& t, Shape s, size_t end) {
                if (s == Shape::Letter) {
                    return StartsWithMinus(t) ? -1.0 : 1.0;
                }
                return DecimalValue(std::string_view(t).substr(0, end));
            };
            const double top = coefficient(at, sa, endA) * 1 + coefficient(bt, sb, endB) * 1;
            if (!Writable(top)) {
                return Step::Leave;
            }
            std::string k = NumberText(top);
            const std::string letter(1, at.back());
            if (IsDecimal(k) && DecimalValue(k) == 0) {
                result = Value::Text(std::move(k));
                return Step::Done;
            }
            const double kv = DecimalValue(k);
            if (kv == 1) {
                result = Value::Text(letter);
            } else if (kv == -1) {
                result = Value::Text("-" + letter);
            } else {
                result = Value::Text(k + letter);
            }
            return Step::Done;
        }
        if (at != "0" && !at.empty()) {
            if (IsZero(b) || bt.empty()) {
                result = a;
                return Step::Done;
            }
            if (likeOnly) {
                unlike = true;
                return Step::Unlike;
            }
            std::string out = at;
            if (!StartsWithMinus(bt)) {
                out += '+';
            }
            out += bt;
            result = Value::Text(std::move(out));
            return Step::Done;
        }
        result = b;
        return Step::Done;
    }

    // Like terms combined anywhere in the list, then the survivors (at most two) added.
    bool SumTerms(TermList& list, Value& result)
    {
        const int count = list.Count();
        if (count == 0) {
            result = Value::Text("0");
            return true;
        }
        if (count == 1) {
            result = list[1];
            return true;
        }
        bool alive[TermList::Capacity + 1];
        for (int i = 1; i <= count; ++i) {
            alive[i] = IsLive(list[i]);
        }
        for (int j = 1; j <= count; ++j) {
            if (!alive[j]) {
                continue;
            }
            for (int i = j + 1; i <= count; ++i) {
                if (!alive[i]) {
                    continue;
                }
                Value r;
                const Step step = Add(list[j], list[i], true, r);
                if (step == Step::Leave) {
                    return false;
                }
                if (step == Step::Done) {
                    list[j] = std::move(r);
                    list[i] = Value::Text(std::string());
                    alive[i] = false;
                    alive[j] = IsLive(list[j]);
                    if (IsZero(list[j])) {
                        break;
                    }
                }
            }
        }
        int kept = 0;
        for (int j = 1; j <= count; ++j) {
            if (alive[j]) {
                ++kept;
                if (kept != j) {
                    list[kept] = std::move(list[j]);
                }
            }
        }
        list.Truncate(kept);
        if (kept == 0) {
            list.Append(Value::Number(0));
            result = Value::Text("0");
            return true;
        }
        if (kept > 2) {
            return false;
        }
        Value s = list[1];
        if (kept == 2) {
            Value r;
            if (Add(s, list[2], false, r) != Step::Done) {
                return false;
            }
            s = Value::Text(r.Str());
        }
        if (s.Str() == "0") {
            list.Truncate(0);
            list.Append(Value::Number(0));
        }
        result = std::move(s);
        return true;
    }
};

bool IsQuickChar(char c)
{
    return IsDigitChar(c) || IsQuickLetter(c) || c == '.' || c == '+' || c == '-' || c == '*'
        || c == '(' || c == ')';
}

}  // namespace

bool QuickSimplify(std::string_view text, Value& result, bool& unlike)
{
    if (text.empty() || text[0] == '+') {
        return false;
    }
    char previous = 0;
    for (char c : text) {
        if (!IsQuickChar(c)) {
            return false;
        }
        const bool sign = c == '+' || c == '-';
        // Sign pairs, a sign opening a bracket with "+", and a sign before ")" or "*" are left
        // to the general steps.
        if ((sign && (previous == '+' || previous == '-' || previous == '*'))
            || (c == '+' && previous == '(')
            || ((c == ')' || c == '*') && (previous == '+' || previous == '-'))) {
            return false;
        }
        previous = c;
    }
    if (previous == '+' || previous == '-') {
        return false;
    }
    Reader reader;
    TermList list;
    Value r;
    if (!reader.Sum(text, false, list, r, 0)) {
        return false;
    }
    unlike = reader.unlike;
    result = std::move(r);
    return true;
}

bool QuickSimplify(const QString& text, QString& message, EngineResult& result)
{
    constexpr qsizetype Longest = 200;
    const qsizetype n = text.size();
    if (n == 0 || n > Longest) {
        return false;
    }
    char buffer[Longest];
    const QChar* chars = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars[i].unicode();
        if (c >= 0x80) {
            return false;
        }
        buffer[i] = static_cast<char>(c);
    }
    Value r;
    bool unlike = false;
    if (!QuickSimplify(std::string_view(buffer, static_cast<size_t>(n)), r, unlike)) {
        return false;
    }
    if (unlike) {
        static const QString unlikeMessage = QString::fromLatin1(kUnlike);
        message = unlikeMessage;
    } else {
        // The general steps hand back an untouched message through their text conversion,
        // which keeps every character of this range.
        for (const QChar c : message) {
            const char16_t u = c.unicode();
            if ((u >= 0x80 && u < 0xA0) || u > 0xFF) {
                return false;
            }
        }
    }
    if (r.IsNumber()) {
        result = EngineResult::Number(r.number);
    } else {
        result = EngineResult::Text(QString::fromLatin1(r.text.data(),
                                                       static_cast<qsizetype>(r.text.size())));
    }
    return true;
}

}  // namespace tarvelon::engine
