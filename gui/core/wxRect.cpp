// The rectangle wrapper over a heap toolkit rectangle.

#include "gui/core/wxRect.h"

#include <wx/gdicmn.h>

namespace gui {

namespace {

// A wrapper never created stands for the empty rectangle at the origin, so
// reading it reaches no null pointer.
::wxRect valueOf(const wxRect* wrapper)
{
    ::wxRect* rect = wrapper ? wrapper->native() : nullptr;
    // Returned by value, so a change to the result does not reach the native rectangle. Methods
    // that modify must go through native().
    return rect ? *rect : ::wxRect();
}

// Makes a separate heap copy whose ownership passes to the new wrapper, so two wrappers never
// share one rectangle here.
rt::Ref<wxRect> copyOf(const ::wxRect& rect)
{
    return wxRect::_create(new ::wxRect(rect));
}

int32_t readPoint(const ::wxPoint& point, int32_t& x, int32_t& y)
{
    x = point.x;
    y = point.y;
    return 0;
}

}  // namespace

void wxRect::Delete()
{
    // Deleted through its real type, since wxObjectPtr is a void pointer. Deleting null does
    // nothing, so a wrapper never created passes through as well.
    delete native();
    // Cleared so that a repeated Delete or a late read does not touch freed memory.
    wxObjectPtr = nullptr;
    wxObject::Delete();
}

rt::Ref<wxRect> wxRect::_create(void* ptr)
{
    // A null `ptr` still gives a wrapper, unlike wrapNative; it then reads as the empty rectangle.
    rt::Ref<wxRect> rect = rt::make<wxRect>();
    rect->wxObjectPtr = ptr;
    return rect;
}

rt::Ref<wxRect> wxRect::CreateRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The temporary reference lives to the end of the expression, and Create returns another one
    // to the same wrapper, which keeps it alive.
    return rt::make<wxRect>()->Create(x, y, width, height);
}

rt::Ref<wxRect> wxRect::Create(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // Creating again on the same wrapper releases the earlier rectangle, which this wrapper owns.
    delete native();
    wxObjectPtr = new ::wxRect(x, y, width, height);
    return rt::Ref<wxRect>(this);
}

rt::Ref<wxRect> wxRect::CentreIn(const rt::Ref<wxRect>& rect, int32_t direction)
{
    // A 20 by 10 rectangle centred in (0, 0, 100, 50) with direction 12 lands at (40, 20). With 4
    // just x changes and y stays its own.
    return copyOf(valueOf(this).CentreIn(valueOf(rect.get()), direction));
}

rt::Ref<wxRect> wxRect::CenterIn(const rt::Ref<wxRect>& rect, int32_t direction)
{
    return CentreIn(rect, direction);
}

int32_t wxRect::Contains(int32_t x, int32_t y)
{
    // The far edges are exclusive: x 10 with width 5 covers 10 to 14, and 15 is outside.
    return valueOf(this).Contains(x, y) ? 1 : 0;
}

int32_t wxRect::ContainsRect(const rt::Ref<wxRect>& rect)
{
    return valueOf(this).Contains(valueOf(rect.get())) ? 1 : 0;
}

int32_t wxRect::Intersects(const rt::Ref<wxRect>& rect)
{
    // Rectangles that merely touch do not intersect: one covering x 0 to 9 and one starting at 10
    // give 0.
    return valueOf(this).Intersects(valueOf(rect.get())) ? 1 : 0;
}

int32_t wxRect::IsEmpty()
{
    // A zero or negative width or height counts as empty, and so does a wrapper never created.
    return valueOf(this).IsEmpty() ? 1 : 0;
}

int32_t wxRect::Deflate(int32_t dx, int32_t dy)
{
    // Each side moves inwards, so width 10 at x 0 deflated by 3 becomes width 4 at x 3; by 6 it
    // becomes width 0 at x 5.
    if (::wxRect* rect = native())
        rect->Deflate(dx, dy);
    return 0;
}

int32_t wxRect::Inflate(int32_t dx, int32_t dy)
{
    if (::wxRect* rect = native())
        rect->Inflate(dx, dy);
    return 0;
}

int32_t wxRect::Offset(int32_t dx, int32_t dy)
{
    if (::wxRect* rect = native())
        rect->Offset(dx, dy);
    return 0;
}

rt::Ref<wxRect> wxRect::Union(const rt::Ref<wxRect>& rect)
{
    ::wxRect* own = native();
    // Without a rectangle of its own the wrapper stays uncreated and `rect` is ignored; the result
    // is a new empty rectangle.
    if (!own)
        return copyOf(::wxRect());
    // Called on a non-const rectangle, this picks the toolkit's overload that changes it in place.
    // (0, 0, 10, 10) with (20, 0, 10, 10) gives (0, 0, 30, 10).
    own->Union(valueOf(rect.get()));
    return copyOf(*own);
}

// The last row inside, y + height - 1: y 10 with height 5 gives 14, and the empty rectangle at the
// origin gives -1. GetRight works likewise.
int32_t wxRect::GetBottom() { return valueOf(this).GetBottom(); }
int32_t wxRect::GetHeight() { return valueOf(this).GetHeight(); }
int32_t wxRect::GetLeft() { return valueOf(this).GetLeft(); }
int32_t wxRect::GetRight() { return valueOf(this).GetRight(); }
int32_t wxRect::GetTop() { return valueOf(this).GetTop(); }
int32_t wxRect::GetWidth() { return valueOf(this).GetWidth(); }
int32_t wxRect::GetX() { return valueOf(this).GetX(); }
int32_t wxRect::GetY() { return valueOf(this).GetY(); }

int32_t wxRect::GetPosition(int32_t& x, int32_t& y)
{
    // Both outputs are written even for a wrapper never created, which gives 0, 0.
    return readPoint(valueOf(this).GetPosition(), x, y);
}

int32_t wxRect::GetTopLeft(int32_t& x, int32_t& y)
{
    return readPoint(valueOf(this).GetTopLeft(), x, y);
}

int32_t wxRect::GetTopRight(int32_t& x, int32_t& y)
{
    return readPoint(valueOf(this).GetTopRight(), x, y);
}

int32_t wxRect::GetBottomLeft(int32_t& x, int32_t& y)
{
    return readPoint(valueOf(this).GetBottomLeft(), x, y);
}

int32_t wxRect::GetBottomRight(int32_t& x, int32_t& y)
{
    return readPoint(valueOf(this).GetBottomRight(), x, y);
}

int32_t wxRect::GetSize(int32_t& width, int32_t& height)
{
    ::wxRect rect = valueOf(this);
    width = rect.width;
    height = rect.height;
    return 0;
}

int32_t wxRect::SetHeight(int32_t height)
{
    // A setter creates no rectangle: before Create the value is dropped, and the return is 0
    // either way.
    if (::wxRect* rect = native())
        rect->SetHeight(height);
    return 0;
}

int32_t wxRect::SetSize(int32_t width, int32_t height)
{
    if (::wxRect* rect = native())
        rect->SetSize(::wxSize(width, height));
    return 0;
}

int32_t wxRect::SetWidth(int32_t width)
{
    if (::wxRect* rect = native())
        rect->SetWidth(width);
    return 0;
}

int32_t wxRect::SetX(int32_t x)
{
    // Moves the whole rectangle, since the width is kept and the right edge follows.
    if (::wxRect* rect = native())
        rect->SetX(x);
    return 0;
}

int32_t wxRect::SetY(int32_t y)
{
    if (::wxRect* rect = native())
        rect->SetY(y);
    return 0;
}

}  // namespace gui
