// The model panel of the algebra picture: where the learner types the equation that models a
// word problem.
#pragma once

#include "platform/twips.h"

#include <QString>

namespace tarvelon {

struct ModelPanelLayout {
    TwipRect panel{4560, 520, 4095, 1335};
    int titleLeft = 0;
    int titleTop = 0;
    int messageLeft = 0;
    int messageTop = 240;
    TwipRect space{0, 480, 3975, 285};
    TwipRect ok{1200, 840, 735, 375};
    TwipRect cancel{2160, 840, 735, 375};
};

// The text box holds at most this many characters.
constexpr int ModelSpaceMaxLength = 100;

struct ModelPanel {
    bool Visible = false;
    QString Message;   // why the last model was refused
    QString Space;     // the text box
    bool HasDefaultRoles = false;  // ModelOK answers Enter and ModelCancel answers Esc
};

}  // namespace tarvelon
