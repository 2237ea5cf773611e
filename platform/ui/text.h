#pragma once
// An interface text in DejaVu Sans, on one line or several ("\n"), aligned in the
// element's rectangle; lines wider than the rectangle break at spaces.

#include <string>

#include "platform/ui/graphic.h"

namespace rc {

class Text : public Graphic {
public:
    std::string text;
    /// Height of the font, screen points.
    int fontSize = 24;
    /// "left", "center" or "right"; lines are centred vertically in the rectangle.
    std::string alignment = "center";
    bool bold = false;
};

}  // namespace rc
