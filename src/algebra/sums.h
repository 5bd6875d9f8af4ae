// Sums and like terms.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "algebra/term.h"

namespace tarvelon::engine {

enum class SimplifyMode { Normal, LikeOnly, NoSplitting };

Value AddTerms(const Value& a, const Value& b, std::string& message,
               SimplifyMode mode = SimplifyMode::Normal);
Value SubtractTerms(const Value& a, const Value& b, std::string& message,
                    SimplifyMode mode = SimplifyMode::Normal);
// Combines like terms anywhere in the list, then adds the survivors from left to right. The
// list is left holding the surviving terms.
Value SumTerms(TermList& list, std::string& message);

// True when a value is zero: a number 0 or a number text whose value is 0.
bool IsZeroValue(const Value& v);

// 2+3 -> 5: the sum of two numbers as the engine adds them (SumOfNumbers), a failure with
// the message when it cannot be written.
Value NumberSum(double a, double b, std::string& message);

// What two letters, each [-]letter, add to: x+x -> 2x and -x+-x -> -2x (Doubled), x+-x -> 0
// (Cancelled: one is the other negated), x+y -> x+y (Apart: they are only written side by
// side).
enum class LetterSum { Doubled, Cancelled, Apart };
LetterSum AddLetterTexts(std::string_view a, std::string_view b);

// How a sum that no rule combines is written: a+0 -> a (First), 0+b -> b (Second, also for
// an empty a), unlike terms in the like-only mode (Unlike), else a+b side by side, with no
// "+" before a b that has its own minus (Joined). bZero: b is zero or empty.
enum class Written { First, Second, Unlike, Joined };
Written WrittenAs(std::string_view a, bool bZero, SimplifyMode mode);

// The number before the base when like terms c1/e1 and c2/e2 are added,
// (c1*e2 + c2*e1)/(e1*e2), as a number text in k: the top written as it is when the bottom is
// 1, else the quotient of the two as the division of numbers keeps it. A failure (with the
// message) when the top or the bottom cannot be written or the quotient fails.
bool LikeCoefficient(double c1, double e1, double c2, double e2, std::string& k,
                     std::string& message);

// How a sum of a list of terms is worked out, whatever holds the terms. First like terms are
// combined anywhere in the list: each live term (neither empty nor zero) with each later live
// one, in the like-only mode; a pair that combines leaves the sum in the first place and
// empties the second, and a first place that comes to zero ends its round. Then the survivors
// are kept in their order and added from left to right in the normal mode, the sum of two or
// more being a text. No terms sum to "0"; nothing left after combining, or a sum of "0",
// leaves the list holding the number 0.
//
// Terms supplies the list and the additions:
//   using Term;  int Count();  Term& At(int i) (1-based);  bool IsLive(const Term&);
//   bool IsZero(const Term&);  Term ZeroText();  bool IsZeroText(const Term&);
//   Paired AddLike(int j, int i, Term& sum);  void Took(int j, Term&& sum, int i);
//   void Keep(int to, int from);  void Truncate(int n);  void HoldZero();
//   bool MaySum(int survivors);  bool Add(Term& sum, int j, int survivors).
// AddLike abandons the whole sum with Abandon, Add with false, and MaySum refuses a number of
// survivors that the caller leaves to other means.
enum class Paired { Combined, Apart, Abandon };

template <class Terms>
bool SumInOrder(Terms& terms, typename Terms::Term& result)
{
    using Term = typename Terms::Term;
    const int count = terms.Count();
    if (count == 0) {
        result = terms.ZeroText();
        return true;
    }
    if (count == 1) {
        result = terms.At(1);
        return true;
    }
    constexpr int Room = TermList::Capacity;
    bool alive[Room + 1];
    for (int i = 1; i <= count; ++i) {
        alive[i] = terms.IsLive(terms.At(i));
    }
    for (int j = 1; j <= count; ++j) {
        if (!alive[j]) {
            continue;
        }
        for (int i = j + 1; i <= count; ++i) {
            if (!alive[i]) {
                continue;
            }
            Term sum;
            const Paired paired = terms.AddLike(j, i, sum);
            if (paired == Paired::Abandon) {
                return false;
            }
            if (paired == Paired::Combined) {
                terms.Took(j, std::move(sum), i);
                alive[i] = false;
                alive[j] = terms.IsLive(terms.At(j));
                if (terms.IsZero(terms.At(j))) {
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
                terms.Keep(kept, j);
            }
        }
    }
    terms.Truncate(kept);
    if (kept == 0) {
        terms.HoldZero();
        result = terms.ZeroText();
        return true;
    }
    if (!terms.MaySum(kept)) {
        return false;
    }
    Term sum = terms.At(1);
    for (int j = 2; j <= kept; ++j) {
        if (!terms.Add(sum, j, kept)) {
            return false;
        }
    }
    if (terms.IsZeroText(sum)) {
        terms.HoldZero();
    }
    result = std::move(sum);
    return true;
}

}  // namespace tarvelon::engine
