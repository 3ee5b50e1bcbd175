#pragma once
// What one paint of the display shows: every input of its picture, read after
// the paint's step of the animations. Two paints with equal looks draw the
// same pixels, so the second need not draw at all.

#include "player/display/TScroller.h"
#include "runtime/String.h"

#include <cstdint>

namespace player {

// A rectangle of the display, in pixels.
struct DisplayArea {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DisplayArea&) const = default;
};

struct DisplayLook {
    // The button under the pointer (-1 none) and whether one is held down;
    // without a button, the knob under it.
    int32_t hoverId = -1;
    int32_t pressed = 0;
    int32_t volumeKnob = 0, powerKnob = 0;
    rt::String urlLabel;  // empty without a home page
    TScroller::Frame ticker;
    int32_t barsLeft = 0, barsRight = 0, wedge = 0;
    float volume = 0;  // the pointer's turn
    rt::String name;   // the station name, drawn at nameX in its window
    int32_t nameX = 0;
    // The status lines as drawn, each empty when it is not shown.
    rt::String buffering, paused, muted;
    rt::String unit;  // "kbps", translated
    rt::String kbps;

    bool operator==(const DisplayLook&) const = default;
};

}  // namespace player
