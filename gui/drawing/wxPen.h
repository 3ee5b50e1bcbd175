#pragma once
// Pens and their dash patterns. A pen given a dash pattern points at the
// pattern wrapper's own byte array, so that wrapper must outlive the pen's use
// of it.

#include "gui/core/wxGDIObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

class wxPen;

namespace gui {

class wxBitmap;
class wxColour;

class wxDashes : public rt::Object {
public:
    int32_t count = 0;
    std::vector<int32_t> dashes;
    void* wxDashesPtr = nullptr;  // the native signed-byte array
    int32_t owner = 0;            // 1: this wrapper made the array and frees it

    void Delete() override;

    static rt::Ref<wxDashes> CreateDashes(const std::vector<int32_t>& dashes);
    // Each entry becomes its low byte (300 -> 44); any array made before is freed.
    rt::Ref<wxDashes> Create(const std::vector<int32_t>& dashes);
    // Borrows `ptr` (count signed bytes); the null object for null.
    static rt::Ref<wxDashes> _create(void* ptr, int32_t count);
};

class wxPen : public wxGDIObject {
public:
    void Delete() override;

    // Takes ownership of a heap ::wxPen given as its ::wxObject* address.
    static rt::Ref<wxPen> _create(void* ptr);
    rt::Ref<wxPen> Create(const rt::String& colour, int32_t width, int32_t style);
    rt::Ref<wxPen> CreateFromColour(const rt::Ref<wxColour>& colour, int32_t width, int32_t style);

    int32_t GetCap();
    rt::Ref<wxColour> GetColour();
    // A wrapper that borrows the pen's array; the null object when it has none.
    rt::Ref<wxDashes> GetDashes();
    int32_t GetJoin();
    rt::Ref<wxBitmap> GetStipple();  // the null object for a pen without data
    int32_t GetStyle();
    int32_t GetWidth();
    int32_t IsOk();
    int32_t SetCap(int32_t cap);
    int32_t SetColour(const rt::String& colour);
    int32_t SetFromColour(const rt::Ref<wxColour>& colour);
    int32_t SetFromRGB(int32_t red, int32_t green, int32_t blue);
    int32_t SetDashes(const rt::Ref<wxDashes>& dashes);  // borrowed, not copied
    int32_t SetJoin(int32_t join);
    // Sets the stipple style; on GTK the bitmap itself is not kept, since
    // the toolkit draws no stippled pens there.
    int32_t SetStipple(const rt::Ref<wxBitmap>& bitmap);
    int32_t SetStyle(int32_t style);
    int32_t SetWidth(int32_t width);

    ::wxPen* native() const;  // null before Create
};

}  // namespace gui
