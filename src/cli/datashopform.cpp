// DataShop's tab-delimited transactions: one attempt a line for each action that changes the
// equation or makes a guess, counted per step name within its problem.
#include "cli/reportwriters.h"

#include "log/logstart.h"
#include "session/logwords.h"

#include <map>

namespace tarvelon::cli {

namespace {

// The part of the screen a step works on, and the skill it practises.
QLatin1String SelectionOf(const QString& action)
{
    return action == LogWords::Guess ? QLatin1String("answer") : QLatin1String("equation");
}

QLatin1String SkillOf(const QString& action)
{
    if (action == LogWords::Guess) {
        return QLatin1String("find the unknown");
    }
    if (action == LogWords::Model) {
        return QLatin1String("write the equation");
    }
    if (action == LogWords::TakeOffBarrels) {
        return QLatin1String("remove unknowns from both sides");
    }
    if (action == LogWords::TakeOffWeights) {
        return QLatin1String("remove numbers from both sides");
    }
    return QLatin1String("do the same to both sides");
}

// A field with its tabs and line ends made blanks, for DataShop fields hold none.
void AppendField(QString& out, const QString& text)
{
    for (const QChar c : text) {
        out += c == u'\t' || c == u'\n' || c == u'\r' ? QChar(u' ') : c;
    }
}

class DataShopWriter final : public RowWriter {
public:
    void Step(const LogIdentity& who, const StepRow& row, QString& out) override
    {
        // A session whose start is not known has no times to give; the report says so once.
        if (!who.start.isValid() || !IsWorkingStep(row.action) || row.outcome.isEmpty() ||
            row.outcome == QLatin1String("gave up")) {
            return;
        }
        if (row.section != section_) {
            section_ = row.section;
            attempts_.clear();
        }
        const int attempt = ++attempts_[row.action];
        const QDateTime& start = who.start;
        const auto tab = QLatin1Char('\t');
        AppendField(out, who.students.isEmpty() ? who.log : who.students);
        out += tab;
        AppendField(out, who.log);
        out += tab;
        out += EntryTime(start, row.time).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        out += QLatin1String("\tUTC\tATTEMPT\tRESULT\t");
        out += QString::number(row.level);
        out += tab;
        if (row.puzzle.isEmpty()) {
            out += QLatin1String("Section ") + QString::number(row.section);
        } else {
            AppendField(out, row.puzzle);
        }
        out += tab;
        AppendField(out, row.action);
        out += tab;
        out += QString::number(attempt);
        out += tab;
        out += row.outcome == QLatin1String("correct") ? QLatin1String("CORRECT")
                                                       : QLatin1String("INCORRECT");
        out += tab;
        out += SelectionOf(row.action);
        out += tab;
        AppendField(out, row.action);
        out += tab;
        AppendField(out, row.input);
        out += tab;
        AppendField(out, row.message.isEmpty() ? row.feedback : row.message);
        out += tab;
        out += SkillOf(row.action);
        out += QLatin1Char('\n');
    }

protected:
    QString Heading() const override
    {
        return QStringLiteral(
            "Anon Student Id\tSession Id\tTime\tTime Zone\tStudent Response Type\t"
            "Tutor Response Type\tLevel (Level)\tProblem Name\tStep Name\tAttempt At Step\t"
            "Outcome\tSelection\tAction\tInput\tFeedback Text\tKC (Operation)\n");
    }

private:
    // Attempts at each step name within the current problem.
    int section_ = -1;
    std::map<QString, int> attempts_;
};

}  // namespace

std::unique_ptr<RowWriter> MakeDataShopWriter()
{
    return std::make_unique<DataShopWriter>();
}

}  // namespace tarvelon::cli
