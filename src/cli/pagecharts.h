// The page's charts as inline SVG: bars, a learner's score over each session, a learner's
// levels as a small stepped line. Each chart names what it shows in its title, for those who
// do not see it.
#pragma once

#include "cli/pagefigures.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tarvelon::cli {

// The page's text helpers: text escaped for HTML, a number with so many decimals.
QString Escape(const QString& text);
QString Number(double value, int decimals = 0);

// The colour of the s-th line of a chart, and of its key and table row.
QLatin1String SessionColour(std::size_t s);
// The colour of the bars of the puzzles most given up.
QLatin1String GiveUpColour();

// A bar chart of one value per label, horizontal bars, each value written beside its bar
// (or the bar's text in shown, where given).
QString Bars(const std::vector<std::pair<QString, double>>& bars, const QString& unit,
             const QString& colour, const QStringList& shown = {});

// One learner's score after each section against the minutes since the session began, one
// line per session, each thinned to the chart's columns, with the key of the sessions.
QString ScoreChart(const QString& learner, const std::vector<StudySession>& own);

// The levels a learner's sessions went through, one after the other, as a small stepped line
// against the minutes played; levels low to high share one scale over the page.
QString LevelSpark(const StudyLearner& learner, int lowest, int highest);

}  // namespace tarvelon::cli
