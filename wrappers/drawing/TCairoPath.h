#pragma once
// A copy of a context's path, as the library hands it out.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

struct cairo_path;

namespace drawing {

class TCairoPath : public rt::Object {
public:
    explicit TCairoPath(cairo_path* path) : pathPtr(path) {}

    // Null object for a null pointer; the wrapper takes the pointer as it is.
    static rt::Ref<TCairoPath> _create(cairo_path* path);
    // Releases the library's copy; the wrapper itself never does.
    int32_t Destroy();

    cairo_path* pathPtr = nullptr;
};

}  // namespace drawing
