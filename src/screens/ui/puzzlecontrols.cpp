// The labels both puzzle pictures show.
#include "screens/ui/puzzlecontrols.h"

#include "platform/ui/forms.h"

#include <QLabel>

namespace tarvelon {

QLabel* MakeFeedbackBox(QWidget* picture, int left, int top)
{
    auto* label = new QLabel(picture);
    label->setObjectName(QStringLiteral("FeedbackBox"));
    label->setFont(SizedFont(picture->font(), 12, true));
    label->move(Px(picture, left), Px(picture, top));
    return label;
}

QLabel* MakeCorrectMsg(QWidget* picture, int left, int top)
{
    auto* label = new QLabel(QStringLiteral("Correct!"), picture);
    label->setObjectName(QStringLiteral("CorrectMsg"));
    label->setFont(ArialFont(27.75, true));
    QPalette green = label->palette();
    green.setColor(QPalette::WindowText, QColor(0x1B, 0x5E, 0x20));
    label->setPalette(green);
    label->adjustSize();
    label->move(Px(picture, left), Px(picture, top));
    return label;
}

}  // namespace tarvelon
