#pragma once
// The rectangle wrapper: owns one heap toolkit rectangle (x, y, width, height).
// The toolkit's rectangle is no toolkit object, so the pointer is its own
// address, not a root-class one.

#include "gui/core/wxObject.h"
#include "runtime/Ref.h"

#include <cstdint>

class wxRect;

namespace gui {

class wxRect : public wxObject {
public:
    void Delete() override;

    // Takes ownership of `ptr`, a heap ::wxRect.
    static rt::Ref<wxRect> _create(void* ptr);
    static rt::Ref<wxRect> CreateRect(int32_t x, int32_t y, int32_t width, int32_t height);
    rt::Ref<wxRect> Create(int32_t x, int32_t y, int32_t width, int32_t height);

    // A new rectangle of this size centred in `rect` along `direction`
    // (4 horizontal, 8 vertical, 12 both); this one is left as it is.
    rt::Ref<wxRect> CentreIn(const rt::Ref<wxRect>& rect, int32_t direction);
    rt::Ref<wxRect> CenterIn(const rt::Ref<wxRect>& rect, int32_t direction);
    int32_t Contains(int32_t x, int32_t y);
    int32_t ContainsRect(const rt::Ref<wxRect>& rect);
    int32_t Intersects(const rt::Ref<wxRect>& rect);
    int32_t IsEmpty();
    // In place; a side that would go negative becomes 0, kept centred.
    int32_t Deflate(int32_t dx, int32_t dy);
    int32_t Inflate(int32_t dx, int32_t dy);
    int32_t Offset(int32_t dx, int32_t dy);
    // Grows this rectangle to cover `rect` and returns a new copy of the result.
    rt::Ref<wxRect> Union(const rt::Ref<wxRect>& rect);

    int32_t GetBottom();
    int32_t GetHeight();
    int32_t GetLeft();
    int32_t GetPosition(int32_t& x, int32_t& y);
    int32_t GetTopLeft(int32_t& x, int32_t& y);
    int32_t GetTopRight(int32_t& x, int32_t& y);
    int32_t GetBottomLeft(int32_t& x, int32_t& y);
    int32_t GetBottomRight(int32_t& x, int32_t& y);
    int32_t GetRight();
    int32_t GetSize(int32_t& width, int32_t& height);
    int32_t GetTop();
    int32_t GetWidth();
    int32_t GetX();
    int32_t GetY();
    int32_t SetHeight(int32_t height);
    int32_t SetSize(int32_t width, int32_t height);
    int32_t SetWidth(int32_t width);
    int32_t SetX(int32_t x);
    int32_t SetY(int32_t y);

    ::wxRect* native() const { return static_cast<::wxRect*>(wxObjectPtr); }
};

}  // namespace gui
