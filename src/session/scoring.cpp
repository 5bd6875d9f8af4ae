// The scoring rules: the cost of a try, Win, Congratulate, the tune, the give-up rule.
#include "session/scoring.h"

#include "session/logwords.h"
#include "session/sessionlog.h"
#include "platform/numbers.h"
#include "session/puzzlescreen.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace tarvelon {

namespace {

// Scores are 16-bit; the rules never leave that range in play, and a score driven past its
// ends stays at the end instead of wrapping round.
std::int16_t Score16(double value)
{
    // Clamp before the cast, because converting a double outside the 16-bit range to an integer is
    // undefined.
    const double clamped = std::clamp(RoundHalfEven(value),
                                      double(std::numeric_limits<std::int16_t>::min()),
                                      double(std::numeric_limits<std::int16_t>::max()));
    return static_cast<std::int16_t>(clamped);
}

void Pause(double parts)
{
    // The product is a duration in fractional milliseconds, so half a pause of 60 ms survives as
    // 30,000 microseconds.
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(
        TunePause * parts));
}

void Beeps(Session& session, int count)
{
    for (int i = 0; i < count; ++i) {
        session.dialogs.Beep();
    }
}

}  // namespace

bool IsTheAnswer(const Session& session, double value)
{
    // The answer is kept in single precision, whose neighbours lie further apart than 0.00001
    // above 128. A typed number counts when it lies within 0.00001 of some number that the
    // answer stands for (one that rounds to it), so that the exact answer and its five-place
    // rounding are right however large the answer is.
    const float answer = session.PuzzleAnswer;
    const double halfStep =
        (double(std::nextafter(std::fabs(answer), std::numeric_limits<float>::infinity()))
         - std::fabs(double(answer))) / 2;
    return std::fabs(value - double(answer)) < 0.00001 + halfStep;
}

bool ModelSolvesToTheAnswer(const Session& session)
{
    const double unknowns = double(session.Barrels[1]) - double(session.Barrels[2]);
    if (std::fabs(unknowns) < 1e-9) {
        return false;
    }
    // The coefficients are read into floats: 1.1x is not quite 1.1 of them, so the solution is
    // compared to its size as well as to 0.00001.
    const double solution = (double(session.Weights[2]) - double(session.Weights[1])) / unknowns;
    const double answer = double(session.PuzzleAnswer);
    return std::fabs(solution - answer) < 0.00001 * std::max(1.0, std::fabs(answer));
}

bool TryAnswer(Session& session, double value)
{
    session.Score = Score16(session.Score - 1.0);
    if (IsTheAnswer(session, value)) {
        Win(session);
        return true;
    }
    return false;
}

void Win(Session& session)
{
    session.PuzzleSolved = true;
    if (session.CurrentPuzzle != nullptr) {
        session.CurrentPuzzle->ShowCorrect();
    }
    session.dialogs.Beep();

    const int level = session.Level;
    const int score = session.Score;
    if (score <= 100 * (level - 1)) {
        session.Score = Score16(100.0 * (level - 1) + 10);
        return;
    }
    // Example at level 3: score 250 and t = 60 give 250 + 5 + (30 - 20) = 265; from t = 90 on only
    // the 5 points remain.
    if (score < 100 * level) {
        double raised = score + 5.0;
        const double t = Int((session.clock.Now() - session.PuzzleStartTime) * 100000.0);
        if (t / level < 30) {
            raised += 30 - t / level;
        }
        session.Score = Score16(raised);
    }
    // This reads the raised score. It also catches a score already above the band: giving up level
    // 4 at 350 leaves level 3 with 320, and the next right answer (319 after the try) restores
    // level 4 without a bonus.
    if (session.Score >= 100 * level) {
        session.Level = static_cast<std::int16_t>(session.Level + 1);
        if (session.Level == session.MaxLevel + 1) {
            Congratulate(session);
        }
    }
}

void Congratulate(Session& session)
{
    Tune(session, QStringLiteral("202020201"));
    session.dialogs.Inform(
        QCoreApplication::translate("Scoring", "Congratulations!"),
        QCoreApplication::translate("Scoring", "You have successfully completed\nTARVELON up to level %1.")
            .arg(IntText(session.MaxLevel)));
    session.Score = Score16(session.Score + 1.0);
    session.Level = static_cast<std::int16_t>(session.Level - 1);
}

void Tune(Session& session, const QString& music)
{
    for (const QChar note : music) {
        if (note == QLatin1Char('1')) {
            Beeps(session, 16);
            Pause(1);
        } else if (note == QLatin1Char('2')) {
            Beeps(session, 4);
            Pause(1);
        } else if (note == QLatin1Char('3')) {
            Beeps(session, 2);
            Pause(0.5);
        } else {
            Pause(1);
        }
    }
}

void ApplyGiveUp(Session& session, const QString& logText)
{
    LogInput(session, logText);
    if (session.Level > 1) {
        session.Level = static_cast<std::int16_t>(session.Level - 1);
        if (session.FilePuzzleCount > 0) {
            if (session.FileGiveUpEntry == session.FilePuzzleIndex) {
                ++session.FileGiveUps;
            } else {
                session.FileGiveUpEntry = session.FilePuzzleIndex;
                session.FileGiveUps = 1;
            }
            if (session.FileGiveUps >= 2) {
                LogInput(session, LogWords::PassedBy + session.PuzzleText);
                session.FileGiveUpEntry = 0;
                session.FileGiveUps = 0;
            } else {
                session.FilePuzzleIndex = static_cast<std::int16_t>(session.FilePuzzleIndex - 1);
            }
        }
    }
    if (session.Score >= 30) {
        session.Score = static_cast<std::int16_t>(session.Score - 30);
    }
}

}  // namespace tarvelon
