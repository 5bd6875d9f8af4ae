// The command-line forms. Each takes the arguments after its name and returns the exit
// status: 0 every input accepted, 1 an input rejected or unusable, 2 usage or unreadable file.
#pragma once

#include <QIODevice>
#include <QStringList>
#include <QTextStream>
#include <functional>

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
// one per line from standard input. "--" ends the options. Unknown options give a usage error
// (false, with the reason in error).
struct InputOptions {
    bool json = false;
    QStringList inputs;  // the arguments; none: the lines of standard input
};
// False after printing the mistake and the usage of command on standard error.
bool ParseInputOptions(const QString& command, const QStringList& args, Streams& io, InputOptions& options);

// What simplify or analyse makes of one input: whether it is accepted, and its JSON line or
// what the table shows after the input, whichever the output is.
struct InputAnswer {
    bool accepted = false;
    QString json;
    QString verdict;
};

// Answers each input and prints the answers a block at a time, so that standard input of
// any length is answered as it is read, in the same small memory: the table's first column
// lines up within the first 256 inputs (at most 40 wide) and stays at least that wide after.
// Standard input is read as a file of equations is: CR, LF and CR LF end a line, blank lines
// are passed over, and a line longer than 1 MB or not text stops the reading; after the
// answers before it, standard error names it ("tarvelon simplify: standard input: Line 3 is
// longer than 1 MB; reading stopped there") and the status is 2. Otherwise the status is 0
// when every input was accepted and 1 when any was not; no input at all is a usage error.
int AnswerInputs(const InputOptions& options, Streams& io, const QString& form, const QString& usage,
                 const std::function<InputAnswer(const QString& input)>& answer);

// A JSON string literal for a text.
QString JsonString(const QString& text);
// A single-precision value as a JSON number: shortest form, at most 7 significant digits;
// null for an infinity or NaN, which JSON cannot hold.
QString JsonNumber(float value);

}  // namespace tarvelon::cli
