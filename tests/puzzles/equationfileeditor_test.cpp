// The file-of-equations editor's model: rows checked as check judges them, the file they make,
// and every entry of an opened file coming back.
#include "puzzles/equationfileeditor.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tarvelon;

namespace {

EditorRow Equation(const QString& equation)
{
    EditorRow row;
    row.equation = equation;
    return row;
}

EditorRow WordProblem(const QString& level, const QString& text, const QString& answer)
{
    EditorRow row;
    row.wordProblem = true;
    row.level = level;
    row.text = text;
    row.answer = answer;
    return row;
}

void Fill(EquationFileEditorModel& model, const QList<EditorRow>& rows)
{
    for (const EditorRow& row : rows) {
        model.SetRow(model.AddRow(row.wordProblem), row);
    }
}

}  // namespace

// Each row is checked as the game will read it, quotes written for it where they are needed.
TEST(EquationFileEditorModel, ChecksEachRowAsTheGameReadsIt)
{
    const struct {
        EditorRow row;
        bool usable;
        int level;
        float answer;
        const char* problem;  // part of it; empty for none
    } cases[] = {
        {Equation("3b + 5 = 2b + 9"), true, 3, 4, ""},
        {Equation("2,5x = 5"), true, 10, 2, "is read with a decimal comma, as 2.5x = 5"},
        {Equation("2x + y = 7"), false, 0, 0, "holds two different letters"},
        {Equation("hello"), false, 0, 0, "An equation must have an equals sign"},
        {WordProblem("14", "Tom has 3 apples, buys 4 more. How many?", "7"), true, 14, 7, ""},
        {WordProblem("25", "A story", "2 1/2"), true, 18, 2.5f, ""},
        {WordProblem("15", "A story", "2,5"), true, 15, 2.5f, "read with a decimal comma, as 2.5"},
        {WordProblem("15", "A story", "buys 4"), false, 0, 0, "the answer \"buys 4\" is not a number"},
        {WordProblem("0", "A story", "3"), false, 0, 0, "The level of the word problem is 0"},
        {WordProblem("14", "Say \"hi\"", "3"), false, 0, 0, "cannot hold a double quote"},
        {WordProblem("14", "A story", "3, 4"), false, 0, 0, "is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.row.equation + c.row.text + c.row.answer).toStdString());
        // The row between two others, so that a row that spilt over its line would show.
        EquationFileEditorModel model;
        Fill(model, {Equation("2b = 10"), c.row, Equation("b = 3")});
        ASSERT_EQ(model.Checks().size(), 3);
        const RowCheck& check = model.Checks().at(1);
        EXPECT_EQ(check.usable, c.usable);
        EXPECT_EQ(check.level, c.level);
        EXPECT_EQ(check.answer, c.answer);
        EXPECT_TRUE(QString(check.problem).contains(QString::fromUtf8(c.problem))) << check.problem.toStdString();
        EXPECT_TRUE(model.Checks().at(0).usable);
        EXPECT_TRUE(model.Checks().at(2).usable);
        EXPECT_EQ(model.AllUsable(), c.usable);
    }
}

// Saved in UTF-8 with CR LF, quoted where needed, empty rows left out; opened again, every
// entry comes back as the game reads it.
TEST(EquationFileEditorModel, SavesTheFileFormatAndOpensItAgain)
{
    QTemporaryDir dir;
    EquationFileEditorModel model;
    Fill(model, {
        Equation("3b + 5 = 2b + 9"),
        Equation(""),
        WordProblem("14", QString::fromUtf8("Müller has 3 apples, buys 4 more. How many?"), "7"),
        Equation("x + 1,5 = 3"),
        WordProblem("15", "Half", "2,5"),
        WordProblem("16", "Two", "1, 2"),
    });
    const QString path = dir.filePath(QStringLiteral("made.txt"));
    QString error;
    ASSERT_TRUE(model.Save(path, error)) << error.toStdString();
    EXPECT_FALSE(model.Modified());
    {
        // Closed before the file is saved over again: Windows replaces no file that is open.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("3b + 5 = 2b + 9\r\n"
                                             "mp,14,\"M\xc3\xbcller has 3 apples, buys 4 more. How many?\",7\r\n"
                                             "\"x + 1,5 = 3\"\r\n"
                                             "mp,15,Half,2,5\r\n"
                                             "mp,16,Two,\"1, 2\"\r\n"));
    }

    EquationFileEditorModel opened;
    ASSERT_TRUE(opened.Open(path, error));
    ASSERT_EQ(opened.Rows().size(), 5);
    EXPECT_EQ(opened.Rows().at(0), Equation("3b + 5 = 2b + 9"));
    EXPECT_EQ(opened.Rows().at(1), WordProblem("14", QString::fromUtf8("Müller has 3 apples, buys 4 more. How many?"), "7"));
    EXPECT_EQ(opened.Rows().at(2), Equation("x + 1.5 = 3"));
    EXPECT_EQ(opened.Rows().at(3), WordProblem("15", "Half", "2.5"));
    EXPECT_EQ(opened.Rows().at(4), WordProblem("16", "Two", "1, 2"));
    EXPECT_EQ(opened.Path(), path);
    // Saved again, the file reads as the same entries.
    ASSERT_TRUE(opened.Save(path, error));
    EquationFileEditorModel again;
    ASSERT_TRUE(again.Open(path, error));
    EXPECT_EQ(again.Rows(), opened.Rows());

    EXPECT_FALSE(opened.Open(dir.filePath(QStringLiteral("none.txt")), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(opened.Rows().size(), 5);
}

TEST(EquationFileEditorModel, AddsRemovesAndMovesRows)
{
    EquationFileEditorModel model;
    Fill(model, {Equation("b = 1"), Equation("b = 2"), Equation("b = 3")});
    EXPECT_TRUE(model.MoveRow(0, 1));
    EXPECT_FALSE(model.MoveRow(0, -1));
    EXPECT_FALSE(model.MoveRow(2, 1));
    model.RemoveRow(2);
    EXPECT_EQ(model.AddRow(true, 0), 1);
    ASSERT_EQ(model.Rows().size(), 3);
    EXPECT_EQ(model.Rows().at(0).equation, QStringLiteral("b = 2"));
    EXPECT_TRUE(model.Rows().at(1).wordProblem);
    EXPECT_EQ(model.Rows().at(2).equation, QStringLiteral("b = 1"));
    EXPECT_EQ(model.Checks().size(), 3);
    EXPECT_TRUE(model.Modified());
}
