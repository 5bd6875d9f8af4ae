// The columns of the report's rows, each declared once with its name and how it reads its
// value, and the encodings that write them: comma-separated values and JSON Lines.
#pragma once

#include "cli/reportforms.h"

#include <QString>
#include <QStringView>
#include <span>

namespace tarvelon::cli {

// Where a column writes its value: text (quoted as the encoding quotes text), a whole
// number, or a number already in digits (written as it stands).
class FieldSink {
public:
    virtual void Text(QStringView text) = 0;
    virtual void Number(int value) = 0;
    virtual void Digits(QStringView digits) = 0;

protected:
    ~FieldSink() = default;
};

template <typename Row>
struct Column {
    const char* name;
    void (*write)(const LogIdentity& who, const Row& row, FieldSink& sink);
};

// One row per section: log,session,class,students,started,section,level,puzzle,outcome,tries,...
std::span<const Column<SectionRow>> SectionColumns();
// One row per action: log,session,class,students,section,step,time,seconds,level,puzzle,action,...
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

// Writes rows of columns as comma-separated values or as JSON objects, one a line.
class CsvSink final : public FieldSink {
public:
    explicit CsvSink(QString& out) : out_(out) {}

    template <typename Row>
    void Write(std::span<const Column<Row>> columns, const LogIdentity& who, const Row& row)
    {
        first_ = true;
        for (const Column<Row>& column : columns) {
            column.write(who, row, *this);
        }
        out_ += QLatin1Char('\n');
    }

    void Text(QStringView text) override;
    void Number(int value) override;
    void Digits(QStringView digits) override;

private:
    void Separate();

    QString& out_;
    bool first_ = true;
};

class JsonSink final : public FieldSink {
public:
    explicit JsonSink(QString& out) : out_(out) {}

    template <typename Row>
    void Write(std::span<const Column<Row>> columns, const LogIdentity& who, const Row& row)
    {
        out_ += QLatin1Char('{');
        first_ = true;
        for (const Column<Row>& column : columns) {
            name_ = column.name;
            column.write(who, row, *this);
        }
        out_ += QLatin1String("}\n");
    }

    void Text(QStringView text) override;
    void Number(int value) override;
    void Digits(QStringView digits) override;

private:
    void Name();

    QString& out_;
    const char* name_ = "";
    bool first_ = true;
};

}  // namespace tarvelon::cli
