// Device contexts over their holders, and the mirror DC.

#include "gui/drawing/wxDC.h"

#include "gui/core/wxFont.h"
#include "gui/core/wxRect.h"
#include "gui/drawing/DCHolder.h"
#include "gui/drawing/NativeDrawing.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/drawing/wxBrush.h"
#include "gui/drawing/wxIcon.h"
#include "gui/drawing/wxPalette.h"
#include "gui/drawing/wxPen.h"
#include "gui/drawing/wxRegion.h"

#include <wx/dc.h>
#include <wx/dcmirror.h>
#include <wx/icon.h>

#include <array>

namespace gui {

using namespace drawing;

namespace {

::wxRect rectOf(const rt::Ref<wxRect>& rect)
{
    // A Null wrapper or one without a native rectangle counts as the empty rectangle (0, 0, 0, 0).
    // The Rect variants therefore still call the toolkit instead of returning early.
    const ::wxRect* native = rect ? rect->native() : nullptr;
    return native ? *native : ::wxRect();
}

// Points for one call: small arrays stay on the call's stack, so a repaint
// allocates nothing; a larger one still draws, from the heap.
class PointArray {
public:
    // Two values make one point, and the integer division drops an odd last one: 5 values give n =
    // 2, and the loop reads indices 0 to 3.
    explicit PointArray(const std::vector<int32_t>& values) : n(values.size() / 2)
    {
        // This test must stay the same as the one in data(), which picks the storage anew at each
        // call. Exactly 64 points (128 values) still fit the stack; 65 go to the heap.
        if (n > stack.size())
            heap.resize(n);
        ::wxPoint* out = data();
        for (size_t i = 0; i < n; ++i)
            out[i] = ::wxPoint(values[2 * i], values[2 * i + 1]);
    }
    // Narrowed because the toolkit takes its point counts as int.
    int count() const { return static_cast<int>(n); }
    ::wxPoint* data() { return n > stack.size() ? heap.data() : stack.data(); }

private:
    size_t n;
    std::array<::wxPoint, 64> stack{};
    std::vector<::wxPoint> heap;
};

// Runs `draw` on the wrapper's DC when it has one; returns 0.
template <class F>
int32_t onDC(const wxDC* wrapper, F draw)
{
    // A wrapper without a DC, such as one already freed, skips the call silently. Since the result
    // is 0 in both cases, callers can't learn from it whether anything was drawn.
    if (::wxDC* dc = dcOf(wrapper))
        draw(*dc);
    return 0;
}

// Counterpart of onDC for calls with an answer. The cast lets bools, coordinates and toolkit enums
// share one return type. A 0 may be a real answer or mean that there is no DC, so a caller who
// must know asks IsOk first.
template <class F>
int32_t askDC(const wxDC* wrapper, F ask)
{
    ::wxDC* dc = dcOf(wrapper);
    return dc ? static_cast<int32_t>(ask(*dc)) : 0;
}

}  // namespace

void wxDC::Delete()
{
    // Free goes first because wxObjectPtr holds a DCHolder here and not a toolkit object; the base
    // must find it null already.
    Free();
    wxObject::Delete();
}

rt::Ref<wxDC> wxDC::_create(void* holder)
{
    if (!holder)
        return {};
    auto dc = rt::make<wxDC>();
    // The holder is stored as a plain void*, and Free casts it straight back to DCHolder*. A
    // pointer to another type, even a ::wxDC, must not be passed in.
    dc->wxObjectPtr = holder;
    return dc;
}

int32_t wxDC::Free()
{
    if (wxObjectPtr) {
        auto* holder = static_cast<DCHolder*>(wxObjectPtr);
        // Cleared before the release, so a second Free, even one reached while the holder is being
        // released, finds nothing to release again.
        wxObjectPtr = nullptr;
        releaseHolder(holder);
    }
    return 0;
}

int32_t wxDC::CalcBoundingBox(int32_t x, int32_t y)
{
    return onDC(this, [&](::wxDC& dc) { dc.CalcBoundingBox(x, y); });
}

int32_t wxDC::Clear()
{
    return onDC(this, [](::wxDC& dc) { dc.Clear(); });
}

int32_t wxDC::ComputeScaleAndOrigin()
{
    // This one is called on the DC's implementation object, not on the DC itself as the
    // neighbouring calls are.
    return onDC(this, [](::wxDC& dc) { dc.GetImpl()->ComputeScaleAndOrigin(); });
}

int32_t wxDC::CrossHair(int32_t x, int32_t y)
{
    return onDC(this, [&](::wxDC& dc) { dc.CrossHair(x, y); });
}

int32_t wxDC::DestroyClippingRegion()
{
    return onDC(this, [](::wxDC& dc) { dc.DestroyClippingRegion(); });
}

int32_t wxDC::DeviceToLogicalX(int32_t x)
{
    // Without a DC the answer is 0, not the x passed in.
    return askDC(this, [&](::wxDC& dc) { return dc.DeviceToLogicalX(x); });
}

int32_t wxDC::DeviceToLogicalXRel(int32_t x)
{
    // The Rel conversions are for lengths: they apply the scale but not the origin. With a user
    // scale of 2 and no other scaling, a device length of 10 becomes 5 wherever the origin lies.
    return askDC(this, [&](::wxDC& dc) { return dc.DeviceToLogicalXRel(x); });
}

int32_t wxDC::DeviceToLogicalY(int32_t y)
{
    return askDC(this, [&](::wxDC& dc) { return dc.DeviceToLogicalY(y); });
}

int32_t wxDC::DeviceToLogicalYRe(int32_t y)
{
    return askDC(this, [&](::wxDC& dc) { return dc.DeviceToLogicalYRel(y); });
}

int32_t wxDC::DrawArc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t xc, int32_t yc)
{
    // The centre comes last; the arc runs counterclockwise from the first point to the second.
    return onDC(this, [&](::wxDC& dc) { dc.DrawArc(x1, y1, x2, y2, xc, yc); });
}

int32_t wxDC::DrawBitmap(const rt::Ref<wxBitmap>& bitmap, int32_t x, int32_t y, int32_t useMask)
{
    const ::wxBitmap* native = bitmap ? bitmap->native() : nullptr;
    if (!native || !native->IsOk())
        return 0;  // the toolkit asserts on a bitmap without data
    // A paint that only copies a bitmap to its window need not build the
    // toolkit's paint DC, its graphics context and the window's font.
    if (drawBitmapUnbuilt(this, *native, x, y, truth(useMask)))
        return 0;
    // Reached only when the direct copy above was declined, so the bitmap is drawn once. Keep this
    // order: going to the DC first would lose what the shortcut saves.
    return onDC(this, [&](::wxDC& dc) { dc.DrawBitmap(*native, x, y, truth(useMask)); });
}

int32_t wxDC::DrawCheckMark(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawCheckMark(x, y, width, height); });
}

int32_t wxDC::DrawCheckMarkRect(const rt::Ref<wxRect>& rect)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawCheckMark(rectOf(rect)); });
}

int32_t wxDC::DrawCircle(int32_t x, int32_t y, int32_t radius)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawCircle(x, y, radius); });
}

int32_t wxDC::DrawEllipse(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawEllipse(x, y, width, height); });
}

int32_t wxDC::DrawEllipseRect(const rt::Ref<wxRect>& rect)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawEllipse(rectOf(rect)); });
}

int32_t wxDC::DrawEllipticArc(int32_t x, int32_t y, int32_t width, int32_t height, double start,
                              double end)
{
    // Start and end are angles in degrees and go through unchanged.
    return onDC(this, [&](::wxDC& dc) { dc.DrawEllipticArc(x, y, width, height, start, end); });
}

int32_t wxDC::DrawIcon(const rt::Ref<wxIcon>& icon, int32_t x, int32_t y)
{
    const ::wxIcon* native = icon ? icon->nativeIcon() : nullptr;
    // Same guard as in DrawBitmap: an absent or empty icon draws nothing and is no error.
    if (!native || !native->IsOk())
        return 0;
    return onDC(this, [&](::wxDC& dc) { dc.DrawIcon(*native, x, y); });
}

int32_t wxDC::DrawLabel(const rt::String& text, int32_t x, int32_t y, int32_t width,
                        int32_t height, const rt::Ref<wxBitmap>& bitmap, int32_t alignment,
                        int32_t indexAccel)
{
    // Unlike DrawBitmap, a missing bitmap doesn't end the call, because the text has to be drawn
    // anyway; wxNullBitmap stands for no image.
    const ::wxBitmap* native = bitmap ? bitmap->native() : nullptr;
    const ::wxBitmap& image = native ? *native : ::wxNullBitmap;
    return onDC(this, [&](::wxDC& dc) {
        dc.DrawLabel(toWxString(text), image, ::wxRect(x, y, width, height), alignment,
                     indexAccel);
    });
}

int32_t wxDC::DrawLabelRect(const rt::String& text, const rt::Ref<wxRect>& rect,
                            const rt::Ref<wxBitmap>& bitmap, int32_t alignment, int32_t indexAccel)
{
    // Unpacked once and passed on, so both label forms share the bitmap handling in DrawLabel. A
    // Null rectangle becomes an area of size 0 at the origin.
    const ::wxRect area = rectOf(rect);
    return DrawLabel(text, area.x, area.y, area.width, area.height, bitmap, alignment, indexAccel);
}

int32_t wxDC::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawLine(x1, y1, x2, y2); });
}

int32_t wxDC::DrawLines(const std::vector<int32_t>& points, int32_t xoffset, int32_t yoffset)
{
    return onDC(this, [&](::wxDC& dc) {
        // Built inside the lambda, so the points are converted only when there is a DC. The array
        // must live until the toolkit call returns, since data() may point into the object itself.
        PointArray array(points);
        dc.DrawLines(array.count(), array.data(), xoffset, yoffset);
    });
}

int32_t wxDC::DrawPolygon(const std::vector<int32_t>& points, int32_t xoffset, int32_t yoffset,
                          int32_t fillStyle)
{
    return onDC(this, [&](::wxDC& dc) {
        PointArray array(points);
        // The offsets are added to each point by the toolkit, so the caller's values stay as they
        // are. The fill style must already be a toolkit number; the cast doesn't check it.
        dc.DrawPolygon(array.count(), array.data(), xoffset, yoffset,
                       static_cast<::wxPolygonFillMode>(fillStyle));
    });
}

int32_t wxDC::DrawPolyPolygon()
{
    return 0;
}

int32_t wxDC::DrawPoint(int32_t x, int32_t y)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawPoint(x, y); });
}

int32_t wxDC::DrawRectangle(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawRectangle(x, y, width, height); });
}

int32_t wxDC::DrawRectangleRect(const rt::Ref<wxRect>& rect)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawRectangle(rectOf(rect)); });
}

int32_t wxDC::DrawRotatedText(const rt::String& text, int32_t x, int32_t y, double angle)
{
    // The angle is in degrees, not radians.
    return onDC(this, [&](::wxDC& dc) { dc.DrawRotatedText(toWxString(text), x, y, angle); });
}

int32_t wxDC::DrawRoundedRectangle(int32_t x, int32_t y, int32_t width, int32_t height,
                                   double radius)
{
    // A negative radius is a proportion of the smaller side: -0.25 on a 100 by 40 rectangle gives
    // corners of radius 10.
    return onDC(this, [&](::wxDC& dc) { dc.DrawRoundedRectangle(x, y, width, height, radius); });
}

int32_t wxDC::DrawRoundedRectangleRect(const rt::Ref<wxRect>& rect, double radius)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawRoundedRectangle(rectOf(rect), radius); });
}

int32_t wxDC::DrawSpline(const std::vector<int32_t>& points)
{
    return onDC(this, [&](::wxDC& dc) {
        PointArray array(points);
        dc.DrawSpline(array.count(), array.data());
    });
}

int32_t wxDC::DrawText(const rt::String& text, int32_t x, int32_t y)
{
    return onDC(this, [&](::wxDC& dc) { dc.DrawText(toWxString(text), x, y); });
}

int32_t wxDC::EndDoc()
{
    // A printed document nests its calls: StartDoc, then StartPage and EndPage for each page, then
    // EndDoc. Nothing here keeps track of that order; the caller must.
    return onDC(this, [](::wxDC& dc) { dc.EndDoc(); });
}

int32_t wxDC::EndPage()
{
    return onDC(this, [](::wxDC& dc) { dc.EndPage(); });
}

int32_t wxDC::FloodFill(int32_t x, int32_t y, const rt::Ref<wxColour>& colour, int32_t style)
{
    // Goes through askDC because the toolkit reports whether it filled; without a DC the answer is
    // 0, like a failed fill.
    return askDC(this, [&](::wxDC& dc) {
        return flag(dc.FloodFill(x, y, colourOf(colour), static_cast<::wxFloodFillStyle>(style)));
    });
}

rt::Ref<wxBrush> wxDC::GetBackground()
{
    ::wxDC* dc = dcOf(this);
    // Without a DC the caller gets a wrapper over an invalid brush rather than the Null object, so
    // it can call IsOk on the result without a Null test. GetBrush, GetFont, GetPen and the colour
    // getters follow the same pattern.
    return wxBrush::_create(heapCopy(dc ? dc->GetBackground() : ::wxBrush()));
}

int32_t wxDC::GetBackgroundMode()
{
    return askDC(this, [](::wxDC& dc) { return dc.GetBackgroundMode(); });
}

rt::Ref<wxBrush> wxDC::GetBrush()
{
    ::wxDC* dc = dcOf(this);
    return wxBrush::_create(heapCopy(dc ? dc->GetBrush() : ::wxBrush()));
}

int32_t wxDC::GetCharHeight()
{
    return askDC(this, [](::wxDC& dc) { return dc.GetCharHeight(); });
}

int32_t wxDC::GetCharWidth()
{
    return askDC(this, [](::wxDC& dc) { return dc.GetCharWidth(); });
}

int32_t wxDC::GetClippingBox(int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    // The outputs are written only when there is a DC; otherwise they keep what the caller put in
    // them. This holds for each getter here that answers through reference parameters.
    return onDC(this, [&](::wxDC& dc) {
        ::wxCoord cx = 0, cy = 0, cw = 0, ch = 0;
        // The toolkit writes through ::wxCoord pointers, so it fills locals that are then copied
        // to the caller's int32_t references.
        dc.GetClippingBox(&cx, &cy, &cw, &ch);
        x = cx;
        y = cy;
        width = cw;
        height = ch;
    });
}

rt::Ref<wxFont> wxDC::GetFont()
{
    ::wxDC* dc = dcOf(this);
    return wxFont::_create(heapCopy(dc ? dc->GetFont() : ::wxFont()));
}

int32_t wxDC::GetLayoutDirection()
{
    return askDC(this, [](::wxDC& dc) { return dc.GetLayoutDirection(); });
}

int32_t wxDC::GetLogicalFunction()
{
    return askDC(this, [](::wxDC& dc) { return dc.GetLogicalFunction(); });
}

int32_t wxDC::GetMapMode()
{
    return askDC(this, [](::wxDC& dc) { return dc.GetMapMode(); });
}

int32_t wxDC::GetMultiLineTextExtent(const rt::String& text, int32_t& width, int32_t& height,
                                     int32_t& heightLine)
{
    return onDC(this, [&](::wxDC& dc) {
        ::wxCoord w = 0, h = 0, line = 0;
        // The third output is the height of a single line, while h covers all lines of the text.
        dc.GetMultiLineTextExtent(toWxString(text), &w, &h, &line);
        width = w;
        height = h;
        heightLine = line;
    });
}

std::vector<int32_t> wxDC::GetPartialTextExtents(const rt::String& text)
{
    std::vector<int32_t> widths;
    ::wxDC* dc = dcOf(this);
    // No DC and an empty text both give an empty vector, and the toolkit isn't asked.
    if (!dc || text.empty())
        return widths;
    ::wxArrayInt extents;
    dc->GetPartialTextExtents(toWxString(text), extents);
    // The entries are running widths from the start of the text, not widths of single characters:
    // characters 5, 7 and 6 wide, without kerning, give 5, 12, 18.
    return fromWxArrayInt(extents);
}

rt::Ref<wxPen> wxDC::GetPen()
{
    ::wxDC* dc = dcOf(this);
    return wxPen::_create(heapCopy(dc ? dc->GetPen() : ::wxPen()));
}

rt::Ref<wxColour> wxDC::GetPixel(int32_t x, int32_t y)
{
    ::wxColour colour;
    // A failed read resets the colour in case the toolkit has touched it. Without a DC the
    // condition is false and the colour is still the default one, so both cases return an invalid
    // colour.
    if (::wxDC* dc = dcOf(this); dc && !dc->GetPixel(x, y, &colour))
        colour = ::wxColour();
    return wxColour::_create(heapCopy(colour));
}

int32_t wxDC::GetPPI(int32_t& x, int32_t& y)
{
    return onDC(this, [&](::wxDC& dc) {
        // Horizontal and vertical resolution are given separately, as they may differ on some
        // devices.
        const ::wxSize ppi = dc.GetPPI();
        x = ppi.x;
        y = ppi.y;
    });
}

int32_t wxDC::GetSize(int32_t& width, int32_t& height)
{
    return onDC(this, [&](::wxDC& dc) {
        const ::wxSize size = dc.GetSize();
        width = size.x;
        height = size.y;
    });
}

int32_t wxDC::GetSizeMM(int32_t& width, int32_t& height)
{
    return onDC(this, [&](::wxDC& dc) {
        const ::wxSize size = dc.GetSizeMM();
        width = size.x;
        height = size.y;
    });
}

rt::Ref<wxColour> wxDC::GetTextBackground()
{
    ::wxDC* dc = dcOf(this);
    return wxColour::_create(heapCopy(dc ? dc->GetTextBackground() : ::wxColour()));
}

int32_t wxDC::GetTextExtent(const rt::String& text, int32_t& width, int32_t& height)
{
    return onDC(this, [&](::wxDC& dc) {
        ::wxCoord w = 0, h = 0;
        dc.GetTextExtent(toWxString(text), &w, &h);
        width = w;
        height = h;
    });
}

rt::Ref<wxColour> wxDC::GetTextForeground()
{
    ::wxDC* dc = dcOf(this);
    return wxColour::_create(heapCopy(dc ? dc->GetTextForeground() : ::wxColour()));
}

int32_t wxDC::GetUserScale(double& x, double& y)
{
    // No locals are needed here: the toolkit takes double pointers, so it writes straight into the
    // caller's variables.
    return onDC(this, [&](::wxDC& dc) { dc.GetUserScale(&x, &y); });
}

int32_t wxDC::GradientFillConcentric(int32_t x, int32_t y, int32_t width, int32_t height,
                                     const rt::Ref<wxColour>& initial,
                                     const rt::Ref<wxColour>& destination)
{
    // Halves of the size and not of the position, because the centre is relative to the rectangle:
    // x = 10 and width = 100 give cx = 50, not 60. Odd sizes round down, so a width of 5 gives 2.
    return GradientFillConcentricCentre(x, y, width, height, initial, destination, width / 2,
                                        height / 2);
}

int32_t wxDC::GradientFillConcentricRect(const rt::Ref<wxRect>& rect,
                                         const rt::Ref<wxColour>& initial,
                                         const rt::Ref<wxColour>& destination)
{
    // The rectangle form unpacks here, the next method adds the middle as centre, and
    // GradientFillConcentricCentre makes the toolkit call. A change to the fill itself belongs
    // there.
    const ::wxRect area = rectOf(rect);
    return GradientFillConcentric(area.x, area.y, area.width, area.height, initial, destination);
}

int32_t wxDC::GradientFillConcentricCentre(int32_t x, int32_t y, int32_t width, int32_t height,
                                           const rt::Ref<wxColour>& initial,
                                           const rt::Ref<wxColour>& destination, int32_t cx,
                                           int32_t cy)
{
    return onDC(this, [&](::wxDC& dc) {
        dc.GradientFillConcentric(::wxRect(x, y, width, height), colourOf(initial),
                                  colourOf(destination), ::wxPoint(cx, cy));
    });
}

int32_t wxDC::GradientFillConcentricCentreRect(const rt::Ref<wxRect>& rect,
                                               const rt::Ref<wxColour>& initial,
                                               const rt::Ref<wxColour>& destination, int32_t cx,
                                               int32_t cy)
{
    const ::wxRect area = rectOf(rect);
    // Only the rectangle is unpacked; cx and cy stay untouched, being offsets from its corner
    // already.
    return GradientFillConcentricCentre(area.x, area.y, area.width, area.height, initial,
                                        destination, cx, cy);
}

int32_t wxDC::GradientFillLinear(int32_t x, int32_t y, int32_t width, int32_t height,
                                 const rt::Ref<wxColour>& initial,
                                 const rt::Ref<wxColour>& destination, int32_t direction)
{
    return onDC(this, [&](::wxDC& dc) {
        // The direction is a ::wxDirection number and says towards which side the destination
        // colour lies.
        dc.GradientFillLinear(::wxRect(x, y, width, height), colourOf(initial),
                              colourOf(destination), static_cast<::wxDirection>(direction));
    });
}

int32_t wxDC::GradientFillLinearRect(const rt::Ref<wxRect>& rect, const rt::Ref<wxColour>& initial,
                                     const rt::Ref<wxColour>& destination, int32_t direction)
{
    const ::wxRect area = rectOf(rect);
    return GradientFillLinear(area.x, area.y, area.width, area.height, initial, destination,
                              direction);
}

int32_t wxDC::LogicalToDeviceX(int32_t x)
{
    // The inverse of DeviceToLogicalX, up to rounding, as long as scale and origins don't change
    // between the two calls.
    return askDC(this, [&](::wxDC& dc) { return dc.LogicalToDeviceX(x); });
}

int32_t wxDC::LogicalToDeviceXRel(int32_t x)
{
    return askDC(this, [&](::wxDC& dc) { return dc.LogicalToDeviceXRel(x); });
}

int32_t wxDC::LogicalToDeviceY(int32_t y)
{
    return askDC(this, [&](::wxDC& dc) { return dc.LogicalToDeviceY(y); });
}

int32_t wxDC::LogicalToDeviceYRel(int32_t y)
{
    return askDC(this, [&](::wxDC& dc) { return dc.LogicalToDeviceYRel(y); });
}

int32_t wxDC::MaxX()
{
    // MaxX, MaxY, MinX and MinY read the bounding box, which drawing calls and CalcBoundingBox
    // extend and ResetBoundingBox empties. It isn't the size of the DC; GetSize gives that.
    return askDC(this, [](::wxDC& dc) { return dc.MaxX(); });
}

int32_t wxDC::MaxY()
{
    return askDC(this, [](::wxDC& dc) { return dc.MaxY(); });
}

int32_t wxDC::MinX()
{
    return askDC(this, [](::wxDC& dc) { return dc.MinX(); });
}

int32_t wxDC::MinY()
{
    return askDC(this, [](::wxDC& dc) { return dc.MinY(); });
}

int32_t wxDC::IsOk()
{
    // Gives 0 both for a wrapper without a DC and for a DC the toolkit holds invalid.
    return askDC(this, [](::wxDC& dc) { return flag(dc.IsOk()); });
}

int32_t wxDC::ResetBoundingBox()
{
    return onDC(this, [](::wxDC& dc) { dc.ResetBoundingBox(); });
}

int32_t wxDC::SetAxisOrientation(int32_t xLeftRight, int32_t yBottomUp)
{
    // The flags come as integers and are turned into bools for the toolkit.
    return onDC(this, [&](::wxDC& dc) { dc.SetAxisOrientation(truth(xLeftRight), truth(yBottomUp)); });
}

int32_t wxDC::SetBackground(const rt::Ref<wxBrush>& brush)
{
    // A missing brush is passed on as wxNullBrush and not ignored, so a Null argument does reach
    // the DC. SetBrush, SetFont and SetPen do the same with their own null objects.
    const ::wxBrush* native = brush ? brush->native() : nullptr;
    return onDC(this, [&](::wxDC& dc) { dc.SetBackground(native ? *native : ::wxNullBrush); });
}

int32_t wxDC::SetBackgroundMode(int32_t mode)
{
    return onDC(this, [&](::wxDC& dc) { dc.SetBackgroundMode(mode); });
}

int32_t wxDC::SetBrush(const rt::Ref<wxBrush>& brush)
{
    const ::wxBrush* native = brush ? brush->native() : nullptr;
    return onDC(this, [&](::wxDC& dc) { dc.SetBrush(native ? *native : ::wxNullBrush); });
}

int32_t wxDC::SetClippingRegion(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // These are logical coordinates, subject to scale and origin, unlike the region form below.
    return onDC(this, [&](::wxDC& dc) { dc.SetClippingRegion(x, y, width, height); });
}

int32_t wxDC::SetClippingRegionRegion(const rt::Ref<wxRegion>& region)
{
    const ::wxRegion* native = region ? region->native() : nullptr;
    // A missing region leaves the clipping as it is; DestroyClippingRegion is the way to remove
    // it.
    if (!native)
        return 0;
    // The region is taken in device coordinates, so under a user scale of 2 a logical 50 by 50
    // area needs a 100 by 100 region.
    return onDC(this, [&](::wxDC& dc) { dc.SetDeviceClippingRegion(*native); });
}

int32_t wxDC::SetDeviceOrigin(int32_t x, int32_t y)
{
    return onDC(this, [&](::wxDC& dc) { dc.SetDeviceOrigin(x, y); });
}

int32_t wxDC::SetFont(const rt::Ref<wxFont>& font)
{
    const ::wxFont* native = font ? font->native() : nullptr;
    return onDC(this, [&](::wxDC& dc) { dc.SetFont(native ? *native : ::wxNullFont); });
}

int32_t wxDC::SetLayoutDirection(int32_t direction)
{
    return onDC(this, [&](::wxDC& dc) {
        // As with the other modes here, the number is cast unchecked and must be one of the
        // toolkit's own values.
        dc.SetLayoutDirection(static_cast<::wxLayoutDirection>(direction));
    });
}

int32_t wxDC::SetLogicalFunction(int32_t function)
{
    return onDC(this, [&](::wxDC& dc) {
        dc.SetLogicalFunction(static_cast<::wxRasterOperationMode>(function));
    });
}

int32_t wxDC::SetMapMode(int32_t mode)
{
    return onDC(this, [&](::wxDC& dc) { dc.SetMapMode(static_cast<::wxMappingMode>(mode)); });
}

int32_t wxDC::SetPalette(const rt::Ref<wxPalette>& palette)
{
    const ::wxPalette* native = palette ? palette->native() : nullptr;
    // There is no null palette to fall back on here: a missing one leaves the DC's palette
    // unchanged.
    if (!native)
        return 0;
    return onDC(this, [&](::wxDC& dc) { dc.SetPalette(*native); });
}

int32_t wxDC::SetPen(const rt::Ref<wxPen>& pen)
{
    const ::wxPen* native = pen ? pen->native() : nullptr;
    return onDC(this, [&](::wxDC& dc) { dc.SetPen(native ? *native : ::wxNullPen); });
}

int32_t wxDC::SetTextBackground(const rt::Ref<wxColour>& colour)
{
    return onDC(this, [&](::wxDC& dc) { dc.SetTextBackground(colourOf(colour)); });
}

int32_t wxDC::SetTextForeground(const rt::Ref<wxColour>& colour)
{
    return onDC(this, [&](::wxDC& dc) { dc.SetTextForeground(colourOf(colour)); });
}

int32_t wxDC::SetUserScale(double x, double y)
{
    // Affects the later drawing and conversion calls on this DC; what is already drawn stays as it
    // is.
    return onDC(this, [&](::wxDC& dc) { dc.SetUserScale(x, y); });
}

int32_t wxDC::StartDoc(const rt::String& message)
{
    // The result is 0 whether or not the toolkit could start the document.
    return onDC(this, [&](::wxDC& dc) { dc.StartDoc(toWxString(message)); });
}

int32_t wxDC::StartPage()
{
    return onDC(this, [](::wxDC& dc) { dc.StartPage(); });
}

rt::Ref<wxMirrorDC> wxMirrorDC::CreateMirrorDC(const rt::Ref<wxDC>& dc, int32_t mirror)
{
    // The temporary reference from make keeps the new wrapper alive during Create, which returns a
    // further reference to it before the temporary goes.
    return rt::make<wxMirrorDC>()->Create(dc, mirror);
}

rt::Ref<wxMirrorDC> wxMirrorDC::Create(const rt::Ref<wxDC>& dc, int32_t mirror)
{
    // Releases what an earlier Create left, so a wrapper can be used again. It also means that
    // without a target DC the wrapper ends up empty, and its drawing calls then do nothing.
    Free();
    // The mirror DC is built inside a holder and so is destroyed with it, while the target is only
    // referred to and keeps its own owner.
    if (::wxDC* target = dcOf(dc.get()))
        wxObjectPtr = newInsideHolder(std::make_unique<::wxMirrorDC>(*target, truth(mirror)));
    return rt::Ref<wxMirrorDC>(this);
}

}  // namespace gui
