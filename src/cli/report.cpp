// tarvelon report: replays research logs with the entry player on the windows' models,
// without a display, each log read as a stream and replayed alone on worker threads, and
// prints their rows with each session in time order: per section or per action, as a table,
// CSV, JSON Lines or DataShop transactions, and optionally a page of charts.
#include "cli/commands.h"

#include "app/headlesswindows.h"
#include "cli/codebook.h"
#include "cli/commandforms.h"
#include "cli/htmlreport.h"
#include "cli/pseudonyms.h"
#include "cli/reportforms.h"
#include "log/codes.h"
#include "log/logstart.h"
#include "log/recordingsync.h"
#include "log/sectionreport.h"
#include "platform/rememberedtranslations.h"
#include "session/logwords.h"
#include "session/scoring.h"
#include "session/session.h"
#include "session/logfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QLocale>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tarvelon::cli {

namespace {

struct Options {
    Form form = Form::Table;
    QString html;
    QString summary;  // the file of one JSON line per log
    int jobs = 0;
    Pseudonyms names;
    QTimeZone zone;  // for starts written without a zone the report reads
    std::optional<QLocale> dateLocale;  // for dates that the locales' forms read two ways
    bool strict = false;  // entries the program never writes and stamps that run back fail
    double idle = 300;    // seconds: a longer pause between two entries is idle time
    bool knownStarts = false;  // some session of the study has a start the report reads
    std::map<QString, QString> classSpelling;  // each class by its key, as first written
    // Under pseudonyms: a pattern of every word of the learners' names in the study, which
    // the puzzles, typed entries and messages have replaced too.
    QString namePattern;
    QStringList inputs;
};

// A folder's regular files, sorted by name, its sub-folders' in turn; hidden ones skipped,
// and so are the recordings of the class and the files the replay keeps beside a log.
// The folder is read name by name, not listed with every entry's details, so that a study of
// many logs costs little more than their names. Each real folder and file is taken once: a
// link back up the tree or a second link to a log is counted in repeats and passed by.
void AddFolder(const QString& folder, QStringList& logs, QSet<QString>& seen, int& repeats)
{
    if (seen.contains(QFileInfo(folder).canonicalFilePath())) {
        ++repeats;
        return;
    }
    seen.insert(QFileInfo(folder).canonicalFilePath());
    QStringList names;
    QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        names << entries.fileName();
    }
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const QString path = folder.endsWith(QLatin1Char('/')) ? folder + name
                                                               : folder + QLatin1Char('/') + name;
        const QFileInfo entry(path);
        if (entry.isDir()) {
            AddFolder(path, logs, seen, repeats);
        } else if (entry.isFile() && !KeptBesideLogs(name)) {
            const QString real = entry.canonicalFilePath();
            if (seen.contains(real)) {
                ++repeats;
                continue;
            }
            seen.insert(real);
            logs << path;
        }
    }
}

// A log to replay: where it is, and the name the report gives it (NameLogs).
struct LogName {
    QString path;
    QString id;
};

// Everything one log gives the printer, filled by the worker that replays it. The printer
// takes the chunks as they come while the log is the one being printed; the rest it reads
// once done is set.
struct Slot {
    std::vector<std::pair<int, QByteArray>> chunks;  // finished UTF-8 text not yet printed, by session
    bool done = false;
    bool unopened = false;  // the log could not be opened: an unreadable file, status 2
    bool failed = false;    // a message of the log's fails the report (status 1)
    QStringList errors;     // its messages for standard error
    LogSummary summary;
    StudyPart chart;  // what the log adds to the page of charts
};

// Text piles up to this many characters before it is encoded and handed to the printer.
constexpr qsizetype kChunkChars = 128 * 1024;

class Replayer {
public:
    Replayer(const Options& options) : options_(options) {}

    // Replays one log, handing its text to hand as finished UTF-8 chunks, in order, each with
    // the session (1-based within the log) it belongs to; fills slot's summary, errors and
    // part of the page of charts.
    void Run(const LogName& log, Slot& slot, const std::function<void(int, QByteArray&&)>& hand)
    {
        // The report's translators stay as the command installed them.
        const RememberedTranslations translations;
        LogStreamReader reader(log.path);
        LogSummary& summary = slot.summary;
        summary.identity.log = options_.names.Of(QStringLiteral("log"), log.id);
        // Under pseudonyms the messages name the log by its pseudonym: a path often holds
        // the names of a class or its learners.
        const QString named = options_.names.Active() ? summary.identity.log : log.path;
        auto warning = [&](const QString& text) {
            summary.problems << text;
            slot.errors << QStringLiteral("tarvelon report: %1: %2").arg(named, text);
        };
        auto problem = [&](const QString& text) {
            warning(text);
            slot.failed = true;
        };
        if (!reader.Opened()) {
            slot.unopened = true;
            problem(QStringLiteral("cannot read: ") + reader.Error());
            return;
        }
        ReplaySession replaying;
        Session& session = replaying.session;
        session.EndProgram = [](int) {};
        // The screens put into words why they refused an entry; the figures do not change.
        session.FeedbackEnabled = true;
        const std::unique_ptr<RowWriter> writer = MakeRowWriter(options_.form);
        std::optional<HtmlWriter> chart;
        if (!options_.html.isEmpty()) {
            chart.emplace();
        }
        QString pending;
        int pendingSession = 1;  // the session whose text pending holds
        // Each session's identity, made when its first row comes (its start named then, once).
        std::map<int, LogIdentity> sessions;
        std::map<int, int> sectionsOf;  // each session's sections
        auto identity = [&](const LogHeader& header) -> const LogIdentity& {
            const auto [at, added] = sessions.try_emplace(std::max(header.session, 1));
            LogIdentity& who = at->second;
            if (added) {
                who.log = summary.identity.log;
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
                    NameStartProblem(header, reading, problem, warning);
                }
            }
            return who;
        };
        // Encoding here, on the worker, leaves the printer nothing but writing bytes; pending
        // keeps its capacity for the next chunk.
        auto handPending = [&] {
            if (!pending.isEmpty()) {
                hand(pendingSession, pending.toUtf8());
                pending.resize(0);
            }
        };
        // What ends a session's text before the next session's begins (the codes marked after
        // its last step), set once the codes are read.
        std::function<void(int)> closeSession;
        // Text of another session is handed on its own: sessions are printed in time order.
        auto into = [&](const LogIdentity& who) {
            if (who.session != pendingSession) {
                if (closeSession) {
                    closeSession(pendingSession);
                }
                handPending();
                pendingSession = who.session;
            }
        };
        auto handFull = [&] {
            if (pending.size() > kChunkChars) {
                handPending();
            }
        };
        // The learners' names in the texts of the rows, under pseudonyms.
        const QRegularExpression names(options_.namePattern, QRegularExpression::CaseInsensitiveOption |
                                                                 QRegularExpression::UseUnicodePropertiesOption);
        auto scrub = [&](QString& text) {
            if (options_.namePattern.isEmpty() || text.isEmpty()) {
                return;
            }
            QString out;
            qsizetype from = 0;
            for (QRegularExpressionMatchIterator it = names.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                out += QStringView(text).mid(from, match.capturedStart() - from);
                out += options_.names.Of(QStringLiteral("name"), match.captured());
                from = match.capturedEnd();
            }
            if (from > 0) {
                out += QStringView(text).mid(from);
                text = std::move(out);
            }
        };
        // The codes a researcher marked beside the log, each taken by the first step at or
        // after it in its session.
        std::vector<CodeMark> marks;
        if (log.path != QLatin1String("-")) {
            if (auto book = ReadCodes(log.path)) {
                marks = std::move(book->marks);
            }
            // A note is the researcher's free words, which may name a learner: pseudonymised
            // output leaves it out, as it leaves out the text of an unknown entry.
            if (options_.names.Active()) {
                for (CodeMark& mark : marks) {
                    mark.note.clear();
                }
            }
        }
        std::vector<bool> taken(marks.size(), false);
        const auto CodesOfStep = [&](StepRow& row, const LogIdentity& who, QString& out) {
            QStringList codes;
            for (size_t i = 0; i < marks.size(); ++i) {
                if (!taken[i] && marks[i].session == row.session && marks[i].stamp <= row.time) {
                    taken[i] = true;
                    codes << marks[i].code;
                    writer->Code(who, marks[i], row.section, row.step, out);
                }
            }
            row.codes = codes.join(QStringLiteral("; "));
        };
        // Codes after a session's last step belong to no step; they end their session's text.
        const auto CodesAfterLastStep = [&](int n, const LogIdentity& fallback) {
            for (size_t i = 0; i < marks.size(); ++i) {
                if (!taken[i] && marks[i].session == n) {
                    taken[i] = true;
                    LogIdentity who = sessions.count(n) ? sessions[n] : fallback;
                    who.session = n;
                    writer->Code(who, marks[i], 0, 0, pending);
                }
            }
        };
        closeSession = [&](int n) { CodesAfterLastStep(n, LogIdentity{}); };
        StreamedLog streamed;
        {
            HeadlessWindows windows(session);
            EntryPlayer player(session, windows, &replaying.clock);
            player.Clear();
            const auto onSection = [&](const SectionRow& given, const LogHeader& header) {
                const LogIdentity& who = identity(header);
                SectionRow scrubbed;
                if (!options_.namePattern.isEmpty()) {
                    scrubbed = given;
                    scrub(scrubbed.puzzle);
                }
                const SectionRow& row = options_.namePattern.isEmpty() ? given : scrubbed;
                ++sectionsOf[who.session];
                into(who);
                writer->Section(who, row, pending);
                if (chart) {
                    chart->Section(who, row, pending);
                }
                handFull();
            };
            const bool steps = WantsSteps(options_.form);
            const auto onStep = [&](const StepRow& logged, const LogHeader& header) {
                const LogIdentity& who = identity(header);
                into(who);
                // A row goes out as logged unless names are scrubbed from it or codes placed in it.
                std::optional<StepRow> changed;
                if (!options_.namePattern.isEmpty() || !marks.empty()) {
                    changed = logged;
                    if (!options_.namePattern.isEmpty()) {
                        for (QString* text : {&changed->puzzle, &changed->state, &changed->input,
                                              &changed->message, &changed->feedback}) {
                            scrub(*text);
                        }
                    }
                    // The codes marked since the session's step before this one fall in this one.
                    CodesOfStep(*changed, who, pending);
                }
                const StepRow& row = changed ? *changed : logged;
                if (steps && options_.form != Form::Codes) {
                    writer->Step(who, row, pending);
                }
                if (chart) {
                    chart->Step(who, row, pending);
                }
                handFull();
            };
            streamed = StreamSections(reader, player, session, replaying.dialogs.messages, onSection,
                                      steps || chart ? std::function(onStep) : nullptr, options_.idle);
            player.Clear();
        }
        // The last session's codes after its last step, then those of sessions that had no step,
        // each in its own session's text.
        closeSession = nullptr;
        CodesAfterLastStep(pendingSession, identity(streamed.header));
        for (size_t i = 0; i < marks.size(); ++i) {
            if (!taken[i]) {
                LogIdentity who = identity(streamed.header);
                who.session = marks[i].session;
                into(who);
                CodesAfterLastStep(marks[i].session, identity(streamed.header));
            }
        }
        summary.identity = identity(streamed.header);
        for (const auto& [n, who] : sessions) {
            summary.sessionSections.emplace_back(who, sectionsOf[n]);
        }
        summary.entries = streamed.entries;
        summary.sections = streamed.sections;
        summary.sessions = streamed.sessions;
        summary.skippedLines = reader.SkippedLines() + reader.NegativeStamps() + reader.DamagedRuns();
        if (reader.SkippedLines() > 0) {
            problem(SkippedLinesMessage(reader.SkippedLines(), reader.FirstSkippedLine()));
        }
        const std::function<void(const QString&)> doubtful =
            options_.strict ? std::function<void(const QString&)>(problem) : warning;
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
            if (!options_.names.Active()) {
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
        writer->End(summary, pending);
        if (chart) {
            chart->End(summary, pending);
            slot.chart = chart->Take();
        }
        handPending();
    }

private:
    // Names the lines whose stamps are below zero (skipped) and those that run backwards.
    static void NameStampProblems(const LogStreamReader& reader,
                                  const std::function<void(const QString&)>& problem,
                                  const std::function<void(const QString&)>& backwards)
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

    // Names a start that the report leaves empty, once for each start entry.
    void NameStartProblem(const LogHeader& header, const StartReading& reading,
                          const std::function<void(const QString&)>& problem,
                          const std::function<void(const QString&)>& warning) const
    {
        const bool datashop = options_.form == Form::DataShop;
        const QString rowsLeftOut =
            datashop ? QStringLiteral("; its DataShop rows are left out") : QString();
        if (header.startLine == 0) {
            if (datashop) {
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

    const Options& options_;
};

// Writes finished UTF-8 text where io.out writes: straight to its device (after whatever the
// stream still buffers), or, for a stream into a string, through the stream.
class Printer {
public:
    explicit Printer(QTextStream& out) : out_(out) {}

    void Write(const QByteArray& bytes)
    {
        if (bytes.isEmpty()) {
            return;
        }
        QIODevice* device = out_.device();
        if (device == nullptr) {
            out_ << QString::fromUtf8(bytes);
            return;
        }
        out_.flush();
        // A stream that failed once writes nothing more, as QTextStream itself does.
        if (out_.status() == QTextStream::Ok && device->write(bytes) != bytes.size()) {
            out_.setStatus(QTextStream::WriteFailed);
        }
    }

    // Passes everything written so far on, so that it comes out before what follows on
    // standard error.
    void Flush()
    {
        out_.flush();
        if (auto* file = qobject_cast<QFileDevice*>(out_.device());
            file != nullptr && out_.status() == QTextStream::Ok && !file->flush()) {
            out_.setStatus(QTextStream::WriteFailed);
        }
    }

private:
    QTextStream& out_;
};

bool ParseOptions(const QStringList& args, Streams& io, Options& options)
{
    const CommandDeclaration& declaration = *FindCommand(QStringLiteral("report"));
    CommandLine line;
    if (!ReadCommand(declaration, args, io.err, line)) {
        return false;
    }
    const auto mistake = [&](const QString& error) {
        io.err << "tarvelon report: " << error << '\n' << UsageAfterError(declaration) << '\n';
        return false;
    };
    if (line.Has(QStringLiteral("--codebook"))) {
        return mistake(QStringLiteral("--codebook goes alone"));
    }
    options.inputs = line.operands;
    options.html = line.Value(QStringLiteral("--html"));
    options.summary = line.Value(QStringLiteral("--summary"));
    options.strict = line.Has(QStringLiteral("--strict"));
    QString error;
    if (line.Has(QStringLiteral("--jobs"))) {
        qint64 jobs = 0;
        if (!ReadNumber(QStringLiteral("--jobs"), line.Value(QStringLiteral("--jobs")), 1, 256, jobs, error)) {
            return mistake(error);
        }
        options.jobs = int(jobs);
    }
    if (line.Has(QStringLiteral("--pseudonymise"))) {
        options.names = Pseudonyms(line.Value(QStringLiteral("--pseudonymise")).toUtf8());
    }
    if (line.Has(QStringLiteral("--idle"))) {
        const QString text = line.Value(QStringLiteral("--idle"));
        bool ok = false;
        options.idle = text.toDouble(&ok);
        if (!ok || options.idle <= 0 || options.idle > 86400) {
            return mistake(QStringLiteral("--idle takes seconds above 0, at most 86400, not ") + text);
        }
    }
    if (line.Has(QStringLiteral("--date-locale"))) {
        const QString name = line.Value(QStringLiteral("--date-locale"));
        const QLocale locale(name);
        // QLocale takes any name and falls back to C: only a name it knows is taken.
        if (locale == QLocale::c() && name != QLatin1String("C")) {
            return mistake(QStringLiteral("--date-locale takes a locale name such as es_ES or en_AU, not ") + name);
        }
        options.dateLocale = locale;
    }
    if (line.Has(QStringLiteral("--timezone"))) {
        const QString zone = line.Value(QStringLiteral("--timezone"));
        options.zone = ZoneFromText(zone);
        if (!options.zone.isValid()) {
            return mistake(QStringLiteral("--timezone takes a zone name such as Europe/Berlin, UTC or an offset "
                                          "such as +01:00, not ") + zone);
        }
    }
    const bool json = line.Has(QStringLiteral("--json"));
    if (line.Has(QStringLiteral("--codes"))) {
        options.form = Form::Codes;
    } else if (line.Has(QStringLiteral("--steps"))) {
        options.form = json ? Form::StepsJson : Form::StepsCsv;
    } else if (json) {
        options.form = Form::Json;
    } else if (line.Has(QStringLiteral("--csv"))) {
        options.form = Form::Csv;
    } else if (line.Has(QStringLiteral("--datashop"))) {
        options.form = Form::DataShop;
    }
    if (options.inputs.isEmpty()) {
        io.err << UsageAfterError(declaration) << '\n';
        return false;
    }
    return true;
}

bool WriteFailed(QTextStream& out)
{
    out.flush();
    return out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout);
}

// The first 8 hex digits of the SHA-256 of a file's bytes; empty when it cannot be read.
QString ContentHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        return {};
    }
    return QString::fromLatin1(hash.result().toHex().left(8));
}

// The names the report gives the logs, the same however the command line spells them: a
// folder's log by its path inside the folder given ("7b/ana.txt"), a log named directly by
// its path as given, cleaned ("./a/log.txt" is "a/log.txt"). Where two logs would share a
// name (each of two folders holding a "log.txt"), both names end in "#" and the first 8 hex
// digits of the SHA-256 of the log's content: stable from run to run, and apart unless the
// logs are copies of each other.
void NameLogs(std::vector<LogName>& logs)
{
    QHash<QString, int> uses;
    for (const LogName& log : logs) {
        ++uses[log.id];
    }
    for (LogName& log : logs) {
        if (uses.value(log.id) > 1 && log.path != QLatin1String("-")) {
            log.id += QLatin1Char('#') + ContentHash(log.path);
        }
    }
}

// The logs the inputs name, in order: a folder's logs as AddFolder finds them, anything else
// (a file, "-" for standard input) as given. A folder without logs is told and noted in
// emptyFolder; under pseudonyms the messages name the folder by its pseudonym.
std::vector<LogName> GatherLogs(const QStringList& inputs, const Pseudonyms& names, Streams& io,
                                bool& emptyFolder)
{
    std::vector<LogName> logs;
    for (const QString& input : inputs) {
        if (input != QLatin1String("-") && QFileInfo(input).isDir()) {
            QSet<QString> seen;
            int repeats = 0;
            QStringList paths;
            AddFolder(input, paths, seen, repeats);
            // AddFolder makes each path the folder as given, a "/" and the path inside it.
            const qsizetype inside = input.size() + (input.endsWith(QLatin1Char('/')) ? 0 : 1);
            for (const QString& path : paths) {
                logs.push_back({path, path.mid(inside)});
            }
            const QString named = names.Active()
                                      ? names.Of(QStringLiteral("folder"), QDir::cleanPath(input))
                                      : input;
            if (repeats > 0) {
                io.err << "tarvelon report: " << named << ": " << repeats
                       << (repeats == 1 ? " link leads" : " links lead")
                       << " to a folder or log read already; each is read once\n";
            }
            if (paths.isEmpty()) {
                io.err << "tarvelon report: " << named << ": no logs in this folder\n";
                emptyFolder = true;
            }
        } else {
            logs.push_back({input, input == QLatin1String("-") ? input : QDir::cleanPath(input)});
        }
    }
    NameLogs(logs);
    return logs;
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

// Workers, from --jobs or one a core, never more than there are logs.
int JobCount(int asked, qsizetype logs)
{
    return std::max(1, std::min<int>(asked > 0 ? asked : QThread::idealThreadCount(), int(logs)));
}

// The logs in flight. Workers take the logs in turn but run at most `ahead` logs beyond the
// one being printed; the text of those they finish early waits in their slots. Log i uses
// slot i % ahead, which the printer has emptied by the time a worker may start on it. With
// one job there are no workers: the printer replays each log itself.
class LogsInFlight {
public:
    LogsInFlight(const std::vector<LogName>& logs, int jobs, Replayer& replayer)
        : logs_(logs), jobs_(jobs), ahead_(jobs * 2), ring_(ahead_), replayer_(replayer)
    {
        if (jobs_ > 1) {
            for (int j = 0; j < jobs_; ++j) {
                // Qt's own threads: Qt tidies up after them in order on every system, where
                // a plain thread that used Qt can fault at its end (Windows).
                workers_.emplace_back(QThread::create([this] { Work(); }));
                workers_.back()->start();
            }
        }
    }
    ~LogsInFlight() { Join(); }

    // Hands log i's text to take, with its session, as it becomes ready and returns its slot
    // once the log is done.
    Slot& Print(int i, const std::function<void(int, const QByteArray&)>& take)
    {
        Slot& slot = ring_[i % ahead_];
        if (jobs_ == 1) {
            replayer_.Run(logs_[i], slot, [&](int session, QByteArray&& chunk) { take(session, chunk); });
            return slot;
        }
        for (;;) {
            std::vector<std::pair<int, QByteArray>> chunks;
            bool done = false;
            {
                std::unique_lock guard(lock_);
                printable_.wait(guard, [&] { return slot.done || !slot.chunks.empty(); });
                chunks.swap(slot.chunks);
                done = slot.done;
            }
            for (const auto& [session, chunk] : chunks) {
                take(session, chunk);
            }
            if (done) {
                return slot;
            }
        }
    }

    // Log i is printed and its slot emptied: the workers may go one log further, or, when
    // the output failed, start no more logs.
    void Printed(int i, bool failed)
    {
        if (jobs_ == 1) {
            return;
        }
        {
            std::lock_guard guard(lock_);
            head_ = i + 1;
            abandoned_ = failed;
        }
        room_.notify_all();
    }

    void Join()
    {
        for (const std::unique_ptr<QThread>& worker : workers_) {
            worker->wait();
        }
        workers_.clear();
    }

private:
    void Work()
    {
        for (;;) {
            const int i = next_++;
            if (i >= int(logs_.size())) {
                return;
            }
            {
                std::unique_lock guard(lock_);
                room_.wait(guard, [&] { return abandoned_ || i < head_ + ahead_; });
                if (abandoned_) {
                    return;
                }
            }
            Slot& slot = ring_[i % ahead_];
            // Only the log being printed wakes the printer; the others are read when it
            // comes to them.
            auto hand = [&](int session, QByteArray&& chunk) {
                bool wake = false;
                {
                    std::lock_guard guard(lock_);
                    slot.chunks.emplace_back(session, std::move(chunk));
                    wake = i == head_;
                }
                if (wake) {
                    printable_.notify_one();
                }
            };
            replayer_.Run(logs_[i], slot, hand);
            bool wake = false;
            {
                std::lock_guard guard(lock_);
                slot.done = true;
                wake = i == head_;
            }
            if (wake) {
                printable_.notify_one();
            }
        }
    }

    const std::vector<LogName>& logs_;
    const int jobs_;
    const int ahead_;
    std::vector<Slot> ring_;
    Replayer& replayer_;
    std::mutex lock_;
    std::condition_variable printable_;  // the log being printed has text, or is done
    std::condition_variable room_;       // the log being printed moved on
    std::atomic<int> next_{0};
    int head_ = 0;            // the log being printed
    bool abandoned_ = false;  // standard output failed: no more logs are started
    std::vector<std::unique_ptr<QThread>> workers_;
};

// What the report needs of a session before any log is replayed: when it started, so that
// sessions can be printed in time order, and its class as written, so that a class is spelt
// one way throughout.
struct SessionOpening {
    QDateTime start;  // invalid where the start is unknown
    QString className;
    QString students;
};

// A log's sessions as the sectioner counts them (every "Start: " entry begins one, and a log
// that begins without one has a first session). Standard input and other streams cannot be
// read twice: their one session counts as of unknown start.
std::vector<SessionOpening> SessionOpenings(const LogName& log, const Options& options)
{
    std::vector<SessionOpening> sessions;
    if (log.path != QLatin1String("-") && QFileInfo(log.path).isFile()) {
        LogStreamReader reader(log.path);
        LogEntry entry;
        while (reader.Opened() && reader.Next(entry)) {
            const bool start = LogWords::Begins(entry.text, LogWords::Start);
            if (start || sessions.empty()) {
                sessions.push_back({start ? ReadStart(entry.text.mid(LogWords::Start.size()), options.zone,
                                                      options.dateLocale ? &*options.dateLocale : nullptr)
                                                .start
                                          : QDateTime(),
                                    {},
                                    {}});
            } else if (LogWords::Begins(entry.text, LogWords::Class) && sessions.back().className.isEmpty()) {
                sessions.back().className = entry.text.mid(LogWords::Class.size());
            } else if (LogWords::Begins(entry.text, LogWords::Students) && sessions.back().students.isEmpty()) {
                sessions.back().students = entry.text.mid(LogWords::Students.size());
            }
        }
    }
    if (sessions.empty()) {
        sessions.emplace_back();
    }
    return sessions;
}

// The order of the output: the logs in the order they are replayed, and for each log and
// session the place of its text among all sessions'. Sessions with a known start come in
// time order (ties in the order given), those without one after them in the order given.
// The table keeps a log's sessions together under its name: there the logs are ordered by
// their earliest start.
struct StudyOrder {
    std::vector<LogName> logs;            // in the order they are replayed
    std::vector<std::vector<int>> ranks;  // per log replayed, per session: its place
    int units = 0;
    bool knownStarts = false;  // some session has a start the report reads
    // Each class (by Pseudonyms::ClassKey) as first written, in time order, and the other
    // spellings that are read as it.
    std::map<QString, QString> classSpelling;
    QStringList otherSpellings;
    QString namePattern;  // every word of the learners' names, longest first; empty for none
};

StudyOrder OrderByTime(const std::vector<LogName>& given, const Options& options, int jobs)
{
    std::vector<std::vector<SessionOpening>> openings(given.size());
    std::atomic<std::size_t> next{0};
    const auto read = [&] {
        for (std::size_t i; (i = next++) < given.size();) {
            openings[i] = SessionOpenings(given[i], options);
        }
    };
    {
        // Qt's threads, as for the replay: a plain thread that used Qt can fault at its end
        // (Windows).
        std::vector<std::unique_ptr<QThread>> readers;
        for (int j = 1; j < jobs; ++j) {
            readers.emplace_back(QThread::create(read));
            readers.back()->start();
        }
        read();
        for (const std::unique_ptr<QThread>& reader : readers) {
            reader->wait();
        }
    }
    std::vector<std::vector<QDateTime>> starts(given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        for (const SessionOpening& opening : openings[i]) {
            starts[i].push_back(opening.start);
        }
    }
    const bool byLog = options.form == Form::Table;
    struct Unit {
        std::size_t log;
        int session;
        QDateTime start;
    };
    std::vector<Unit> units;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (byLog) {
            QDateTime earliest;
            for (const QDateTime& start : starts[i]) {
                if (start.isValid() && (!earliest.isValid() || start < earliest)) {
                    earliest = start;
                }
            }
            units.push_back({i, 1, earliest});
            continue;
        }
        for (std::size_t n = 0; n < starts[i].size(); ++n) {
            units.push_back({i, int(n) + 1, starts[i][n]});
        }
    }
    std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        if (a.start.isValid() != b.start.isValid()) {
            return a.start.isValid();
        }
        return a.start.isValid() && a.start < b.start;
    });
    const bool anyKnown = !units.empty() && units.front().start.isValid();
    std::vector<std::vector<int>> ranks(given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        ranks[i].assign(byLog ? 1 : starts[i].size(), 0);
    }
    std::vector<int> first(given.size(), int(units.size()));
    StudyOrder order;
    for (std::size_t r = 0; r < units.size(); ++r) {
        const Unit& unit = units[r];
        ranks[unit.log][std::size_t(unit.session) - 1] = int(r);
        first[unit.log] = std::min(first[unit.log], int(r));
    }
    order.knownStarts = anyKnown;
    // The classes' spellings in time order: each session's own, so the table's whole logs are
    // taken session by session too.
    std::vector<std::pair<QDateTime, std::pair<std::size_t, std::size_t>>> sessions;
    for (std::size_t i = 0; i < given.size(); ++i) {
        for (std::size_t n = 0; n < openings[i].size(); ++n) {
            sessions.push_back({openings[i][n].start, {i, n}});
        }
    }
    std::stable_sort(sessions.begin(), sessions.end(), [](const auto& a, const auto& b) {
        if (a.first.isValid() != b.first.isValid()) {
            return a.first.isValid();
        }
        return a.first.isValid() && a.first < b.first;
    });
    QSet<QString> words;
    for (const auto& log : openings) {
        for (const SessionOpening& opening : log) {
            for (const QString& name : Pseudonyms::SortedNames(opening.students).split(QStringLiteral(" & "))) {
                for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    // A single letter is no name to find in a text ("x", "a").
                    if (word.size() > 1) {
                        words.insert(word);
                    }
                }
            }
        }
    }
    QStringList sortedWords(words.begin(), words.end());
    std::sort(sortedWords.begin(), sortedWords.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    for (QString& word : sortedWords) {
        word = QRegularExpression::escape(word);
    }
    if (!sortedWords.isEmpty()) {
        order.namePattern = QStringLiteral("(?<!\\p{L})(?:%1)(?!\\p{L})").arg(sortedWords.join(QLatin1Char('|')));
    }
    QSet<QString> spellings;
    for (const auto& [start, at] : sessions) {
        const QString& written = openings[at.first][at.second].className;
        const QString key = Pseudonyms::ClassKey(written);
        if (key.isEmpty()) {
            continue;
        }
        const auto [first, added] = order.classSpelling.try_emplace(key, written);
        if (!added && first->second != written && !spellings.contains(written)) {
            spellings.insert(written);
            order.otherSpellings << QStringLiteral("\"%1\" as \"%2\"").arg(written, first->second);
        }
    }
    std::vector<std::size_t> replayed(given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        replayed[i] = i;
    }
    std::stable_sort(replayed.begin(), replayed.end(),
                     [&](std::size_t a, std::size_t b) { return first[a] < first[b]; });
    for (const std::size_t i : replayed) {
        order.logs.push_back(given[i]);
        order.ranks.push_back(std::move(ranks[i]));
    }
    order.units = int(units.size());
    return order;
}

// Puts the logs' text out in the study's order: a session's text is written as it comes when
// every session before it is out, and held until then otherwise. The page's parts are kept by
// session, to be added in the same order.
class TimeOrder {
public:
    TimeOrder(Printer& printer, const StudyOrder& order)
        : printer_(printer), order_(order), held_(std::size_t(order.units)),
          complete_(std::size_t(order.units), false), parts_(std::size_t(order.units)),
          last_(order.ranks.size(), 1)
    {
        // A log is counted by the part of its first session alone.
        for (StudyPart& part : parts_) {
            part.logs = 0;
        }
    }

    // Text of session `session` of the log replayed `log`-th.
    void Take(int log, int session, const QByteArray& bytes)
    {
        const std::vector<int>& ranks = order_.ranks[std::size_t(log)];
        const int n = std::clamp(session, 1, int(ranks.size()));
        // A log's text comes session after session: those before this one are complete.
        for (int& last = last_[std::size_t(log)]; last < n; ++last) {
            complete_[std::size_t(ranks[std::size_t(last) - 1])] = true;
        }
        const int rank = ranks[std::size_t(n) - 1];
        if (rank == next_) {
            printer_.Write(bytes);
        } else {
            held_[std::size_t(rank)] += bytes;
        }
        Advance();
    }

    // The log replayed `log`-th is done; chart is its part of the page.
    void Done(int log, StudyPart&& chart)
    {
        const std::vector<int>& ranks = order_.ranks[std::size_t(log)];
        auto place = [&](int session) {
            return std::size_t(ranks[std::size_t(std::clamp(session, 1, int(ranks.size()))) - 1]);
        };
        StudyPart& first = parts_[place(1)];
        first.logs += chart.logs;
        first.puzzles = std::move(chart.puzzles);
        for (SessionPart& session : chart.sessions) {
            const std::size_t at = place(session.session);
            parts_[at].sessions.push_back(std::move(session));
        }
        for (auto& [session, tally] : chart.curves) {
            parts_[place(session)].curves[session] = std::move(tally);
        }
        for (const int rank : ranks) {
            complete_[std::size_t(rank)] = true;
        }
        Advance();
    }

    // The page's parts in the study's order.
    std::vector<StudyPart>& Parts() { return parts_; }

private:
    void Advance()
    {
        while (next_ < order_.units && complete_[std::size_t(next_)]) {
            ++next_;
            if (next_ < order_.units && !held_[std::size_t(next_)].isEmpty()) {
                printer_.Write(held_[std::size_t(next_)]);
                held_[std::size_t(next_)] = QByteArray();
            }
        }
    }

    Printer& printer_;
    const StudyOrder& order_;
    std::vector<QByteArray> held_;
    std::vector<bool> complete_;
    std::vector<StudyPart> parts_;
    std::vector<int> last_;  // per log, the session of its latest text
    int next_ = 0;           // the first session not yet out
};

// What the printed logs add up to: their errors told, the page's parts, the summary file
// and the exit status.
class Totals {
public:
    explicit Totals(const Options& options) : options_(options), summary_(options.summary) {}

    // Opens the summary file, when asked for; false, with the reason told, when it cannot be.
    bool Open(Streams& io)
    {
        if (options_.summary.isEmpty() || OpenPrivateFile(summary_, QIODevice::WriteOnly | QIODevice::Truncate)) {
            return true;
        }
        io.err << "tarvelon report: cannot write " << options_.summary << ": " << summary_.errorString()
               << '\n';
        return false;
    }

    // Takes a printed log's errors, its part of the page and its line of the summary file.
    void Take(Slot& slot, Streams& io)
    {
        for (const QString& error : slot.errors) {
            io.err << error << '\n';
        }
        io.err.flush();
        problems_ = problems_ || slot.failed;
        unreadable_ = unreadable_ || slot.unopened;
        if (summary_.isOpen()) {
            summaryFailed_ = summaryFailed_ || summary_.write(RowWriter::SummaryLine(slot.summary).toUtf8()) < 0;
        }
    }

    // The summary line, the page of charts (of parts in the study's order) and the exit status.
    int Finish(Streams& io, bool emptyFolder, std::vector<StudyPart>& parts)
    {
        if (!options_.html.isEmpty()) {
            for (StudyPart& part : parts) {
                html_.Add(std::move(part));
            }
        }
        if (summary_.isOpen() && (summaryFailed_ || !summary_.flush())) {
            io.err << "tarvelon report: cannot write " << options_.summary << ": " << summary_.errorString()
                   << '\n';
            return 2;
        }
        if (!options_.html.isEmpty()) {
            QFile page(options_.html);
            // The page names learners: it is created for its owner (and a shared folder's
            // group) alone, as the logs are.
            if (!OpenPrivateFile(page, QIODevice::WriteOnly | QIODevice::Truncate) ||
                !html_.Write(page) || !page.flush()) {
                io.err << "tarvelon report: cannot write " << options_.html << ": "
                       << page.errorString() << '\n';
                return 2;
            }
        }
        if (WriteFailed(io.out)) {
            // The caller's check of the output names the failure, once.
            io.out.setStatus(QTextStream::WriteFailed);
            return 2;
        }
        return unreadable_ ? 2 : problems_ || emptyFolder ? 1 : 0;
    }

private:
    const Options& options_;
    QFile summary_;
    bool summaryFailed_ = false;
    HtmlReport html_;
    bool problems_ = false;
    bool unreadable_ = false;
};

}  // namespace

int Report(const QStringList& args, Streams& io)
{
    if (args == QStringList{QStringLiteral("--codebook")}) {
        io.out << Codebook();
        return WriteFailed(io.out) ? 2 : 0;
    }
    Options options;
    if (!ParseOptions(args, io, options)) {
        return 2;
    }
    Totals totals(options);
    if (!totals.Open(io)) {
        return 2;
    }
    bool emptyFolder = false;
    const std::vector<LogName> given = GatherLogs(options.inputs, options.names, io, emptyFolder);
    PrepareForReplay();
    const int jobs = JobCount(options.jobs, given.size());
    const StudyOrder order = OrderByTime(given, options, jobs);
    // A session placed last for want of a start is named by its log's message about that start.
    options.knownStarts = order.knownStarts;
    options.classSpelling = order.classSpelling;
    if (options.names.Active()) {
        options.namePattern = order.namePattern;
    }
    if (!order.otherSpellings.isEmpty()) {
        const qsizetype count = order.otherSpellings.size();
        io.err << "tarvelon report: " << count << (count == 1 ? " other spelling" : " other spellings")
               << " of a class " << (count == 1 ? "is" : "are") << " read as its first";
        // The spellings are the classes' names: under pseudonyms they are not told.
        if (!options.names.Active()) {
            io.err << ": " << order.otherSpellings.join(QStringLiteral(", "));
        }
        io.err << '\n';
    }
    Replayer replayer(options);
    LogsInFlight inFlight(order.logs, jobs, replayer);

    Printer printer(io.out);
    TimeOrder timeOrder(printer, order);
    io.out << RowWriter::Heading(options.form);
    for (int i = 0; i < int(order.logs.size()); ++i) {
        Slot& slot = inFlight.Print(
            i, [&](int session, const QByteArray& chunk) { timeOrder.Take(i, session, chunk); });
        timeOrder.Done(i, std::move(slot.chart));
        printer.Flush();
        totals.Take(slot, io);
        slot = Slot{};
        // Output that cannot be written ends the report: replaying the rest would only
        // make text for nowhere.
        const bool failed = io.out.status() != QTextStream::Ok;
        inFlight.Printed(i, failed);
        if (failed) {
            break;
        }
    }
    inFlight.Join();
    return totals.Finish(io, emptyFolder, timeOrder.Parts());
}

}  // namespace tarvelon::cli
