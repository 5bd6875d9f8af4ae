// The codes file beside a log.
#include "log/codes.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace tarvelon {

namespace {

// WriteCodes puts this line first and ReadCodes skips it only there and only on an exact match, so
// both sides share the one constant.
const QString kHeading = QStringLiteral("kind,key,session,stamp,code,note");

// Code and note play no part: session 1 at stamp 900 comes before session 2 at stamp 10, and two
// marks at one moment count as equal.
bool Before(const CodeMark& a, const CodeMark& b)
{
    return a.session != b.session ? a.session < b.session : a.stamp < b.stamp;
}

// Quotes a value only when it holds a comma or a quote: say "hi" is written as "say ""hi""", which
// Fields turns back.
QString Field(QString text)
{
    // One record a line: a note's line breaks become blanks.
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))) {
        return text;
    }
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The fields of one line of comma-separated values, quotes doubled inside quoted fields;
// nothing when a quote is left open.
std::optional<QStringList> Fields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    // Inside quotes a doubled quote adds one quote and skips its twin, a single one closes the
    // quoted part, and a comma is plain text.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    // No comma follows the last field, so it is added here; "a,b," gives three fields, the last
    // one empty.
    fields << field;
    return fields;
}

}  // namespace

int CodeBook::Add(CodeMark mark)
{
    // The upper bound places a mark after those of the same session and stamp, so equal marks keep
    // the order they were added in. The search relies on marks being sorted already.
    const auto at = std::upper_bound(marks.begin(), marks.end(), mark, Before);
    return int(marks.insert(at, std::move(mark)) - marks.begin());
}

// The mark is copied out before it is erased, then added afresh, so its index can change: with
// stamps 10, 20, 30 in one session, moving mark 0 to 25 returns 1. i must be a valid index.
int CodeBook::Move(int i, std::int64_t stamp)
{
    CodeMark mark = marks[size_t(i)];
    marks.erase(marks.begin() + i);
    mark.stamp = stamp;
    return Add(std::move(mark));
}

void CodeBook::Remove(int i) { marks.erase(marks.begin() + i); }

QStringList DefaultCodes()
{
    return {QStringLiteral("asks the teacher"), QStringLiteral("off task"),
            QStringLiteral("works with the partner")};
}

QString CodesPath(const QString& logPath) { return logPath + QStringLiteral(".codes"); }

// The file is comma-separated values in UTF-8 under the heading
//   kind,key,session,stamp,code,note
// a "code" line for each code of the list (its key, its name), a "mark" line for each mark
// (its session, its stamp, its code and the note):
//   code,1,,,asks the teacher,
//   mark,,1,52083,off task,"looks out of the window, then back"
std::optional<CodeBook> ReadCodes(const QString& logPath, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    QFile file(CodesPath(logPath));
    // A missing file clears the error, which tells "no codes yet" from a file that failed to read.
    if (!file.exists()) {
        return fail(QString());
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(file.errorString());
    }
    CodeBook book;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    int number = 0;
    for (QString line : lines) {
        ++number;
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty() || (number == 1 && line == kHeading)) {
            continue;
        }
        const auto fields = Fields(line);
        // The code's name is the fifth field, so a line needs five; the note may be absent.
        if (!fields || fields->size() < 5) {
            return fail(QStringLiteral("line %1 is not a code or a mark").arg(number));
        }
        const QStringList& f = *fields;
        if (f[0] == QLatin1String("code")) {
            // Names past MaxCodes and blank ones are dropped without an error. The key column is
            // not read: a code's place in the list follows the order of the lines.
            if (book.codes.size() < MaxCodes && !f[4].trimmed().isEmpty()) {
                book.codes << f[4].trimmed();
            }
        } else if (f[0] == QLatin1String("mark")) {
            bool sessionOk = false;
            bool stampOk = false;
            CodeMark mark;
            mark.session = f[2].toInt(&sessionOk);
            mark.stamp = f[3].toLongLong(&stampOk);
            mark.code = f[4];
            // A note with unquoted commas was split into several fields; joining them from the
            // sixth on restores it.
            mark.note = f.size() > 5 ? f.mid(5).join(QLatin1Char(',')) : QString();
            if (!sessionOk || !stampOk || mark.session < 1) {
                return fail(QStringLiteral("line %1: a mark without its session and stamp").arg(number));
            }
            // Adding through the book sorts the marks, whatever order the lines stand in.
            book.Add(std::move(mark));
        }
    }
    return book;
}

bool WriteCodes(const QString& logPath, const CodeBook& book, QString* error)
{
    QString text = kHeading + QLatin1Char('\n');
    for (qsizetype i = 0; i < book.codes.size(); ++i) {
        text += QStringLiteral("code,%1,,,").arg(i + 1) + Field(book.codes[i]) + QStringLiteral(",\n");
    }
    for (const CodeMark& mark : book.marks) {
        text += QStringLiteral("mark,,%1,%2,").arg(mark.session).arg(mark.stamp) + Field(mark.code) +
                QLatin1Char(',') + Field(mark.note) + QLatin1Char('\n');
    }
    QSaveFile file(CodesPath(logPath));
    // QSaveFile replaces the old file only on commit, so a failed open or write leaves the earlier
    // codes as they were.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

int StepOfMark(const std::vector<std::int64_t>& stepStamps, std::int64_t stamp)
{
    // With steps at 100, 200 and 300, a mark at 150 or 200 gives index 1, and one at 301 gives -1.
    const auto at = std::lower_bound(stepStamps.begin(), stepStamps.end(), stamp);
    return at == stepStamps.end() ? -1 : int(at - stepStamps.begin());
}

}  // namespace tarvelon
