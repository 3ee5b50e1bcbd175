#pragma once
// A string travelling where an Object is expected: a button's label given as
// an Object, or text kept as an item's data.

#include "runtime/Object.h"
#include "runtime/String.h"

#include <utility>

namespace gui {

class StringObject : public rt::Object {
public:
    explicit StringObject(rt::String text = {}) : value(std::move(text)) {}
    rt::String value;
};

}  // namespace gui
