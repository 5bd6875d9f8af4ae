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

// Sign pairs are reduced before anything is cut, each kind in turn, leftmost first:
//   +- -> -
//   -+ -> -
//   -- -> +
//   ++ -> +
std::string_view ReduceSignPairs(std::string_view original, std::string& storage)
{
    if (!HasSignPair(original)) {
        return original;
    }
    storage.assign(original);
    ReducePair(storage, '+', '-', '-');
    ReducePair(storage, '-', '+', '-');
    ReducePair(storage, '-', '-', '+');
    ReducePair(storage, '+', '+', '+');
    return storage;
}

// Where the pieces of one scan go: the two lists, the base and exponent of a power, or only
// their counts (to check a text without building its pieces).
struct ScanTarget {
    enum class Kind { Lists, Power, Counts };
    Kind kind = Kind::Lists;
    TermList* first = nullptr;
    TermList* second = nullptr;
    std::string* base = nullptr;
    std::string* exponent = nullptr;
    int counts[2] = {0, 0};

    static ScanTarget Lists(TermList& first, TermList& second)
    {
        ScanTarget t;
        t.first = &first;
        t.second = &second;
        return t;
    }
    static ScanTarget Power(std::string& base, std::string& exponent)
    {
        ScanTarget t;
        t.kind = Kind::Power;
        t.base = &base;
        t.exponent = &exponent;
        return t;
    }
    static ScanTarget Counts()
    {
        ScanTarget t;
        t.kind = Kind::Counts;
        return t;
    }

    void Clear()
    {
        if (kind == Kind::Power) {
            base->clear();
            exponent->clear();
        } else if (kind == Kind::Lists) {
            first->Clear();
            second->Clear();
        }
    }
};

// One pass over a text at one binding level. Operands are read one at a time; the symbol
// after each either cuts the text there or belongs to a tighter level and is stepped over.
//   a OP b     -> a | b        OP of this level (first or second operator)
//   2x, a(b)   -> 2 ~ x        operands side by side are joined by the operator '~'
//   a*b/c*d    -> [a, b, d] / [c]   in product mode, '~' cuts as '*' does, and the pieces go
//                              to the second list from a '/' until the next '*'
//   a^b^c      -> a ^ b^c      power mode ends at the first cut: the rest is the exponent
//   +a         -> a            a piece loses its leading '+'
//   a OP' b    -> a OP' b      an operator binding tighter than this level stays in its piece
//   a OP' b    -> failure      one binding looser does not belong in this text
class Scanner {
public:
    Scanner(std::string_view text, int code1, int code2, char firstOp, std::string& message,
            ScanTarget& target)
        : text_(text), n_(text.size()), code1_(code1), code2_(code2), firstOp_(firstOp),
          productMode_(code1 == 4 || code2 == 4), message_(message), target_(target)
    {
    }

    bool Run()
    {
        while (p_ < n_) {
            int code = 0;
            if (!SkipSign() || !ReadOperand() || !ReadSymbol(code)) {
                return false;
            }
            if (code == code1_ || code == code2_ || (productMode_ && symbol_ == '~')) {
                bool finished = false;
                if (!CutPiece(code, finished)) {
                    return false;
                }
                if (finished) {
                    return true;
                }
            } else if (!StepOverTighter(code)) {
                return false;
            }
        }
        return true;
    }

private:
    bool SkipSign()
    {
        if (IsSignChar(text_[p_])) {
            ++p_;
            if (p_ >= n_) {
                message_ = std::string("Missing operand after ") + text_[p_ - 1];
                return false;
            }
        }
        return true;
    }

    // A number, a letter or a whole bracket.
    bool ReadOperand()
    {
        const char c = text_[p_];
        if (IsDigitChar(c) || c == '.') {
            return ReadNumber();
        }
        if (IsLetterChar(c)) {
            ++p_;
            return true;
        }
        if (c == '(') {
            return ReadBracket();
        }
        message_ = std::string("Invalid character ") + c;
        return false;
    }

    bool ReadNumber()
    {
        size_t q = p_;
        while (q < n_ && (IsDigitChar(text_[q]) || text_[q] == '.')) {
            ++q;
        }
        const std::string_view run = text_.substr(p_, q - p_);
        if (!IsDecimal(run)) {
            message_ = "Invalid number: ";
            message_ += run;
            return false;
        }
        p_ = q;
        return true;
    }

    bool ReadBracket()
    {
        int depth = 1;
        size_t q = p_ + 1;
        for (; q < n_ && depth > 0; ++q) {
            if (text_[q] == '(') {
                ++depth;
            } else if (text_[q] == ')') {
                --depth;
            }
        }
        if (depth > 0) {
            message_ = "Brackets are incorrect";
            return false;
        }
        p_ = q;
        return true;
    }

    // The operator after an operand; the end of the text counts as this level's first one.
    // At the end the symbol of the previous operator is kept: it decides whether a power's
    // exponent is written.
    bool ReadSymbol(int& code)
    {
        if (p_ >= n_) {
            code = code1_;
            return true;
        }
        symbol_ = text_[p_];
        if (IsOperandChar(symbol_) || symbol_ == '(') {
            symbol_ = '~';
        }
        code = OperatorCode(symbol_);
        if (code == 0) {
            message_ = "Invalid string: ";
            message_ += text_[p_ - 1];
            message_ += text_[p_];
            return false;
        }
        return true;
    }

    // The piece since the last cut goes to its place; finished is set when a power is cut.
    bool CutPiece(int code, bool& finished)
    {
        std::string_view piece = text_.substr(start_, p_ - start_);
        if (!piece.empty() && piece[0] == '+') {
            piece.remove_prefix(1);
        }
        if (!Emit(piece)) {
            return false;
        }
        if (firstOp_ != '+' && symbol_ != '~') {
            if (target_.kind == ScanTarget::Kind::Power) {
                *target_.exponent = p_ + 1 < n_ ? text_.substr(p_ + 1) : std::string_view();
                finished = true;
                return true;
            }
            if (productMode_) {
                SwitchList(code);
            }
        }
        if (symbol_ == '*' || symbol_ == '/' || symbol_ == '^') {
            ++p_;
        }
        start_ = p_;
        return true;
    }

    bool Emit(std::string_view piece)
    {
        switch (target_.kind) {
        case ScanTarget::Kind::Power:
            *target_.base = piece;
            return true;
        case ScanTarget::Kind::Lists: {
            TermList& list = toDenominator_ ? *target_.second : *target_.first;
            if (!list.Append(Value::Text(std::string(piece)))) {
                message_ = kTooLargeTerms;
                return false;
            }
            return true;
        }
        case ScanTarget::Kind::Counts: {
            int& count = target_.counts[toDenominator_ ? 1 : 0];
            if (count >= TermList::Capacity) {
                message_ = kTooLargeTerms;
                return false;
            }
            ++count;
            return true;
        }
        }
        return true;
    }

    // '*' sends the next pieces to the first list, '/' to the second.
    void SwitchList(int code)
    {
        if (code == code1_) {
            toDenominator_ = false;
        } else if (code == code2_) {
            toDenominator_ = true;
        }
    }

    bool StepOverTighter(int code)
    {
        if (code > code1_ || code > code2_) {
            if (symbol_ != '~') {
                ++p_;
            }
            if (p_ >= n_) {
                message_ = std::string("Missing operand after ") + symbol_;
                return false;
            }
            return true;
        }
        message_ = std::string("Invalid ") + symbol_ + " sign";
        return false;
    }

    const std::string_view text_;
    const size_t n_;
    const int code1_;
    const int code2_;
    const char firstOp_;
    const bool productMode_;
    std::string& message_;
    ScanTarget& target_;
    size_t p_ = 0;
    size_t start_ = 0;
    bool toDenominator_ = false;
    char symbol_ = 0;
};

// Checks the operators, then scans the text with its sign pairs reduced.
bool Scan(std::string_view original, char firstOp, char secondOp, std::string& message,
          ScanTarget& target, bool append)
{
    if (!append) {
        target.Clear();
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
    const std::string_view text = ReduceSignPairs(original, reduced);
    return Scanner(text, code1, code2, firstOp, message, target).Run();
}

}  // namespace

bool SplitAtOperators(std::string_view text, char first, char second, std::string& message,
                      TermList& firstOutput, TermList& secondOutput, bool append)
{
    ScanTarget target = ScanTarget::Lists(firstOutput, secondOutput);
    return Scan(text, first, second, message, target, append);
}

bool SplitAtOperators(std::string_view text, std::string& message, std::string& base,
                      std::string& exponent, bool append)
{
    ScanTarget target = ScanTarget::Power(base, exponent);
    return Scan(text, '^', 0, message, target, append);
}

bool SplitProduct(std::string_view term, TermList& numerators, TermList& denominators)
{
    std::string message;
    return SplitAtOperators(term, '*', '/', message, numerators, denominators);
}

bool SplitProduct(std::string_view term)
{
    std::string message;
    ScanTarget target = ScanTarget::Counts();
    return Scan(term, '*', '/', message, target, false);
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
    ScanTarget target = ScanTarget::Counts();
    return Scan(exponent, '*', '/', message, target, false) && target.counts[0] == 1
        && target.counts[1] == 0;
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
