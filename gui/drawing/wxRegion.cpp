// Regions over heap toolkit regions.

#include "gui/drawing/wxRegion.h"

#include "gui/core/wxRect.h"
#include "gui/drawing/NativeDrawing.h"
#include "gui/drawing/wxBitmap.h"

#include <wx/bitmap.h>
#include <wx/region.h>

namespace gui {

using namespace drawing;

namespace {

::wxRect rectOf(const rt::Ref<wxRect>& rect)
{
    // A null reference or a wrapper without a native rectangle becomes an all-zero rectangle, so
    // the callers below need no null test.
    const ::wxRect* native = rect ? rect->native() : nullptr;
    return native ? *native : ::wxRect();
}

::wxRegion regionOf(const rt::Ref<wxRegion>& region)
{
    // Returns by value, so a region combined with itself is passed as a separate object. A missing
    // region becomes an empty one.
    const ::wxRegion* native = region ? region->native() : nullptr;
    return native ? *native : ::wxRegion();
}

// Runs `change` on the region when there is one; 1 when it succeeded.
template <class F>
int32_t changed(const wxRegion& wrapper, F change)
{
    ::wxRegion* region = wrapper.native();
    // With no native region, `change` is not run and the answer is 0, the same as a failure in the
    // toolkit.
    return flag(region && change(*region));
}

}  // namespace

::wxRegion* wxRegion::native() const
{
    return nativeAs<::wxRegion>();
}

void wxRegion::Delete()
{
    // native() reads the pointer that the next line clears, so the order matters. A wrapper
    // without a region deletes null, which does nothing.
    delete native();
    wxObjectPtr = nullptr;
    wxGDIObject::Delete();
}

rt::Ref<wxRegion> wxRegion::_create(void* ptr)
{
    return wrapNative<wxRegion>(ptr);
}

rt::Ref<wxRegion> wxRegion::CreateRegion(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return rt::make<wxRegion>()->Create(x, y, width, height);
}

rt::Ref<wxRegion> wxRegion::CreateRegionWithRect(const rt::Ref<wxRect>& rect)
{
    return rt::make<wxRegion>()->CreateWithRect(rect);
}

rt::Ref<wxRegion> wxRegion::CreateRegionWithPoints(const std::vector<int32_t>& points,
                                                   int32_t fillStyle)
{
    return rt::make<wxRegion>()->CreateWithPoints(points, fillStyle);
}

rt::Ref<wxRegion> wxRegion::CreateRegionWithBitmap(const rt::Ref<wxBitmap>& bitmap)
{
    return rt::make<wxRegion>()->CreateWithBitmap(bitmap);
}

rt::Ref<wxRegion> wxRegion::Create(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The wrapper gets a whole new region; nothing of an earlier one is combined into it.
    replaceNative(*this, ::wxRegion(x, y, width, height));
    return rt::Ref<wxRegion>(this);
}

rt::Ref<wxRegion> wxRegion::CreateWithRect(const rt::Ref<wxRect>& rect)
{
    replaceNative(*this, ::wxRegion(rectOf(rect)));
    return rt::Ref<wxRegion>(this);
}

rt::Ref<wxRegion> wxRegion::CreateWithPoints(const std::vector<int32_t>&, int32_t)
{
    replaceNative(*this, ::wxRegion());
    return rt::Ref<wxRegion>(this);
}

// Starts from an empty region and adds the bitmap's area. Without a native bitmap the region stays
// empty, but the wrapper still holds one.
rt::Ref<wxRegion> wxRegion::CreateWithBitmap(const rt::Ref<wxBitmap>& bitmap)
{
    ::wxRegion region;
    if (const ::wxBitmap* native = nativeOf<::wxBitmap>(bitmap))
        region.Union(*native);
    replaceNative(*this, region);
    return rt::Ref<wxRegion>(this);
}

// Answers 0 in both cases, so unlike the combining methods its result says nothing about success.
int32_t wxRegion::Clear()
{
    if (::wxRegion* region = native())
        region->Clear();
    return 0;
}

// Passes on the toolkit's three-way answer, not a flag. A missing region answers 0, the same as a
// point outside.
int32_t wxRegion::Contains(int32_t x, int32_t y)
{
    ::wxRegion* region = native();
    return region ? region->Contains(x, y) : 0;
}

int32_t wxRegion::ContainsRect(const rt::Ref<wxRect>& rect)
{
    ::wxRegion* region = native();
    return region ? region->Contains(rectOf(rect)) : 0;
}

rt::Ref<wxBitmap> wxRegion::ConvertToBitmap()
{
    ::wxRegion* region = native();
    // Without a region, the result wraps a bitmap that has no data, so callers must test the
    // bitmap and not only the reference.
    return wxBitmap::_create(heapCopy(region ? region->ConvertToBitmap() : ::wxBitmap()));
}

// The four variables are written on every call, with zeros when there is no region. The returned 0
// is not a sign of failure.
int32_t wxRegion::GetBox(int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    ::wxRect box = native() ? native()->GetBox() : ::wxRect();
    x = box.x;
    y = box.y;
    width = box.width;
    height = box.height;
    return 0;
}

rt::Ref<wxRect> wxRegion::GetBoxRect()
{
    ::wxRect box = native() ? native()->GetBox() : ::wxRect();
    // The rectangle is a new object made from the numbers, so changing it does not alter the
    // region.
    return wxRect::CreateRect(box.x, box.y, box.width, box.height);
}

// A region of (0, 0, 10, 10) intersected with (5, 5, 10, 10) keeps (5, 5, 5, 5).
int32_t wxRegion::Intersect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return changed(*this, [&](::wxRegion& r) { return r.Intersect(x, y, width, height); });
}

int32_t wxRegion::IntersectRect(const rt::Ref<wxRect>& rect)
{
    return changed(*this, [&](::wxRegion& r) { return r.Intersect(rectOf(rect)); });
}

int32_t wxRegion::IntersectRegion(const rt::Ref<wxRegion>& region)
{
    return changed(*this, [&](::wxRegion& r) { return r.Intersect(regionOf(region)); });
}

// A wrapper without a native region counts as empty and answers 1.
int32_t wxRegion::IsEmpty()
{
    ::wxRegion* region = native();
    return flag(!region || region->IsEmpty());
}

// A missing receiver answers 0 even when `other` is missing too, although IsEmpty calls both
// empty. A missing `other` alone is compared as an empty region.
int32_t wxRegion::IsEqual(const rt::Ref<wxRegion>& other)
{
    ::wxRegion* region = native();
    return flag(region && region->IsEqual(regionOf(other)));
}

int32_t wxRegion::Subtract(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return changed(*this, [&](::wxRegion& r) { return r.Subtract(x, y, width, height); });
}

int32_t wxRegion::SubtractRect(const rt::Ref<wxRect>& rect)
{
    return changed(*this, [&](::wxRegion& r) { return r.Subtract(rectOf(rect)); });
}

int32_t wxRegion::SubtractRegion(const rt::Ref<wxRegion>& region)
{
    return changed(*this, [&](::wxRegion& r) { return r.Subtract(regionOf(region)); });
}

// Moves the region by a distance, not to a position: a box at (10, 10) offset by (-3, 5) ends at
// (7, 15).
int32_t wxRegion::Offset(int32_t dx, int32_t dy)
{
    return changed(*this, [&](::wxRegion& r) { return r.Offset(dx, dy); });
}

// The areas need not touch. Joining (0, 0, 10, 10) and (20, 0, 10, 10) gives a box 30 wide, yet
// the point (15, 5) is still outside.
int32_t wxRegion::Union(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return changed(*this, [&](::wxRegion& r) { return r.Union(x, y, width, height); });
}

int32_t wxRegion::UnionRect(const rt::Ref<wxRect>& rect)
{
    return changed(*this, [&](::wxRegion& r) { return r.Union(rectOf(rect)); });
}

int32_t wxRegion::UnionRegion(const rt::Ref<wxRegion>& region)
{
    return changed(*this, [&](::wxRegion& r) { return r.Union(regionOf(region)); });
}

int32_t wxRegion::UnionBitmap(const rt::Ref<wxBitmap>& bitmap)
{
    const ::wxBitmap* native = nativeOf<::wxBitmap>(bitmap);
    // The bitmap test sits inside the lambda, so a missing bitmap answers 0 and leaves the region
    // unchanged.
    return changed(*this, [&](::wxRegion& r) { return native && r.Union(*native); });
}

// Keeps what lies in exactly one of the two areas: (0, 0, 10, 10) with (5, 0, 10, 10) leaves
// columns 0 to 4 and 10 to 14.
int32_t wxRegion::Xor(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return changed(*this, [&](::wxRegion& r) { return r.Xor(x, y, width, height); });
}

int32_t wxRegion::XorRect(const rt::Ref<wxRect>& rect)
{
    return changed(*this, [&](::wxRegion& r) { return r.Xor(rectOf(rect)); });
}

int32_t wxRegion::XorRegion(const rt::Ref<wxRegion>& region)
{
    return changed(*this, [&](::wxRegion& r) { return r.Xor(regionOf(region)); });
}

}  // namespace gui
