// Reading a command line by its declaration: where options end and operands begin, and the
// usage line written from the same declaration.
#include "platform/commandline.h"

#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

CommandLineForm Form(bool singleDash)
{
    CommandLineForm form;
    form.usage = QStringLiteral("tarvelon try");
    form.operands = QStringLiteral("INPUT...");
    form.singleDash = singleDash;
    CommandOption level{QStringLiteral("--level"), QStringLiteral("N"), QStringLiteral("the level"), {}, true, true};
    CommandOption name{QStringLiteral("--name"), QStringLiteral("KEY"), QStringLiteral("a name"),
                       {QStringLiteral("--nom")}, false, true};
    form.options = {{QStringLiteral("--json"), {}, {}, {}, false, true}, {QStringLiteral("--csv"), {}, {}, {}, false, true},
                    level, name, {QStringLiteral("--help"), {}, {}, {QStringLiteral("-h")}, false, false}};
    form.onlyOneOf = {{{QStringLiteral("--json"), QStringLiteral("--csv")}, {}, false}};
    return form;
}

// Given options as "name=value" in declared order, then the operands after "|", or "!" and the mistake.
QString Read(bool singleDash, const QStringList& args)
{
    const CommandLineForm form = Form(singleDash);
    CommandLine line;
    QString error;
    if (!ReadCommandLine(form, args, line, error)) {
        return QStringLiteral("!") + error;
    }
    QStringList given;
    for (const CommandOption& option : form.options) {
        if (line.Has(option.name)) {
            given << option.name + QLatin1Char('=') + line.Value(option.name);
        }
    }
    return given.join(QLatin1Char(' ')) + QStringLiteral(" | ") + line.operands.join(QLatin1Char(' '));
}

}  // namespace

TEST(CommandLineTest, OptionsEndWhereTheDeclarationSays)
{
    const struct {
        bool singleDash;
        QStringList args;
        const char* read;
    } cases[] = {
        {false, {"--level", "3", "a"}, "--level=3 | a"},
        {false, {"--level=a=b"}, "--level=a=b | "},           // only the first "=" parts name and value
        {false, {"--level", "--json"}, "--level=--json | "},  // a value is whatever follows
        {false, {"--nom=x", "-h"}, "--name=x --help= | "},    // other spellings count as the option
        {false, {"-x+3", "-", "2"}, " | -x+3 - 2"},          // a leading minus begins an expression
        {true, {"-x+3"}, "!unknown option -x+3"},
        {true, {"-"}, " | -"},                                // "-" is standard input
        {false, {"--json", "--", "--csv", "--level"}, "--json= | --csv --level"},
        {false, {"--csv", "--json"}, "!only one of --json and --csv"},
        {false, {"--json=", "a"}, "!--json takes no value"},
        {false, {"--name"}, "!--name needs a value"},
        {false, {"--nom="}, "!--name has an empty value"},
        {false, {"--jsonx"}, "!unknown option --jsonx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(Read(c.singleDash, c.args), QString::fromUtf8(c.read));
    }
}

TEST(CommandLineTest, TheUsageComesFromTheDeclaration)
{
    EXPECT_EQ(UsageLine(Form(false)), QStringLiteral("tarvelon try [--json | --csv] --level N [--name KEY] INPUT..."));
    // Broken before the width, the rest under the first option.
    EXPECT_EQ(UsageLine(Form(false), 40),
              QStringLiteral("tarvelon try [--json | --csv] --level N\n             [--name KEY] INPUT..."));
    qint64 n = 0;
    QString error;
    EXPECT_FALSE(ReadNumber(QStringLiteral("--jobs"), QStringLiteral("2x"), 1, 256, n, error));
    EXPECT_EQ(error, QStringLiteral("--jobs takes a whole number from 1 to 256, not 2x"));
    EXPECT_TRUE(ReadNumber(QStringLiteral("--jobs"), QStringLiteral("256"), 1, 256, n, error));
    EXPECT_EQ(n, 256);
}

TEST(CommandLineTest, TheManualsSynopsisComesFromTheDeclaration)
{
    CommandLineForm choices;
    choices.usage = QStringLiteral("tarvelon go");
    choices.operands = QStringLiteral("LOG|- ...");
    choices.options = {{QStringLiteral("--x"), {}, {}, {}, false, true},
                       {QStringLiteral("--y"), {}, {}, {}, false, true},
                       {QStringLiteral("--mode"), QStringLiteral("fast|slow"), {}, {}, false, true}};
    choices.onlyOneOf = {{{QStringLiteral("--x"), QStringLiteral("--y")}, QStringLiteral("[--x | --y [--x]]"), false}};
    CommandLineForm bare;
    bare.usage = QStringLiteral("tarvelon --print-config");
    bare.operands = QStringLiteral("COMMAND --help");
    const struct {
        CommandLineForm form;
        const char* roff;
    } cases[] = {
        // Optional flags in a choice, a required option with its value, an optional one, a
        // repeated operand.
        {Form(false),
         ".B tarvelon try\n"
         ".RB [ \\-\\-json \" | \" \\-\\-csv ]\n"
         ".B \\-\\-level\n"
         ".I N\n"
         ".RB [ \\-\\-name\n"
         ".IR KEY ]\n"
         ".IR INPUT ...\n"},
        // A choice shown as written, alternatives of a value and of an operand, dots after a blank.
        {choices,
         ".B tarvelon go\n"
         ".RB [ \\-\\-x \" | \" \\-\\-y \" [\" \\-\\-x ]]\n"
         ".RB [ \\-\\-mode\n"
         ".IR fast | slow ]\n"
         ".IR LOG | \\- \" ...\"\n"},
        // Minus signs in the name; words of two fonts apart are lines apart.
        {bare,
         ".B tarvelon \\-\\-print\\-config\n"
         ".I COMMAND\n"
         ".B \\-\\-help\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.usage.toStdString());
        EXPECT_EQ(UsageRoff(c.form), QString::fromUtf8(c.roff));
    }
}
