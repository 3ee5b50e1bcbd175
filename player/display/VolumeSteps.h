#pragma once
// Reading the display's volume in whole parts (bars of the wedge, percent in
// the store).

#include <cstdint>

namespace player {

// The integer part of volume * parts. Steps of 0.025 gather float error just
// below the value they mean (twenty steps up from a half give 0.9999995, and
// 70 % read from the store is 0.69999999), which a bare integer part would
// count one lower; the slack is far below a step, so half steps still round
// down.
inline int32_t volumeParts(float volume, int32_t parts)
{
    constexpr double kSlack = 1e-5;
    return static_cast<int32_t>((static_cast<double>(volume) + kSlack) * parts);
}

}  // namespace player
