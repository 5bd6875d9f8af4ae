// The captions the windows narrow to fit their room.
#include "platform/ui/forms.h"

#include <QFontMetrics>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using tarvelon::NarrowToFit;

// Stretch by stretch, each one measured: what NarrowToFit must agree with.
QFont NarrowedStepByStep(QFont font, const QString& text, int room, int widest, int step, int narrowest)
{
    for (int stretch = widest; stretch >= narrowest && QFontMetrics(font).horizontalAdvance(text) > room;
         stretch -= step) {
        font.setStretch(stretch);
    }
    return font;
}

TEST(NarrowToFit, FindsTheStretchMeasuringEveryStepWouldFind)
{
    struct Case {
        QFont font;
        QString text;
        int widest, step, narrowest;
    };
    const Case cases[] = {
        {tarvelon::ArialFont(15.75, true), QStringLiteral("Level 18"), 98, 2, 80},
        {tarvelon::FormFont(), QStringLiteral("Eine Datei mit Gleichungen holen"), 95, 5, 80},
    };
    for (const Case& c : cases) {
        const int width = QFontMetrics(c.font).horizontalAdvance(c.text);
        // From room to spare down to less than the narrowest stretch needs.
        for (int room = width + 1; room >= width * 7 / 10; --room) {
            EXPECT_EQ(NarrowToFit(c.font, c.text, room, c.widest, c.step, c.narrowest).stretch(),
                      NarrowedStepByStep(c.font, c.text, room, c.widest, c.step, c.narrowest).stretch())
                << c.text.toStdString() << " in " << room << " px of " << width;
        }
    }
}

TEST(FitButtonTexts, ALongerCaptionIsFittedAgainAndTheShortOneGetsTheButtonsFontBack)
{
    QWidget window;
    window.setFont(tarvelon::FormFont());
    auto* button = new QPushButton(QStringLiteral("Quit"), &window);
    const QString longer = QStringLiteral("Eine Datei mit Gleichungen holen");
    // Room for nine tenths of the longer caption inside the button's margins.
    const int room = QFontMetrics(tarvelon::FormFont()).horizontalAdvance(longer) * 9 / 10;
    button->setFixedWidth(room + 6);
    tarvelon::FitButtonTexts(&window);
    const QFont own = button->font();

    button->setText(longer);
    tarvelon::FitButtonTexts(&window);
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(longer), room);

    button->setText(QStringLiteral("Quit"));
    tarvelon::FitButtonTexts(&window);
    EXPECT_EQ(button->font(), own);
}

}  // namespace
