// The study the report reads: the logs its inputs name (a folder's in name order), the names
// the report gives them, and the order of the output, from every session's start read before
// any log is replayed.
#pragma once

#include "cli/reportoptions.h"

#include <QString>
#include <map>
#include <vector>

namespace tarvelon::cli {

// A log to replay: where it is, and the name the report gives it (NameLogs).
struct LogName {
    QString path;
    QString id;
};

// The logs the inputs name, in order: a folder's logs (its regular files, sorted by name, its
// sub-folders' in turn; hidden ones, recordings and the files the replay keeps beside a log
// skipped), anything else (a file, "-" for standard input) as given. A folder without logs is
// told and noted in emptyFolder; under pseudonyms the messages name the folder by its
// pseudonym.
std::vector<LogName> GatherLogs(const QStringList& inputs, const Pseudonyms& names, Streams& io,
                                bool& emptyFolder);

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

// Reads every log's sessions' openings (on `jobs` threads) and orders the study by them.
StudyOrder OrderByTime(const std::vector<LogName>& given, const ReportOptions& options, int jobs);

}  // namespace tarvelon::cli
