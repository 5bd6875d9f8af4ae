// Learning curves for the page of charts: for each kind of work, the share of steps whose
// first attempt was wrong (or given up), by how many steps of that kind the learner had met:
// the error rate by opportunity. The steps and attempts are those of the DataShop file
// (StepAttempts), counted per learner and kind of work, in the order of the learner's sessions
// in time.
#pragma once

#include "log/steprows.h"

#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace tarvelon::cli {

// The curves are drawn up to this opportunity; a learner's later steps are counted as met
// and no more.
constexpr int kCurveOpportunities = 20;

// What one session adds to the curves, gathered on the worker that replays it: per learner and
// kind of work, the steps met and whether each of the first kCurveOpportunities went wrong
// at the first attempt. It grows with learners and kinds of work, not with entries.
class CurveTally {
public:
    void Add(const QString& learner, const StepAttempt& attempt);

private:
    friend class LearningCurves;
    struct Run {
        int steps = 0;
        std::vector<bool> wrong;
    };
    std::map<std::pair<QString, Skill>, Run> runs_;
};

// The study's curves, gathered session by session in time order: a learner's steps in a
// later session carry on from their opportunities in the earlier ones.
class LearningCurves {
public:
    void Add(CurveTally&& tally);

    struct Point {
        int steps = 0;  // first attempts at this opportunity
        int wrong = 0;  // of them wrong or given up
    };
    // The page's part: a heading, one small chart per kind of work and the table behind them.
    QString Part() const;

private:
    std::map<std::pair<QString, Skill>, int> met_;
    std::map<Skill, std::vector<Point>> curves_;
};

}  // namespace tarvelon::cli
