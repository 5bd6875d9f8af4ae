// The study's logs found and named, and the order of the output.
#include "cli/studywalk.h"

#include "log/logreader.h"
#include "log/logstart.h"
#include "log/recordingsync.h"
#include "session/logwords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>

namespace tarvelon::cli {

namespace {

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
std::vector<SessionOpening> SessionOpenings(const LogName& log, const ReportOptions& options)
{
    std::vector<SessionOpening> sessions;
    if (log.path != QLatin1String("-") && QFileInfo(log.path).isFile()) {
        LogStreamReader reader(log.path);
        // Only these entries matter here: the rest of the log is passed over unread.
        reader.PassOverLinesWithout({QByteArray(LogWords::Start.data(), LogWords::Start.size()),
                                     QByteArray(LogWords::Class.data(), LogWords::Class.size()),
                                     QByteArray(LogWords::Students.data(), LogWords::Students.size())});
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

}  // namespace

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

StudyOrder OrderByTime(const std::vector<LogName>& given, const ReportOptions& options, int jobs)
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
    const bool byLog = MakeRowWriter(options.form)->KeepsLogsWhole();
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

}  // namespace tarvelon::cli
