// A replayed log action by action.
#include "log/steprows.h"

#include "session/logwords.h"
#include "session/puzzlescreen.h"
#include "log/logreader.h"
#include "session/sessionlog.h"

namespace tarvelon {

namespace {

bool IsVerb(const QString& text)
{
    static const QLatin1String verbs[] = {
        LogWords::Solve,          LogWords::Guess,    LogWords::TakeOffWeights,
        LogWords::TakeOffBarrels, LogWords::Subtract, LogWords::Add,
        LogWords::Model,          LogWords::Continue, LogWords::EnterAnEquation,
        LogWords::GetFile,        LogWords::About,    LogWords::Quit,
        LogWords::Escape,
    };
    for (const QLatin1String verb : verbs) {
        if (text == verb) {
            return true;
        }
    }
    return text.compare(LogWords::AlgebraGiveUp, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IsWorkingStep(const QString& action)
{
    return action == LogWords::Guess || action == LogWords::TakeOffWeights ||
           action == LogWords::TakeOffBarrels || action == LogWords::Subtract ||
           action == LogWords::Add || action == LogWords::Model;
}

void StepRecorder::BeginSection(int section, std::int64_t sectionTime)
{
    Flush();
    section_ = section;
    sectionTime_ = sectionTime;
    step_ = 0;
    puzzle_.clear();
}

void StepRecorder::Executed(const QString& text, std::int64_t time, const Session& session,
                            int levelBefore, bool costly, const QStringList& messages)
{
    if (text.startsWith(LogWords::Puzzle)) {
        puzzle_ = text.mid(LogWords::Puzzle.size());
        row_.puzzle = puzzle_;
    }
    const bool verb = IsVerb(text);
    const bool levelChange = text.startsWith(LogWords::LevelChanged) &&
                             !text.startsWith(LogWords::LevelLogged);
    const bool typed = text.startsWith(LogWords::Entry);
    const bool rejected = text.startsWith(LogWords::EquationError);
    // Another try in the same dialog (an equation rejected, then typed again) is a row of
    // its own under the same verb; the rejection of what was just typed follows its entry.
    const bool retry = open_ && !row_.outcome.isEmpty() &&
                       (typed || (rejected && row_.outcome == QLatin1String("error")));
    if (verb || levelChange || ((typed || rejected) && !open_) || retry) {
        const QString repeated = retry ? row_.action : QString();
        Flush();
        open_ = true;
        row_ = StepRow{};
        row_.section = section_;
        row_.step = ++step_;
        row_.time = time;
        row_.sinceSection = double(time - sectionTime_) * 86400.0 / double(StampsPerDay);
        row_.level = levelBefore;
        row_.puzzle = puzzle_;
        if (levelChange) {
            row_.action = text.left(LogWords::LevelChanged.size() - 1);
            row_.input = text.mid(LogWords::LevelChanged.size());
        } else if (retry) {
            row_.action = repeated;
        } else {
            row_.action = verb ? text : QStringLiteral("Entry");
        }
        if (text.compare(LogWords::AlgebraGiveUp, Qt::CaseInsensitive) == 0) {
            row_.outcome = QStringLiteral("gave up");
        }
        scoreBefore_ = session.Score;
        solvedBefore_ = session.PuzzleSolved;
    }
    if (!open_) {
        return;
    }
    if (typed) {
        row_.input = text.mid(LogWords::Entry.size());
        // The screens clear their feedback when an action starts: what it says now is what
        // they said to this entry.
        const QString said =
            session.CurrentPuzzleScreen() ? session.CurrentPuzzleScreen()->FeedbackText() : QString();
        if (IsWorkingStep(row_.action) || row_.action == LogWords::EnterAnEquation) {
            if (!solvedBefore_ && session.PuzzleSolved) {
                row_.outcome = QStringLiteral("correct");
            } else if (costly || session.Score < scoreBefore_ || row_.action == LogWords::Guess) {
                row_.outcome = QStringLiteral("incorrect");
                row_.message = said;
            } else if (!messages.isEmpty() || !said.isEmpty()) {
                row_.outcome = QStringLiteral("refused");
                row_.message = messages.isEmpty() ? said : messages.join(QLatin1Char(' '));
            } else {
                row_.outcome = QStringLiteral("correct");
            }
        }
    } else if (rejected) {
        const qsizetype close = text.indexOf(LogWords::EquationErrorMessage, LogWords::EquationError.size());
        row_.outcome = QStringLiteral("error");
        if (close >= 0) {
            row_.input = text.mid(LogWords::EquationError.size(), close - LogWords::EquationError.size());
            row_.message = text.mid(close + LogWords::EquationErrorMessage.size());
        } else {
            row_.message = text.mid(LogWords::EquationError.size());
        }
    } else if (!messages.isEmpty() && row_.outcome.isEmpty() && IsWorkingStep(row_.action)) {
        row_.outcome = QStringLiteral("refused");
        row_.message = messages.join(QLatin1Char(' '));
    }
    if (session.CurrentPuzzleScreen()) {
        row_.feedback = session.CurrentPuzzleScreen()->FeedbackText();
    }
    row_.score = session.Score;
    row_.levelAfter = session.Level;
}

void StepRecorder::Flush()
{
    if (open_) {
        open_ = false;
        hand_(row_);
    }
}

}  // namespace tarvelon
