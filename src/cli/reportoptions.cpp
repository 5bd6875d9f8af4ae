// The report's command line, read by its declaration.
#include "cli/reportoptions.h"

#include "cli/commandforms.h"
#include "log/logstart.h"

#include <cstdio>

namespace tarvelon::cli {

// Fills options while checking them, so after false some fields may already be set. An option that
// is not given leaves its field at the default from ReportOptions.
bool ParseReportOptions(const QStringList& args, Streams& io, ReportOptions& options)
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
    // Refuses --codebook even when nothing else is given, so the caller has to deal with that case
    // before calling this.
    if (line.Has(QStringLiteral("--codebook"))) {
        return mistake(QStringLiteral("--codebook goes alone"));
    }
    options.inputs = line.operands;
    options.html = line.Value(QStringLiteral("--html"));
    options.summary = line.Value(QStringLiteral("--summary"));
    options.strict = line.Has(QStringLiteral("--strict"));
    QString error;
    // Without --jobs the count stays 0, which the range from 1 to 256 keeps apart from a number
    // asked for. The upper bound also lets the qint64 fit the int below.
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
        // Without --timezone the zone stays as QTimeZone makes it, invalid, so an invalid zone in
        // options means that none was given.
        if (!options.zone.isValid()) {
            return mistake(QStringLiteral("--timezone takes a zone name such as Europe/Berlin, UTC or an offset "
                                          "such as +01:00, not ") + zone);
        }
    }
    // The first match wins: codes, then steps, then JSON, CSV and DataShop. --json is looked up
    // beforehand because it also picks the encoding of --steps: both together give JSON rows per
    // action, --steps alone gives CSV. With none of them the form stays a table of sections.
    const bool json = line.Has(QStringLiteral("--json"));
    if (line.Has(QStringLiteral("--codes"))) {
        options.form = {Format::Codes, Rows::Steps};
    } else if (line.Has(QStringLiteral("--steps"))) {
        options.form = {json ? Format::Json : Format::Csv, Rows::Steps};
    } else if (json) {
        options.form = {Format::Json, Rows::Sections};
    } else if (line.Has(QStringLiteral("--csv"))) {
        options.form = {Format::Csv, Rows::Sections};
    } else if (line.Has(QStringLiteral("--datashop"))) {
        options.form = {Format::DataShop, Rows::Steps};
    }
    // Checked last, so that a mistaken option is told before missing inputs are.
    if (options.inputs.isEmpty()) {
        io.err << UsageAfterError(declaration) << '\n';
        return false;
    }
    return true;
}

// The order matters: the text stream is emptied first, then the C library's buffer. ferror is
// asked as well because it still reports an earlier failed write when the last fflush had nothing
// left to do and succeeded.
bool WriteFailed(QTextStream& out)
{
    out.flush();
    return out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout);
}

}  // namespace tarvelon::cli
