/*
 * Builds areas from rectangles or bitmaps, combines them and answers questions about the result.
 * The static creators make a new wrapper and pass their arguments to the matching Create method,
 * which puts a fresh native region in it and returns the wrapper. Combining methods then work on
 * that region and answer 0 when there is none, so a Create call has to come first. Delete destroys
 * the region and leaves the wrapper without one.
 */
#pragma once
// Regions: owning wrappers of heap toolkit regions. Every combination changes
// the receiver in place and answers 1 on success.

#include "gui/core/wxGDIObject.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

// Declares the toolkit's class at global scope, so native() can name it without its header. Inside
// gui, the plain name means the wrapper.
class wxRegion;

namespace gui {

class wxBitmap;
class wxRect;

class wxRegion : public wxGDIObject {
public:
    void Delete() override;

    static rt::Ref<wxRegion> _create(void* ptr);  // takes ownership
    static rt::Ref<wxRegion> CreateRegion(int32_t x, int32_t y, int32_t width, int32_t height);
    static rt::Ref<wxRegion> CreateRegionWithRect(const rt::Ref<wxRect>& rect);
    static rt::Ref<wxRegion> CreateRegionWithPoints(const std::vector<int32_t>& points,
                                                    int32_t fillStyle);
    static rt::Ref<wxRegion> CreateRegionWithBitmap(const rt::Ref<wxBitmap>& bitmap);
    rt::Ref<wxRegion> Create(int32_t x, int32_t y, int32_t width, int32_t height);
    rt::Ref<wxRegion> CreateWithRect(const rt::Ref<wxRect>& rect);
    // The points are not used: the region is empty.
    rt::Ref<wxRegion> CreateWithPoints(const std::vector<int32_t>& points, int32_t fillStyle);
    rt::Ref<wxRegion> CreateWithBitmap(const rt::Ref<wxBitmap>& bitmap);

    // Empties the region but keeps it in the wrapper, so it can be combined again without another
    // Create.
    int32_t Clear();
    // 0 outside, 1 partly inside, 2 inside.
    int32_t Contains(int32_t x, int32_t y);
    int32_t ContainsRect(const rt::Ref<wxRect>& rect);
    rt::Ref<wxBitmap> ConvertToBitmap();
    int32_t GetBox(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
    rt::Ref<wxRect> GetBoxRect();  // zeros when the region has no box
    int32_t Intersect(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t IntersectRect(const rt::Ref<wxRect>& rect);
    int32_t IntersectRegion(const rt::Ref<wxRegion>& region);
    int32_t IsEmpty();
    // Compares the areas the regions cover, not whether both wrappers are the same object.
    int32_t IsEqual(const rt::Ref<wxRegion>& region);
    int32_t Subtract(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t SubtractRect(const rt::Ref<wxRect>& rect);
    int32_t SubtractRegion(const rt::Ref<wxRegion>& region);
    int32_t Offset(int32_t dx, int32_t dy);
    int32_t Union(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t UnionRect(const rt::Ref<wxRect>& rect);
    int32_t UnionRegion(const rt::Ref<wxRegion>& region);
    int32_t UnionBitmap(const rt::Ref<wxBitmap>& bitmap);
    int32_t Xor(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t XorRect(const rt::Ref<wxRect>& rect);
    int32_t XorRegion(const rt::Ref<wxRegion>& region);

    ::wxRegion* native() const;  // null before Create
};

}  // namespace gui
