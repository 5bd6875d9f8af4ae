// Constant terms and monomials.
#include "algebra/monomial.h"

#include "algebra/scanner.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {

namespace {

// Recognises constants such as 3/4 and products of two simple factors, where a simple factor is a
// number or a letter. IsConstantTerm falls back on IsNumericFraction, and SplitCoefficient sorts
// what SplitTwoFactors finds into number and letter. Outputs may be filled even when the answer is
// false, so the result has to be tested before they are used.
bool IsSimpleFactor(std::string_view text) { return IsDecimal(text) || IsLetter(text); }

}  // namespace

bool IsNumericFraction(std::string_view term, std::string& numerator, std::string& denominator)
{
    // Number literals and the "/" between them use no other characters.
    for (char c : term) {
        // This is a quick refusal and no proof: e passes because of number forms like 1e5, and the
        // IsDecimal tests below decide.
        if (!IsDigitChar(c) && c != '.' && c != '+' && c != '-' && c != '/' && c != 'e' && c != 'E') {
            numerator.assign(term);
            denominator = "1";
            return false;
        }
    }
    return SplitFraction(term, numerator, denominator) && IsDecimal(numerator)
        && IsDecimal(denominator);
}

bool IsConstantTerm(std::string_view term, std::string& numerator, std::string& denominator)
{
    if (IsWholeNumber(term)) {
        numerator.assign(term);
        denominator = "1";
        return true;
    }
    return IsNumericFraction(term, numerator, denominator);
}

bool IsConstantTerm(std::string_view term)
{
    std::string n;
    std::string d;
    return IsConstantTerm(term, n, d);
}

// Reads 2*x, 2.5x, xy and x2 as two factors. With no "*", the sign goes to the first factor, so
// -3x gives -3 and x.
bool SplitTwoFactors(std::string_view text, std::string& first, std::string& second)
{
    std::string_view inner;
    std::string bracketSign;
    if (UnwrapBracket(text, inner, bracketSign)) {
        text = inner;
    }
    std::string s;
    std::string_view r;
    const std::string work = NormaliseSign(text, &s, &r);
    first.clear();
    second.clear();
    const size_t k = work.find('*');
    if (k != std::string::npos) {
        if (k + 1 >= work.size() || k == 0 || work.find('*', k + 1) != std::string::npos) {
            return false;
        }
        first = NormaliseSign(std::string_view(work).substr(0, k));
        second = NormaliseSign(std::string_view(work).substr(k + 1));
        if (IsSimpleFactor(first) && IsSimpleFactor(second)) {
            return true;
        }
        first.clear();
        second.clear();
        return false;
    }
    if (work.empty()) {
        return false;
    }
    if (!r.empty() && (IsDigitChar(r[0]) || (r[0] == '.' && r.size() > 1 && IsDigitChar(r[1])))) {
        // The longest number prefix: digits with at most one point (a letter such as E
        // never belongs to it, since a prefix ending in E is no number).
        size_t prefix = 0;
        bool point = false;
        while (prefix < r.size() && (IsDigitChar(r[prefix]) || (r[prefix] == '.' && !point))) {
            point = point || r[prefix] == '.';
            ++prefix;
        }
        // The whole text is a number: it is left in first, yet the answer is false because there
        // is no second factor.
        if (prefix >= r.size()) {
            first = work;
            second.clear();
            return false;
        }
        first = s;
        first += r.substr(0, prefix);
        second.assign(r.substr(prefix));
        return IsLetter(second);
    }
    // Refusing a sign after the letter keeps the difference x-3 from being read as x times -3.
    if (r.empty() || !IsLetterChar(r[0]) || (r.size() > 1 && (r[1] == '+' || r[1] == '-'))) {
        return false;
    }
    const std::string_view rest = r.substr(1);
    if (IsSimpleFactor(rest)) {
        first = s;
        first += r[0];
        second.assign(rest);
        return true;
    }
    return false;
}

bool SplitCoefficient(std::string_view text, std::string& coefficient, std::string& letter)
{
    std::string first;
    std::string second;
    if (SplitTwoFactors(text, first, second)) {
        // The number may come second: x*3 gives coefficient 3 and letter x, the same as 3x.
        if (IsLetter(first) && IsDecimal(second)) {
            coefficient = second;
            letter = first;
            return true;
        }
        coefficient = first;
        letter = second;
        // Two numbers or two letters, as in 2*3 or xy, are no coefficient and letter.
        return IsDecimal(first) && IsLetter(second);
    }
    if (IsLetter(text)) {
        coefficient = "1";
        letter.assign(text);
        return true;
    }
    // A lone number succeeds with an empty letter, which callers test for to tell 5 from 5x.
    if (IsDecimal(text)) {
        coefficient.assign(text);
        letter.clear();
        return true;
    }
    return false;
}

}  // namespace tarvelon::engine
