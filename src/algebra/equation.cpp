// Equations: splitting, unknown letters and the linear form.
#include "algebra/equation.h"

#include "algebra/enginetext.h"
#include "algebra/monomial.h"
#include "algebra/products.h"
#include "algebra/scanner.h"
#include "algebra/syntax.h"

namespace tarvelon {

// Takes equations apart as text: blanks are dropped, the two sides cut at the equals sign, the
// distinct letters listed, and a side read as coefficient, letter and constant. The functions
// share no state and report through their return value and output parameters; SplitEquation alone
// also gives a reason. The outer SplitLinear just converts between QString and the engine's byte
// texts, and the overload in the engine namespace does the reading.
QString RemoveSpaces(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

bool SplitEquation(const QString& text, QString& message, QString& left, QString& right)
{
    const qsizetype k = text.indexOf(QLatin1Char('='));
    if (k < 0) {
        message = QStringLiteral("An equation must have an equals sign");
        return false;
    }
    // For "=" alone k is 0, so it is refused here too. left and right are written after the last
    // check, so a refusal leaves them as they were.
    if (k == 0 || k == text.size() - 1) {
        message = QStringLiteral("An equation must have two sides.");
        return false;
    }
    if (text.indexOf(QLatin1Char('='), k + 1) >= 0) {
        message = QStringLiteral("An equation must have only one equals sign.");
        return false;
    }
    left = text.left(k);
    right = text.mid(k + 1);
    return true;
}

bool FindUnknowns(const QString& text, UnknownList& list)
{
    // Slots is filled from index 1; Slots[0] stays empty. Upper and lower case count as different
    // letters, so "x+X" gives two unknowns.
    list = UnknownList();
    bool found = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) {
            continue;
        }
        found = true;
        const QString letter(c);
        bool known = false;
        for (int i = 1; i <= list.Count; ++i) {
            if (list.Slots[i] == letter) {
                known = true;
                break;
            }
        }
        if (known) {
            continue;
        }
        ++list.Count;
        // The eleventh distinct letter ends the scan: Count stays at 11 and the last slot holds a
        // notice instead of a letter, so Count must be checked before the slots are read as
        // letters.
        if (list.Count == 11) {
            list.Slots[11] = QStringLiteral("More than 10 unknowns");
            return true;
        }
        list.Slots[list.Count] = letter;
    }
    return found;
}

bool SplitLinear(const QString& text, QString& coefficient, QString& letter, QString& constant)
{
    // One codec serves all the texts, because it remembers which character each placeholder byte
    // stands for. The outputs' old contents are converted too: the engine may leave constant
    // untouched, and it must then come back unchanged.
    engine::EngineText codec;
    const std::string input = codec.ToEngine(text);
    std::string c = codec.ToEngine(coefficient);
    std::string l = codec.ToEngine(letter);
    std::string k = codec.ToEngine(constant);
    const bool ok = engine::SplitLinear(input, c, l, k);
    coefficient = codec.FromEngine(c);
    letter = codec.FromEngine(l);
    constant = codec.FromEngine(k);
    return ok;
}

namespace engine {

bool SplitLinear(std::string_view text, std::string& coefficient, std::string& letter,
                 std::string& constant)
{
    if (!HasOnlyLinearChars(text) || text.empty() || text == "-" || text == "+") {
        return false;
    }
    std::string message;
    TermList terms;
    TermList unused;
    if (!SplitAtOperators(text, '+', '-', message, terms, unused)) {
        return false;
    }
    // Accepts one or two terms, the constant in either place. "5" gives coefficient 0, no letter
    // and constant 5. A later refusal can leave constant already overwritten, so the outputs count
    // only when the result is true.
    std::string letterTerm;
    if (terms.Count() == 1) {
        if (IsConstantTerm(terms[1].text)) {
            coefficient.assign(1, '0');  // not = "0": GCC 12 sees a false overlap there (-Wrestrict)
            letter.clear();
            constant = terms[1].text;
            return true;
        }
        letterTerm = terms[1].text;
    } else if (terms.Count() == 2) {
        if (IsConstantTerm(terms[1].text)) {
            constant = terms[1].text;
            letterTerm = terms[2].text;
        } else if (IsConstantTerm(terms[2].text)) {
            constant = terms[2].text;
            letterTerm = terms[1].text;
        } else {
            return false;
        }
    } else {
        return false;
    }
    std::string numerator;
    std::string denominator;
    // The letter's term may be divided by a number but not by a letter: 3x/4 passes with
    // coefficient 3 and divisor 4, and their quotient becomes the coefficient.
    if (!SplitFraction(letterTerm, numerator, denominator) || !IsDecimal(denominator)) {
        return false;
    }
    coefficient.clear();
    if (!SplitCoefficient(numerator, coefficient, letter)) {
        return false;
    }
    const std::string divisor = letter.empty() ? std::string("1") : denominator;
    // The letter is returned bare, its minus moved to the coefficient: 2 and -x become -2 and x.
    if (StartsWithMinus(letter)) {
        letter.erase(0, 1);
        coefficient = Negate(coefficient);
    }
    const Value q = DivideTerms(Value::Text(coefficient), Value::Text(divisor), message);
    if (q.IsFailure()) {
        return false;
    }
    coefficient = q.Str();
    return true;
}

}  // namespace engine
}  // namespace tarvelon
