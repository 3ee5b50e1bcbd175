#pragma once
// The display's text colour, shared by its status texts and the ticker.

#include "wrappers/drawing/TCairo.h"

namespace player {

// (254, 215, 99) as given to the drawing context; the screen shows it with
// red and blue exchanged, a light blue.
inline void setTextColour(drawing::TCairo& cairo)
{
    cairo.SetSourceRGB(254.0 / 255, 215.0 / 255, 99.0 / 255);
}

}  // namespace player
