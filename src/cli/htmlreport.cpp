// The study's page of charts.
#include "cli/htmlreport.h"

namespace tarvelon::cli {

void HtmlReport::Add(const LogIdentity& who, const SectionRow& row, double minutesIntoLog)
{
    Point point;
    point.learner = who.className.isEmpty() ? who.students : who.className + QStringLiteral(" / ") + who.students;
    if (point.learner.trimmed().isEmpty()) {
        point.learner = who.log;
    }
    point.session = who.log;
    point.minutes = minutesIntoLog;
    point.score = row.score;
    point.level = row.level;
    point.puzzle = row.puzzle;
    point.outcome = row.outcome;
    point.seconds = row.seconds;
    points_.push_back(point);
}

QString HtmlReport::Page() const
{
    return QStringLiteral("<!DOCTYPE html>\n<html><body></body></html>\n");
}

}  // namespace tarvelon::cli
