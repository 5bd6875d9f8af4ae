// The command-line forms. Each takes the arguments after its name and returns the exit
// status: 0 every input accepted, 1 an input rejected or unusable, 2 usage or unreadable file.
#pragma once

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace tarvelon::cli {

struct Streams {
    QTextStream& out;
    QTextStream& err;
    QIODevice* in = nullptr;  // standard input, open for reading, for forms that read inputs from it
};

int Simplify(const QStringList& args, Streams& io);
int Analyse(const QStringList& args, Streams& io);
int Generate(const QStringList& args, Streams& io);
int Check(const QStringList& args, Streams& io);
int Report(const QStringList& args, Streams& io);

// Inputs of simplify and analyse: the arguments after the options, or, when there are none,
// one per line from standard input. "--" ends the options. Options found are removed from
// args; unknown options give a usage error (false, with the reason in error). Standard input
// is read as a file is, a line at a time with a bound on memory: a line longer than 1 MB or
// not text stops the reading, and readError says where ("standard input: Line 3 is longer
// than 1 MB; reading stopped there"); the lines before it are the inputs.
struct InputOptions {
    bool json = false;
    QStringList inputs;
    QString readError;
};
bool ParseInputOptions(const QStringList& args, Streams& io, InputOptions& options, QString& error);

// A JSON string literal for a text.
QString JsonString(const QString& text);
// A single-precision value as a JSON number: shortest form, at most 7 significant digits;
// null for an infinity or NaN, which JSON cannot hold.
QString JsonNumber(float value);

}  // namespace tarvelon::cli
