// The columns of the report's rows, each declared once with its name and how it reads its
// value, and the encodings that write them: comma-separated values and JSON Lines.
#pragma once

#include "cli/reportforms.h"

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace tarvelon::cli {

// Where a column writes its value: text (quoted as the encoding quotes text), a whole
// number, a number already in digits (written as it stands), or none.
class FieldSink {
public:
    virtual void Text(QStringView text) = 0;
    virtual void Number(int value) = 0;
    virtual void Digits(QStringView digits) = 0;
    // No value: an empty field, JSON's null.
    virtual void Missing() = 0;

protected:
    ~FieldSink() = default;
};

template <typename Row>
struct Column {
    const char* name;
    void (*write)(const LogIdentity& who, const Row& row, FieldSink& sink);
    bool ofIdentity = false;  // the value comes from the identity alone, never from the row
    // A text left out of a JSON row when empty: what older logs do not state, so that their
    // rows read as they always did.
    bool leftOutEmpty = false;
};

// The leading identity columns of rows as last written: a session's rows all begin alike, so
// they are encoded once for the session and copied onto each row.
class IdentityFields {
public:
    // The encoded fields, when they were written for the same identity; null otherwise.
    const QString* For(const LogIdentity& who) const;
    void Keep(const LogIdentity& who, QString encoded);

private:
    bool held_ = false;
    LogIdentity who_;
    QString encoded_;
};

// How many columns lead with the identity alone.
template <typename Row>
std::size_t IdentityColumns(std::span<const Column<Row>> columns)
{
    std::size_t count = 0;
    while (count < columns.size() && columns[count].ofIdentity) {
        ++count;
    }
    return count;
}

// One row per section: log,session,class,students,learner,started,section,level,puzzle,outcome,...
std::span<const Column<SectionRow>> SectionColumns();
// One row per action: log,session,class,students,learner,section,step,time,seconds,level,puzzle,...
std::span<const Column<StepRow>> StepColumns();

// Text onto out without a copy of its own: as a CSV field, a JSON string, a whole number.
void AppendCsv(QString& out, QStringView text);
void AppendJson(QString& out, QStringView text);
void AppendNumber(QString& out, int value);

// The names of columns joined by commas, with a line end: the CSV forms' heading.
template <typename Row>
QString CsvHeading(std::span<const Column<Row>> columns)
{
    QString heading;
    for (const Column<Row>& column : columns) {
        if (!heading.isEmpty()) {
            heading += QLatin1Char(',');
        }
        heading += QLatin1String(column.name);
    }
    return heading + QLatin1Char('\n');
}

// ", \"name\": " for each column of a list: what JSON writes before a field (without its first
// two characters before the first field). A writer makes them once and keeps them for its rows.
template <typename Row>
std::vector<QString> JsonKeys(std::span<const Column<Row>> columns)
{
    std::vector<QString> keys;
    keys.reserve(columns.size());
    for (const Column<Row>& column : columns) {
        keys.push_back(QLatin1String(", \"") + QLatin1String(column.name) + QLatin1String("\": "));
    }
    return keys;
}

// The columns of a row through sink onto out, the leading identity columns copied from known
// when it holds them (and kept there when it does not); index, when given, is set to each
// column's place in the list before it writes.
template <typename Row>
void WriteColumns(FieldSink& sink, QString& out, bool& first, std::span<const Column<Row>> columns,
                  const LogIdentity& who, const Row& row, IdentityFields* known,
                  std::size_t* index = nullptr, bool* leftOutEmpty = nullptr)
{
    std::size_t from = 0;
    if (known) {
        from = IdentityColumns(columns);
        if (const QString* encoded = known->For(who)) {
            out += *encoded;
            first = from == 0 && first;
        } else {
            const qsizetype start = out.size();
            for (std::size_t i = 0; i < from; ++i) {
                if (index) {
                    *index = i;
                }
                columns[i].write(who, row, sink);
            }
            known->Keep(who, out.mid(start));
        }
    }
    for (std::size_t i = from; i < columns.size(); ++i) {
        if (index) {
            *index = i;
        }
        if (leftOutEmpty) {
            *leftOutEmpty = columns[i].leftOutEmpty;
        }
        columns[i].write(who, row, sink);
    }
}

// Writes rows of columns as comma-separated values or as JSON objects, one a line.
class CsvSink final : public FieldSink {
public:
    explicit CsvSink(QString& out) : out_(out) {}

    template <typename Row>
    void Write(std::span<const Column<Row>> columns, const LogIdentity& who, const Row& row,
               IdentityFields* known = nullptr)
    {
        first_ = true;
        WriteColumns(*this, out_, first_, columns, who, row, known);
        out_ += QLatin1Char('\n');
    }

    void Text(QStringView text) override;
    void Number(int value) override;
    void Digits(QStringView digits) override;
    void Missing() override;

private:
    void Separate();
    QStringView Separator();

    QString& out_;
    bool first_ = true;
};

class JsonSink final : public FieldSink {
public:
    // keys: JsonKeys of the columns the rows are written with.
    JsonSink(QString& out, std::span<const QString> keys) : out_(out), keys_(keys) {}

    template <typename Row>
    void Write(std::span<const Column<Row>> columns, const LogIdentity& who, const Row& row,
               IdentityFields* known = nullptr)
    {
        out_ += QLatin1Char('{');
        first_ = true;
        WriteColumns(*this, out_, first_, columns, who, row, known, &index_, &leftOutEmpty_);
        out_ += QLatin1String("}\n");
    }

    void Text(QStringView text) override;
    void Number(int value) override;
    void Digits(QStringView digits) override;
    void Missing() override;

private:
    void Name();
    QStringView Key();

    QString& out_;
    std::span<const QString> keys_;
    std::size_t index_ = 0;
    bool leftOutEmpty_ = false;
    bool first_ = true;
};

}  // namespace tarvelon::cli
