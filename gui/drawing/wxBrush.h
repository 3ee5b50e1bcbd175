#pragma once
// Brushes: owning wrappers of heap toolkit brushes.

#include "gui/core/wxGDIObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

class wxBrush;

namespace gui {

class wxBitmap;
class wxColour;

class wxBrush : public wxGDIObject {
public:
    void Delete() override;

    // Takes ownership of a heap ::wxBrush given as its ::wxObject* address.
    static rt::Ref<wxBrush> _create(void* ptr);
    rt::Ref<wxBrush> Create(const rt::String& colour, int32_t style);
    rt::Ref<wxBrush> CreateFromColour(const rt::Ref<wxColour>& colour, int32_t style);

    rt::Ref<wxColour> GetColour();
    rt::Ref<wxBitmap> GetStipple();  // the null object for a brush without data
    int32_t GetStyle();
    int32_t IsHatch();
    int32_t IsOk();
    int32_t SetColour(const rt::String& colour);
    int32_t SetFromColour(const rt::Ref<wxColour>& colour);
    int32_t SetFromRGB(int32_t red, int32_t green, int32_t blue);
    int32_t SetStipple(const rt::Ref<wxBitmap>& bitmap);
    int32_t SetStyle(int32_t style);

    ::wxBrush* native() const;  // null before Create
};

}  // namespace gui
