// DataShop's tab-delimited transactions: one line for each attempt at a step (an action that
// changes the equation, a model, a guess) and for each give-up, a request for help on the
// step the learners were at. Steps are named by what they work on and the kind of work, so
// that attempts, first-attempt correctness and opportunities per kind of work come out as a
// tutor's log would give them.
#include "cli/reportwriters.h"

#include "log/logstart.h"
#include "platform/numbers.h"
#include "session/logwords.h"

#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tarvelon::cli {

namespace {

// The import format's limits, in characters, for the fields that can run long.
constexpr qsizetype kStudentLimit = 55;
constexpr qsizetype kClassLimit = 75;
constexpr qsizetype kNameLimit = 255;  // session, problem, step, selection, action, input, KC
constexpr qsizetype kFeedbackLimit = 1000;

// A field with its tabs and line ends made blanks, for DataShop fields hold none, cut to
// limit characters. A cut field ends in "~" and the first 8 hex digits of the SHA-1 of the
// whole text, so that two long texts alike at the start stay apart and the same text is
// always cut alike.
void AppendField(QString& out, const QString& text, qsizetype limit)
{
    // Most fields are short and plain: written as they stand.
    if (text.size() <= limit &&
        std::none_of(text.begin(), text.end(), [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; })) {
        out += text;
        return;
    }
    QString field = text;
    for (QChar& c : field) {
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            c = u' ';
        }
    }
    if (field.size() > limit) {
        const QByteArray hash =
            QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
        field.truncate(limit - 9);
        // A cut between the halves of a surrogate pair would leave half a character.
        if (!field.isEmpty() && field.back().isHighSurrogate()) {
            field.chop(1);
        }
        field += QLatin1Char('~') + QString::fromLatin1(hash);
    }
    out += field;
}

class DataShopWriter final : public RowWriter {
public:
    void Step(const LogIdentity& who, const StepRow& row, QString& out) override
    {
        // A session whose start is not known has no times to give; the report says so once.
        if (!who.start.isValid()) {
            return;
        }
        const std::optional<StepAttempt> attempt = attempts_.Take(row);
        if (!attempt) {
            return;
        }
        const bool hint = attempt->result == StepAttempt::Result::Hint;
        const auto tab = QLatin1Char('\t');
        AppendField(out, who.learner.isEmpty() ? who.log : who.learner, kStudentLimit);
        out += tab;
        if (sessionNumber_ != who.session || sessionLog_ != who.log) {
            sessionNumber_ = who.session;
            sessionLog_ = who.log;
            // A log often holds several sessions, each a class's sitting of its own.
            session_ = QStringLiteral("%1 (session %2)").arg(who.log).arg(who.session);
        }
        AppendField(out, session_, kNameLimit);
        out += tab;
        out += UtcEntryTime(who.start, row.time);
        out += hint ? QLatin1String("\tUTC\tHINT_REQUEST\tHINT_MSG\t")
                    : QLatin1String("\tUTC\tATTEMPT\tRESULT\t");
        AppendWhole(out, row.level);
        out += tab;
        AppendField(out, row.puzzle.isEmpty() ? QStringLiteral("Section %1").arg(row.section) : row.puzzle,
                    kNameLimit);
        out += tab;
        AppendField(out, attempt->step, kNameLimit);
        out += tab;
        AppendWhole(out, attempt->attempt);
        out += tab;
        out += hint ? QLatin1String("HINT")
                    : attempt->result == StepAttempt::Result::Correct ? QLatin1String("CORRECT")
                                                                      : QLatin1String("INCORRECT");
        out += tab;
        out += attempt->skill == Skill::Solve ? QLatin1String("answer") : QLatin1String("equation");
        out += tab;
        AppendField(out, hint ? QString(LogWords::AlgebraGiveUp) : row.action, kNameLimit);
        out += tab;
        AppendField(out, hint ? QString() : row.input, kNameLimit);
        out += tab;
        AppendField(out, ShownReply(row, who.feedback == LogWords::FeedbackOff), kFeedbackLimit);
        out += tab;
        out += SkillName(attempt->skill);
        out += tab;
        AppendField(out, who.className, kClassLimit);
        out += tab;
        if (puzzleTime_ != row.puzzleTime || puzzleStart_ != who.start) {
            puzzleTime_ = row.puzzleTime;
            puzzleStart_ = who.start;
            puzzleStarted_ = UtcEntryTime(who.start, row.puzzleTime);
        }
        out += puzzleStarted_;
        out += tab;
        // A pause longer than the idle threshold is no time spent on the step.
        if (!row.idle) {
            // Whole seconds, halves away from zero, as the fixed format rounds them.
            const double seconds = std::max(0.0, row.duration);
            if (seconds < 2e9) {
                AppendWhole(out, std::llround(seconds));
            } else {
                out += QString::number(seconds, 'f', 0);
            }
        }
        // The condition as pairs of name and type; empty where the log does not state it.
        if (feedbackOf_ != who.feedback) {
            feedbackOf_ = who.feedback;
            feedback_ = who.feedback.isEmpty() ? QString() : QLatin1String("feedback ") + who.feedback;
        }
        const QString& feedback = feedback_;
        for (const auto& [name, type] : {std::pair{feedback, QLatin1String("feedback")},
                                         std::pair{who.language, QLatin1String("language")},
                                         std::pair{who.version, QLatin1String("version")}}) {
            out += tab;
            AppendField(out, name, kNameLimit);
            out += tab;
            if (!name.isEmpty()) {
                out += type;
            }
        }
        out += QLatin1Char('\n');
    }

    // A transaction's time is the session's start and the log's stamp: without a start
    // there is none to give.
    QString LeftOutWithoutStart() const override { return QStringLiteral("its DataShop rows"); }

    QString Heading() const override
    {
        QStringList names;
        for (const DataShopColumn& column : DataShopColumns()) {
            names << QLatin1String(column.name);
        }
        return names.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }

private:
    StepAttempts attempts_;
    // The session's name and condition as last written, and whose they are.
    QString sessionLog_;
    int sessionNumber_ = 0;
    QString session_;
    QString feedbackOf_;
    QString feedback_;
    // When the puzzle of the rows began, as last written.
    std::int64_t puzzleTime_ = -1;
    QDateTime puzzleStart_;
    QString puzzleStarted_;
};

constexpr DataShopColumn kColumns[] = {
    {"Anon Student Id", "the learner id (the `learner` column)"},
    {"Session Id", "the log and its session, `LOG (session N)`"},
    {"Time", "when the attempt's answer or equation was given, UTC, `yyyy-MM-dd HH:mm:ss`"},
    {"Time Zone", "`UTC`"},
    {"Student Response Type", "`ATTEMPT`, or `HINT_REQUEST` for a give-up"},
    {"Tutor Response Type", "`RESULT`, or `HINT_MSG` for a give-up"},
    {"Level (Level)", "the level the learners stood at"},
    {"Problem Name", "the puzzle's text (`Section N` without one)"},
    {"Step Name", "what the step works on and its kind of work (a model: the word problem's text)"},
    {"Attempt At Step", "1 for the first attempt at the step within its problem, then 2, 3, ..."},
    {"Outcome", "`CORRECT`, `INCORRECT` or `HINT`"},
    {"Selection", "`answer` for finding the unknown, `equation` otherwise"},
    {"Action", "the verb as logged (`Give up` for a hint)"},
    {"Input", "what was typed"},
    {"Feedback Text", "the program's words for a refusal, else what the screen showed after the action"},
    {"KC (Action)", "the kind of work: take unknowns off both sides, take numbers off both sides, add "
                    "unknowns to both sides, add numbers to both sides, model a word problem, find the unknown"},
    {"Class", "the class as first written in the study"},
    {"Problem Start Time", "when the puzzle appeared, UTC, `yyyy-MM-dd HH:mm:ss`"},
    {"Duration (sec)", "seconds since the session's action before; empty for an idle pause"},
    {"Condition Name", "\"feedback on\" or \"feedback off\", as the session's log states it; empty when it does not"},
    {"Condition Type", "\"feedback\" beside a feedback condition"},
    {"Condition Name", "the windows' language (en, de, fr, es) the log states"},
    {"Condition Type", "\"language\" beside a language"},
    {"Condition Name", "the program's version the log states"},
    {"Condition Type", "\"version\" beside a version"},
};

}  // namespace

std::span<const DataShopColumn> DataShopColumns()
{
    return kColumns;
}

std::unique_ptr<RowWriter> MakeDataShopWriter()
{
    return std::make_unique<DataShopWriter>();
}

}  // namespace tarvelon::cli
