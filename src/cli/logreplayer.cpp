// The replay of one log for the report, by job: the sessions' identities, the names scrubbed
// from the rows' texts, the codes placed at their steps, the text cut into chunks by session,
// and the messages about what the log held.
#include "cli/logreplayer.h"

#include "app/headlesswindows.h"
#include "log/codes.h"
#include "log/logstart.h"
#include "log/sectionreport.h"
#include "platform/rememberedtranslations.h"
#include "session/scoring.h"
#include "session/session.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tarvelon::cli {

namespace {

using Tell = std::function<void(const QString&)>;

// Text piles up to this many characters before it is encoded and handed to the printer.
constexpr qsizetype kChunkChars = 128 * 1024;

// What a log says goes to the summary and to standard error, named by the log; a problem
// also fails the report.
class LogMessages {
public:
    LogMessages(Slot& slot, QString named) : slot_(slot), named_(std::move(named)) {}

    void Warning(const QString& text)
    {
        slot_.summary.problems << text;
        slot_.errors << QStringLiteral("tarvelon report: %1: %2").arg(named_, text);
    }
    void Problem(const QString& text)
    {
        Warning(text);
        slot_.failed = true;
    }
    Tell Warnings() { return [this](const QString& text) { Warning(text); }; }
    Tell Problems() { return [this](const QString& text) { Problem(text); }; }

private:
    Slot& slot_;
    QString named_;
};

// Each session's identity, made when its first row comes (its start named then, once), and
// each session's sections.
class SessionIdentities {
public:
    SessionIdentities(const ReportOptions& options, QString log, const QString& formsLeftOut,
                      LogMessages& messages)
        : options_(options), log_(std::move(log)), leftOut_(formsLeftOut), messages_(messages)
    {
    }

    const LogIdentity& Of(const LogHeader& header)
    {
        const auto [at, added] = sessions_.try_emplace(std::max(header.session, 1));
        LogIdentity& who = at->second;
        if (added) {
            who.log = log_;
            who.session = at->first;
            const auto spelt = options_.classSpelling.find(Pseudonyms::ClassKey(header.className));
            who.className = options_.names.Of(
                QStringLiteral("class"),
                spelt == options_.classSpelling.end() ? header.className : spelt->second);
            who.students = options_.names.Students(header.students);
            who.learner = options_.names.Learner(header.className, header.students);
            who.feedback = header.feedback;
            who.language = header.language;
            who.version = header.version;
            who.mode = header.mode;
            const StartReading reading =
                ReadStart(header.startText, options_.zone, options_.dateLocale ? &*options_.dateLocale : nullptr);
            who.start = reading.start;
            who.started = IsoTime(who.start);
            if (reading.problem != StartProblem::None) {
                NameStartProblem(header, reading);
            }
        }
        return who;
    }

    // The identity of session n when it has one.
    const LogIdentity* Find(int n) const
    {
        const auto at = sessions_.find(n);
        return at == sessions_.end() ? nullptr : &at->second;
    }

    void CountSection(int session) { ++sectionsOf_[session]; }

    // Each session with rows, in the log's order, and its sections.
    std::vector<std::pair<LogIdentity, int>> SessionSections()
    {
        std::vector<std::pair<LogIdentity, int>> sessions;
        for (const auto& [n, who] : sessions_) {
            sessions.emplace_back(who, sectionsOf_[n]);
        }
        return sessions;
    }

private:
    // Names a start that the report leaves empty, once for each start entry.
    void NameStartProblem(const LogHeader& header, const StartReading& reading)
    {
        // A form that leaves the session's rows out says so, and its report fails.
        const bool needed = !leftOut_.isEmpty();
        const QString rowsLeftOut = needed ? QStringLiteral("; ") + leftOut_ + QStringLiteral(" are left out") : QString();
        const auto problem = [this](const QString& text) { messages_.Problem(text); };
        const auto warning = [this](const QString& text) { messages_.Warning(text); };
        if (header.startLine == 0) {
            if (needed) {
                problem(QStringLiteral("the log has no \"Start: \" entry") + rowsLeftOut);
            } else if (options_.knownStarts) {
                warning(QStringLiteral("the log has no \"Start: \" entry; its rows come after those "
                                       "of the sessions whose start is known"));
            }
            return;
        }
        const QString where = QStringLiteral("line %1: the start \"%2\" ")
                                  .arg(header.startLine)
                                  .arg(header.startText);
        switch (reading.problem) {
        case StartProblem::TwoWays: {
            QStringList days;
            for (const QDate& day : reading.dates) {
                days << day.toString(Qt::ISODate);
            }
            problem(where + QStringLiteral("reads as more than one date (%1), as day, month and year "
                                           "stand in other places in other locales; give --date-locale")
                                .arg(days.join(QStringLiteral(" or "))) +
                    rowsLeftOut);
            break;
        }
        case StartProblem::NoZone:
            problem(where + QStringLiteral("has no time zone; give --timezone") + rowsLeftOut);
            break;
        case StartProblem::UnknownZone:
            problem(where + QStringLiteral("has no time zone the report knows; give --timezone") +
                    rowsLeftOut);
            break;
        default:
            problem(where + QStringLiteral("is not a date and time the report reads") +
                    rowsLeftOut);
            break;
        }
    }

    const ReportOptions& options_;
    const QString log_;
    const QString leftOut_;
    LogMessages& messages_;
    std::map<int, LogIdentity> sessions_;
    std::map<int, int> sectionsOf_;
};

// Under pseudonyms, the learners' names in the texts of the rows, each replaced by its
// pseudonym.
class NameScrubber {
public:
    explicit NameScrubber(const ReportOptions& options)
        : options_(options),
          names_(options.namePattern,
                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption)
    {
    }

    bool Active() const { return !options_.namePattern.isEmpty(); }

    void operator()(QString& text) const
    {
        if (!Active() || text.isEmpty()) {
            return;
        }
        QString out;
        qsizetype from = 0;
        for (QRegularExpressionMatchIterator it = names_.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            out += QStringView(text).mid(from, match.capturedStart() - from);
            out += options_.names.Of(QStringLiteral("name"), match.captured());
            from = match.capturedEnd();
        }
        if (from > 0) {
            out += QStringView(text).mid(from);
            text = std::move(out);
        }
    }

private:
    const ReportOptions& options_;
    const QRegularExpression names_;
};

// The log's text as it is written, handed on in chunks: a chunk holds one session's text, and
// text piles up to kChunkChars before it is encoded (here, on the worker, which leaves the
// printer nothing but writing bytes).
class SessionText {
public:
    explicit SessionText(const std::function<void(int, QByteArray&&)>& hand) : hand_(hand) {}

    // Where a row of session `session` is written; what closes the session before goes first.
    QString& Into(int session)
    {
        if (session != session_) {
            if (close_) {
                close_(session_);
            }
            Hand();
            session_ = session;
        }
        return text_;
    }
    // The text of the session written last.
    QString& Current() { return text_; }
    int Session() const { return session_; }
    // What ends a session's text before the next session's begins.
    void OnClose(std::function<void(int)> close) { close_ = std::move(close); }

    void HandWhenFull()
    {
        if (text_.size() > kChunkChars) {
            Hand();
        }
    }
    void Hand()
    {
        if (!text_.isEmpty()) {
            hand_(session_, text_.toUtf8());
            // The text keeps its capacity for the next chunk.
            text_.resize(0);
        }
    }

private:
    const std::function<void(int, QByteArray&&)>& hand_;
    std::function<void(int)> close_;
    QString text_;
    int session_ = 1;
};

// The codes a researcher marked beside the log, each taken by the first step at or after it
// in its session; those after a session's last step belong to no step.
class CodePlacer {
public:
    CodePlacer(const LogName& log, bool pseudonyms)
    {
        if (log.path != QLatin1String("-")) {
            if (auto book = ReadCodes(log.path)) {
                marks_ = std::move(book->marks);
            }
            // A note is the researcher's free words, which may name a learner: pseudonymised
            // output leaves it out, as it leaves out the text of an unknown entry.
            if (pseudonyms) {
                for (CodeMark& mark : marks_) {
                    mark.note.clear();
                }
            }
        }
        taken_.assign(marks_.size(), false);
    }

    bool Any() const { return !marks_.empty(); }

    // The codes marked since the session's step before this one fall in this one.
    void AtStep(StepRow& row, const LogIdentity& who, RowWriter& writer, QString& out)
    {
        QStringList codes;
        for (size_t i = 0; i < marks_.size(); ++i) {
            if (!taken_[i] && marks_[i].session == row.session && marks_[i].stamp <= row.time) {
                taken_[i] = true;
                codes << marks_[i].code;
                writer.Code(who, marks_[i], row.section, row.step, out);
            }
        }
        row.codes = codes.join(QStringLiteral("; "));
    }

    // The codes of session n not taken by a step, with its identity (or fallback's, numbered n,
    // for a session that had none).
    void AfterLastStep(int n, const LogIdentity* known, const LogIdentity& fallback, RowWriter& writer,
                       QString& out)
    {
        for (size_t i = 0; i < marks_.size(); ++i) {
            if (!taken_[i] && marks_[i].session == n) {
                taken_[i] = true;
                LogIdentity who = known != nullptr ? *known : fallback;
                who.session = n;
                writer.Code(who, marks_[i], 0, 0, out);
            }
        }
    }

    // The session of the first code not yet taken, if any.
    std::optional<int> NextUntaken() const
    {
        for (size_t i = 0; i < marks_.size(); ++i) {
            if (!taken_[i]) {
                return marks_[i].session;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<CodeMark> marks_;
    std::vector<bool> taken_;
};

// Names the lines whose stamps are below zero (skipped) and those that run backwards.
void NameStampProblems(const LogStreamReader& reader, const Tell& problem, const Tell& backwards)
{
    if (const int negative = reader.NegativeStamps(); negative > 0) {
        problem(negative == 1
                    ? QStringLiteral("line %1 has a negative time stamp and was skipped")
                          .arg(reader.FirstNegativeLine())
                    : QStringLiteral("%1 lines have a negative time stamp and were skipped; "
                                     "the first is line %2")
                          .arg(negative)
                          .arg(reader.FirstNegativeLine()));
    }
    if (const int back = reader.BackwardStamps(); back > 0) {
        const QString first = QStringLiteral("line %1 (%2 after %3)")
                                  .arg(reader.FirstBackwardLine())
                                  .arg(reader.FirstBackwardTo())
                                  .arg(reader.FirstBackwardFrom());
        backwards(back == 1 ? QStringLiteral("the time stamp runs backwards at ") + first
                            : QStringLiteral("%1 time stamps run backwards, the first at ")
                                      .arg(back) +
                                  first);
    }
}


// Names what the reader passed over or could not read, and what the log lacks.
void NameReadProblems(const LogStreamReader& reader, const StreamedLog& streamed, bool pseudonyms,
                      const Tell& problem, const Tell& doubtful)
{
    if (reader.SkippedLines() > 0) {
        problem(SkippedLinesMessage(reader.SkippedLines(), reader.FirstSkippedLine()));
    }
    NameStampProblems(reader, problem, doubtful);
    if (const int runs = reader.DamagedRuns(); runs > 0) {
        problem(runs == 1 ? QStringLiteral("line %1: %2 bytes that are not text were skipped; "
                                           "reading went on after them")
                                .arg(reader.FirstDamagedLine())
                                .arg(reader.FirstDamagedBytes())
                          : QStringLiteral("%1 lines hold bytes that are not text (%2 bytes in all), "
                                           "skipped; reading went on after them. The first is line %3 "
                                           "(%4 bytes)")
                                .arg(runs)
                                .arg(reader.DamagedBytes())
                                .arg(reader.FirstDamagedLine())
                                .arg(reader.FirstDamagedBytes()));
    }
    if (streamed.unknownEntries > 0) {
        const int count = streamed.unknownEntries;
        QString text = count == 1 ? QStringLiteral("1 entry with an unknown verb at line %1")
                                        .arg(streamed.firstUnknownLine)
                                  : QStringLiteral("%1 entries with an unknown verb, first at line %2")
                                        .arg(count)
                                        .arg(streamed.firstUnknownLine);
        // The entry itself may hold names: it is left out of pseudonymised output.
        if (!pseudonyms) {
            const QString& entry = streamed.firstUnknownText;
            text += QStringLiteral(": \"%1\"").arg(entry.size() <= 60 ? entry : entry.left(59) + QChar(0x2026));
        }
        doubtful(text);
    }
    if (!reader.Error().isEmpty()) {
        problem(QStringLiteral("the log could not be read to its end: ") + reader.Error());
    } else if (streamed.entries == 0) {
        problem(QStringLiteral("the log holds no entries"));
    } else if (streamed.sections == 0) {
        problem(QStringLiteral("the log holds no section: nothing after its opening entries"));
    }
}

}  // namespace

void Replayer::Run(const LogName& log, Slot& slot, const std::function<void(int, QByteArray&&)>& hand) const
{
    // The report's translators stay as the command installed them.
    const RememberedTranslations translations;
    LogStreamReader reader(log.path);
    LogSummary& summary = slot.summary;
    summary.identity.log = options_.names.Of(QStringLiteral("log"), log.id);
    // Under pseudonyms the messages name the log by its pseudonym: a path often holds the names
    // of a class or its learners.
    LogMessages messages(slot, options_.names.Active() ? summary.identity.log : log.path);
    if (!reader.Opened()) {
        slot.unopened = true;
        messages.Problem(QStringLiteral("cannot read: ") + reader.Error());
        return;
    }
    ReplaySession replaying;
    Session& session = replaying.session;
    session.EndProgram = [](int) {};
    // The screens put into words why they refused an entry; the figures do not change.
    session.FeedbackEnabled = true;
    // The log's sinks: the form's writer and, for the page of charts, the page's, which
    // gathers and prints nothing.
    const std::unique_ptr<RowWriter> writer = MakeRowWriter(options_.form);
    std::optional<HtmlWriter> chart;
    if (!options_.html.isEmpty()) {
        chart.emplace();
    }
    std::vector<RowWriter*> sinks{writer.get()};
    if (chart) {
        sinks.push_back(&*chart);
    }
    SessionIdentities identities(options_, summary.identity.log, writer->LeftOutWithoutStart(), messages);
    const NameScrubber scrub(options_);
    CodePlacer codes(log, options_.names.Active());
    SessionText text(hand);
    // Codes after a session's last step end their session's text.
    text.OnClose([&](int n) { codes.AfterLastStep(n, identities.Find(n), LogIdentity{}, *writer, text.Current()); });
    StreamedLog streamed;
    {
        HeadlessWindows windows(session);
        EntryPlayer player(session, windows, &replaying.clock);
        player.Clear();
        const auto onSection = [&](const SectionRow& given, const LogHeader& header) {
            const LogIdentity& who = identities.Of(header);
            SectionRow scrubbed;
            if (scrub.Active()) {
                scrubbed = given;
                scrub(scrubbed.puzzle);
            }
            const SectionRow& row = scrub.Active() ? scrubbed : given;
            identities.CountSection(who.session);
            QString& out = text.Into(who.session);
            for (RowWriter* sink : sinks) {
                sink->Section(who, row, out);
            }
            text.HandWhenFull();
        };
        const auto onStep = [&](const StepRow& logged, const LogHeader& header) {
            const LogIdentity& who = identities.Of(header);
            QString& out = text.Into(who.session);
            // A row goes out as logged unless names are scrubbed from it or codes placed in it.
            std::optional<StepRow> changed;
            if (scrub.Active() || codes.Any()) {
                changed = logged;
                if (scrub.Active()) {
                    for (QString* field : {&changed->puzzle, &changed->state, &changed->input,
                                           &changed->message, &changed->feedback}) {
                        scrub(*field);
                    }
                }
                codes.AtStep(*changed, who, *writer, out);
            }
            const StepRow& row = changed ? *changed : logged;
            for (RowWriter* sink : sinks) {
                sink->Step(who, row, out);
            }
            text.HandWhenFull();
        };
        const bool steps = options_.form.rows == Rows::Steps || chart;
        streamed = StreamSections(reader, player, session, replaying.dialogs.messages, onSection,
                                  steps ? std::function(onStep) : nullptr, options_.idle);
        player.Clear();
    }
    // The last session's codes after its last step, then those of sessions that had no step,
    // each in its own session's text.
    text.OnClose(nullptr);
    const LogIdentity& first = identities.Of(streamed.header);
    codes.AfterLastStep(text.Session(), identities.Find(text.Session()), first, *writer, text.Current());
    while (const std::optional<int> n = codes.NextUntaken()) {
        codes.AfterLastStep(*n, identities.Find(*n), first, *writer, text.Into(*n));
    }
    summary.identity = first;
    summary.sessionSections = identities.SessionSections();
    summary.entries = streamed.entries;
    summary.sections = streamed.sections;
    summary.sessions = streamed.sessions;
    summary.skippedLines = reader.SkippedLines() + reader.NegativeStamps() + reader.DamagedRuns();
    NameReadProblems(reader, streamed, options_.names.Active(), messages.Problems(),
                     options_.strict ? messages.Problems() : messages.Warnings());
    for (RowWriter* sink : sinks) {
        sink->End(summary, text.Current());
    }
    if (chart) {
        slot.chart = chart->Take();
    }
    text.Hand();
}

// The process set up for replaying many logs in a row.
void PrepareForReplay()
{
    // The tunes of a level change are not played back.
    TunePause = std::chrono::milliseconds(0);
#ifdef __GLIBC__
    // Every log frees what the next one allocates again. glibc would give the free top of
    // each thread's heap back to the system and fault it in again page by page, and with
    // several threads every unmapping also stops the other cores to flush their TLBs: with
    // two jobs that cost more than a tenth of the time. Memory is kept up to a bound well
    // above a report's working set instead; the peak does not change.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace tarvelon::cli
