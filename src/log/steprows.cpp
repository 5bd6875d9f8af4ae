// A replayed log action by action.
#include "log/steprows.h"

#include "session/logwords.h"
#include "session/puzzleactions.h"
#include "session/puzzlescreen.h"
#include "session/scoring.h"
#include "log/logreader.h"
#include "session/sessionlog.h"

#include <algorithm>

namespace tarvelon {

namespace {

// The verbs a row begins with: the main menu's and the puzzle screens' buttons'.
bool IsVerb(const QString& text)
{
    for (const QLatin1String verb : LogWords::MenuVerbs) {
        if (text == verb) {
            return true;
        }
    }
    return ActionLogging(text) != nullptr || LogWords::IsGiveUp(text);
}

}  // namespace

QString ShownMessage(const StepRow& row, bool feedbackOff)
{
    return feedbackOff && row.messageOnScreen ? QString() : row.message;
}

QString ShownReply(const StepRow& row, bool feedbackOff)
{
    if (!row.message.isEmpty()) {
        return ShownMessage(row, feedbackOff);
    }
    return feedbackOff ? QString() : row.feedback;
}

Skill SkillOf(const StepRow& row)
{
    const QString& action = row.action;
    // "2x", "b" or "-x" take unknowns; "5" or "1e2" numbers.
    const auto letter = [&] {
        bool number = false;
        row.input.trimmed().toDouble(&number);
        return !number && std::any_of(row.input.begin(), row.input.end(),
                                      [](QChar c) { return c.isLetter(); });
    };
    // A word problem given up before any model was drawn was given up at modelling it.
    if (row.outcome == StepOutcome::GaveUp && row.wordProblem && row.state.isEmpty()) {
        return Skill::Model;
    }
    if (row.outcome == StepOutcome::GaveUp) {
        return Skill::Solve;
    }
    const PuzzleActionInfo* const button = ActionLogging(action);
    if (button == nullptr) {
        return Skill::None;
    }
    if (button->onNumbers == button->onUnknowns) {
        return button->onNumbers;
    }
    return letter() ? button->onUnknowns : button->onNumbers;
}

std::optional<StepAttempt> StepAttempts::Take(const StepRow& row)
{
    const Skill skill = SkillOf(row);
    if (skill == Skill::None || row.outcome == StepOutcome::Empty) {
        return std::nullopt;
    }
    if (row.section != section_) {
        section_ = row.section;
        attempts_.clear();
    }
    StepAttempt attempt;
    attempt.skill = skill;
    // A word problem has one model step, whatever the learner drew before modelling again.
    const QString& on = skill == Skill::Model && !row.puzzle.isEmpty() ? row.puzzle
                        : !row.state.isEmpty()                         ? row.state
                        : !row.puzzle.isEmpty() ? row.puzzle
                                                : QStringLiteral("Section %1").arg(row.section);
    attempt.step = on + QStringLiteral(": ") + SkillName(skill);
    attempt.attempt = ++attempts_[attempt.step];
    attempt.result = row.outcome == StepOutcome::Correct ? StepAttempt::Result::Correct
                     : row.outcome == StepOutcome::GaveUp ? StepAttempt::Result::Hint
                                                               : StepAttempt::Result::Incorrect;
    return attempt;
}

void StepRecorder::BeginSection(int section, int session, std::int64_t sectionTime)
{
    Flush();
    section_ = section;
    session_ = session;
    sectionTime_ = sectionTime;
    step_ = 0;
    ended_ = false;
    puzzle_.clear();
    puzzleTime_ = -1;
    wordProblem_ = false;
    standing_.clear();
    if (session != levelSession_) {
        levelSession_ = session;
        learnerLevel_ = 0;
        previousTime_ = -1;
    }
}

void StepRecorder::Executed(const QString& text, std::int64_t time, const Session& session,
                            int levelBefore, bool costly, const QStringList& messages)
{
    if (LogWords::Begins(text, LogWords::Start)) {
        // The next session's opening entries are no action of this one's.
        Flush();
        return;
    }
    if (LogWords::Begins(text, LogWords::Ended)) {
        ended_ = true;
    }
    if (LogWords::Begins(text, LogWords::Puzzle)) {
        puzzle_ = text.mid(LogWords::Puzzle.size());
        row_.puzzle = puzzle_;
        if (puzzleTime_ < 0) {
            puzzleTime_ = time;
        }
    }
    if (LogWords::Begins(text, LogWords::Answer)) {
        wordProblem_ = true;
        row_.wordProblem = true;
    }
    const bool verb = IsVerb(text);
    const bool levelChange = LogWords::Begins(text, LogWords::LevelChanged) &&
                             !LogWords::Begins(text, LogWords::LevelLogged);
    const bool typed = LogWords::Begins(text, LogWords::Entry);
    const bool rejected = LogWords::Begins(text, LogWords::EquationError);
    // Another try in the same dialog (an equation rejected, then typed again) is a row of
    // its own under the same verb; the rejection of what was just typed follows its entry.
    const bool retry = open_ && row_.outcome != StepOutcome::Empty &&
                       (typed || (rejected && row_.outcome == StepOutcome::Error));
    if (verb || levelChange || ((typed || rejected) && !open_) || retry) {
        const QString repeated = retry ? row_.action : QString();
        Flush();
        open_ = true;
        row_ = StepRow{};
        row_.session = session_;
        row_.section = section_;
        row_.step = ++step_;
        row_.time = time;
        // Before the section's puzzle is drawn the replay already stands at the puzzle's level;
        // the learners stood at the level they last chose (an entered equation that was
        // refused, a change of level).
        row_.level = puzzle_.isEmpty() && learnerLevel_ > 0 ? learnerLevel_ : levelBefore;
        row_.puzzle = puzzle_;
        row_.wordProblem = wordProblem_;
        row_.state = standing_;
        if (levelChange) {
            row_.action = text.left(LogWords::LevelChanged.size() - 1);
            row_.input = text.mid(LogWords::LevelChanged.size());
        } else if (retry) {
            row_.action = repeated;
        } else {
            row_.action = verb ? text : QStringLiteral("Entry");
        }
        if (LogWords::IsGiveUp(text)) {
            row_.outcome = ended_ ? StepOutcome::Ended : StepOutcome::GaveUp;
        }
        scoreBefore_ = session.Score;
        solvedBefore_ = session.PuzzleSolved;
    }
    if (LogWords::Begins(text, LogWords::LevelLogged) || levelChange) {
        const qsizetype from = LogWords::Begins(text, LogWords::LevelLogged) ? LogWords::LevelLogged.size()
                                                                             : LogWords::LevelChanged.size();
        bool ok = false;
        const int level = text.mid(from).trimmed().toInt(&ok);
        if (ok && level > 0) {
            learnerLevel_ = level;
        }
    }
    if (!open_) {
        Standing(session);
        return;
    }
    if (typed) {
        row_.input = text.mid(LogWords::Entry.size());
        // The attempt was made when its answer was given, not when its button was pressed.
        row_.time = time;
        // The screens clear their feedback when an action starts: what it says now is what
        // they said to this entry.
        const QString said =
            session.CurrentPuzzleScreen() ? session.CurrentPuzzleScreen()->FeedbackText() : QString();
        const PuzzleScreen* screen = session.CurrentPuzzleScreen();
        if (row_.action == LogWords::Model && screen != nullptr && !screen->ModelControlsVisible() &&
            !row_.input.isEmpty()) {
            // An accepted model is judged by what it solves to, as a guess would be.
            row_.outcome = ModelSolvesToTheAnswer(session) ? StepOutcome::Correct
                                                           : StepOutcome::Incorrect;
        } else if (IsWorkingStep(row_.action) || row_.action == LogWords::EnterAnEquation) {
            if (!solvedBefore_ && session.PuzzleSolved) {
                row_.outcome = StepOutcome::Correct;
            } else if (costly || session.Score < scoreBefore_ || row_.action == LogWords::Guess) {
                row_.outcome = StepOutcome::Incorrect;
                row_.message = said;
                row_.messageOnScreen = true;
            } else if (!messages.isEmpty() || !said.isEmpty()) {
                row_.outcome = StepOutcome::Refused;
                row_.message = messages.isEmpty() ? said : messages.join(QLatin1Char(' '));
                row_.messageOnScreen = messages.isEmpty();
            } else {
                row_.outcome = StepOutcome::Correct;
            }
        }
    } else if (rejected) {
        const qsizetype close = text.indexOf(LogWords::EquationErrorMessage, LogWords::EquationError.size());
        row_.outcome = StepOutcome::Error;
        if (close >= 0) {
            row_.input = text.mid(LogWords::EquationError.size(), close - LogWords::EquationError.size());
            row_.message = text.mid(close + LogWords::EquationErrorMessage.size());
        } else {
            row_.message = text.mid(LogWords::EquationError.size());
        }
    } else if (!messages.isEmpty() && row_.outcome == StepOutcome::Empty && IsWorkingStep(row_.action)) {
        row_.outcome = StepOutcome::Refused;
        row_.message = messages.join(QLatin1Char(' '));
    }
    if (session.CurrentPuzzleScreen()) {
        row_.feedback = session.CurrentPuzzleScreen()->FeedbackText();
    }
    row_.score = session.Score;
    row_.levelAfter = session.Level;
    Standing(session);
}

void StepRecorder::Standing(const Session& session)
{
    if (const PuzzleScreen* screen = session.CurrentPuzzleScreen()) {
        QString text = screen->StandingText();
        // An empty text leaves the last known state in place for the next action.
        if (!text.isEmpty()) {
            standing_ = std::move(text);
        }
    }
}

void StepRecorder::Flush()
{
    if (open_) {
        open_ = false;
        learnerLevel_ = row_.levelAfter;
        constexpr double secondsPerUnit = 86400.0 / double(StampsPerDay);
        row_.sinceSection = double(row_.time - sectionTime_) * secondsPerUnit;
        row_.sincePuzzle = puzzleTime_ >= 0 ? double(row_.time - puzzleTime_) * secondsPerUnit : row_.sinceSection;
        row_.duration = double(row_.time - std::max<std::int64_t>(previousTime_, 0)) * secondsPerUnit;
        row_.idle = row_.duration > idleSeconds_;
        row_.puzzleTime = puzzleTime_ >= 0 ? puzzleTime_ : sectionTime_;
        previousTime_ = row_.time;
        hand_(row_);
    }
}

}  // namespace tarvelon
