// The scanner of expression texts.
#include "algebra/scanner.h"

namespace tarvelon::engine {

namespace {

bool IsSignChar(char c) { return c == '+' || c == '-'; }

bool HasSignPair(std::string_view text)
{
    for (size_t i = 1; i < text.size(); ++i) {
        if (IsSignChar(text[i]) && IsSignChar(text[i - 1])) {
            return true;
        }
    }
    return false;
}

// Replaces the leftmost occurrence of the pair ab by c again and again.
void ReducePair(std::string& text, char a, char b, char c)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        while (!out.empty() && out.back() == a && ch == b) {
            out.pop_back();
            ch = c;
        }
        out += ch;
    }
    text.swap(out);
}

enum class Mode { Lists, Power };

bool Scan(std::string_view original, char firstOp, char secondOp, std::string& message,
          Mode mode, TermList* firstList, TermList* secondList, std::string* base,
          std::string* exponent, bool append, int* counts = nullptr)
{
    int ownCounts[2] = {0, 0};
    if (!counts) {
        counts = ownCounts;
    }
    if (!append) {
        if (mode == Mode::Power) {
            base->clear();
            exponent->clear();
        } else if (firstList) {
            firstList->Clear();
            secondList->Clear();
        }
    }
    const int code1 = OperatorCode(firstOp);
    if (code1 == 0) {
        message = "Internal Error: Invalid operation 1";
        return false;
    }
    int code2 = 0;
    if (secondOp != 0) {
        code2 = OperatorCode(secondOp);
        if (code2 == 0) {
            message = "Internal Error: Invalid operation 2";
            return false;
        }
    }
    std::string reduced;
    std::string_view text = original;
    if (HasSignPair(original)) {
        reduced.assign(original);
        ReducePair(reduced, '+', '-', '-');
        ReducePair(reduced, '-', '+', '-');
        ReducePair(reduced, '-', '-', '+');
        ReducePair(reduced, '+', '+', '+');
        text = reduced;
    }
    const bool productMode = code1 == 4 || code2 == 4;
    const size_t n = text.size();
    size_t p = 0;
    size_t s = 0;
    bool toDenominator = false;
    char symbol = 0;
    while (p < n) {
        if (IsSignChar(text[p])) {
            ++p;
            if (p >= n) {
                message = std::string("Missing operand after ") + text[p - 1];
                return false;
            }
        }
        const char c = text[p];
        if (IsDigitChar(c) || c == '.') {
            size_t q = p;
            while (q < n && (IsDigitChar(text[q]) || text[q] == '.')) {
                ++q;
            }
            const std::string_view run = text.substr(p, q - p);
            if (!IsDecimal(run)) {
                message = "Invalid number: ";
                message += run;
                return false;
            }
            p = q;
        } else if (IsLetterChar(c)) {
            ++p;
        } else if (c == '(') {
            int depth = 1;
            size_t q = p + 1;
            for (; q < n && depth > 0; ++q) {
                if (text[q] == '(') {
                    ++depth;
                } else if (text[q] == ')') {
                    --depth;
                }
            }
            if (depth > 0) {
                message = "Brackets are incorrect";
                return false;
            }
            p = q;
        } else {
            message = std::string("Invalid character ") + c;
            return false;
        }
        int code;
        if (p >= n) {
            code = code1;
        } else {
            symbol = text[p];
            if (IsOperandChar(symbol) || symbol == '(') {
                symbol = '~';
            }
            code = OperatorCode(symbol);
            if (code == 0) {
                message = "Invalid string: ";
                message += text[p - 1];
                message += text[p];
                return false;
            }
        }
        const bool cut = code == code1 || code == code2 || (productMode && symbol == '~');
        if (cut) {
            std::string_view piece = text.substr(s, p - s);
            if (!piece.empty() && piece[0] == '+') {
                piece.remove_prefix(1);
            }
            if (mode == Mode::Power) {
                *base = piece;
            } else if (firstList) {
                TermList& list = toDenominator ? *secondList : *firstList;
                if (!list.Append(Value::Text(std::string(piece)))) {
                    message = kTooLargeTerms;
                    return false;
                }
            } else {
                // Checking only: count the pieces.
                int& count = toDenominator ? counts[1] : counts[0];
                if (count >= TermList::Capacity) {
                    message = kTooLargeTerms;
                    return false;
                }
                ++count;
            }
            if (firstOp != '+' && symbol != '~') {
                if (mode == Mode::Power) {
                    *exponent = p + 1 < n ? text.substr(p + 1) : std::string_view();
                    return true;
                }
                if (productMode) {
                    if (code == code1) {
                        toDenominator = false;
                    } else if (code == code2) {
                        toDenominator = true;
                    }
                }
            }
            if (symbol == '*' || symbol == '/' || symbol == '^') {
                ++p;
            }
            s = p;
        } else if (code > code1 || code > code2) {
            if (symbol != '~') {
                ++p;
            }
            if (p >= n) {
                message = std::string("Missing operand after ") + symbol;
                return false;
            }
        } else {
            message = std::string("Invalid ") + symbol + " sign";
            return false;
        }
    }
    return true;
}

}  // namespace

bool SplitAtOperators(std::string_view text, char first, char second, std::string& message,
                      TermList& firstOutput, TermList& secondOutput, bool append)
{
    return Scan(text, first, second, message, Mode::Lists, &firstOutput, &secondOutput, nullptr,
                nullptr, append);
}

bool SplitAtOperators(std::string_view text, std::string& message, std::string& base,
                      std::string& exponent, bool append)
{
    return Scan(text, '^', 0, message, Mode::Power, nullptr, nullptr, &base, &exponent, append);
}

bool SplitProduct(std::string_view term, TermList& numerators, TermList& denominators)
{
    std::string message;
    return SplitAtOperators(term, '*', '/', message, numerators, denominators);
}

bool SplitProduct(std::string_view term)
{
    std::string message;
    return Scan(term, '*', '/', message, Mode::Lists, nullptr, nullptr, nullptr, nullptr, false);
}

bool IsSimpleProduct(std::string_view term, TermList& numerators)
{
    std::string message;
    TermList denominators;
    if (!SplitAtOperators(term, '*', '/', message, numerators, denominators)) {
        return false;
    }
    if (denominators.Count() > 0) {
        return false;
    }
    for (int i = 1; i <= numerators.Count(); ++i) {
        if (!ClassifyOperand(numerators[i].text)) {
            return false;
        }
    }
    return true;
}

bool IsSimpleProduct(std::string_view term)
{
    // Digits and letters alone always split into whole numbers and letters.
    bool plain = true;
    for (char c : term) {
        if (!IsDigitChar(c) && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            plain = false;
            break;
        }
    }
    if (plain) {
        return true;
    }
    TermList numerators;
    return IsSimpleProduct(term, numerators);
}

bool SplitFraction(std::string_view term, std::string& numerator, std::string& denominator)
{
    numerator.assign(term);
    denominator = "1";
    const size_t k = term.find('/');
    if (k == std::string_view::npos) {
        return true;
    }
    if (k == 0 || k + 1 == term.size()) {
        return false;
    }
    numerator.assign(term.substr(0, k));
    denominator.assign(term.substr(k + 1));
    return SplitProduct(numerator) && SplitProduct(denominator);
}

namespace {

// True when an exponent text is one factor: one numerator piece and no denominator.
bool IsSingleExponent(std::string_view exponent)
{
    if (exponent.empty()) {
        return true;
    }
    std::string message;
    int counts[2] = {0, 0};
    return Scan(exponent, '*', '/', message, Mode::Lists, nullptr, nullptr, nullptr, nullptr, false,
                counts)
        && counts[0] == 1 && counts[1] == 0;
}

}  // namespace

bool ParsePower(std::string_view factor, std::string& base, std::string& exponent,
                std::string& sign)
{
    std::string_view rest;
    NormaliseSign(factor, &sign, &rest);
    std::string message;
    if (!SplitAtOperators(rest, message, base, exponent)) {
        return false;
    }
    if (!IsSingleExponent(exponent)) {
        return false;
    }
    if (base.size() > 2 && base[0] == '1' && base[1] == '/'
        && ClassifyOperand(std::string_view(base).substr(2))) {
        base.erase(0, 2);
        exponent = exponent.empty() ? std::string("-1") : Negate(exponent);
        return true;
    }
    return ClassifyOperand(base);
}

bool ClassifyFactor(std::string_view factor, FactorInfo& info)
{
    info.exponent = "1";
    if (StartsWithMinus(factor)) {
        info.base.assign(factor.substr(1));
        info.sign = "-";
    } else {
        info.base.assign(factor);
        info.sign.clear();
    }
    if (IsDecimal(factor)) {
        info.kind = FactorKind::Decimal;
        return true;
    }
    if (IsLetter(factor)) {
        const bool constant = factor == std::string_view("\xE3", 1)
            || factor == std::string_view("-\xE3", 2);
        info.kind = constant ? FactorKind::Decimal : FactorKind::Variable;
        return true;
    }
    std::string_view inner;
    std::string bracketSign;
    if (UnwrapBracket(factor, inner, bracketSign)) {
        info.kind = FactorKind::Bracket;
        return true;
    }
    std::string base;
    std::string exponent;
    std::string sign;
    if (ParsePower(factor, base, exponent, sign)) {
        info.kind = FactorKind::Power;
        info.base = std::move(base);
        info.exponent = std::move(exponent);
        info.sign = std::move(sign);
        return true;
    }
    info.kind = FactorKind::None;
    return false;
}

}  // namespace tarvelon::engine
