// The report's two column lists and the CSV and JSON encodings of a row.
#include "cli/reportcolumns.h"

#include "cli/commands.h"
#include "log/logstart.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace tarvelon::cli {

namespace {

template <typename Row>
constexpr Column<Row> kIdentity[] = {
    {"log", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.log); }, true},
    {"session", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Number(who.session); }, true},
    {"class", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.className); }, true},
    {"students", [](const LogIdentity& who, const Row&, FieldSink& sink) { sink.Text(who.students); }, true},
};

using SectionColumn = Column<SectionRow>;
constexpr SectionColumn kSectionColumns[] = {
    kIdentity<SectionRow>[0],
    kIdentity<SectionRow>[1],
    kIdentity<SectionRow>[2],
    kIdentity<SectionRow>[3],
    {"started", [](const LogIdentity& who, const SectionRow&, FieldSink& sink) { sink.Text(who.started); }, true},
    {"section", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.section); }},
    {"level", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.level); }},
    {"puzzle", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Text(row.puzzle); }},
    {"outcome", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Text(row.outcome); }},
    {"tries", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.tries); }},
    {"seconds", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.seconds); }},
    {"score", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.score); }},
    {"level_after", [](const LogIdentity&, const SectionRow& row, FieldSink& sink) { sink.Number(row.levelAfter); }},
};

using StepColumn = Column<StepRow>;
constexpr StepColumn kStepColumns[] = {
    kIdentity<StepRow>[0],
    kIdentity<StepRow>[1],
    kIdentity<StepRow>[2],
    kIdentity<StepRow>[3],
    {"section", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.section); }},
    {"step", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.step); }},
    {"time", [](const LogIdentity& who, const StepRow& row, FieldSink& sink) {
         sink.Text(IsoEntryTime(who.start, row.time));
     }},
    {"seconds", [](const LogIdentity&, const StepRow& row, FieldSink& sink) {
         // Whole seconds, halves away from zero; llround agrees with the fixed format on
         // every value but a small negative one, which that writes "-0".
         if (row.sinceSection >= 0 && row.sinceSection < 2e9) {
             sink.Number(int(std::llround(row.sinceSection)));
         } else {
             sink.Digits(QString::number(row.sinceSection, 'f', 0));
         }
     }},
    {"level", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.level); }},
    {"puzzle", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.puzzle); }},
    {"action", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.action); }},
    {"input", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.input); }},
    {"outcome", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.outcome); }},
    {"message", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.message); }},
    {"score", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.score); }},
    {"level_after", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Number(row.levelAfter); }},
    {"codes", [](const LogIdentity&, const StepRow& row, FieldSink& sink) { sink.Text(row.codes); }},
};

bool NeedsQuotes(QStringView text)
{
    for (const QChar c : text) {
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
        const bool letter = u >= 0xa0 && (u < 0xd800 || (u >= 0xe000 && u < 0xfffe));
        if (!ascii && !letter) {
            return false;
        }
    }
    return true;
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

const QString* IdentityFields::For(const LogIdentity& who) const
{
    const bool same = held_ && who.session == who_.session && who.log == who_.log &&
                      who.className == who_.className && who.students == who_.students &&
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
        // In one piece: a report appends millions of fields.
        const qsizetype at = out.size();
        out.resize(at + text.size() + 2);
        QChar* const into = out.data() + at;
        into[0] = QLatin1Char('"');
        std::copy(text.begin(), text.end(), into + 1);
        into[text.size() + 1] = QLatin1Char('"');
    } else {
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

void CsvSink::Text(QStringView text)
{
    Separate();
    AppendCsv(out_, text);
}

void CsvSink::Number(int value)
{
    Separate();
    AppendNumber(out_, value);
}

void CsvSink::Digits(QStringView digits)
{
    Separate();
    out_ += digits;
}

void JsonSink::Name()
{
    // ", \"name\": " in one piece, as AppendJson writes a text.
    const QLatin1StringView name(name_);
    const QLatin1StringView before = first_ ? QLatin1StringView("\"") : QLatin1StringView(", \"");
    const QLatin1StringView after("\": ");
    first_ = false;
    const qsizetype at = out_.size();
    out_.resize(at + before.size() + name.size() + after.size());
    QChar* into = out_.data() + at;
    for (const QLatin1StringView part : {before, name, after}) {
        into = std::copy(part.begin(), part.end(), into);
    }
}

void JsonSink::Text(QStringView text)
{
    Name();
    AppendJson(out_, text);
}

void JsonSink::Number(int value)
{
    Name();
    AppendNumber(out_, value);
}

void JsonSink::Digits(QStringView digits)
{
    Name();
    out_ += digits;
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
