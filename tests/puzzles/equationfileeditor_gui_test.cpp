// "Make a file of equations" on the real main window: opened from the main menu, rows typed and
// checked beside them, saved, and tried without a log.
#include "app/language.h"
#include "guisession.h"
#include "puzzles/ui/equationfileeditor.h"
#include "session/sessionlog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

class EquationFileEditorGui : public tarvelon::testing::ResearchWindowTest {
protected:
    EquationFileEditorGui() : ResearchWindowTest(QStringLiteral("7b"), QStringLiteral("Ann"), {1024, 700}) {}

    EquationFileEditor* Editor() const { return window->Area()->findChild<EquationFileEditor*>(); }
    QString Cell(int row, int column) const
    {
        QTableWidgetItem* item = Editor()->Table()->item(row, column);
        return item ? item->text() : QString();
    }
    void SetCell(int row, int column, const QString& text) { Editor()->Table()->item(row, column)->setText(text); }
    QStringList Logged() const { return LogFile() + tarvelon::testing::LoggedTexts(session); }
};

}  // namespace

TEST_F(EquationFileEditorGui, RowsAreCheckedAsTypedSavedAndTriedWithoutALog)
{
    QTest::mouseClick(Menu()->MakeAFileOfEquations(), Qt::LeftButton);
    EquationFileEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(Editor()->Table()->accessibleName().isEmpty());
    const QStringList logBefore = Logged();

    // An equation typed from the keyboard: the game's level and answer appear beside it.
    QTest::mouseClick(editor->Button(QStringLiteral("AddEquation")), Qt::LeftButton);
    QWidget* cellEditor = QApplication::focusWidget();
    ASSERT_NE(cellEditor, nullptr);
    QTest::keyClicks(cellEditor, QStringLiteral("3b + 5 = 2b + 9"));
    QTest::keyClick(cellEditor, Qt::Key_Return);
    QApplication::processEvents();  // the table takes the typed text in once Return is handled
    EXPECT_EQ(Cell(0, EquationFileEditor::TextColumn), QStringLiteral("3b + 5 = 2b + 9"));
    EXPECT_EQ(Cell(0, EquationFileEditor::LevelColumn), QStringLiteral("3"));
    EXPECT_EQ(Cell(0, EquationFileEditor::AnswerColumn), QStringLiteral("4"));
    EXPECT_EQ(Cell(0, EquationFileEditor::CheckColumn), QStringLiteral("Level 3, answer 4"));

    // A word problem whose answer is not a number is named, and the file cannot be tried.
    QTest::mouseClick(editor->Button(QStringLiteral("AddWordProblem")), Qt::LeftButton);
    SetCell(1, EquationFileEditor::LevelColumn, QStringLiteral("14"));
    SetCell(1, EquationFileEditor::TextColumn, QStringLiteral("Tom has 3 apples, buys 4 more. How many?"));
    SetCell(1, EquationFileEditor::AnswerColumn, QStringLiteral("seven"));
    EXPECT_TRUE(Cell(1, EquationFileEditor::CheckColumn).contains(QStringLiteral("the answer \"seven\" is not a number")))
        << Cell(1, EquationFileEditor::CheckColumn).toStdString();
    EXPECT_FALSE(editor->Button(QStringLiteral("TryIt"))->isEnabled());
    QTest::mouseClick(editor->Button(QStringLiteral("AddEquation")), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    SetCell(2, EquationFileEditor::TextColumn, QStringLiteral("2x + y = 7"));
    EXPECT_TRUE(Cell(2, EquationFileEditor::CheckColumn).contains(QStringLiteral("two different letters")));
    tarvelon::testing::SaveScreenshot(editor->parentWidget(), QStringLiteral("equation-file-editor.png"));

    SetCell(1, EquationFileEditor::AnswerColumn, QStringLiteral("7"));
    SetCell(2, EquationFileEditor::TextColumn, QStringLiteral("2,5x = 5"));
    EXPECT_EQ(Cell(1, EquationFileEditor::CheckColumn), QStringLiteral("Level 14, answer 7"));
    EXPECT_TRUE(editor->Button(QStringLiteral("TryIt"))->isEnabled());

    // The word problem moved to the top, and the file saved as the game reads it.
    editor->Table()->setCurrentCell(1, EquationFileEditor::TextColumn);
    QTest::mouseClick(editor->Button(QStringLiteral("MoveUp")), Qt::LeftButton);
    EXPECT_EQ(Cell(0, EquationFileEditor::LevelColumn), QStringLiteral("14"));
    const QString path = home.filePath(QStringLiteral("class.txt"));
    editor->askPath = [&](bool save) { return save ? path : QString(); };
    QTest::mouseClick(editor->Button(QStringLiteral("Save")), Qt::LeftButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("mp,14,\"Tom has 3 apples, buys 4 more. How many?\",7\r\n"
                                         "3b + 5 = 2b + 9\r\n"
                                         "\"2,5x = 5\"\r\n"));
    EXPECT_TRUE(editor->Status()->text().contains(path));

    // Try it plays the first entry as a learner would, and nothing reaches the log.
    QTest::mouseClick(editor->Button(QStringLiteral("TryIt")), Qt::LeftButton);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(session.PuzzleText, QStringLiteral("Tom has 3 apples, buys 4 more. How many?"));
    EXPECT_EQ(session.Level, 14);
    EXPECT_FALSE(Logging(session));
    EXPECT_EQ(Logged(), logBefore);

    // Not over the puzzle that is open: the editor says why.
    PuzzleScreen* open = Screen();
    QTest::mouseClick(editor->Button(QStringLiteral("TryIt")), Qt::LeftButton);
    EXPECT_EQ(Screen(), open);
    EXPECT_TRUE(editor->Status()->text().startsWith(QStringLiteral("Try it starts from the main menu")));
}

// The editor opens an existing file with every entry, and a file not there yet as a new one.
TEST_F(EquationFileEditorGui, OpensAFileOrStartsANewOne)
{
    QFile file(home.filePath(QStringLiteral("old.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2b = 10\r\n\r\nmp,15,\"A story\",2,5\r\nhello\r\n");
    file.close();
    window->OpenEquationFileEditor(file.fileName());
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Table()->rowCount(), 3);
    EXPECT_EQ(Cell(1, EquationFileEditor::AnswerColumn), QStringLiteral("2.5"));
    EXPECT_TRUE(Cell(2, EquationFileEditor::CheckColumn).contains(QStringLiteral("An equation must have an equals sign")));
    EXPECT_FALSE(Editor()->Button(QStringLiteral("TryIt"))->isEnabled());
    Editor()->parentWidget()->close();
    tarvelon::testing::ProcessDeletes();

    window->OpenEquationFileEditor(home.filePath(QStringLiteral("new.txt")));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Table()->rowCount(), 0);
    EXPECT_EQ(Editor()->Model().Path(), home.filePath(QStringLiteral("new.txt")));
}

// In German the editor and the check of each row speak German; the file stays as written.
TEST_F(EquationFileEditorGui, SpeaksTheWindowsLanguage)
{
    Translations translations;
    ASSERT_TRUE(translations.Install(QStringLiteral("de")));
    window->OpenEquationFileEditor(QStringLiteral(TARVELON_TEST_DATA "/equationfiles/decimal-commas.txt"));
    EquationFileEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Button(QStringLiteral("TryIt"))->text(), QStringLiteral("Ausprobieren"));
    // The rows hold the entries as the game read them: "2,5x = 5" as 2.5x = 5, and the line
    // "2,5x = 5, 3b = 9" as the three entries a comma made of it.
    EXPECT_EQ(Cell(0, EquationFileEditor::TextColumn), QStringLiteral("2.5x = 5"));
    EXPECT_EQ(Cell(0, EquationFileEditor::CheckColumn), QStringLiteral("Stufe 10, Lösung 2"));
    EXPECT_EQ(Cell(3, EquationFileEditor::TextColumn), QStringLiteral("2"));
    EXPECT_TRUE(Cell(3, EquationFileEditor::CheckColumn).startsWith(QStringLiteral("Nicht so gespielt wie geschrieben: ")))
        << Cell(3, EquationFileEditor::CheckColumn).toStdString();
    tarvelon::testing::SaveScreenshot(editor->parentWidget(), QStringLiteral("equation-file-editor-de.png"));
}
