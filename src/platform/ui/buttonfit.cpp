// Buttons widened to fit their captions, and the neighbours of a row pushed apart.
#include "platform/ui/forms.h"

#include "platform/ui/textmetrics.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace tarvelon {

namespace {

const char* const DesignedProperty = "tarvelonDesignedGeometry";

// The room a caption needs inside a button: for a push button the text and a little margin.
int CaptionRoom(const QAbstractButton* button)
{
    const QString caption = CaptionText(button->text());
    if (std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
        return 0;  // a face (a symbol drawn for its button), not a word
    }
    if (qobject_cast<const QPushButton*>(button) == nullptr) {
        return button->sizeHint().width();  // a check box: its box, a gap and its text
    }
    return TextWidth(button->font(), caption) + 12;
}

}  // namespace

void SetDesignedPlace(QWidget* control, const QRect& place)
{
    control->setProperty(DesignedProperty, place);
    control->setGeometry(place);
}

void FitButtonTexts(QWidget* root)
{
    QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    if (auto* own = qobject_cast<QAbstractButton*>(root)) {
        buttons.prepend(own);
    }
    // Each button at its designed place, widened about its middle where its caption needs it.
    for (QAbstractButton* button : buttons) {
        if (!button->property(DesignedProperty).isValid()) {
            button->setProperty(DesignedProperty, button->geometry());
        }
        const QRect designed = button->property(DesignedProperty).toRect();
        QRect place = designed;
        const int needed = CaptionRoom(button);
        if (!button->text().isEmpty() && needed > designed.width()) {
            place.setLeft(designed.center().x() - needed / 2);
            place.setWidth(needed);
            if (const QWidget* parent = button->parentWidget()) {
                place.moveLeft(std::clamp(place.left(), 0, std::max(0, parent->width() - place.width())));
            }
        }
        if (button->minimumSize() == button->maximumSize()) {
            button->setFixedSize(place.size());
        }
        button->setGeometry(place);
    }
    // Buttons of one row that a widening made overlap are pushed apart, each by half where the
    // parent has room on both sides; a few rounds settle a push that made another overlap.
    for (int round = 0; round < 4; ++round) {
        bool moved = false;
        for (QAbstractButton* a : buttons) {
            for (QAbstractButton* b : buttons) {
                if (a == b || a->parentWidget() != b->parentWidget() || a->x() > b->x()) {
                    continue;
                }
                const QRect designedA = a->property(DesignedProperty).toRect();
                const QRect designedB = b->property(DesignedProperty).toRect();
                if (designedA.intersects(designedB) || !a->geometry().intersects(b->geometry())) {
                    continue;
                }
                const int overlap = a->geometry().right() + 4 - b->geometry().left();
                const int parentWidth = a->parentWidget() != nullptr ? a->parentWidget()->width() : INT_MAX;
                const int right = std::clamp(overlap / 2, 0, std::max(0, parentWidth - b->geometry().right() - 1));
                const int left = std::min(overlap - right, a->x());
                a->move(a->x() - left, a->y());
                b->move(b->x() + right + (overlap - right - left), b->y());
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
}

}  // namespace tarvelon
