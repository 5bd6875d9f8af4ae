// The puzzle screens' buttons as one table: each button found again by its object name and
// focus target, and the buttons that write the same word to the log alike.
#include "session/puzzleactions.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tarvelon;

TEST(PuzzleActions, EachButtonIsFoundByItsNameAndFocusAndTheButtonsOfOneWordAgree)
{
    QSet<QString> names;
    for (const PuzzleActionInfo& info : PuzzleActions) {
        const QString name = info.objectName;
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(names.contains(name));
        names.insert(name);
        EXPECT_EQ(&ActionInfo(info.action), &info);
        EXPECT_EQ(ActionNamed(name), info.action);
        EXPECT_EQ(FocusTargetName(FocusOn(info.action)), name);
        // The log, the titles and the kinds of work know a word by its first button: every
        // other button that writes it must mean the same.
        if (const PuzzleActionInfo* first = ActionLogging(QString(info.logWord))) {
            EXPECT_EQ(QString::fromUtf8(first->title), QString::fromUtf8(info.title));
            EXPECT_EQ(first->onNumbers, info.onNumbers);
            EXPECT_EQ(first->onUnknowns, info.onUnknowns);
        }
        // A button with a kind of work is a verb of its own.
        if (info.onNumbers != Skill::None) {
            EXPECT_FALSE(info.logWord.isEmpty());
            EXPECT_NE(info.onUnknowns, Skill::None);
        }
    }
    EXPECT_EQ(FocusTargetName(FocusTarget::None), QString());
    EXPECT_EQ(FocusTargetName(FocusTarget::EntrySpace), QStringLiteral("EntrySpace"));
    EXPECT_EQ(FocusTargetName(FocusTarget::ModelSpace), QStringLiteral("ModelSpace"));
    EXPECT_EQ(ActionNamed(u"EntrySpace"), std::nullopt);
    EXPECT_EQ(ActionLogging(u""), nullptr);
}
