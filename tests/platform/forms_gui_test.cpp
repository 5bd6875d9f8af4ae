// Buttons that widen to their captions and come back to their designed place.
#include "platform/ui/forms.h"
#include "platform/ui/textmetrics.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(FitButtonTexts, ALongerCaptionWidensTheButtonAndTheShortOneGetsItsPlaceBack)
{
    QWidget window;
    window.resize(1000, 200);
    window.setFont(tarvelon::FormFont());
    auto* left = new QPushButton(QStringLiteral("Quit"), &window);
    auto* right = new QPushButton(QStringLiteral("About"), &window);
    const QRect leftPlace(300, 20, 80, 30);
    const QRect rightPlace(390, 20, 80, 30);
    tarvelon::SetDesignedPlace(left, leftPlace);
    tarvelon::SetDesignedPlace(right, rightPlace);
    tarvelon::FitButtonTexts(&window);
    EXPECT_EQ(left->geometry(), leftPlace);
    EXPECT_EQ(right->geometry(), rightPlace);

    // A caption too long for the designed width: the button grows, keeps its font, and its
    // neighbour in the row is pushed clear of it.
    const QString longer = QStringLiteral("Eine Datei mit Gleichungen holen");
    left->setText(longer);
    tarvelon::FitButtonTexts(&window);
    EXPECT_EQ(left->font(), tarvelon::FormFont());
    EXPECT_GE(left->width(), tarvelon::TextWidth(left->font(), longer));
    EXPECT_FALSE(left->geometry().intersects(right->geometry()));
    EXPECT_EQ(left->y(), leftPlace.y());

    left->setText(QStringLiteral("Quit"));
    tarvelon::FitButtonTexts(&window);
    EXPECT_EQ(left->geometry(), leftPlace);
    EXPECT_EQ(right->geometry(), rightPlace);
}

}  // namespace
