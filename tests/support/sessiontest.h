// A session on fake seams for the screen tests: a shell that records its calls, the puzzle set
// into the session, and the log read back without its stamps.
#pragma once

#include "session/session.h"
#include "fakedialogs.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "printers.h"
#include "recordingshell.h"

#include <QFile>
#include <QStringList>
#include <cstdint>
#include <gtest/gtest.h>
#include <utility>

namespace tarvelon::testing {

// The entries waiting in the session's log buffer, oldest first.
inline QStringList LoggedTexts(const Session& session)
{
    QStringList texts;
    for (int i = 1; i <= session.Log.LogCount; ++i) {
        texts << session.Log.LogTexts[i];
    }
    return texts;
}

// The entries of a written log file (lines `stamp,"text"`), without their stamps; none when
// the file cannot be read.
inline QStringList LogFileTexts(const QString& path)
{
    QStringList texts;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const qsizetype comma = line.indexOf(',');
            if (comma > 0) {
                texts << QString::fromUtf8(line.mid(comma + 2).chopped(2));
            }
        }
    }
    return texts;
}

// The entries a research session writes after "Start: ": its condition.
inline QStringList ConditionTexts(const QString& language = QStringLiteral("en"), bool feedback = false)
{
    return {QStringLiteral("Feedback: ") + (feedback ? QStringLiteral("on") : QStringLiteral("off")),
            QStringLiteral("Language: ") + language,
            QStringLiteral("Version: " TARVELON_VERSION), QStringLiteral("Mode: research")};
}

// Sets the puzzle barrels1 b + weights1 = barrels2 b + weights2 (the letter as given) at level.
inline void SetPuzzle(Session& session, int level, float barrels1, float weights1, float barrels2,
                      float weights2, float answer, const QString& letter = QStringLiteral("b"))
{
    session.Level = static_cast<std::int16_t>(level);
    session.Barrels = {0, barrels1, barrels2};
    session.Weights = {0, weights1, weights2};
    session.UnknownLetter = letter;
    session.PuzzleAnswer = answer;
}

// A session on a manual clock, scripted draws and fake dialogs, for tests that need one in a
// test body rather than a fixture: `SessionOnFakes fakes({0.1, 0.5}); fakes.session.Level = 3;`
struct SessionOnFakes {
    explicit SessionOnFakes(std::vector<double> draws = {}) : random(std::move(draws)) {}
    ManualClock clock;
    ScriptedRandom random;
    FakeDialogs dialogs;
    Session session{clock, random, dialogs};
};

// A research session with feedback on, a manual clock, fake dialogs and a recording shell.
template <typename RandomSource = ScriptedRandom>
class SessionTest : public ::testing::Test {
protected:
    explicit SessionTest(RandomSource source = RandomSource()) : random(std::move(source))
    {
        session.Mode = OperatingMode::ResearchMode;
        session.FeedbackEnabled = true;
        session.shell = &shell;
    }

    QStringList Logged() const { return LoggedTexts(session); }

    ManualClock clock;
    RandomSource random;
    FakeDialogs dialogs;
    RecordingShell shell;
    Session session{clock, random, dialogs};
};

}  // namespace tarvelon::testing
