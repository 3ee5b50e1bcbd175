// Checks the wrappers' copies of the drawing library's numbers against it.

#include "wrappers/drawing/CairoNumbers.h"

#include <cairo.h>

static_assert(drawing::CAIRO_FORMAT_A8 == ::CAIRO_FORMAT_A8);
static_assert(drawing::CAIRO_HINT_STYLE_FULL == ::CAIRO_HINT_STYLE_FULL);
