// Rebuilding a logged puzzle from its text.
#include "log/puzzletext.h"

#include "platform/fraction.h"
#include "puzzles/equationanalysis.h"

#include <optional>

namespace tarvelon {

namespace {

// The text with an empty side of its equals sign written as 0.
QString WithEmptySidesAsZero(const QString& text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0 || text.indexOf(QLatin1Char('='), equals + 1) >= 0) {
        return text;
    }
    QString left = text.left(equals);
    QString right = text.mid(equals + 1);
    if (left.trimmed().isEmpty()) {
        left = QStringLiteral("0 ");
    }
    if (right.trimmed().isEmpty()) {
        right = QStringLiteral(" 0");
    }
    return left + QLatin1Char('=') + right;
}

// One side of a puzzle as the generator writes it, read directly: nothing, a whole number, a
// coefficient and its letter ("3b", "-2x"), or both ("3b + 5", "3b - 5", "3b -5"). Whole
// numbers only, without leading zeros, a coefficient never 0, the letter a lower-case one but
// e, which a number may hold (2e3). Anything else is left to the analysis.
struct PlainSide {
    int coefficient = 0;
    int constant = 0;
    char16_t letter = 0;  // 0 for a side without one
};

class PlainReader {
public:
    explicit PlainReader(QStringView text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }

    bool Skip(QLatin1StringView word)
    {
        if (text_.sliced(at_).startsWith(word)) {
            at_ += word.size();
            return true;
        }
        return false;
    }

    // A whole number of at most nine digits without leading zeros, with a minus sign when
    // allowed (never before 0).
    std::optional<int> Whole(bool minus)
    {
        const auto digit = [&](qsizetype at) {
            return at < text_.size() && text_[at] >= u'0' && text_[at] <= u'9';
        };
        qsizetype at = at_;
        const bool negative = minus && at < text_.size() && text_[at] == u'-';
        at += negative ? 1 : 0;
        const qsizetype digits = at;
        int value = 0;
        while (digit(at) && at - digits < 9) {
            value = value * 10 + (text_[at].unicode() - u'0');
            ++at;
        }
        const bool leadingZero = at - digits > 1 && text_[digits] == u'0';
        if (at == digits || leadingZero || digit(at) || (negative && value == 0)) {
            return std::nullopt;
        }
        at_ = at;
        return negative ? -value : value;
    }

    char16_t Letter()
    {
        if (at_ < text_.size()) {
            const char16_t c = text_[at_].unicode();
            if (c >= u'a' && c <= u'z' && c != u'e') {
                ++at_;
                return c;
            }
        }
        return 0;
    }

    // The whole text as one side.
    std::optional<PlainSide> Side()
    {
        PlainSide side;
        if (AtEnd()) {
            return side;
        }
        const std::optional<int> first = Whole(true);
        if (!first) {
            return std::nullopt;
        }
        side.letter = Letter();
        if (side.letter == 0) {
            side.constant = *first;
            return AtEnd() ? std::optional(side) : std::nullopt;
        }
        if (*first == 0) {
            return std::nullopt;
        }
        side.coefficient = *first;
        if (AtEnd()) {
            return side;
        }
        int sign = 0;
        if (Skip(QLatin1StringView(" + "))) {
            sign = 1;
        } else if (Skip(QLatin1StringView(" - ")) || Skip(QLatin1StringView(" -"))) {
            sign = -1;
        }
        const std::optional<int> constant = sign != 0 ? Whole(false) : std::nullopt;
        if (!constant || (sign == -1 && *constant == 0) || !AtEnd()) {
            return std::nullopt;
        }
        side.constant = sign * *constant;
        return side;
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

// The puzzle read directly when both its sides are plain, with what the analysis gives: the
// pans and the letter, and the answer solved exactly when the numbers are not too large (true)
// or the puzzle refused with the pans and letter set all the same (false). Nothing when the
// text is not plain or its letter cancels: the analysis reads it.
std::optional<bool> ReadPlainPuzzle(Session& session, const QString& text, float& answer)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 1 || equals + 2 > text.size() || text[equals - 1] != u' ' || text[equals + 1] != u' ') {
        return std::nullopt;
    }
    const std::optional<PlainSide> left = PlainReader(QStringView(text).first(equals - 1)).Side();
    const std::optional<PlainSide> right = PlainReader(QStringView(text).sliced(equals + 2)).Side();
    if (!left || !right) {
        return std::nullopt;
    }
    if ((left->letter == 0 && right->letter == 0) ||
        (left->letter != 0 && right->letter != 0 && left->letter != right->letter)) {
        return std::nullopt;
    }
    const auto whole = [](int value) { return Fraction{value, 1}; };
    const std::optional<Fraction> e = Subtract(whole(left->coefficient), whole(right->coefficient));
    const std::optional<Fraction> d = Subtract(whole(right->constant), whole(left->constant));
    const std::optional<Fraction> x = e && d && e->Numerator != 0 ? Divide(*d, *e) : std::nullopt;
    if (!x) {
        return std::nullopt;
    }
    session.Barrels[1] = float(left->coefficient);
    session.Weights[1] = float(left->constant);
    session.Barrels[2] = float(right->coefficient);
    session.Weights[2] = float(right->constant);
    const char16_t letter = left->letter != 0 ? left->letter : right->letter;
    if (session.UnknownLetter.size() != 1 || session.UnknownLetter[0] != QChar(letter)) {
        session.UnknownLetter = QString(QChar(letter));
    }
    if (left->coefficient > 999 || right->coefficient > 999 || left->constant > 9999 ||
        right->constant > 9999) {
        return false;
    }
    answer = x->ToSingle() + 0.0f;
    return true;
}

}  // namespace

bool AnalysePuzzleText(Session& session, const QString& text, float& answer)
{
    const QString equation = WithEmptySidesAsZero(text);
    QString message;
    return AnalyseEquation(equation, message, session, nullptr, &answer);
}

bool PuzzleTextReader::Read(Session& session, const QString& text, float& answer)
{
    if (const std::optional<bool> plain = ReadPlainPuzzle(session, text, answer)) {
        return *plain;
    }
    if (const auto known = read_.constFind(text); known != read_.constEnd()) {
        // The analysis sets the two pans and the letter, nothing else of the session.
        for (int pan = 1; pan <= 2; ++pan) {
            session.Barrels[pan] = known->barrels[pan];
            session.Weights[pan] = known->weights[pan];
        }
        session.UnknownLetter = known->letter;
        answer = known->answer;
        return true;
    }
    if (!AnalysePuzzleText(session, text, answer)) {
        return false;
    }
    if (read_.size() >= Limit) {
        read_.clear();
    }
    read_.insert(text, Remembered{session.Barrels, session.Weights, session.UnknownLetter, answer});
    return true;
}

}  // namespace tarvelon
