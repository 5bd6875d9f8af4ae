// The step rows' reading of logged actions: which are working steps, the kind of work each
// does, and which words the report knows.
#include "log/steprows.h"
#include "session/logwords.h"
#include "session/puzzleactions.h"

#include <gtest/gtest.h>

using namespace tarvelon;

TEST(StepRows, LoggedActionsAreWorkingStepsAndKindsOfWorkAsTheirButtonsSay)
{
    struct Case {
        QLatin1String action;
        const char* input;
        const char* outcome;
        bool working;
        Skill skill;
    };
    const Case cases[] = {
        {LogWords::Guess, "5", "incorrect", true, Skill::Solve},
        {LogWords::TakeOffWeights, "2", "correct", true, Skill::RemoveNumbers},
        {LogWords::TakeOffBarrels, "1", "refused", true, Skill::RemoveUnknowns},
        // The words shared by the balance's and the algebra's "-", and "+", read what was typed.
        {LogWords::Subtract, "5", "correct", true, Skill::RemoveNumbers},
        {LogWords::Subtract, "2b", "correct", true, Skill::RemoveUnknowns},
        {LogWords::Subtract, "1e2", "correct", true, Skill::RemoveNumbers},
        {LogWords::Add, "-x", "correct", true, Skill::AddUnknowns},
        {LogWords::Add, "3", "correct", true, Skill::AddNumbers},
        {LogWords::Model, "2x + 3 = 7", "error", true, Skill::Model},
        // Verbs that are no working step, and a give-up, which is finding the unknown.
        {LogWords::Continue, "", "", false, Skill::None},
        {LogWords::Escape, "", "", false, Skill::None},
        {LogWords::Solve, "", "", false, Skill::None},
        {LogWords::BalanceGiveUp, "", "gave up", false, Skill::Solve},
        {QLatin1String("Double"), "2", "correct", false, Skill::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action.data()) + " " + c.input);
        EXPECT_EQ(IsWorkingStep(QString(c.action)), c.working);
        StepRow row;
        row.action = c.action;
        row.input = QString::fromUtf8(c.input);
        row.outcome = StepOutcomeOf(QString::fromUtf8(c.outcome)).value_or(StepOutcome::Empty);
        row.state = QStringLiteral("2b + 3 = 1b + 5");
        EXPECT_EQ(SkillOf(row), c.skill);
        // Every word a button or the main menu writes is known to the report.
        EXPECT_EQ(LogWords::IsKnownEntry(QString(c.action)), c.action != QLatin1String("Double"));
    }
}
