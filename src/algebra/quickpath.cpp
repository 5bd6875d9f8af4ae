// The quick reading of the commonest expression shapes. A sum is read as the general steps
// read it, with these rules, in this order (Reader):
//   a+b-c        -> its terms, cut before each sign outside brackets, each simplified (Term)
//   a+(b-c)      -> a bracket term opened: its first term in its place, the others at the end
//   2x+3+5x      -> like terms combined anywhere in the list, 0s dropped, in the order the
//                   engine sums a list (SumInOrder, algebra/sums)
//   2+3 -> 5; x+x -> 2x; x-x -> 0; x/2+x/4 -> 0.75x; a+0 -> a     (Add)
//   a+b          -> a+b when at most two unlike terms are left, else the general steps
// The sums, products and quotients of numbers, the sum of two letters, the coefficient of
// like terms, the writing of unlike ones and of a number before a letter are the engine's own
// rules (algebra/sums, algebra/numbers, algebra/normalise), applied here to terms kept in place; this reading only recognises the
// shapes. Any number that could not be written plainly leaves the text to the general
// steps, which start a fresh outermost call and so do not inherit its failure.
#include "algebra/quickpath.h"

#include <cmath>
#include <cstring>
#include <string>

#include "algebra/normalise.h"
#include "algebra/numbers.h"
#include "algebra/sums.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

namespace {

// Deeper nesting is left to the general steps and their guard.
constexpr int MaxNesting = 16;

// The shapes of term text this reading works on. A letter is any ASCII letter but E and e,
// which could be read as part of a number in exponent form.
enum class Shape : unsigned char { Number, Letter, Monomial, Quotient, Other };

bool IsQuickLetter(char c)
{
    return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && c != 'E' && c != 'e';
}

// Number: [-]digits with at most one point; Letter: [-]letter; Monomial: [-]number letter;
// Quotient: [-][number]letter/number. coefficientEnd is where the letter stands.
Shape ShapeOf(std::string_view t, size_t* coefficientEnd = nullptr)
{
    const size_t n = t.size();
    const PlainTermShape shape = ReadPlainTermShape(t);
    const size_t i = shape.numberEnd;
    const bool point = shape.point;
    const bool digit = shape.digits > 0;
    if (i == n) {
        return digit ? Shape::Number : Shape::Other;
    }
    if (!IsQuickLetter(t[i]) || (point && !digit)) {
        return Shape::Other;
    }
    if (coefficientEnd) {
        *coefficientEnd = i;
    }
    if (i + 1 == n) {
        return digit ? Shape::Monomial : Shape::Letter;
    }
    if (t[i + 1] != '/' || i + 2 == n || t[i + 2] == '-') {
        return Shape::Other;
    }
    return ShapeOf(t.substr(i + 2)) == Shape::Number ? Shape::Quotient : Shape::Other;
}

// A term of the quick reading: a text, or a number with its number text, kept in place so that
// terms copy without allocating. A text too long for it abandons the quick reading.
struct QuickTerm {
    static constexpr size_t Room = 40;
    double number = 0;
    bool isNumber = false;
    unsigned char size = 0;
    char text[Room];

    std::string_view View() const { return {text, size}; }
};

// A short list of terms, 1-based like the engine's term lists.
struct QuickTermList {
    static constexpr int Room = 24;
    int count = 0;
    QuickTerm items[Room];

    QuickTerm& operator[](int i) { return items[i - 1]; }
    const QuickTerm& operator[](int i) const { return items[i - 1]; }
};

// Copies a piece and answers the end of the copy. An empty piece may have no storage at all
// (a default string_view), which memcpy must never be handed, even for no bytes.
char* CopyPiece(char* to, std::string_view piece)
{
    if (piece.empty()) {
        return to;
    }
    std::memcpy(to, piece.data(), piece.size());
    return to + piece.size();
}

// An addition's step: done, the terms are unlike, left to the general steps; for one rule of
// it, also: not this rule's terms (Next), or terms that go straight to be written (Written).
enum class Step { Done, Unlike, Leave, Next, Written };
// A rule of a term: it gave the term, it applies but leaves the text to the general steps, or
// it does not apply and the next rule is tried.
enum class Rule { Done, Leave, Next };
enum class Simple { Yes, No, Leave };

class Reader {
public:
    bool unlike = false;
    bool overflow = false;

    // The nested or outermost simplification of a sum text; list keeps the surviving terms.
    bool Sum(std::string_view text, bool negate, QuickTermList& list, QuickTerm& result,
             int nesting)
    {
        if (nesting > MaxNesting) {
            return false;
        }
        list.count = 0;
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
                const std::string_view piece = text.substr(start, i - start);
                if (piece.empty() || piece == "-" || list.count >= QuickTermList::Room) {
                    return false;
                }
                QuickTerm& term = list.items[list.count++];
                if (!Term(piece, term, nesting)) {
                    return false;
                }
                if (negate) {
                    const QuickTerm copy = term;
                    SetNegated(term, copy.View());
                }
                start = c == '+' ? i + 1 : i;
            }
        }
        if (depth != 0) {
            return false;
        }
        // Bracket terms are opened: the first piece takes the bracket's place, the others go
        // to the end.
        int i = 1;
        while (i <= list.count) {
            const QuickTerm bracket = list[i];
            const std::string_view t = bracket.View();
            const bool minus = !t.empty() && t[0] == '-';
            if (t.size() < 2 + (minus ? 1 : 0) || t[minus ? 1 : 0] != '(') {
                ++i;
                continue;
            }
            if (t.back() != ')') {
                return false;
            }
            const std::string_view inner = t.substr(minus ? 2 : 1, t.size() - (minus ? 3 : 2));
            if (inner.empty() || inner.find_first_of("()") != std::string_view::npos) {
                return false;
            }
            bool first = true;
            size_t s = 0;
            for (size_t k = 0; k <= inner.size(); ++k) {
                if (k == inner.size() || ((inner[k] == '+' || inner[k] == '-') && k > 0)) {
                    const size_t from = inner[s] == '+' ? s + 1 : s;
                    const std::string_view piece = inner.substr(from, k - from);
                    if (piece.empty() || piece == "-") {
                        return false;
                    }
                    QuickTerm* slot = &list[i];
                    if (!first) {
                        if (list.count >= QuickTermList::Room) {
                            return false;
                        }
                        slot = &list.items[list.count++];
                    }
                    first = false;
                    if (minus) {
                        SetNegated(*slot, piece);
                    } else {
                        SetText(*slot, piece);
                    }
                    s = k;
                }
            }
        }
        return SumTerms(list, result);
    }

    void SetText(QuickTerm& t, std::string_view text)
    {
        t.isNumber = false;
        t.number = 0;
        if (text.size() > QuickTerm::Room) {
            overflow = true;
            t.size = 0;
            return;
        }
        CopyPiece(t.text, text);
        t.size = static_cast<unsigned char>(text.size());
    }

    // Two pieces side by side, as one text.
    void SetJoined(QuickTerm& t, std::string_view a, std::string_view b, std::string_view c = {})
    {
        t.isNumber = false;
        t.number = 0;
        const size_t n = a.size() + b.size() + c.size();
        if (n > QuickTerm::Room) {
            overflow = true;
            t.size = 0;
            return;
        }
        char* end = CopyPiece(t.text, a);
        end = CopyPiece(end, b);
        CopyPiece(end, c);
        t.size = static_cast<unsigned char>(n);
    }

    // The text with its leading minus taken off, or one put in front.
    void SetNegated(QuickTerm& t, std::string_view text)
    {
        if (text.empty()) {
            SetText(t, text);
        } else if (text[0] == '-') {
            SetText(t, text.substr(1));
        } else {
            SetJoined(t, "-", text);
        }
    }

    // A computed number with its number text.
    void SetNumber(QuickTerm& t, double v)
    {
        SetText(t, NumberText(v));
        t.isNumber = true;
        t.number = v;
    }

private:
    static bool IsZero(const QuickTerm& v)
    {
        if (v.isNumber) {
            return v.number == 0;
        }
        return IsDecimal(v.View()) && DecimalValue(v.View()) == 0;
    }

    static bool IsLive(const QuickTerm& v) { return v.size != 0 && !IsZero(v); }

    // The direct reading of [-]number, [-]letter and [-]number letter.
    Simple SimpleTermOf(std::string_view term, QuickTerm& result)
    {
        const PlainTermShape shape = ReadPlainTermShape(term);
        const size_t i = shape.numberEnd;
        const int digits = shape.digits;
        const bool letter = shape.letter;
        if (digits > 15 || (shape.point && digits == 0) || !shape.Fits(term.size())) {
            return Simple::No;
        }
        if (letter && !IsQuickLetter(term[i])) {
            return Simple::Leave;
        }
        if (digits == 0) {
            if (!letter) {
                return Simple::No;
            }
            SetText(result, term);
            return Simple::Yes;
        }
        QuickTerm coefficient;
        if (!RoundTyped(term.substr(0, i), coefficient)) {
            return Simple::Leave;
        }
        if (!letter) {
            result = coefficient;
            return Simple::Yes;
        }
        const std::string_view c = coefficient.View();
        const std::string_view l = term.substr(i, 1);
        switch (NumberBeforeLetter(c)) {
        case BeforeLetter::Zero:
            SetText(result, "0");
            break;
        case BeforeLetter::Letter:
            SetJoined(result, StartsWithMinus(c) ? "-" : "", l);
            break;
        case BeforeLetter::Beside:
            unlike = true;
            SetJoined(result, c, l);
            break;
        }
        return Simple::Yes;
    }

    // The rules of one term of a sum, tried in this order; the first that applies gives the
    // term, and a rule that applies but cannot finish leaves the whole text to the general
    // steps:
    //   -3, x, -2.5x    -> read directly: the number as typed or rounded, 0x -> 0, 1x -> x
    //   a/n             -> a letter, a number and letter or a bracket over a number (Quotient)
    //   2*x             -> 2x, as the two factors side by side
    //   (sum), -(sum)   -> the bracket simplified, with the sign taken in
    //   2(sum), 2*(sum) -> each term of the simplified bracket times the number
    // Any other term is left to the general steps.
    bool Term(std::string_view piece, QuickTerm& result, int nesting)
    {
        using TermRule = Rule (Reader::*)(std::string_view, QuickTerm&, int);
        static constexpr TermRule kRules[] = {&Reader::DirectTerm, &Reader::QuotientTerm,
                                              &Reader::NumberStarLetter, &Reader::BracketTerm};
        for (const TermRule rule : kRules) {
            const Rule applied = (this->*rule)(piece, result, nesting);
            if (applied != Rule::Next) {
                return applied == Rule::Done;
            }
        }
        return false;
    }

    static Rule Finished(bool done) { return done ? Rule::Done : Rule::Leave; }

    Rule DirectTerm(std::string_view piece, QuickTerm& result, int)
    {
        const Simple simple = SimpleTermOf(piece, result);
        return simple == Simple::No ? Rule::Next : Finished(simple == Simple::Yes);
    }

    // The term's sign, and the rest of it.
    static std::string_view Unsigned(std::string_view piece, bool& minus)
    {
        minus = piece[0] == '-';
        return piece.substr(minus ? 1 : 0);
    }

    // The number a term begins with (digits and points).
    static size_t NumberEnd(std::string_view rest)
    {
        size_t end = 0;
        while (end < rest.size() && (IsDigitChar(rest[end]) || rest[end] == '.')) {
            ++end;
        }
        return end;
    }

    // Over the last "/" outside brackets.
    Rule QuotientTerm(std::string_view piece, QuickTerm& result, int nesting)
    {
        bool minus = false;
        const std::string_view rest = Unsigned(piece, minus);
        size_t slash = std::string_view::npos;
        int level = 0;
        for (size_t k = 0; k < rest.size(); ++k) {
            level += rest[k] == '(' ? 1 : rest[k] == ')' ? -1 : 0;
            if (rest[k] == '/' && level == 0) {
                slash = k;
            }
        }
        if (slash == std::string_view::npos) {
            return Rule::Next;
        }
        return Finished(Quotient(minus, rest.substr(0, slash), rest.substr(slash + 1), result, nesting));
    }

    // It pairs its two factors as the direct reading of the two side by side does.
    Rule NumberStarLetter(std::string_view piece, QuickTerm& result, int)
    {
        bool minus = false;
        const std::string_view rest = Unsigned(piece, minus);
        const size_t star = NumberEnd(rest);
        if (star == 0 || star + 2 != rest.size() || rest[star] != '*' || !IsQuickLetter(rest.back())
            || ShapeOf(rest.substr(0, star)) != Shape::Number) {
            return Rule::Next;
        }
        QuickTerm joined;
        SetJoined(joined, piece.substr(0, piece.size() - 2), rest.substr(rest.size() - 1));
        return Finished(!overflow && SimpleTermOf(joined.View(), result) == Simple::Yes);
    }

    // A bracket alone or after a number, with or without "*".
    Rule BracketTerm(std::string_view piece, QuickTerm& result, int nesting)
    {
        bool minus = false;
        const std::string_view rest = Unsigned(piece, minus);
        size_t open = NumberEnd(rest);
        const std::string_view number = rest.substr(0, open);
        if (open < rest.size() && rest[open] == '*' && open > 0) {
            ++open;
        }
        if (open >= rest.size() || rest[open] != '(' || rest.back() != ')') {
            return Rule::Leave;
        }
        const std::string_view inner = rest.substr(open + 1, rest.size() - open - 2);
        int depth = 0;
        for (char c : inner) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (depth < 0) {
                return Rule::Leave;
            }
        }
        if (inner.empty() || depth != 0) {
            return Rule::Leave;
        }
        if (number.empty()) {
            return Finished(Bracket(inner, minus, result, nesting + 1));
        }
        if (ShapeOf(number) != Shape::Number || number.size() > 16) {
            return Rule::Leave;
        }
        QuickTerm signedNumber;
        SetJoined(signedNumber, minus ? "-" : "", number);
        QuickTerm factor;
        if (!RoundTyped(signedNumber.View(), factor)) {
            return Rule::Leave;
        }
        QuickTermList terms;
        QuickTerm bracket;
        if (!Sum(inner, false, terms, bracket, nesting + 1) || terms.count < 2) {
            return Rule::Leave;
        }
        return Finished(NumberTimesBracket(factor, bracket, result, nesting + 1));
    }

    // A letter or a bracket over a number: the letter written over it, the bracket's terms each
    // divided by it.
    bool Quotient(bool minus, std::string_view top, std::string_view bottom, QuickTerm& result,
                  int nesting)
    {
        if (ShapeOf(bottom) != Shape::Number || bottom[0] == '-' || bottom.size() > 16
            || top.empty()) {
            return false;
        }
        QuickTerm divisor;
        if (!RoundTyped(bottom, divisor) || IsZero(divisor)) {
            // A division by 0 is refused by the general steps.
            return false;
        }
        const bool one = divisor.View() == "1";
        size_t letterAt = 0;
        if (ShapeOf(top, &letterAt) == Shape::Monomial) {
            return MonomialOverNumber(minus, top, letterAt, divisor, result);
        }
        if (top.size() == 1 && IsQuickLetter(top[0])) {
            if (one) {
                SetJoined(result, minus ? "-" : "", top);
            } else {
                SetJoined(result, minus ? "-" : "", top, "/");
                const QuickTerm written = result;
                SetJoined(result, written.View(), divisor.View());
            }
            return true;
        }
        if (top.size() < 3 || top[0] != '(' || top.back() != ')') {
            return false;
        }
        const std::string_view inner = top.substr(1, top.size() - 2);
        int depth = 0;
        for (char c : inner) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (depth < 0) {
                return false;
            }
        }
        if (depth != 0) {
            return false;
        }
        QuickTerm bracket;
        if (!Bracket(inner, minus, bracket, nesting + 1)) {
            return false;
        }
        const std::string_view b = bracket.View();
        if (one) {
            // A single term that is a written product would be taken apart as factors.
            const Shape shape = ShapeOf(b);
            if (b[0] != '(' && shape != Shape::Number && shape != Shape::Letter) {
                return false;
            }
            result = bracket;
            return true;
        }
        if (b.size() < 2 || b[0] != '(') {
            return false;
        }
        QuickTermList terms;
        QuickTerm unused;
        if (!Sum(b.substr(1, b.size() - 2), false, terms, unused, nesting + 1)) {
            return false;
        }
        for (int i = 1; i <= terms.count; ++i) {
            const QuickTerm term = terms[i];
            if (!TermOverNumber(term, divisor.View(), terms[i])) {
                return false;
            }
        }
        QuickTerm sum;
        if (!SumTerms(terms, sum)) {
            return false;
        }
        if (terms.count > 1) {
            SetJoined(result, "(", sum.View(), ")");
        } else {
            result = sum;
        }
        return true;
    }

    // [-]number letter/divisor: the number and the letter are paired, then each divided by the
    // divisor.
    bool MonomialOverNumber(bool minus, std::string_view top, size_t letterAt,
                            const QuickTerm& divisor, QuickTerm& result)
    {
        const std::string_view d = divisor.View();
        if (DecimalValue(d) == 0 || top.size() > 16) {
            return false;
        }
        QuickTerm signedNumber;
        SetJoined(signedNumber, minus ? "-" : "", top.substr(0, letterAt));
        QuickTerm coefficient;
        if (!RoundTyped(signedNumber.View(), coefficient)) {
            return false;
        }
        const std::string_view c = coefficient.View();
        const bool negative = StartsWithMinus(c);
        const std::string_view magnitude = StripSign(c);
        const std::string_view letter = top.substr(letterAt, 1);
        const std::string_view sign = negative ? "-" : "";
        const BeforeLetter before = NumberBeforeLetter(c);
        if (before == BeforeLetter::Zero) {
            SetText(result, "0");
            return true;
        }
        if (before == BeforeLetter::Letter) {
            if (d == "1") {
                SetJoined(result, sign, letter);
            } else {
                QuickTerm written;
                SetJoined(written, sign, letter, "/");
                SetJoined(result, written.View(), d);
            }
            return true;
        }
        unlike = true;
        if (d == "1") {
            SetJoined(result, sign, magnitude, letter);
            return true;
        }
        // The number over the divisor, as a number (rounded when not whole).
        std::string unused;
        Value numerator;
        Value denominator;
        const Value q = DivideMagnitudes(std::string(magnitude), std::string(d), false, unused,
                                         numerator, denominator);
        if (q.IsFailure()) {
            return false;
        }
        // The minus stays in front of a quotient of 0 too: -00x/10000 -> -0x.
        QuickTerm quotient;
        SetText(quotient, q.text);
        const std::string_view rest = quotient.View();
        SetJoined(result, sign, rest == "1" ? "" : rest, letter);
        return true;
    }

    // The simplification of a bracket factor with its sign.
    bool Bracket(std::string_view inner, bool negate, QuickTerm& result, int nesting)
    {
        QuickTermList terms;
        QuickTerm r;
        if (!Sum(inner, negate, terms, r, nesting)) {
            return false;
        }
        if (terms.count == 1) {
            result = r;
        } else {
            SetJoined(result, "(", r.View(), ")");
        }
        return true;
    }

    // A number factor as the factor simplification gives it: as typed when whole, else rounded.
    bool RoundTyped(std::string_view text, QuickTerm& result)
    {
        if (IsWholeNumber(text)) {
            SetText(result, text);
            return true;
        }
        // Not whole: rounded as RoundNumber rounds it.
        std::string rounded;
        std::string unused;
        if (!RoundedText(DecimalValue(text), rounded, &unused)) {
            return false;
        }
        SetText(result, rounded);
        return true;
    }

    // A computed product of numbers as the engine keeps it.
    bool RoundComputed(double v, QuickTerm& result)
    {
        std::string unused;
        const Value kept = KeptProduct(v, unused);
        if (kept.IsFailure()) {
            return false;
        }
        SetText(result, kept.Str());
        result.isNumber = kept.IsNumber();
        result.number = result.isNumber ? kept.number : 0;
        return true;
    }

    // The pairing of a number factor with a simplified bracket of at least two terms: each
    // surviving term of the bracket (simplified once more) times the number, then summed.
    bool NumberTimesBracket(const QuickTerm& factor, const QuickTerm& bracket, QuickTerm& result,
                            int nesting)
    {
        const bool minus = StartsWithMinus(factor.View());
        const std::string_view a = StripSign(factor.View());
        QuickTermList second;
        QuickTerm unused;
        if (!Sum(bracket.View(), false, second, unused, nesting) || second.count < 2) {
            return false;
        }
        QuickTermList products;
        for (int j = 1; j <= second.count; ++j) {
            QuickTerm term;
            if (minus) {
                SetNegated(term, second[j].View());
            } else {
                term = second[j];
            }
            if (!NumberTimesTerm(a, term.View(), products.items[products.count++])) {
                return false;
            }
        }
        QuickTerm sum;
        if (!SumTerms(products, sum)) {
            return false;
        }
        QuickTerm m;
        if (products.count > 1) {
            SetJoined(m, "(", sum.View(), ")");
        } else {
            m = sum;
        }
        // The product standing alone in its factor list is written out again.
        bool negative = false;
        const std::string_view rest = SplitSign(m.View(), negative);
        if (rest != "1") {
            const bool bracketed = rest.size() > 1 && rest[0] == '(';
            const Shape shape = ShapeOf(rest);
            if (!bracketed && shape != Shape::Number && shape != Shape::Letter) {
                return false;
            }
        }
        SetJoined(result, negative ? "-" : "", rest);
        return true;
    }

    // An unsigned number text times a term of a sum, in the general mode.
    bool NumberTimesTerm(std::string_view a, std::string_view b, QuickTerm& result)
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
                SetText(result, "0");
            } else if (a == "1") {
                SetText(result, b);
            } else {
                SetJoined(result, minus ? "-" : "", a, bp);
            }
            return true;
        case Shape::Monomial: {
            const std::string_view coefficient = bp.substr(0, coefficientEnd - (minus ? 1 : 0));
            const std::string_view letter = b.substr(b.size() - 1);
            QuickTerm product;
            if (!RoundComputed(DecimalValue(a) * DecimalValue(coefficient), product)) {
                return false;
            }
            const std::string_view pt = product.View();
            QuickTerm r;
            switch (NumberBeforeLetter(pt)) {
            case BeforeLetter::Zero:
                SetText(r, "0");
                break;
            case BeforeLetter::Letter:
                SetText(r, letter);
                break;
            case BeforeLetter::Beside:
                unlike = true;
                SetJoined(r, pt, letter);
                break;
            }
            if (minus) {
                SetNegated(result, r.View());
            } else {
                result = r;
            }
            return true;
        }
        default:
            return false;
        }
    }

    // Two terms as the addition reads them: their text, shape and where the letter stands.
    struct Addend {
        const QuickTerm& term;
        std::string_view text;
        Shape shape;
        size_t letterAt;
    };

    // The rules of the addition of two terms of the shapes above, tried in this order:
    //   2+3 -> 5                             two numbers, summed as the engine sums them
    //   x+x -> 2x, x-x -> 0, x+y -> on       two letters: only a letter and itself combine
    //   2x+x/3 -> 2.33333x                   like terms: c1/e1 + c2/e2 = (c1*e2 + c2*e1)/(e1*e2)
    //   a+0 -> a, 0+b -> b                   a term and zero
    //   a+b -> a+b                           otherwise written; unlike in the like-only pass
    // A term of any other shape, or a number that cannot be written, leaves the addition to
    // the general steps.
    Step Add(const QuickTerm& a, const QuickTerm& b, bool likeOnly, QuickTerm& result)
    {
        size_t endA = 0;
        size_t endB = 0;
        const Addend x{a, a.View(), ShapeOf(a.View(), &endA), endA};
        const Addend y{b, b.View(), ShapeOf(b.View(), &endB), endB};
        if (x.shape == Shape::Other || y.shape == Shape::Other) {
            return Step::Leave;
        }
        using AddRule = Step (Reader::*)(const Addend&, const Addend&, QuickTerm&);
        static constexpr AddRule kRules[] = {&Reader::AddNumbers, &Reader::AddLetters,
                                             &Reader::AddLikeTerms};
        for (const AddRule rule : kRules) {
            const Step step = (this->*rule)(x, y, result);
            if (step == Step::Written) {
                break;
            }
            if (step != Step::Next) {
                return step;
            }
        }
        return AddWritten(x, y, likeOnly, result);
    }

    Step AddNumbers(const Addend& x, const Addend& y, QuickTerm& result)
    {
        if (x.shape != Shape::Number || y.shape != Shape::Number) {
            return Step::Next;
        }
        const double av = x.term.isNumber ? x.term.number : DecimalValue(x.text);
        const double bv = y.term.isNumber ? y.term.number : DecimalValue(y.text);
        std::string unused;
        const Value sum = NumberSum(av, bv, unused);
        if (sum.IsFailure()) {
            return Step::Leave;
        }
        SetNumber(result, sum.number);
        return Step::Done;
    }

    // Two different letters are not like terms; they go on to be written.
    Step AddLetters(const Addend& x, const Addend& y, QuickTerm& result)
    {
        if (x.shape != Shape::Letter || y.shape != Shape::Letter) {
            return Step::Next;
        }
        switch (AddLetterTexts(x.text, y.text)) {
        case LetterSum::Doubled:
            SetJoined(result, StartsWithMinus(x.text) ? "-2" : "2", StripSign(x.text));
            return Step::Done;
        case LetterSum::Cancelled:
            SetText(result, "0");
            return Step::Done;
        case LetterSum::Apart:
            break;
        }
        return Step::Written;
    }

    Step AddLikeTerms(const Addend& x, const Addend& y, QuickTerm& result)
    {
        if (x.shape == Shape::Number || y.shape == Shape::Number
            || x.text[x.letterAt] != y.text[y.letterAt]) {
            return Step::Next;
        }
        auto coefficient = [](const Addend& t) {
            const std::string_view c = t.text.substr(0, t.letterAt);
            if (c.empty() || c == "-") {
                return c.empty() ? 1.0 : -1.0;
            }
            return DecimalValue(c);
        };
        auto denominator = [](const Addend& t) {
            return t.shape == Shape::Quotient ? DecimalValue(t.text.substr(t.letterAt + 2)) : 1.0;
        };
        std::string k;
        std::string unused;
        if (!LikeCoefficient(coefficient(x), denominator(x), coefficient(y), denominator(y), k,
                             unused)) {
            return Step::Leave;
        }
        const std::string_view letter = x.text.substr(x.letterAt, 1);
        const double kv = DecimalValue(k);
        if (IsDecimal(k) && kv == 0) {
            SetText(result, k);
        } else if (kv == 1) {
            SetText(result, letter);
        } else if (kv == -1) {
            SetJoined(result, "-", letter);
        } else {
            SetJoined(result, k, letter);
        }
        return Step::Done;
    }

    Step AddWritten(const Addend& x, const Addend& y, bool likeOnly, QuickTerm& result)
    {
        switch (WrittenAs(x.text, IsZero(y.term) || y.text.empty(),
                          likeOnly ? SimplifyMode::LikeOnly : SimplifyMode::Normal)) {
        case Written::First:
            result = x.term;
            return Step::Done;
        case Written::Second:
            result = y.term;
            return Step::Done;
        case Written::Unlike:
            unlike = true;
            return Step::Unlike;
        case Written::Joined:
            break;
        }
        SetJoined(result, x.text, StartsWithMinus(y.text) ? "" : "+", y.text);
        return Step::Done;
    }

    // A term of a bracket divided by a number (a text, unsigned, not "1").
    bool TermOverNumber(const QuickTerm& term, std::string_view divisor, QuickTerm& result)
    {
        const std::string_view t = term.View();
        if (DecimalValue(divisor) == 0) {
            return false;
        }
        switch (ShapeOf(t)) {
        case Shape::Number: {
            std::string unused;
            Value numerator;
            Value denominator;
            const Value q = DivideMagnitudes(std::string(StripSign(t)), std::string(divisor),
                                             StartsWithMinus(t), unused, numerator, denominator);
            if (q.IsFailure()) {
                return false;
            }
            SetText(result, q.text);
            return true;
        }
        case Shape::Letter:
        case Shape::Monomial:
            SetJoined(result, t, "/", divisor);
            return true;
        case Shape::Quotient: {
            // [-]letter/d over n: the letter over the product d*n, computed as the product
            // of two numbers.
            size_t letterAt = 0;
            ShapeOf(t, &letterAt);
            const bool minus = StartsWithMinus(t);
            if (letterAt != (minus ? 1u : 0u)) {
                return false;
            }
            const std::string_view d = t.substr(letterAt + 2);
            if (d == "1") {
                return false;
            }
            QuickTerm product;
            if (!RoundComputed(DecimalValue(divisor) * DecimalValue(d), product)) {
                return false;
            }
            const std::string_view letter = t.substr(letterAt, 1);
            if (product.View() == "1") {
                SetJoined(result, minus ? "-" : "", letter);
            } else {
                SetJoined(result, minus ? "-" : "", letter, "/");
                const QuickTerm written = result;
                SetJoined(result, written.View(), product.View());
            }
            return true;
        }
        default:
            return false;
        }
    }

    // The sum of a list as the engine sums one (SumInOrder); more than two unlike survivors
    // are left to the general steps.
    bool SumTerms(QuickTermList& list, QuickTerm& result)
    {
        QuickTerms terms{*this, list};
        return SumInOrder(terms, result);
    }

    // The quick reading's list as SumInOrder works on it.
    struct QuickTerms {
        using Term = QuickTerm;

        Reader& reader;
        QuickTermList& list;

        int Count() const { return list.count; }
        QuickTerm& At(int i) { return list[i]; }
        static bool IsLive(const QuickTerm& t) { return Reader::IsLive(t); }
        static bool IsZero(const QuickTerm& t) { return Reader::IsZero(t); }
        QuickTerm ZeroText()
        {
            QuickTerm zero;
            reader.SetText(zero, "0");
            return zero;
        }
        static bool IsZeroText(const QuickTerm& t) { return t.View() == "0"; }

        Paired AddLike(int j, int i, QuickTerm& sum)
        {
            const Step step = reader.Add(list[j], list[i], true, sum);
            return step == Step::Leave ? Paired::Abandon
                : step == Step::Done   ? Paired::Combined
                                       : Paired::Apart;
        }

        void Took(int j, QuickTerm&& sum, int i)
        {
            list[j] = sum;
            reader.SetText(list[i], "");
        }

        void Keep(int to, int from) { list[to] = list[from]; }
        void Truncate(int n) { list.count = n; }

        void HoldZero()
        {
            list.count = 1;
            reader.SetNumber(list[1], 0);
        }

        static bool MaySum(int survivors) { return survivors <= 2; }

        bool Add(QuickTerm& sum, int j, int)
        {
            QuickTerm r;
            if (reader.Add(sum, list[j], false, r) != Step::Done) {
                return false;
            }
            sum = r;
            sum.isNumber = false;
            return true;
        }
    };
};

bool IsQuickChar(char c)
{
    return IsDigitChar(c) || IsQuickLetter(c) || c == '.' || c == '+' || c == '-' || c == '*'
        || c == '/' || c == '(' || c == ')';
}

}  // namespace

namespace {

bool Read(std::string_view text, QuickTerm& result, bool& unlike)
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
        if ((sign && (previous == '+' || previous == '-' || previous == '*' || previous == '/'))
            || (c == '+' && previous == '(')
            || ((c == ')' || c == '*' || c == '/') && (previous == '+' || previous == '-'))) {
            return false;
        }
        previous = c;
    }
    if (previous == '+' || previous == '-') {
        return false;
    }
    Reader reader;
    QuickTermList list;
    if (!reader.Sum(text, false, list, result, 0) || reader.overflow) {
        return false;
    }
    unlike = reader.unlike;
    return true;
}

}  // namespace

bool QuickSimplify(std::string_view text, Value& result, bool& unlike)
{
    QuickTerm r;
    if (!Read(text, r, unlike)) {
        return false;
    }
    result = r.isNumber ? Value::Number(r.number) : Value::Text(std::string(r.View()));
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
    QuickTerm r;
    bool unlike = false;
    if (!Read(std::string_view(buffer, static_cast<size_t>(n)), r, unlike)) {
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
    if (r.isNumber) {
        result = EngineResult::Number(r.number);
    } else {
        result = EngineResult::Text(QString::fromLatin1(r.text, r.size));
    }
    return true;
}

}  // namespace tarvelon::engine
