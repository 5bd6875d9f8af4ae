// The study's page, written part by part straight onto its file: the head and style sheet,
// the classes side by side, a section per class (its learners' table with their level lines,
// then each learner's score chart with its table of sessions), the levels, and the puzzles
// most given up. The figures are gathered in pagefigures, the charts drawn in pagecharts;
// here is the page's HTML, with a style sheet that also suits paper.
#include "cli/htmlreport.h"

#include "cli/pagecharts.h"

#include <QCollator>
#include <algorithm>
#include <cmath>

namespace tarvelon::cli {

namespace {

// A start as a table shows it, to the minute in the class's own time ("2025-12-09 09:00"); the
// whole ISO 8601 time is the cell's title.
// The start to the minute ("2025-12-09 09:00"), or as written when it is not ISO 8601.
QString StartedText(const QString& started)
{
    // The length test comes first, so index 10 is never read past the end. Sixteen characters is
    // the shortest text that reaches the minute, as in "2025-12-09T09:00".
    if (started.size() < 16 || started[10] != QLatin1Char('T')) {
        return started;
    }
    // Cut by position, with no conversion between time zones: "2025-12-09T09:00:00+01:00" gives
    // "2025-12-09" from the first ten characters and "09:00" from the five after the T.
    return started.left(10) + QLatin1Char(' ') + started.mid(11, 5);
}

// Returns a whole td element, so a caller places it straight into a row without a td of its own.
QString StartedCell(const QString& started)
{
    // The same test as in StartedText. The two must agree, or a start shown in full would also get
    // a title, or a shortened one would lose it.
    if (started.size() < 16 || started[10] != QLatin1Char('T')) {
        return QStringLiteral("<td>") + Escape(started) + QStringLiteral("</td>");
    }
    // Both texts go through one call of arg, which fills the two markers in a single pass, so a
    // percent sign inside the start is not taken for a marker.
    return QStringLiteral("<td class=\"t\" title=\"%1\">%2</td>").arg(Escape(started), Escape(StartedText(started)));
}

// A span of time as "m:ss", or "h:mm:ss" from an hour on.
QString Duration(double seconds)
{
    // Rounded to whole seconds before it is split, so 59.6 becomes 60 and shows as "1:00", never
    // "0:60". A negative span counts as zero.
    const qint64 whole = qint64(std::llround(std::max(seconds, 0.0)));
    const QString ss = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (whole < 3600) {
        return QStringLiteral("%1:%2").arg(whole / 60).arg(ss);
    }
    // For 3725 seconds the hours are 1, the minutes (3725 / 60) % 60 = 62 % 60 = 2 and the seconds
    // 5, giving "1:02:05".
    return QStringLiteral("%1:%2:%3").arg(whole / 3600).arg((whole / 60) % 60, 2, 10, QLatin1Char('0')).arg(ss);
}

// The share part / whole as a whole percentage, or a dash when there is no whole.
QString Percent(int part, int whole)
{
    // Multiplying by 100.0 first makes the whole sum floating point; with integers 1 of 3 would
    // divide to 0. The test on whole also keeps a zero from being divided by.
    return whole > 0 ? Number(100.0 * part / whole) + QLatin1Char('%') : QStringLiteral("\u2013");
}

// Written through the QLatin1String overload and never through arg, so its percent signs need no
// care but its text must stay within Latin-1. The nth-child rules for table.sessions go by column
// position: the third is the log and the fourth onwards are numbers, so they must change together
// with the columns in SessionsOfClass.
const char* kStyle = R"(
body { font: 15px/1.45 "DejaVu Sans", "Liberation Sans", Arial, sans-serif; color: #1d232b;
       margin: 2rem auto; max-width: 60rem; padding: 0 1.5rem; }
h1 { font-size: 1.7rem; margin-bottom: .2rem; }
h2 { font-size: 1.25rem; margin-top: 2.2rem; border-bottom: 2px solid #d9dee5; padding-bottom: .2rem; }
h3 { font-size: 1.02rem; margin: 1.2rem 0 .3rem; }
p.lead { color: #4a5563; margin-top: 0; }
figure { margin: .4rem 0 1rem; break-inside: avoid; }
svg { width: 100%; height: auto; display: block; }
svg text { font: 11px "DejaVu Sans", Arial, sans-serif; fill: #333c48; }
svg .axis { stroke: #8a94a3; stroke-width: 1; }
svg .grid { stroke: #e6e9ee; stroke-width: 1; }
table { border-collapse: collapse; margin: .3rem 0 1rem; font-size: .88rem; break-inside: auto; }
th, td { border: 1px solid #d4d9e0; padding: .2rem .55rem; text-align: left; vertical-align: top; }
td.t { white-space: nowrap; }
td.log { overflow-wrap: anywhere; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
th { background: #f1f3f6; }
details summary { cursor: pointer; color: #3c5a85; margin-bottom: .2rem; }
.key span { display: inline-block; margin-right: 1rem; font-size: .85rem; }
.key i, td i { display: inline-block; width: .8rem; height: .8rem; margin-right: .3rem; vertical-align: -1px; }
svg.spark { width: 160px; height: 28px; display: inline-block; vertical-align: middle; }
svg.spark path { fill: none; stroke: #2f6db5; stroke-width: 1.5; }
svg.spark circle { fill: #2f6db5; }
tr.all td { font-weight: bold; background: #f7f8fa; }
table.learners { width: 100%; }
/* A class's section is laid out when it is scrolled to: a study's page opens at once. */
section.class { content-visibility: auto; contain-intrinsic-size: auto 2400px; }
table.learners td { vertical-align: middle; }
table.sessions td:nth-child(n+4) { text-align: right; font-variant-numeric: tabular-nums; }
table.sessions td:nth-child(3) { overflow-wrap: anywhere; }
td.none { color: #8a94a3; }
a { color: #2f5d94; }
@media print {
  section.class { break-before: page; }
  a { color: inherit; text-decoration: none; }
  body { margin: 0; max-width: none; font-size: 11pt; }
  details { display: block; }
  details > summary { display: none; }
  h2 { break-after: avoid; }
  tr { break-inside: avoid; }
}
)";

// The page's text on its way to the file, passed on a block at a time, so that the page is
// never held whole.
class PageOut {
public:
    // Keeps only a reference: the device must be open for writing and outlive this object. There
    // is no destructor that writes what is left, so the last step of a page has to be a call to
    // Flush.
    explicit PageOut(QIODevice& device) : device_(device) {}

    PageOut& operator<<(const QString& text)
    {
        text_ += text;
        // Checked after the whole text is appended, so a block may exceed kBlock and a text is
        // never split between two writes. With 65,000 characters held, adding 1,000 makes 66,000,
        // above 65,536, and all of them go out. The result of Flush can be ignored here because
        // ok_ remembers a failure.
        if (text_.size() > kBlock) {
            Flush();
        }
        return *this;
    }

    // Appends without checking the size; the text waits for the next QString or for Flush.
    PageOut& operator<<(QLatin1String text)
    {
        text_ += text;
        return *this;
    }

    // Passes on what is held and tells whether every write so far succeeded. With nothing held it
    // writes nothing and just returns that state.
    bool Flush()
    {
        if (!text_.isEmpty()) {
            // Once a write has failed, the && skips all later ones, so nothing is appended after a
            // gap. The text is dropped either way, which keeps memory bounded on a full disk too.
            ok_ = ok_ && device_.write(text_.toUtf8()) >= 0;
            text_.resize(0);
        }
        return ok_;
    }

private:
    // Counted in QString's UTF-16 units, not in the bytes that reach the device.
    static constexpr qsizetype kBlock = 64 * 1024;
    QIODevice& device_;
    QString text_;
    // Goes from true to false at the first failed write and is never set back.
    bool ok_ = true;
};

// Leaves the body and main elements open; HtmlReport::Write closes them after the last part.
void Head(PageOut& out)
{
    // The declared charset has to match the encoding PageOut::Flush writes, which is UTF-8.
    out << QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<title>Research logs: report</title><style>");
    out << QLatin1String(kStyle);
    out << QStringLiteral("</style></head><body>\n<main>\n<h1>Research logs: report</h1>\n");
}

// The table of a learner's sessions, folded under the learner's score chart.
void SessionTable(PageOut& out, const std::vector<StudySession>& own)
{
    // The first heading is empty because its column holds the colour swatch of each session.
    out << QStringLiteral("<details><summary>Table</summary><table><tr><th></th><th>Started</th>"
                          "<th>Log</th><th class=\"n\">Sections</th><th class=\"n\">Solved</th>"
                          "<th class=\"n\">Given up</th><th class=\"n\">Minutes</th>"
                          "<th class=\"n\">Final score</th><th class=\"n\">Final level</th></tr>");
    // The index matters as well as the session: SessionColour picks the swatch by position, so own
    // must come in the same order as the sessions given to the learner's chart.
    for (std::size_t s = 0; s < own.size(); ++s) {
        const StudySession& session = own[s];
        const SessionFigures& f = session.figures;
        out << QStringLiteral("<tr><td><i style=\"background:%1\"></i></td>%2<td class=\"log\">%3</td>"
                              "<td class=\"n\">%4</td><td class=\"n\">%5</td><td class=\"n\">%6</td>"
                              "<td class=\"n\">%7</td><td class=\"n\">%8</td><td class=\"n\">%9</td></tr>")
                   .arg(SessionColour(s), StartedCell(session.started),
                        Escape(session.log))
                   .arg(f.sections)
                   .arg(f.solved)
                   .arg(f.gaveUp)
                   .arg(Number(f.minutes, 1))
                   .arg(f.score)
                   .arg(f.level);
    }
    out << QStringLiteral("</table></details>\n");
}

// The classes in the order of their names, numbers by value (5b before 10a).
std::vector<const StudyClass*> Sorted(const std::vector<StudyClass>& classes)
{
    // Holds pointers into classes, so the vector passed in must stay alive and unchanged for as
    // long as the result is used.
    std::vector<const StudyClass*> sorted;
    for (const StudyClass& c : classes) {
        sorted.push_back(&c);
    }
    QCollator order;
    order.setNumericMode(true);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that compare equal, such as "5B" and "5b", keep the order they came in. An unnamed
    // class is compared by its empty name, not by the words ClassName shows for it.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const StudyClass* a, const StudyClass* b) { return order.compare(a->name, b->name) < 0; });
    return sorted;
}

// The result is plain text, not HTML; callers pass it through Escape before it enters the page.
QString ClassName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("(no class)") : name;
}

// A row of figures: puzzles played, solved, the give-up rate and the time spent.
QString FigureCells(const SessionFigures& f)
{
    // Fills four cells, so a table using it needs four headings in this order. With 8 solved, 2
    // given up and 12.5 minutes, they show 10, 8, 20% and 12:30. A row without puzzles shows a
    // dash as its rate.
    return QStringLiteral("<td class=\"n\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                          "<td class=\"n\" title=\"%4 minutes\">%5</td>")
        .arg(f.solved + f.gaveUp)
        .arg(f.solved)
        .arg(Percent(f.gaveUp, f.solved + f.gaveUp), Number(f.minutes, 1), Duration(f.minutes * 60));
}

// The classes side by side: learners, sessions, puzzles, solved, give-up rate and time spent,
// and the median time to solve a puzzle at each level.
void StudyTable(PageOut& out, const std::vector<const StudyClass*>& classes)
{
    out << QStringLiteral("<h2>Classes</h2>\n<p class=\"lead\">Puzzles are those played to a "
                          "solution or given up; the give-up rate is the share of them given up; "
                          "time spent is the time in class over every session.</p>\n"
                          "<table><tr><th>Class</th><th class=\"n\">Learners</th>"
                          "<th class=\"n\">Sessions</th><th class=\"n\">Puzzles</th>"
                          "<th class=\"n\">Solved</th><th class=\"n\">Give-up rate</th>"
                          "<th class=\"n\">Time spent</th></tr>");
    // Totals over all the classes, added up while their rows are written; levels merges the
    // classes' figures per level for the table of medians below.
    SessionFigures all;
    std::size_t learners = 0, sessions = 0;
    std::map<int, LevelFigures> levels;
    for (std::size_t c = 0; c < classes.size(); ++c) {
        SessionFigures sum;
        std::size_t own = 0;
        for (const StudyLearner& learner : classes[c]->learners) {
            AddFigures(sum, learner.figures);
            own += learner.sessions.size();
        }
        AddFigures(all, sum);
        learners += classes[c]->learners.size();
        sessions += own;
        AddLevels(levels, classes[c]->levels);
        // The link's number is the place in the sorted list, from 1. HtmlReport::Write gives
        // ClassSection the same number from the same list, so both must keep walking one order or
        // the links lead to the wrong class.
        out << QStringLiteral("<tr><td><a href=\"#class-%1\">%2</a></td><td class=\"n\">%3</td>"
                              "<td class=\"n\">%4</td>")
                       .arg(c + 1)
                       .arg(Escape(ClassName(classes[c]->name)))
                       .arg(classes[c]->learners.size())
                       .arg(own) +
                   FigureCells(sum) + QStringLiteral("</tr>");
    }
    // With a single class this row would only repeat the one above it.
    if (classes.size() > 1) {
        out << QStringLiteral("<tr class=\"all\"><td>All classes</td><td class=\"n\">%1</td>"
                              "<td class=\"n\">%2</td>")
                       .arg(learners)
                       .arg(sessions) +
                   FigureCells(all) + QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>\n");
    // Levels solved in at least one class, in rising order since the map is sorted. A level where
    // every puzzle was given up has no time to show and gets no row.
    std::vector<int> solvedLevels;
    for (const auto& [level, figures] : levels) {
        if (figures.solved > 0) {
            solvedLevels.push_back(level);
        }
    }
    // The table of classes is already closed, so returning here leaves the HTML complete.
    if (solvedLevels.empty()) {
        return;
    }
    // A row per level, a column per class: however many levels were solved, the table grows
    // down, not out of the page.
    out << QStringLiteral("<h3>Median time to solve a puzzle, by level (m:ss)</h3>"
                          "<table id=\"medians\"><tr><th>Level</th>");
    for (const StudyClass* c : classes) {
        out << QStringLiteral("<th class=\"n\">%1</th>").arg(Escape(ClassName(c->name)));
    }
    if (classes.size() > 1) {
        out << QStringLiteral("<th class=\"n\">All classes</th>");
    }
    out << QStringLiteral("</tr>");
    // Gives a dash when the class has no figures for the level or Median returns a negative
    // number. The iterator is read again only when the median is not negative, which rules out the
    // end of the map.
    auto cell = [](const std::map<int, LevelFigures>& own, int level) {
        const auto at = own.find(level);
        const double median = at == own.end() ? -1 : Median(at->second.solveTimes);
        return median < 0 ? QStringLiteral("<td class=\"n none\">\u2013</td>")
                          : QStringLiteral("<td class=\"n\" title=\"%1 solved\">%2</td>")
                                .arg(at->second.solved)
                                .arg(Duration(median));
    };
    for (const int level : solvedLevels) {
        QString cells = QStringLiteral("<tr><td>%1</td>").arg(level);
        for (const StudyClass* c : classes) {
            cells += cell(c->levels, level);
        }
        if (classes.size() > 1) {
            // Taken from the merged figures, not from the medians of the classes, so a class with
            // many solved puzzles weighs more than one with few.
            cells += cell(levels, level);
        }
        out << cells + QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>\n");
}

// A class: a row per learner, then, folded, each learner's score over each session.
// A row per session of each learner of a class, its figures as a learner's table of sessions
// gives them; the numbers aligned by the table's style, which keeps each row short.
void SessionsOfClass(PageOut& out, const std::vector<const StudyLearner*>& learners)
{
    // Counted beforehand because the number stands in the summary line, ahead of the rows.
    std::size_t sessions = 0;
    for (const StudyLearner* learner : learners) {
        sessions += learner->sessions.size();
    }
    // The sentence about too many learners holds because ClassSection calls this only above
    // kChartedLearners. The cells below carry no class of their own, so alignment depends on the
    // table's class name and on the column order.
    out << QStringLiteral("<details><summary>Sessions (%1)</summary><p class=\"lead\">A row per session: "
                          "the class has more than %2 learners, too many for a score chart each. Every "
                          "section's row is in <code>report --csv</code> or <code>--json</code>.</p>\n"
                          "<table class=\"sessions\"><tr><th>Learner</th><th>Started</th><th>Log</th>"
                          "<th class=\"n\">Sections</th><th class=\"n\">Solved</th><th class=\"n\">Given up</th>"
                          "<th class=\"n\">Minutes</th><th class=\"n\">Final score</th>"
                          "<th class=\"n\">Final level</th></tr>\n")
               .arg(sessions)
               .arg(kChartedLearners);
    for (const StudyLearner* learner : learners) {
        // Escaped once per learner and reused in each of that learner's rows.
        const QString name = Escape(learner->name);
        for (const StudySession& session : learner->sessions) {
            const SessionFigures& f = session.figures;
            // The start to the minute, as the learners' own tables show it.
            out << QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td>"
                                  "<td>%7</td><td>%8</td><td>%9</td></tr>\n")
                       .arg(name, Escape(StartedText(session.started)),
                            Escape(session.log))
                       .arg(f.sections)
                       .arg(f.solved)
                       .arg(f.gaveUp)
                       .arg(Number(f.minutes, 1))
                       .arg(f.score)
                       .arg(f.level);
        }
    }
    out << QStringLiteral("</table></details>\n");
}

// The number becomes the section's id, the target of the links in StudyTable. The lowest and
// highest levels are those of the whole study, so every learner's level line is given the same
// range and lines can be compared between classes.
void ClassSection(PageOut& out, const StudyClass& c, std::size_t number, int lowest, int highest)
{
    // Sorted through pointers, as the class is const and its learners stay where they are; the
    // rules are those of Sorted.
    std::vector<const StudyLearner*> learners;
    for (const StudyLearner& learner : c.learners) {
        learners.push_back(&learner);
    }
    QCollator order;
    order.setNumericMode(true);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(learners.begin(), learners.end(), [&](const StudyLearner* a, const StudyLearner* b) {
        return order.compare(a->name, b->name) < 0;
    });
    out << QStringLiteral("<section class=\"class\" id=\"class-%1\"><h2>Class %2</h2>\n")
               .arg(number)
               .arg(Escape(ClassName(c.name)));
    out << QStringLiteral("<table class=\"learners\"><tr><th>Learner</th><th class=\"n\">Sessions</th>"
                          "<th class=\"n\">Highest level</th><th class=\"n\">Puzzles</th>"
                          "<th class=\"n\">Solved</th><th class=\"n\">Give-up rate</th>"
                          "<th class=\"n\">Time spent</th><th>Level over time</th></tr>");
    for (const StudyLearner* learner : learners) {
        out << QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>")
                       .arg(Escape(learner->name))
                       .arg(learner->sessions.size())
                       .arg(learner->figures.highest) +
                   FigureCells(learner->figures) + QStringLiteral("<td>") +
                   LevelSpark(*learner, lowest, highest) + QStringLiteral("</td></tr>");
    }
    // A class of exactly kChartedLearners still gets its charts. Above that, one table of sessions
    // replaces them, and this branch closes the section itself before returning.
    if (learners.size() > kChartedLearners) {
        out << QStringLiteral("</table>\n");
        SessionsOfClass(out, learners);
        out << QStringLiteral("</section>\n");
        return;
    }
    out << QStringLiteral("</table>\n<details><summary>Score over time, session by session</summary>"
                          "<p class=\"lead\">The score after each section against the minutes since "
                          "the session began. Each table gives one row per session; every section's "
                          "row is in <code>report --csv</code> or <code>--json</code>.</p>\n");
    // The chart and the table under it get the same vector, so a session has the same index in
    // both. Each table folds separately inside the outer details element.
    for (const StudyLearner* learner : learners) {
        out << ScoreChart(learner->name, learner->sessions);
        SessionTable(out, learner->sessions);
    }
    out << QStringLiteral("</details></section>\n");
}

// Per level: the average time to solve a puzzle and the give-ups, as bars and a table.
void Levels(PageOut& out, const std::map<int, LevelFigures>& levels)
{
    out << QStringLiteral("<h2>Levels</h2>\n<h3>Average time to solve a puzzle</h3>");
    // Both lists get one entry per level in the same pass, so the two charts show the same levels
    // in the same order.
    std::vector<std::pair<QString, double>> times, giveUps;
    // Gathered as a string while the lists fill, since it is written only after both charts.
    QString levelTable = QStringLiteral("<table><tr><th class=\"n\">Level</th><th class=\"n\">Puzzles</th>"
                                        "<th class=\"n\">Solved</th><th class=\"n\">Average seconds to solve</th>"
                                        "<th class=\"n\">Given up</th></tr>");
    for (const auto& [level, figures] : levels) {
        // A level with nothing solved gets 0 instead of a division by zero, and so keeps its row
        // and bar, unlike in the table of medians. With 90 seconds over 3 solved puzzles the
        // average is 30.
        const double average = figures.solved ? figures.solveSeconds / figures.solved : 0;
        times.emplace_back(QStringLiteral("Level %1").arg(level), average);
        giveUps.emplace_back(QStringLiteral("Level %1").arg(level), figures.gaveUp);
        levelTable += QStringLiteral("<tr><td class=\"n\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                                     "<td class=\"n\">%4</td><td class=\"n\">%5</td></tr>")
                          .arg(level)
                          .arg(figures.played)
                          .arg(figures.solved)
                          .arg(Number(average, 1))
                          .arg(figures.gaveUp);
    }
    out << QStringLiteral("<figure>%1</figure>").arg(Bars(times, QStringLiteral(" s"), SessionColour(0)));
    out << QStringLiteral("<h3>Puzzles given up</h3><figure>%1</figure>")
               .arg(Bars(giveUps, QString(), SessionColour(1)));
    out << levelTable + QStringLiteral("</table>\n");
}

// The fifteen puzzles given up most often for the times they were tried, of those tried at
// least kRankedTries times, as bars and a table with the tries beside each rate.
void MostGivenUp(PageOut& out, const PuzzleTally& puzzles)
{
    // Only puzzles given up at least once are sorted into ranked, unranked or partly; the others
    // are left out of all three.
    std::vector<std::pair<QString, PuzzleFigures>> ranked;
    int unranked = 0;
    int partly = 0;  // given up, but not every play counted: neither ranked nor told as tried less
    for (const auto& entry : puzzles.counted) {
        if (entry.second.gaveUp > 0 && !entry.second.whole) {
            ++partly;
        } else if (entry.second.gaveUp > 0) {
            // With kRankedTries at 3, a puzzle given up in 1 of 3 tries is ranked, while one given
            // up in 2 of 2 is only counted in unranked.
            if (entry.second.played >= kRankedTries) {
                ranked.emplace_back(entry);
            } else {
                ++unranked;
            }
        }
    }
    // By rate, compared without rounding; an equal rate over more tries says more.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        // Cross-multiplied, so no rate is rounded: 2 of 4 against 3 of 7 compares 2 * 7 = 14 with
        // 3 * 4 = 12, and the first ranks higher. Widening before the product keeps it from
        // overflowing an int.
        const long long left = (long long)a.second.gaveUp * b.second.played;
        const long long right = (long long)b.second.gaveUp * a.second.played;
        // 2 of 4 and 3 of 6 both give 12, so the one with 6 tries comes first. If the tries are
        // equal too, the stable sort keeps the order of puzzles.counted.
        return left != right ? left > right : a.second.played > b.second.played;
    });
    // Cut only after sorting, so the fifteen kept are the highest.
    if (ranked.size() > 15) {
        ranked.resize(15);
    }
    // The paragraph stays open here; the optional sentences below each begin with a space, and the
    // closing tag follows them whether or not they were written.
    out << QStringLiteral("<h2>Puzzles most given up</h2>\n<p class=\"lead\">Ranked by the share "
                          "of tries given up, of the puzzles tried at least %1 times.")
               .arg(kRankedTries);
    if (unranked > 0) {
        out << QStringLiteral(" %1 %2 given up but tried fewer times.")
                   .arg(unranked)
                   .arg(unranked == 1 ? QStringLiteral("puzzle was") : QStringLiteral("puzzles were"));
    }
    if (puzzles.full) {
        // Ends without a full stop so that the clause about partly counted puzzles can follow; the
        // stop is added after it.
        out << QStringLiteral(" The page counts the first %1 different puzzles one by one, in the order "
                              "they were played: %2 plays of later ones are in the figures above but "
                              "not here")
                   .arg(qint64(kCountedPuzzles))
                   .arg(puzzles.uncounted);
        if (partly > 0) {
            out << QStringLiteral(", nor %1 given-up %2 of which some plays may have found no room")
                       .arg(partly)
                       .arg(partly == 1 ? QStringLiteral("puzzle") : QStringLiteral("puzzles"));
        }
        out << QStringLiteral(".");
    }
    out << QStringLiteral("</p>\n");
    // The heading and its paragraph are still shown, so the reader sees the rule that left the
    // list empty.
    if (ranked.empty()) {
        out << QStringLiteral("<p>No puzzle tried that often was given up.</p>\n");
        return;
    }
    std::vector<std::pair<QString, double>> bars;
    QStringList shown;
    QString table = QStringLiteral("<table><tr><th>Puzzle</th><th class=\"n\">Given up</th>"
                                   "<th class=\"n\">Tries</th><th class=\"n\">Rate</th></tr>");
    for (const auto& [puzzle, counts] : ranked) {
        // The divisor cannot be zero, as a ranked puzzle has at least kRankedTries tries.
        bars.emplace_back(puzzle, 100.0 * counts.gaveUp / counts.played);
        // One label per bar, in the order of bars: 2 given up of 3 tries reads "67% of 3".
        shown << QStringLiteral("%1 of %2").arg(Percent(counts.gaveUp, counts.played)).arg(counts.played);
        table += QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                                "<td class=\"n\">%4</td></tr>")
                     .arg(Escape(puzzle))
                     .arg(counts.gaveUp)
                     .arg(counts.played)
                     .arg(Percent(counts.gaveUp, counts.played));
    }
    out << QStringLiteral("<figure>%1</figure>").arg(Bars(bars, QStringLiteral("%"), GiveUpColour(), shown));
    out << table + QStringLiteral("</table>\n");
}

}  // namespace

void HtmlReport::Add(StudyPart&& part)
{
    // A named rvalue reference is itself an lvalue, so without std::move the part would not be
    // handed on as one.
    figures_.Add(std::move(part));
}

bool HtmlReport::Write(QIODevice& device) const
{

    PageOut out(device);
    Head(out);
    std::size_t learners = 0;
    // The range of levels over every learner's line. The flag first lets the first point set both
    // ends; starting from 0 alone would stretch levels 3 to 7 into 0 to 7. If no learner has a
    // point, both stay 0.
    int lowest = 0, highest = 0;
    bool first = true;
    std::map<int, LevelFigures> levels;
    for (const StudyClass& group : figures_.classes) {
        learners += group.learners.size();
        AddLevels(levels, group.levels);
        for (const StudyLearner& learner : group.learners) {
            for (const LinePoint& p : learner.levelLine) {
                lowest = first ? p.score : std::min(lowest, p.score);
                highest = first ? p.score : std::max(highest, p.score);
                first = false;
            }
        }
    }
    out << QStringLiteral("<p class=\"lead\">%1 logs, %2 %3, %4 learners or groups, %5 sections: "
                          "%6 puzzles solved, %7 given up.</p>\n")
               .arg(figures_.logs)
               .arg(figures_.classes.size())
               .arg(figures_.classes.size() == 1 ? QStringLiteral("class") : QStringLiteral("classes"))
               .arg(learners)
               .arg(figures_.sections)
               .arg(figures_.solved)
               .arg(figures_.gaveUp);
    // Sorted once and used for both the table of classes and the sections, which keeps link
    // numbers and section ids in step. The pointers refer to figures_, which does not change
    // during this const method.
    const std::vector<const StudyClass*> sorted = Sorted(figures_.classes);
    StudyTable(out, sorted);
    for (std::size_t c = 0; c < sorted.size(); ++c) {
        ClassSection(out, *sorted[c], c + 1, lowest, highest);
    }
    Levels(out, levels);
    MostGivenUp(out, figures_.puzzles);
    out << figures_.curves.Part();
    out << QStringLiteral("</main>\n</body></html>\n");
    // Sends the last text, which may be less than a block, and reports a failure of any write
    // before it as well.
    return out.Flush();
}

}  // namespace tarvelon::cli
