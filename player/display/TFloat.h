#pragma once
// A boxed Float: the display's cache of label half-widths keeps these.

#include "runtime/Object.h"

namespace player {

class TFloat : public rt::Object {
public:
    float value = 0;
    TFloat() = default;
    explicit TFloat(float v) : value(v) {}
};

}  // namespace player
