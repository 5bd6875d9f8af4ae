// The report's two column lists and the CSV and JSON encodings of a row.
#include "cli/reportcolumns.h"

#include "cli/commands.h"
#include "log/logstart.h"
#include "platform/numbers.h"
#include "session/logwords.h"

#include <algorithm>
#include <cmath>

namespace tarvelon::cli {

namespace {

// Whole seconds, halves away from zero; llround agrees with the fixed format on every value
// but a small negative one, which that writes "-0".
void WholeSeconds(double seconds, FieldSink& sink)
{
    // 2e9 lies under the int limit of 2147483647, so the cast cannot overflow. Values between -1
    // and 0 take the text path, as do larger ones: -0.4 comes out as "-0", where llround would
    // give 0.
    if ((seconds >= 0 && seconds < 2e9) || (seconds <= -1 && seconds > -2e9)) {
        sink.Number(int(std::llround(seconds)));
    } else {
        sink.Digits(QString::number(seconds, 'f', 0));
    }
}

// The columns marked true here and in the section list read just the identity fields that
// IdentityFields::For compares. A further column of that kind needs its field added to that
// comparison, or a kept encoding would be reused with a stale value.
template <typename Row>
constexpr Column<Row> kIdentity[] = {
    {"log", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.log); }, true},
    {"session", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Number(who.session); }, true},
    {"class", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.className); }, true},
    {"students", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.students); }, true},
    {"learner", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.learner); }, true},
};

// The condition of the session, after the row's own columns: empty where the log does not
// state it.
template <typename Row>
constexpr Column<Row> kCondition[] = {
    {"feedback", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.feedback); }, false, true},
    {"language", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.language); }, false, true},
    {"version", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.version); }, false, true},
    {"mode", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.mode); }, false, true},
};

using SectionColumn = Column<SectionRow>;
// Shared entries are picked by index, so an entry added to kIdentity or kCondition shows up in
// neither list until it is named here and in kStepColumns.
constexpr SectionColumn kSectionColumns[] = {
    kIdentity<SectionRow>[0],
    kIdentity<SectionRow>[1],
    kIdentity<SectionRow>[2],
    kIdentity<SectionRow>[3],
    kIdentity<SectionRow>[4],
    {"started", [](const LogIdentity& who, const SectionRow&, FieldSink& sink) { sink.Text(who.started); }, true},
    {"section", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.section); }},
    {"level", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.level); }},
    {"puzzle", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Text(row.puzzle); }},
    {"outcome", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Text(Word(row.outcome)); }},
    {"tries", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.tries); }},
    {"seconds", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.seconds); }},
    {"score", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.score); }},
    {"level_after", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.levelAfter); }},
    {"seconds_to_solve", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) {
         // A negative time stands for no value, while 0 is a real one and is written as a number.
         if (row.secondsToSolve >= 0) {
             sink.Number(row.secondsToSolve);
         } else {
             sink.Missing();
         }
     }},
    {"idle", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.idle); }},
    kCondition<SectionRow>[0],
    kCondition<SectionRow>[1],
    kCondition<SectionRow>[2],
    kCondition<SectionRow>[3],
};

using StepColumn = Column<StepRow>;
constexpr StepColumn kStepColumns[] = {
    kIdentity<StepRow>[0],
    kIdentity<StepRow>[1],
    kIdentity<StepRow>[2],
    kIdentity<StepRow>[3],
    kIdentity<StepRow>[4],
    {"section", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.section); }},
    {"step", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.step); }},
    {"time", [](const LogIdentity& who, const StepRow& row, FieldSink& sink) {
         sink.Text(IsoEntryTime(who.start, row.time));
     }},
    {"seconds", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { WholeSeconds(row.sincePuzzle, sink); }},
    {"level", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.level); }},
    {"puzzle", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.puzzle); }},
    {"action", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.action); }},
    {"input", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.input); }},
    {"outcome", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(Word(row.outcome)); }},
    {"message", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.message); }},
    {"score", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.score); }},
    {"level_after", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.levelAfter); }},
    {"duration", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { WholeSeconds(row.duration, sink); }},
    kCondition<StepRow>[0],
    kCondition<StepRow>[1],
    kCondition<StepRow>[2],
    kCondition<StepRow>[3],
    // What the learners saw of the message; empty where the log does not say whether the
    // screens gave feedback.
    {"shown", [](const LogIdentity& who, const StepRow& row, FieldSink& sink) {
         // The second argument is true only when the log states that feedback was off. The empty
         // case is tested first because comparing alone would treat "not stated" like "on".
         sink.Text(who.feedback.isEmpty() ? QString() : ShownMessage(row, who.feedback == LogWords::FeedbackOff));
     }, false, true},
    {"codes", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.codes); }},
};

bool NeedsQuotes(QStringView text)
{
    for (const QChar c : text) {
        // A line break inside a field would otherwise end the record, and a comma would shift the
        // later columns. Empty text needs no quotes.
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') {
            return true;
        }
    }
    return false;
}

// Text JSON writes between its quotes unchanged: printable ASCII but the quote and the
// backslash, and the letters of the Basic Multilingual Plane outside the surrogates.
bool PlainJson(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ascii = u >= 0x20 && u < 0x7f && u != u'"' && u != u'\\';
        // Surrogates fail the test, so a character outside the Basic Multilingual Plane, such as
        // an emoji, sends the whole text to JsonString. So do the controls from 0x7f to 0x9f.
        // Empty text passes.
        const bool letter = u >= 0xa0 && (u < 0xd800 || (u >= 0xe000 && u < 0xfffe));
        if (!ascii && !letter) {
            return false;
        }
    }
    return true;
}

// The digits of a whole number, with its sign, at the end of a buffer; returns their start.
char* WholeDigits(long long value, char* end)
{
    // Digits are written backwards from end, with no terminating null. The caller needs 20
    // characters before end for the longest case, 19 digits and a sign.
    char* at = end;
    // Subtracting in unsigned arithmetic avoids the signed overflow that negating the smallest
    // long long would cause. For -5 the cast gives 2^64 - 5, and 0 minus that wraps to 5.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    // The body runs before the test so that 0 still yields one digit. 207 is stored as 7, then 0,
    // then 2, each in front of the last.
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) {
        *--at = '-';
    }
    return at;
}

// Pieces appended to out with one growth of the string: a report appends millions of fields.
template <typename... Pieces>
void AppendPieces(QString& out, const Pieces&... pieces)
{
    // No piece may view out itself, since the resize can move its buffer. For the same reason the
    // write pointer is taken only after it.
    const qsizetype at = out.size();
    out.resize(at + (qsizetype(0) + ... + pieces.size()));
    QChar* into = out.data() + at;
    ((into = std::copy(pieces.begin(), pieces.end(), into)), ...);
}

}  // namespace

std::span<const Column<SectionRow>> SectionColumns()
{
    return kSectionColumns;
}

std::span<const Column<StepRow>> StepColumns()
{
    return kStepColumns;
}

// Remembers a single identity. The returned pointer aims at the member string, so the next Keep
// changes what it points to; null means the caller has to encode the fields anew.
const QString* IdentityFields::For(const LogIdentity& who) const
{
    // Without held_, an identity with default values could match before anything was kept.
    const bool same = held_ && who.session == who_.session && who.log == who_.log &&
                      who.className == who_.className && who.students == who_.students &&
                      who.learner == who_.learner &&
                      who.started == who_.started;
    return same ? &encoded_ : nullptr;
}

void IdentityFields::Keep(const LogIdentity& who, QString encoded)
{
    held_ = true;
    who_ = who;
    encoded_ = std::move(encoded);
}

void AppendCsv(QString& out, QStringView text)
{
    if (!NeedsQuotes(text)) {
        out += text;
        return;
    }
    // Quotes inside the text are doubled: a "b" becomes "a ""b""".
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == u'"') {
            out += QLatin1Char('"');
        }
        out += c;
    }
    out += QLatin1Char('"');
}

void AppendJson(QString& out, QStringView text)
{
    if (PlainJson(text)) {
        const QStringView quote(u"\"");
        AppendPieces(out, quote, text, quote);
    } else {
        // JsonString's result goes in as it is, with no quotes added around it here.
        out += JsonString(text.toString());
    }
}

void AppendNumber(QString& out, int value)
{
    AppendWhole(out, value);
}

void CsvSink::Separate()
{
    if (!first_) {
        out_ += QLatin1Char(',');
    }
    first_ = false;
}

// The separator and the field in one piece where the field needs no quotes.
QStringView CsvSink::Separator()
{
    // Each call clears first_, so a field must ask for its separator exactly once. The view stays
    // valid after the return because it points into a string literal.
    const QStringView comma(u",");
    const QStringView separator = first_ ? comma.first(0) : comma;
    first_ = false;
    return separator;
}

void CsvSink::Text(QStringView text)
{
    if (NeedsQuotes(text)) {
        Separate();
        AppendCsv(out_, text);
    } else {
        AppendPieces(out_, Separator(), text);
    }
}

void CsvSink::Number(int value)
{
    // The longest int, -2147483648, takes 11 characters.
    char digits[24];
    char* const end = digits + sizeof digits;
    const char* const from = WholeDigits(value, end);
    AppendPieces(out_, Separator(), QLatin1StringView(from, end));
}

void CsvSink::Digits(QStringView digits)
{
    Separate();
    out_ += digits;
}

void CsvSink::Missing()
{
    // The separator alone keeps the later fields under their own headings; in CSV a missing value
    // looks the same as empty text.
    Separate();
}

QStringView JsonSink::Key()
{
    const QStringView key = keys_[index_];
    const bool first = first_;
    first_ = false;
    // Every key text starts with two characters that only the first written field drops. first_
    // decides this, not index_ being 0, because Text can leave out the leading fields.
    return first ? key.sliced(2) : key;
}

void JsonSink::Name()
{
    out_ += Key();
}

void JsonSink::Text(QStringView text)
{
    // Returning before Key leaves first_ set, so the next field written still counts as the first.
    if (leftOutEmpty_ && text.isEmpty()) {
        return;
    }
    if (PlainJson(text)) {
        const QStringView quote(u"\"");
        AppendPieces(out_, Key(), quote, text, quote);
    } else {
        // The name has to go out before the value; AppendJson then repeats the PlainJson test,
        // which fails again and leads to JsonString.
        Name();
        AppendJson(out_, text);
    }
}

void JsonSink::Number(int value)
{
    char digits[24];
    char* const end = digits + sizeof digits;
    const char* const from = WholeDigits(value, end);
    AppendPieces(out_, Key(), QLatin1StringView(from, end));
}

void JsonSink::Digits(QStringView digits)
{
    Name();
    // Written without quotes, so that the value reads as a JSON number rather than a string.
    out_ += digits;
}

void JsonSink::Missing()
{
    // The key is written even when leftOutEmpty_ is set, since that applies to empty text alone.
    Name();
    out_ += QLatin1String("null");
}

QString CsvField(const QString& text)
{
    if (!NeedsQuotes(text)) {
        return text;
    }
    QString quoted;
    AppendCsv(quoted, text);
    return quoted;
}

}  // namespace tarvelon::cli
