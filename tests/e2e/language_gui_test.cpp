// The program in German: the log a class writes is the English one, --lang en shows today's
// texts, the messages about typed numbers and equations, and screenshots of the main menu, a
// balance puzzle, a word problem and the replay with no text cut off.
#include "app/language.h"
#include "app/ui/mainmenuwindow.h"
#include "app/ui/mainwindow.h"
#include "app/ui/replaywindows.h"
#include "guisession.h"
#include "log/logclock.h"
#include "log/ui/replaywindow.h"
#include "platform/random.h"
#include "platform/typedtext.h"
#include "puzzles/equationmessages.h"
#include "screens/entrypanelmodel.h"
#include "screens/puzzletexts.h"
#include "scriptedclass.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Every text a window shows or gives a screen reader, in a fixed order.
QStringList ShownTexts(QWidget* root)
{
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        }
        texts << widget->objectName() + QLatin1Char('|') + widget->windowTitle() + QLatin1Char('|') + text
                     + QLatin1Char('|') + widget->accessibleName() + QLatin1Char('|') + widget->toolTip();
    }
    return texts;
}

// The shown labels and buttons under root whose text does not fit inside them.
QStringList CutOffTexts(QWidget* root)
{
    QStringList cut;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->width() <= 0) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int room = button->width() - 4;
            if (!button->text().isEmpty() &&
                button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) > room) {
                cut << button->objectName() + QStringLiteral(": ") + button->text();
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()) {
                continue;
            }
            const QRect room = label->contentsRect();
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(room.width()) <= room.height()
                                  : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
            // A label that sticks out of the box it stands in is cut off by it (a scrolled
            // text stands in its scroll area's viewport, which it may outgrow).
            const bool inside = qobject_cast<QAbstractScrollArea*>(label->parentWidget()->parentWidget()) ||
                                label->parentWidget()->rect().contains(label->geometry());
            if (!fits || !inside) {
                cut << label->objectName() + QStringLiteral(": ") + label->text();
            }
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            // A story that needs its scroll bar is not seen whole.
            if (box->verticalScrollBar()->isVisible()) {
                cut << box->objectName() + QStringLiteral(": ") + box->toPlainText().left(40);
            }
        }
    }
    // Two shown buttons that a longer caption made overlap (a designed overlap of a pixel or
    // two, where buttons share an edge, is not one).
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    for (QAbstractButton* a : buttons) {
        for (QAbstractButton* b : buttons) {
            if (a < b && a->parentWidget() == b->parentWidget() && a->isVisibleTo(root) && b->isVisibleTo(root) &&
                !a->text().isEmpty() && !b->text().isEmpty()) {
                const QRect common = a->geometry().intersected(b->geometry());
                if (common.width() <= 2 || common.height() <= 2) {
                    continue;
                }
                cut << a->objectName() + QStringLiteral(" overlaps ") + b->objectName();
            }
        }
    }
    return cut;
}

// The main window in standard mode over a fresh home directory.
struct Program {
    Program()
    {
        session.ProgramDirectory = home.path() + QLatin1Char('/');
        session.EndProgram = [](int) {};
        window = std::make_unique<MainWindow>(session);
        StartOptions options;
        StartProgram(*window, options);
        window->resize(1024, 700);
        QApplication::processEvents();
    }

    QWidget* Find(const QString& name) const { return window->findChild<QWidget*>(name); }

    void Click(const QString& name)
    {
        QWidget* control = Find(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        QTest::mouseClick(control, Qt::LeftButton);
        QApplication::processEvents();
    }

    QTemporaryDir home;
    ManualClock clock{46000.5};
    SeededRandom random{3};
    FakeDialogs dialogs;
    Session session{clock, random, dialogs};
    std::unique_ptr<MainWindow> window;
};

// The main menu and a balance puzzle of level 1 in the language, as the texts they show.
QStringList TextsIn(const QString& language)
{
    Translations translations;
    EXPECT_TRUE(translations.Install(language));
    Program program;
    program.session.Language = language;
    QStringList texts = ShownTexts(program.window.get());
    program.Click(QStringLiteral("SolveAPuzzle"));
    program.Click(QStringLiteral("Guess"));
    return texts + ShownTexts(program.window.get());
}

// The class plays in English, then again in German with the same choices; the two logs must
// be the same apart from the word problems' own texts.
struct TwoLogs {
    QStringList english;
    QStringList german;
    int differingWordProblems = 0;
};

TwoLogs PlayInBothLanguages(tarvelon::testing::ScriptedClassOptions options)
{
    QTemporaryDir english, german;
    const auto inEnglish = tarvelon::testing::PlayScriptedClass(english.path(), options);
    Translations translations;
    EXPECT_TRUE(translations.Install(QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("PuzzleScreen", "Correct!"), "Richtig!");
    options.language = QStringLiteral("de");
    const auto inGerman = tarvelon::testing::PlayScriptedClass(german.path(), options);
    EXPECT_EQ(inEnglish.score, inGerman.score);
    EXPECT_EQ(inEnglish.level, inGerman.level);

    TwoLogs logs{tarvelon::testing::LogFileTexts(inEnglish.log),
                 tarvelon::testing::LogFileTexts(inGerman.log)};
    EXPECT_EQ(logs.english.size(), logs.german.size());
    for (int i = 0; i < std::min(logs.english.size(), logs.german.size()); ++i) {
        const QString& a = logs.english[i];
        const QString& b = logs.german[i];
        if (a == b) {
            continue;
        }
        SCOPED_TRACE(i);
        // The session's condition names the windows' language.
        if (a == QStringLiteral("Language: en")) {
            EXPECT_EQ(b, QStringLiteral("Language: de"));
            continue;
        }
        EXPECT_TRUE(a.startsWith("Puzzle: ") && b.startsWith("Puzzle: ")) << a.toStdString();
        EXPECT_FALSE(a.contains('=')) << "an equation differs: " << a.toStdString();
        ++logs.differingWordProblems;
    }
    return logs;
}

}  // namespace

TEST(LanguageTest, ALogWrittenInGermanIsTheEnglishLog)
{
    // Every screen, typed equations (one with a decimal comma) and typed amounts "2,5".
    tarvelon::testing::ScriptedClassOptions options;
    options.puzzles = 120;
    options.seed = 11;
    options.startLevel = 9;
    const TwoLogs mixed = PlayInBothLanguages(options);
    EXPECT_GT(mixed.english.size(), 1000);
    // A decimal comma typed in an answer box or an equation is logged with a point.
    EXPECT_TRUE(mixed.english.contains("Entry: 2.5"));
    EXPECT_TRUE(mixed.english.contains("Entry: 2.5x = 5"));
    EXPECT_FALSE(std::any_of(mixed.english.begin(), mixed.english.end(), [](const QString& e) {
        return e.startsWith("Entry: ") && e.contains("2,5");
    }));

    // Word problems all along: their texts are German, everything else is the same.
    options.startLevel = 15;
    options.typesEquations = false;
    const TwoLogs stories = PlayInBothLanguages(options);
    EXPECT_GT(stories.differingWordProblems, 20);
}

TEST(LanguageTest, LangEnShowsTodaysTexts)
{
    QStringList today;
    {
        Program program;
        today = ShownTexts(program.window.get());
        program.Click(QStringLiteral("SolveAPuzzle"));
        program.Click(QStringLiteral("Guess"));
        today += ShownTexts(program.window.get());
    }
    const QStringList german = TextsIn(QStringLiteral("de"));
    const QStringList english = TextsIn(QStringLiteral("en"));  // after German was removed
    EXPECT_EQ(english, today);
    ASSERT_EQ(german.size(), today.size());
    EXPECT_NE(german, today);
    EXPECT_TRUE(german.join('\n').contains("Aufgabe lösen"));
    EXPECT_TRUE(today.join('\n').contains("Solve a puzzle"));
}

TEST(LanguageTest, MessagesAboutNumbersAndEquationsInGerman)
{
    Translations translations;
    ASSERT_TRUE(translations.Install(QStringLiteral("de")));
    const std::pair<QString, const char*> shown[] = {
        // What the learner typed is quoted with the language's separator.
        {NotANumber("de", "2.5b"), "2,5b ist keine Zahl"},
        {NotCorrect("de", "4.5"), "4,5 ist nicht richtig"},
        {NotCorrect("en", "4.5"), "4.5 ist nicht richtig"},
        {CannotSubtract("de", "7.5"), "Du kannst 7,5 nicht subtrahieren."},
        {ShownEquationMessage("Division by 0"), "Division durch 0"},
        {ShownEquationMessage("x^2 is not numeric"), "x^2 ist keine Zahl"},
        {ShownEquationMessage("Invalid * sign"), "Ungültiges *-Zeichen"},
        {ShownEquationMessage("Missing operand after +"), "Nach + fehlt ein Operand"},
        {ShownEquationMessage("Something else"), "Something else"},
        {ActionTitle("Take off weights"), "Gewichte wegnehmen"},
        {ActionTitle("Guess"), "Raten"},
        {TooLongForBox(10), "Zu lang: In dieses Feld passen höchstens 10 Zeichen."},
        {TooLongForBox(1), "Zu lang: In dieses Feld passt höchstens 1 Zeichen."},
    };
    for (const auto& [text, expected] : shown) {
        EXPECT_EQ(text, QString::fromUtf8(expected));
    }
}

// At 1024x768 in language: the main menu, the About box, a balance puzzle with its entry
// panel (and that panel refusing a text too long for it), the enter-an-equation dialog refusing an equation, a word problem with its model panel
// refusing one, and the replay with its script show every text whole; the screenshots go to build/screens/.
void ExpectWholeTextsOnEveryScreen(const QString& language)
{
    const QString logPath = QStringLiteral(TARVELON_TEST_DATA "/logs/class_4a_every_screen.txt");
    {
        SCOPED_TRACE(language.toStdString());
        const QString suffix = QLatin1Char('_') + language + QStringLiteral(".png");
        Program program;
        program.session.Language = language;
        program.window->resize(1024, 768);
        QApplication::processEvents();
        EXPECT_EQ(CutOffTexts(program.window.get()), QStringList());
        EXPECT_TRUE(tarvelon::testing::SaveScreenshot(program.window.get(), QStringLiteral("main_menu") + suffix));

        program.Click(QStringLiteral("About"));
        EXPECT_EQ(CutOffTexts(program.window.get()), QStringList());
        EXPECT_TRUE(tarvelon::testing::SaveScreenshot(program.window.get(), QStringLiteral("about") + suffix));
        program.window->CloseAbout();
        tarvelon::testing::ProcessDeletes();

        program.Click(QStringLiteral("SolveAPuzzle"));
        program.Click(QStringLiteral("TakeOffWeights"));
        EXPECT_EQ(CutOffTexts(program.window.get()), QStringList());
        EXPECT_TRUE(tarvelon::testing::SaveScreenshot(program.window.get(), QStringLiteral("balance") + suffix));
        auto* space = qobject_cast<QLineEdit*>(program.Find(QStringLiteral("EntrySpace")));
        ASSERT_NE(space, nullptr);
        QTest::keyClicks(space, QStringLiteral("123456789012"));
        program.Click(QStringLiteral("EntryOK"));
        EXPECT_EQ(qobject_cast<QLabel*>(program.Find(QStringLiteral("EntryMessage")))->text(),
                  TooLongForBox(EntrySpaceMaxLength));
        EXPECT_EQ(CutOffTexts(program.window.get()), QStringList());
        EXPECT_TRUE(tarvelon::testing::SaveScreenshot(program.window.get(), QStringLiteral("balance_too_long") + suffix));
        program.Click(QStringLiteral("EntryCancel"));
        program.Click(QStringLiteral("Guess"));
        EXPECT_EQ(CutOffTexts(program.window.get()), QStringList());
        program.Click(QStringLiteral("GiveUp"));
        tarvelon::testing::ProcessDeletes();

        program.Click(QStringLiteral("EnterAnEquation"));
        auto* entry = qobject_cast<QLineEdit*>(program.Find(QStringLiteral("EquationEntry")));
        ASSERT_NE(entry, nullptr);
        QTest::keyClicks(entry, QStringLiteral("b = 3x"));
        program.Click(QStringLiteral("OK"));
        EXPECT_FALSE(qobject_cast<QLabel*>(program.Find(QStringLiteral("MessageLabel")))->text().isEmpty());
        EXPECT_EQ(CutOffTexts(program.window.get()), QStringList());
        EXPECT_TRUE(tarvelon::testing::SaveScreenshot(program.window.get(), QStringLiteral("equation_refused") + suffix));
        program.Click(QStringLiteral("Cancel"));
        tarvelon::testing::ProcessDeletes();

        for (const int level : {14, 16, 18}) {
            SCOPED_TRACE(level);
            program.session.Level = static_cast<std::int16_t>(level);
            program.random.Reseed();
            program.Click(QStringLiteral("SolveAPuzzle"));
            EXPECT_EQ(CutOffTexts(program.window.get()), QStringList());
            if (level == 14) {
                program.Click(QStringLiteral("EnterEq"));
                auto* model = qobject_cast<QLineEdit*>(program.Find(QStringLiteral("ModelSpace")));
                ASSERT_NE(model, nullptr);
                QTest::keyClicks(model, QStringLiteral("b = 3x"));
                QTest::keyClick(model, Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_EQ(CutOffTexts(program.window.get()), QStringList());
                EXPECT_TRUE(tarvelon::testing::SaveScreenshot(program.window.get(), QStringLiteral("word_problem") + suffix));
                program.Click(QStringLiteral("ModelCancel"));
            }
            program.Click(QStringLiteral("GiveUp"));
            tarvelon::testing::ProcessDeletes();
        }

        ManualClock clock;
        LogFollowingClock followed(clock);
        SeededRandom random{1};
        FakeDialogs dialogs;
        Session session(followed, random, dialogs);
        session.Mode = OperatingMode::ReplayMode;
        session.Language = language;
        QTemporaryDir dir;
        session.ProgramDirectory = dir.path() + QLatin1Char('/');
        MainWindow window(session);
        window.resize(1024, 768);
        Replay* replay = OpenReplay(window, logPath);
        ASSERT_NE(replay, nullptr);
        auto* step = qobject_cast<QPushButton*>(replay->Control(QStringLiteral("RStepButton")));
        ASSERT_NE(step, nullptr);
        for (int i = 0; i < 8; ++i) {
            QTest::mouseClick(step, Qt::LeftButton);
        }
        QApplication::processEvents();
        // The script window beside it, with its check box.
        QTest::mouseClick(replay->Control(QStringLiteral("SeeScriptButton")), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(CutOffTexts(&window), QStringList());
        EXPECT_TRUE(tarvelon::testing::SaveScreenshot(&window, QStringLiteral("replay") + suffix));
    }
}

TEST(LanguageTest, ScreensInEveryLanguageShowTheirWholeTexts)
{
    for (const QString& language : AvailableLanguages()) {
        Translations translations;
        ASSERT_TRUE(translations.Install(language));
        ExpectWholeTextsOnEveryScreen(language);
    }
}

// The test language: every text about 40% longer than the English and accented.
TEST(LanguageTest, ScreensShowLongerTextsWhole)
{
    QTranslator pseudo;
    ASSERT_TRUE(pseudo.load(QStringLiteral(TARVELON_PSEUDO_QM)));
    QCoreApplication::installTranslator(&pseudo);
    ExpectWholeTextsOnEveryScreen(QStringLiteral("xx"));
    QCoreApplication::removeTranslator(&pseudo);
}
