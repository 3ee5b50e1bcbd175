#pragma once
// The common base of the drawing objects (fonts, bitmaps, pens, brushes,
// regions, palettes): owning value wrappers of toolkit GDI objects.

#include "gui/core/wxObject.h"

namespace gui {

class wxGDIObject : public wxObject {};

}  // namespace gui
