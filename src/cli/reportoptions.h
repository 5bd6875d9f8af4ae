// What `tarvelon report` is asked for: its options read from the command line by the
// report's declaration (commandforms), and the study's findings the replay needs (set once
// the logs' openings are read).
#pragma once

#include "cli/commands.h"
#include "cli/pseudonyms.h"
#include "cli/reportforms.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <map>
#include <optional>

namespace tarvelon::cli {

struct ReportOptions {
    Form form;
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

// Reads the report's arguments into options; false after telling the mistake and the usage on
// standard error. "--codebook" alone is the caller's.
bool ParseReportOptions(const QStringList& args, Streams& io, ReportOptions& options);

// Flushes out and standard output; true when either failed.
bool WriteFailed(QTextStream& out);

}  // namespace tarvelon::cli
