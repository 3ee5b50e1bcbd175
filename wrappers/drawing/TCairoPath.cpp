// Path copies handed out by a context.

#include "wrappers/drawing/TCairoPath.h"

#include "wrappers/drawing/CairoNative.h"

namespace drawing {

rt::Ref<TCairoPath> TCairoPath::_create(cairo_path* path)
{
    return path ? rt::make<TCairoPath>(path) : rt::Ref<TCairoPath>();
}

int32_t TCairoPath::Destroy()
{
    cairo_path_destroy(pathPtr);
    pathPtr = nullptr;  // the copy is gone; a second Destroy must not free it again
    return 0;
}

}  // namespace drawing
