// A self-contained page of charts for a study: each learner's score over the session, the
// time to solve and the give-ups per level, and the puzzles most given up, each chart with
// the table behind it. Inline SVG and CSS, nothing fetched, readable on paper.
#pragma once

#include "cli/reportforms.h"

#include <QString>
#include <vector>

namespace tarvelon::cli {

class HtmlReport {
public:
    // Adds one section of a log.
    void Add(const LogIdentity& who, const SectionRow& row, double minutesIntoLog);
    void AddLog() { ++logs_; }
    QString Page() const;

private:
    struct Point {
        QString learner;
        QString session;
        double minutes = 0;
        int score = 0;
        int level = 0;
        QString puzzle;
        QString outcome;
        int seconds = 0;
    };
    std::vector<Point> points_;
    int logs_ = 0;
};

}  // namespace tarvelon::cli
