// Normalisation of expressions: terms, factors, powers and brackets.
#include "algebra/normalise.h"

#include <algorithm>
#include <vector>

#include "algebra/enginetext.h"
#include "algebra/factorlists.h"
#include "algebra/numbers.h"
#include "algebra/powers.h"
#include "algebra/quickpath.h"
#include "algebra/scanner.h"
#include "algebra/sums.h"
#include "algebra/syntax.h"

namespace tarvelon {

// Rewrites an algebraic expression as a simplified sum. The QString entry points try QuickSimplify
// first or convert straight to engine text; the engine then splits the text into terms and the
// terms into factors, and reduces each factor as a number, letter, power or bracket, a bracket's
// contents going through the same cycle again. Terms travel in a TermList counted from 1, whose
// bracket terms are opened in place before SumTerms adds them up. Recursive steps hold a
// DepthGuard, and once it has tripped the outermost call fails whatever the nested steps returned.
// Nested bracket results are remembered per thread.
EngineResult SimplifyExpressionStepByStep(const QString& text, QString& message)
{
    engine::EngineText codec;
    const std::string input = codec.ToEngine(text);
    std::string engineMessage = codec.ToEngine(message);
    const engine::Value r = engine::SimplifyExpression(input, engineMessage);
    // The guard is asked before the result is looked at, so a tripped call fails with the guard's
    // own message, whatever text the steps had left in engineMessage.
    if (engine::DepthGuard::Tripped()) {
        message = QString::fromLatin1(engine::DepthGuard::TrippedMessage());
        return EngineResult::Failure();
    }
    message = codec.FromEngine(engineMessage);
    if (r.IsFailure()) {
        return EngineResult::Failure();
    }
    if (r.IsNumber()) {
        return EngineResult::Number(r.number);
    }
    return EngineResult::Text(codec.FromEngine(r.text));
}

EngineResult SimplifyExpression(const QString& text, QString& message)
{
    EngineResult quick;
    if (engine::QuickSimplify(text, message, quick)) {
        return quick;
    }
    return SimplifyExpressionStepByStep(text, message);
}

namespace engine {

namespace {

// The deepest nesting of brackets in a text; a text this deep is refused before any work.
int BracketDepth(std::string_view text)
{
    int depth = 0;
    int deepest = 0;
    for (char c : text) {
        if (c == '(') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ')') {
            --depth;
        }
    }
    return deepest;
}

// The longest run of powers not broken by a bracket or another operator: a bound on how deeply
// a chain such as 2^2^2 nests.
int PowerChain(std::string_view text)
{
    int run = 0;
    int longest = 0;
    char previous = 0;
    for (char c : text) {
        // A minus straight after ^ is the sign of the exponent and does not end the run: 2^-2^2
        // counts 2, while in 2^2-2^2 the minus is an operator and the count stays 1.
        if (c == '^') {
            longest = std::max(longest, ++run);
        } else if (c == '+' || c == '*' || c == '/' || c == '(' || c == ')'
                   || (c == '-' && previous != '^')) {
            run = 0;
        }
        previous = c;
    }
    return longest;
}

// Within one outermost call the same bracket is often simplified more than once (as a factor,
// then again when it is expanded). The results are remembered for that call only. The message
// never steers the engine, so a call's effect on it is either nothing or its last write.
struct Remembered {
    std::string text;
    bool negate = false;
    Value result;
    TermList terms;
    bool wrote = false;
    std::string message;
};

// Placed in the message before a nested simplification; if it is still there afterwards, nothing
// was written. It has to differ from any message a step can write, or that message would be taken
// for silence.
constexpr const char* kUnwritten = "\x01unwritten";

thread_local std::vector<Remembered> remembered;
thread_local unsigned rememberedGeneration = 0;

Value SimplifyExpressionOnce(std::string_view text, std::string& message, TermList& list,
                             bool negate);

}  // namespace

// The outermost call checks the size of the text and works without the memory; nested calls look
// there first. With terms given, the caller also receives the list the sum was made from, which
// SimplifyBracket needs to decide whether brackets must stay.
Value SimplifyExpression(std::string_view text, std::string& message, TermList* terms, bool negate)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    TermList own;
    TermList& list = terms ? *terms : own;
    if (DepthGuard::Depth() == 1) {
        // One bracket level takes a guard in SimplifyFactor and another in SimplifyExpression, and
        // a power likewise takes one in SimplifyPower and more for its operands, so the text may
        // nest only to a fraction of MaxDepth.
        if (BracketDepth(text) > DepthGuard::MaxDepth / 4
            || PowerChain(text) > DepthGuard::MaxDepth / 4) {
            message = kTooDeep;
            return Value::Failure();
        }
        Value result = SimplifyExpressionOnce(text, message, list, negate);
        if (DepthGuard::Tripped()) {
            message = DepthGuard::TrippedMessage();
            return Value::Failure();
        }
        return result;
    }
    // Results belong to one generation of the guard. The first nested call of a new generation
    // empties the list before searching it, so nothing from an earlier calculation can be found.
    if (rememberedGeneration != DepthGuard::Generation()) {
        remembered.clear();
        rememberedGeneration = DepthGuard::Generation();
    }
    for (const Remembered& r : remembered) {
        // The sign is part of the key because negate changes both the sum and its terms: a-b met
        // under a minus must not be answered with the result for plain a-b. A hit has to restore
        // the term list and the message as well as the result.
        if (r.negate == negate && r.text == text) {
            list = r.terms;
            if (r.wrote) {
                message = r.message;
            }
            return r.result;
        }
    }
    // The caller's message is put aside so that a write can be told from silence. If nothing was
    // written it is put back further down; otherwise the new message stands and is kept for
    // replay.
    std::string before = std::move(message);
    message = kUnwritten;
    Value result = SimplifyExpressionOnce(text, message, list, negate);
    // A tripped guard may have cut the work short, so such a result is not remembered. Ordinary
    // failures are, and a repeat of the same bracket then fails at once with the same message.
    if (DepthGuard::Tripped()) {
        return result;
    }
    Remembered entry;
    entry.text.assign(text);
    entry.negate = negate;
    entry.result = result;
    entry.terms = list;
    entry.wrote = message != kUnwritten;
    if (entry.wrote) {
        entry.message = message;
    } else {
        message = std::move(before);
    }
    // The search is linear, so the list is capped. Beyond 64 entries brackets are still simplified
    // correctly, only not remembered.
    if (remembered.size() < 64) {
        remembered.push_back(std::move(entry));
    }
    return result;
}

namespace {

// Simplifies every term on its own, opens the terms that came out as brackets, then sums. With
// negate the minus of an enclosing -( ) is applied to each simplified term, so it is already used
// up when the sum is formed.
Value SimplifyExpressionOnce(std::string_view text, std::string& message, TermList& list,
                             bool negate)
{
    TermList unused;
    if (!SplitAtOperators(text, '+', '-', message, list, unused)) {
        return Value::Failure();
    }
    const int count = list.Count();
    for (int i = 1; i <= count; ++i) {
        Value r = SimplifyTerm(list[i].text, message);
        if (r.IsFailure()) {
            return r;
        }
        list[i] = negate ? Value::Text(Negate(r.Str())) : std::move(r);
    }
    int i = 1;
    // Count is read afresh on each turn because opening a bracket appends terms. After an opening
    // i stays put, since the first inner term now stands there and may itself be a bracket: x,
    // (a+b) becomes x, a, b, with position 2 looked at twice.
    while (i <= list.Count()) {
        const OpenResult opened = OpenBracketTerm(list, i, message);
        if (opened == OpenResult::Failure) {
            return Value::Failure();
        }
        if (opened == OpenResult::NotOpened) {
            ++i;
        }
    }
    return SumTerms(list, message);
}

}  // namespace

namespace {


// The general steps on [-]digits, [-]letter and [-]digits letter: a whole number stays as typed,
// a letter stays, and a coefficient and letter are written side by side; the pairing of the
// two factors combines only a coefficient 0 (giving 0) or 1 (giving the letter), and otherwise
// leaves "Terms are unlike" in the message.
bool SimpleTerm(std::string_view term, std::string& message, Value& result)
{
    const PlainTermShape shape = ReadPlainTermShape(term);
    const size_t i = shape.numberEnd;
    const bool point = shape.point;
    const int digits = shape.digits;
    const bool letter = shape.letter;
    // Returning false means only that the general steps must take over, as with more than 15
    // digits, a point without digits, or characters beyond the shape. It is not a failure of the
    // term.
    if (digits > 15 || (point && digits == 0) || !shape.Fits(term.size())) {
        return false;
    }
    if (digits == 0) {
        if (!letter) {
            return false;
        }
        result = Value::Text(std::string(term));
        return true;
    }
    // The number, with its sign, as the factor simplification gives it.
    const std::string_view number = term.substr(0, i);
    Value coefficient;
    Value unusedN;
    Value unusedD;
    // Only a number with a point needs rounding, and it must come before the choice below:
    // 1.000001x has the coefficient rounded to 1 and becomes x. A whole number skips this and
    // keeps its digits as typed.
    if (point) {
        coefficient = RoundNumber(Value::Text(std::string(number)), unusedN, unusedD, &message);
        if (coefficient.IsFailure()) {
            return false;
        }
    } else {
        coefficient = Value::Text(std::string(number));
    }
    if (!letter) {
        result = std::move(coefficient);
        return true;
    }
    const std::string& c = coefficient.Str();
    switch (NumberBeforeLetter(c)) {
    case BeforeLetter::Zero:
        result = Value::Text("0");
        break;
    case BeforeLetter::Letter: {
        std::string text = StartsWithMinus(c) ? "-" : "";
        text += term[i];
        result = Value::Text(std::move(text));
        break;
    }
    case BeforeLetter::Beside:
        message = kUnlike;
        result = Value::Text(c + term[i]);
        break;
    }
    return true;
}

}  // namespace

// Compares text, not value, after dropping the sign, so -0 counts as Zero and -1 as Letter. The
// caller has to put the minus of -1 back itself.
BeforeLetter NumberBeforeLetter(std::string_view number)
{
    const std::string_view magnitude = StripSign(number);
    if (magnitude == "0") {
        return BeforeLetter::Zero;
    }
    return magnitude == "1" ? BeforeLetter::Letter : BeforeLetter::Beside;
}

Value SimplifyTerm(std::string_view term, std::string& message, bool shortcut)
{
    Value simple;
    if (shortcut && SimpleTerm(term, message, simple)) {
        return simple;
    }
    TermList numerators;
    TermList denominators;
    if (!SplitAtOperators(term, '*', '/', message, numerators, denominators)) {
        return Value::Failure();
    }
    if (numerators.Count() == 1 && denominators.Count() == 0) {
        return SimplifyFactor(numerators[1].text, message);
    }
    // Numerators go first, and what they add to the denominators is then visited by the second
    // pass with the roles exchanged, where a denominator found below the line moves up to the
    // numerators.
    if (!SimplifyFactorList(numerators, denominators, message)) {
        return Value::Failure();
    }
    SimplifyFactorList(denominators, numerators, message);
    if (DepthGuard::Tripped()) {
        return Value::Failure();
    }
    return CombineFactorLists(numerators, denominators, message);
}

namespace {

// Replaces the piece at position i of a list by its own factors when it is no single factor:
// numerator factors go to into, denominator factors to other.
bool SplitIfCompound(TermList& into, int i, TermList& other, std::string& message)
{
    FactorInfo info;
    // The text is copied because the split adds its pieces to the very list the text came from.
    const std::string text = into[i].Str();
    if (ClassifyFactor(text, info)) {
        return true;
    }
    if (!SplitAtOperators(text, '*', '/', message, into, other, true)) {
        return false;
    }
    // The pieces were added to the lists, so the slot is blanked instead of removed. Positions
    // stay valid for the loop in SimplifyFactorList, which passes over empty texts.
    into[i] = Value::Text(std::string());
    return true;
}

}  // namespace

bool SimplifyFactorList(TermList& list, TermList& other, std::string& message)
{
    // The count is fixed before the loop: pieces appended to this list on the way come from
    // factors that are already simplified and need no second visit.
    const int count = list.Count();
    for (int i = 1; i <= count; ++i) {
        if (list[i].kind == Value::Kind::Text && list[i].text.empty()) {
            continue;
        }
        Value n;
        Value d;
        const Value r = SimplifyFactor(list[i].Str(), message, &n, &d);
        if (r.IsFailure()) {
            return false;
        }
        // A denominator of 1 means there is nothing to move. Any other goes to the opposite list
        // and is split there if compound, its own denominators coming back to this list.
        if (d.Str() != "1") {
            if (!other.Append(d)) {
                message = kTooLargeTerms;
                return false;
            }
            if (!SplitIfCompound(other, other.Count(), list, message)) {
                return false;
            }
        }
        list[i] = n;
        if (!SplitIfCompound(list, i, other, message)) {
            return false;
        }
    }
    return true;
}

// Returns the factor in one piece and, on success only, its numerator and denominator separately.
// Numbers and powers may set the denominator; for a letter or bracket it stays 1 and the numerator
// is the whole result. An unrecognised factor fails with an empty message.
Value SimplifyFactor(std::string_view factor, std::string& message, Value* numerator,
                     Value* denominator)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    FactorInfo info;
    if (!ClassifyFactor(factor, info)) {
        message.clear();
        return Value::Failure();
    }
    Value n;
    Value d = Value::Text("1");
    Value r;
    switch (info.kind) {
    case FactorKind::Decimal:
        r = RoundNumber(Value::Text(std::string(factor)), n, d, &message);
        break;
    case FactorKind::Variable:
        r = Value::Text(NormaliseSign(factor));
        n = r;
        break;
    case FactorKind::Power:
        r = SimplifyPower(info.base, info.exponent, info.sign, message, &n, &d);
        break;
    default:
        r = SimplifyBracket(factor, message);
        n = r;
        break;
    }
    if (!r.IsFailure()) {
        if (numerator) {
            *numerator = std::move(n);
        }
        if (denominator) {
            *denominator = std::move(d);
        }
    }
    return r;
}

Value SimplifyPower(const std::string& base, const std::string& exponent, const std::string& sign,
                    std::string& message, Value* numerator, Value* denominator)
{
    DepthGuard guard;
    if (guard.Exceeded(message)) {
        return Value::Failure();
    }
    Value b = SimplifyFactor(base, message);
    if (b.IsFailure()) {
        return b;
    }
    std::string e = exponent;
    std::string base2;
    std::string exponent2;
    std::string sign2;
    // 2^3^2 arrives as base 2 and exponent 3^2. The base becomes 2^3, which is 8, and the
    // remaining exponent is 2, giving 64 and not 2^9.
    if (!ClassifyOperand(e) && ParsePower(e, base2, exponent2, sign2)) {
        // A chain a^b^c is (a^b)^c; a minus in front of b belongs to the exponent b.
        b = SimplifyPower(b.Str(), sign2 == "-" ? Negate(base2) : base2, std::string(), message);
        if (b.IsFailure()) {
            return b;
        }
        e = exponent2;
    }
    const Value ev = SimplifyFactor(e, message);
    if (ev.IsFailure()) {
        return ev;
    }
    Value n;
    Value d;
    Value r = RaiseToPower(b, ev, message, n, d);
    if (r.IsFailure()) {
        return r;
    }
    // The leading minus belongs to the whole power and is applied last, so -2^2 is -4. The
    // numerator takes the same sign, the denominator stays unsigned, and a zero result gets no
    // minus.
    if (sign == "-" && r.Str() != "0") {
        r = Value::Text(Negate(r.Str()));
        n = Value::Text(Negate(n.Str()));
    }
    if (numerator) {
        *numerator = std::move(n);
    }
    if (denominator) {
        *denominator = std::move(d);
    }
    return r;
}

Value SimplifyBracket(std::string_view factor, std::string& message, TermList* terms)
{
    std::string_view inner;
    std::string sign;
    if (UnwrapBracket(factor, inner, sign)) {
        TermList own;
        TermList& list = terms ? *terms : own;
        // The minus in front is handed down as negate and ends up inside the terms, so the text
        // returned needs no sign before its bracket. A sum of a single term is returned bare,
        // which lets it act as an ordinary factor.
        Value r = SimplifyExpression(inner, message, &list, sign == "-");
        if (r.IsFailure() || list.Count() == 1) {
            return r;
        }
        return Value::Text("(" + r.Str() + ")");
    }
    if (terms) {
        bool negative = false;
        const std::string_view rest = SplitSign(factor, negative);
        terms->Clear();
        terms->Append(Value::Text(std::string(rest)));
    }
    return Value::Text(std::string(factor));
}

OpenResult OpenBracketTerm(TermList& terms, int i, std::string& message)
{
    std::string_view inner;
    std::string sign;
    // This copy must outlive the split: inner is a view into it, while terms[i] is overwritten
    // below.
    const std::string term = terms[i].Str();
    if (!UnwrapBracket(term, inner, sign)) {
        return OpenResult::NotOpened;
    }
    TermList inside;
    TermList unused;
    if (!SplitAtOperators(inner, '+', '-', message, inside, unused)) {
        return OpenResult::Failure;
    }
    if (inside.Count() == 0) {
        return OpenResult::NotOpened;
    }
    const bool negate = sign == "-";
    auto piece = [&](int j) {
        return negate ? Value::Text(Negate(inside[j].text)) : std::move(inside[j]);
    };
    // The first inner term takes the bracket's place and the others go to the end, so no other
    // term changes position. Opening -(a+b) at position 2 of 3 leaves -a at 2 and puts -b at 4.
    // Each piece may be taken only once, as it can be moved out.
    terms[i] = piece(1);
    for (int j = 2; j <= inside.Count(); ++j) {
        if (!terms.Append(piece(j))) {
            message = kTooLargeTerms;
            return OpenResult::Failure;
        }
    }
    return OpenResult::Opened;
}

}  // namespace engine
}  // namespace tarvelon
