// The windows' style: the platform's own, with a focus ring drawn on whatever has the focus,
// whether the focus came from the keyboard, the mouse or the program.
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace tarvelon {

class FocusRingStyle final : public QProxyStyle {
public:
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    // The title bars' icons are read from their image files once: every child window's
    // system menu asks for them as the window is made.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> titleBarIcons_;
};

// Gives the application the focus-ring style (it takes ownership).
void UseFocusRingStyle();

}  // namespace tarvelon
