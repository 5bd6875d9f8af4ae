// What both puzzle pictures show: their artwork and labels.
#include "screens/ui/puzzlecontrols.h"

#include "platform/ui/forms.h"

#include <QCoreApplication>
#include <QLabel>

// Loads the artwork resource and builds the two labels that puzzle pictures share, placed in
// twips, and keeps one flag for all pictures that HeldRefreshes reads when a picture is made.
static void InitialiseArtResource()
{
    // Qt's macro declares an external function, so it has to expand outside any namespace.
    Q_INIT_RESOURCE(tarvelon);
}

namespace tarvelon {

void LoadArt()
{
    // A static local is initialised once, so later calls do nothing.
    static const bool loaded = [] {
        InitialiseArtResource();
        return true;
    }();
    (void)loaded;
}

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
    auto* label = new QLabel(QCoreApplication::translate("PuzzleScreen", "Correct!"), picture);
    label->setObjectName(QStringLiteral("CorrectMsg"));
    label->setFont(ArialFont(27.75, true));
    QPalette green = label->palette();
    green.setColor(QPalette::WindowText, QColor(0x1B, 0x5E, 0x20));
    label->setPalette(green);
    // The label has no layout to size it, so it is fitted after its font is set.
    label->adjustSize();
    label->move(Px(picture, left), Px(picture, top));
    return label;
}

namespace {
bool newPicturesHeld = false;
}  // namespace

void HoldNewPictures(bool held) { newPicturesHeld = held; }
bool NewPicturesHeld() { return newPicturesHeld; }

}  // namespace tarvelon
