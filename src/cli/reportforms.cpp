// Rows of `tarvelon report` in each of its forms.
#include "cli/reportforms.h"

#include "cli/commands.h"
#include "log/logstart.h"
#include "session/logwords.h"

namespace tarvelon::cli {

namespace {

QString Seconds(double value)
{
    return QString::number(value, 'f', 0);
}

// DataShop fields hold no tabs or line ends.
QString TabField(const QString& text)
{
    QString field = text;
    field.replace(QLatin1Char('\t'), QLatin1Char(' '));
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    field.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return field;
}

// The part of the screen a step works on, and the skill it practises.
QString SelectionOf(const QString& action)
{
    return action == LogWords::Guess ? QStringLiteral("answer") : QStringLiteral("equation");
}

QString SkillOf(const QString& action)
{
    if (action == LogWords::Guess) {
        return QStringLiteral("find the unknown");
    }
    if (action == LogWords::Model) {
        return QStringLiteral("write the equation");
    }
    if (action == LogWords::TakeOffBarrels) {
        return QStringLiteral("remove unknowns from both sides");
    }
    if (action == LogWords::TakeOffWeights) {
        return QStringLiteral("remove numbers from both sides");
    }
    return QStringLiteral("do the same to both sides");
}

QString StepTime(const LogIdentity& who, const StepRow& row)
{
    return IsoTime(EntryTime(who.start, row.time));
}

bool NeedsQuotes(const QString& text)
{
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') {
            return true;
        }
    }
    return false;
}

// The steps' rows are the longest output, so their fields go straight onto the text.
void AppendCsv(QString& out, const QString& text)
{
    if (NeedsQuotes(text)) {
        out += CsvField(text);
    } else {
        out += text;
    }
}

void AppendNumber(QString& out, int value)
{
    char digits[12];
    int n = 0;
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) {
        out += QLatin1Char('-');
    }
    while (n > 0) {
        out += QLatin1Char(digits[--n]);
    }
}

}  // namespace

bool WantsSteps(Form form)
{
    return form == Form::StepsCsv || form == Form::StepsJson || form == Form::DataShop;
}

QString CsvField(const QString& text)
{
    if (!NeedsQuotes(text)) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString RowWriter::Heading(Form form)
{
    switch (form) {
    case Form::Csv:
        return QStringLiteral("log,class,students,started,section,level,puzzle,outcome,tries,"
                              "seconds,score,level_after\n");
    case Form::StepsCsv:
        return QStringLiteral("log,class,students,section,step,time,seconds,level,puzzle,action,"
                              "input,outcome,message,score,level_after\n");
    case Form::DataShop:
        return QStringLiteral(
            "Anon Student Id\tSession Id\tTime\tTime Zone\tStudent Response Type\t"
            "Tutor Response Type\tLevel (Level)\tProblem Name\tStep Name\tAttempt At Step\t"
            "Outcome\tSelection\tAction\tInput\tFeedback Text\tKC (Operation)\n");
    default:
        return {};
    }
}

QString RowWriter::SummaryLine(const std::vector<LogSummary>& logs)
{
    QString line = QStringLiteral("{\"summary\": {\"logs\": [");
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const LogSummary& log = logs[i];
        if (i > 0) {
            line += QStringLiteral(", ");
        }
        line += QStringLiteral("{\"log\": %1, \"class\": %2, \"students\": %3, \"started\": %4, "
                               "\"entries\": %5, \"sections\": %6, \"skipped_lines\": %7, "
                               "\"problems\": [%8]}")
                    .arg(JsonString(log.identity.log), JsonString(log.identity.className),
                         JsonString(log.identity.students), JsonString(log.identity.started))
                    .arg(log.entries)
                    .arg(log.sections)
                    .arg(log.skippedLines)
                    .arg([&] {
                        QStringList items;
                        for (const QString& problem : log.problems) {
                            items << JsonString(problem);
                        }
                        return items.join(QStringLiteral(", "));
                    }());
    }
    return line + QStringLiteral("]}}\n");
}

void RowWriter::TableHeading(const LogIdentity& who, QString& out)
{
    if (headed_) {
        return;
    }
    headed_ = true;
    out += QStringLiteral("Log:      ") + who.log + QLatin1Char('\n');
    out += QStringLiteral("Class:    ") + who.className + QLatin1Char('\n');
    out += QStringLiteral("Students: ") + who.students + QLatin1Char('\n');
    out += QStringLiteral("Started:  ") +
           (who.started.isEmpty() ? QStringLiteral("unknown") : who.started) + QStringLiteral("\n\n");
}

void RowWriter::Section(const LogIdentity& who, const SectionRow& row, QString& out)
{
    ++rows_;
    switch (form_) {
    case Form::Table: {
        TableHeading(who, out);
        if (rows_ == 1) {
            out += QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
                       .arg(QStringLiteral("Section"), 7)
                       .arg(QStringLiteral("Level"), 5)
                       .arg(QStringLiteral("Puzzle"), -40)
                       .arg(QStringLiteral("Outcome"), -7)
                       .arg(QStringLiteral("Tries"), 5)
                       .arg(QStringLiteral("Seconds"), 7)
                       .arg(QStringLiteral("Score"), 5)
                       .arg(QStringLiteral("Level after"));
        }
        const QString puzzle =
            row.puzzle.size() <= 40 ? row.puzzle : row.puzzle.left(39) + QChar(0x2026);
        out += QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
                   .arg(row.section, 7)
                   .arg(row.level, 5)
                   .arg(puzzle, -40)
                   .arg(row.outcome, -7)
                   .arg(row.tries, 5)
                   .arg(row.seconds, 7)
                   .arg(row.score, 5)
                   .arg(row.levelAfter, 11);
        break;
    }
    case Form::Csv:
        out += QStringList{CsvField(who.log), CsvField(who.className), CsvField(who.students),
                           who.started, QString::number(row.section), QString::number(row.level),
                           CsvField(row.puzzle), row.outcome, QString::number(row.tries),
                           QString::number(row.seconds), QString::number(row.score),
                           QString::number(row.levelAfter)}
                   .join(QLatin1Char(','));
        out += QLatin1Char('\n');
        break;
    case Form::Json:
        out += QStringLiteral("{\"log\": %1, \"class\": %2, \"students\": %3, \"started\": %4, ")
                   .arg(JsonString(who.log), JsonString(who.className), JsonString(who.students),
                        JsonString(who.started));
        out += QStringLiteral("\"section\": %1, \"level\": %2, \"puzzle\": %3, \"outcome\": %4, "
                              "\"tries\": %5, \"seconds\": %6, \"score\": %7, \"level_after\": %8}\n")
                   .arg(row.section)
                   .arg(row.level)
                   .arg(JsonString(row.puzzle), JsonString(row.outcome))
                   .arg(row.tries)
                   .arg(row.seconds)
                   .arg(row.score)
                   .arg(row.levelAfter);
        break;
    default:
        break;
    }
}

void RowWriter::Step(const LogIdentity& who, const StepRow& row, QString& out)
{
    switch (form_) {
    case Form::StepsCsv:
        AppendCsv(out, who.log);
        out += QLatin1Char(',');
        AppendCsv(out, who.className);
        out += QLatin1Char(',');
        AppendCsv(out, who.students);
        out += QLatin1Char(',');
        AppendNumber(out, row.section);
        out += QLatin1Char(',');
        AppendNumber(out, row.step);
        out += QLatin1Char(',');
        out += StepTime(who, row);
        out += QLatin1Char(',');
        out += Seconds(row.sinceSection);
        out += QLatin1Char(',');
        AppendNumber(out, row.level);
        out += QLatin1Char(',');
        AppendCsv(out, row.puzzle);
        out += QLatin1Char(',');
        AppendCsv(out, row.action);
        out += QLatin1Char(',');
        AppendCsv(out, row.input);
        out += QLatin1Char(',');
        out += row.outcome;
        out += QLatin1Char(',');
        AppendCsv(out, row.message);
        out += QLatin1Char(',');
        AppendNumber(out, row.score);
        out += QLatin1Char(',');
        AppendNumber(out, row.levelAfter);
        out += QLatin1Char('\n');
        break;
    case Form::StepsJson:
        out += QStringLiteral("{\"log\": %1, \"class\": %2, \"students\": %3, \"section\": %4, "
                              "\"step\": %5, \"time\": %6, \"seconds\": %7, \"level\": %8, ")
                   .arg(JsonString(who.log), JsonString(who.className), JsonString(who.students))
                   .arg(row.section)
                   .arg(row.step)
                   .arg(JsonString(StepTime(who, row)), Seconds(row.sinceSection))
                   .arg(row.level);
        out += QStringLiteral("\"puzzle\": %1, \"action\": %2, \"input\": %3, \"outcome\": %4, "
                              "\"message\": %5, \"score\": %6, \"level_after\": %7}\n")
                   .arg(JsonString(row.puzzle), JsonString(row.action), JsonString(row.input),
                        JsonString(row.outcome), JsonString(row.message))
                   .arg(row.score)
                   .arg(row.levelAfter);
        break;
    case Form::DataShop: {
        if (!IsWorkingStep(row.action) || row.outcome.isEmpty() ||
            row.outcome == QLatin1String("gave up")) {
            break;
        }
        if (row.section != dataShopSection_) {
            dataShopSection_ = row.section;
            attempts_.clear();
        }
        const int attempt = ++attempts_[row.action];
        // Without a readable start, times count from the epoch so that their order holds.
        const QDateTime start =
            who.start.isValid() ? who.start : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
        const QString time = EntryTime(start, row.time)
                                 .toUTC()
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString problem = row.puzzle.isEmpty()
                                    ? QStringLiteral("Section %1").arg(row.section)
                                    : row.puzzle;
        const QString feedback = row.message.isEmpty() ? row.feedback : row.message;
        out += QStringList{TabField(who.students.isEmpty() ? who.log : who.students),
                           TabField(who.log),
                           time,
                           QStringLiteral("UTC"),
                           QStringLiteral("ATTEMPT"),
                           QStringLiteral("RESULT"),
                           QString::number(row.level),
                           TabField(problem),
                           TabField(row.action),
                           QString::number(attempt),
                           row.outcome == QLatin1String("correct") ? QStringLiteral("CORRECT")
                                                                   : QStringLiteral("INCORRECT"),
                           SelectionOf(row.action),
                           TabField(row.action),
                           TabField(row.input),
                           TabField(feedback),
                           SkillOf(row.action)}
                   .join(QLatin1Char('\t'));
        out += QLatin1Char('\n');
        break;
    }
    default:
        break;
    }
}

void RowWriter::End(const LogSummary& summary, QString& out)
{
    if (form_ != Form::Table) {
        return;
    }
    TableHeading(summary.identity, out);
    out += QStringLiteral("%1Sections: %2, entries: %3\n\n")
               .arg(rows_ > 0 ? QStringLiteral("\n") : QString())
               .arg(summary.sections)
               .arg(summary.entries);
}

}  // namespace tarvelon::cli
