// The program's icon, drawn from the SVG that is also installed into the icon theme.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tarvelon {

// The icon at the sizes title bars, task bars and menus use, each drawn when first shown.
// The application's window icon; every window shows it.
QIcon ProgramIcon();

// The icon drawn at size × size device-independent pixels on the given device pixel ratio.
QPixmap ProgramIconPixmap(int size, qreal devicePixelRatio = 1.0);

}  // namespace tarvelon
