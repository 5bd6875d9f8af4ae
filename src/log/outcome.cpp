/*
 * Turns both kinds of outcome into their report words and back, through one table for each enum.
 * Writing and reading search the same table, so a spelling changed there changes in both
 * directions. They differ on a miss: a value without a row gets the table's first word, a text
 * without a row gets nothing.
 */
#include "log/outcome.h"

#include <array>
#include <utility>

namespace tarvelon {

namespace {

// None stands first because WordIn falls back to the front row. A new enumerator needs its own row
// and a larger array size.
constexpr std::array<std::pair<Outcome, QStringView>, 5> kOutcomeWords{{
    {Outcome::None, QStringView(u"none")},
    {Outcome::Solved, QStringView(u"solved")},
    {Outcome::GaveUp, QStringView(u"gave up")},
    {Outcome::PassedBy, QStringView(u"passed by")},
    {Outcome::Ended, QStringView(u"ended")},
}};

constexpr std::array<std::pair<StepOutcome, QStringView>, 7> kStepOutcomeWords{{
    {StepOutcome::Empty, QStringView(u"")},
    {StepOutcome::Correct, QStringView(u"correct")},
    {StepOutcome::Incorrect, QStringView(u"incorrect")},
    {StepOutcome::Refused, QStringView(u"refused")},
    {StepOutcome::Error, QStringView(u"error")},
    {StepOutcome::GaveUp, QStringView(u"gave up")},
    {StepOutcome::Ended, QStringView(u"ended")},
}};

template <typename E, std::size_t N>
QStringView WordIn(const std::array<std::pair<E, QStringView>, N>& words, E value)
{
    for (const auto& [e, word] : words) {
        if (e == value) {
            return word;
        }
    }
    return words.front().second;
}

// The match is exact and case-sensitive: "solved" gives Solved, "Solved" gives nothing. Rows must
// not share a word, or the later one could not be read back.
template <typename E, std::size_t N>
std::optional<E> ValueIn(const std::array<std::pair<E, QStringView>, N>& words, QStringView text)
{
    for (const auto& [e, word] : words) {
        if (text == word) {
            return e;
        }
    }
    return std::nullopt;
}

}  // namespace

QStringView Word(Outcome outcome)
{
    return WordIn(kOutcomeWords, outcome);
}

QStringView Word(StepOutcome outcome)
{
    return WordIn(kStepOutcomeWords, outcome);
}

std::optional<Outcome> OutcomeOf(QStringView word)
{
    return ValueIn(kOutcomeWords, word);
}

std::optional<StepOutcome> StepOutcomeOf(QStringView word)
{
    return ValueIn(kStepOutcomeWords, word);
}

}  // namespace tarvelon
