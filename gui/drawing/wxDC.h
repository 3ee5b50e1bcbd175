#pragma once
// Device contexts. A DC wrapper holds a DCHolder (DCHolder.h), which says
// whether the toolkit DC it refers to is to be destroyed with it: a DC built
// inside a holder goes exactly once, when the holder is released; a lent DC
// (an erase event's) is never destroyed by us.

#include "gui/core/wxObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

namespace gui {

class wxBitmap;
class wxBrush;
class wxColour;
class wxFont;
class wxIcon;
class wxPalette;
class wxPen;
class wxRect;
class wxRegion;

class wxDC : public wxObject {
public:
    void Delete() override;  // Free(), then the base

    // Takes ownership of a holder (a DCHolder*); the null object for null.
    static rt::Ref<wxDC> _create(void* holder);
    // Releases the holder once; later calls do nothing. Returns 0.
    int32_t Free() override;

    int32_t CalcBoundingBox(int32_t x, int32_t y);
    int32_t Clear();
    int32_t ComputeScaleAndOrigin();
    int32_t CrossHair(int32_t x, int32_t y);
    int32_t DestroyClippingRegion();
    int32_t DeviceToLogicalX(int32_t x);
    int32_t DeviceToLogicalXRel(int32_t x);
    int32_t DeviceToLogicalY(int32_t y);
    int32_t DeviceToLogicalYRe(int32_t y);
    int32_t DrawArc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t xc, int32_t yc);
    int32_t DrawBitmap(const rt::Ref<wxBitmap>& bitmap, int32_t x, int32_t y, int32_t useMask);
    int32_t DrawCheckMark(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t DrawCheckMarkRect(const rt::Ref<wxRect>& rect);
    int32_t DrawCircle(int32_t x, int32_t y, int32_t radius);
    int32_t DrawEllipse(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t DrawEllipseRect(const rt::Ref<wxRect>& rect);
    int32_t DrawEllipticArc(int32_t x, int32_t y, int32_t width, int32_t height, double start,
                            double end);
    int32_t DrawIcon(const rt::Ref<wxIcon>& icon, int32_t x, int32_t y);
    // A Null bitmap draws the text alone.
    int32_t DrawLabel(const rt::String& text, int32_t x, int32_t y, int32_t width, int32_t height,
                      const rt::Ref<wxBitmap>& bitmap, int32_t alignment, int32_t indexAccel);
    int32_t DrawLabelRect(const rt::String& text, const rt::Ref<wxRect>& rect,
                          const rt::Ref<wxBitmap>& bitmap, int32_t alignment, int32_t indexAccel);
    int32_t DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Point arrays alternate x and y; an odd last value is not used.
    int32_t DrawLines(const std::vector<int32_t>& points, int32_t xoffset, int32_t yoffset);
    int32_t DrawPolygon(const std::vector<int32_t>& points, int32_t xoffset, int32_t yoffset,
                        int32_t fillStyle);
    int32_t DrawPolyPolygon();  // draws nothing
    int32_t DrawPoint(int32_t x, int32_t y);
    int32_t DrawRectangle(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t DrawRectangleRect(const rt::Ref<wxRect>& rect);
    int32_t DrawRotatedText(const rt::String& text, int32_t x, int32_t y, double angle);
    int32_t DrawRoundedRectangle(int32_t x, int32_t y, int32_t width, int32_t height,
                                 double radius);
    int32_t DrawRoundedRectangleRect(const rt::Ref<wxRect>& rect, double radius);
    int32_t DrawSpline(const std::vector<int32_t>& points);
    int32_t DrawText(const rt::String& text, int32_t x, int32_t y);
    int32_t EndDoc();
    int32_t EndPage();
    int32_t FloodFill(int32_t x, int32_t y, const rt::Ref<wxColour>& colour, int32_t style);
    // Each getter of a drawing value gives a new wrapper over its own copy.
    rt::Ref<wxBrush> GetBackground();
    int32_t GetBackgroundMode();
    rt::Ref<wxBrush> GetBrush();
    int32_t GetCharHeight();
    int32_t GetCharWidth();
    int32_t GetClippingBox(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
    rt::Ref<wxFont> GetFont();
    int32_t GetLayoutDirection();
    int32_t GetLogicalFunction();
    int32_t GetMapMode();
    int32_t GetMultiLineTextExtent(const rt::String& text, int32_t& width, int32_t& height,
                                   int32_t& heightLine);
    std::vector<int32_t> GetPartialTextExtents(const rt::String& text);
    rt::Ref<wxPen> GetPen();
    rt::Ref<wxColour> GetPixel(int32_t x, int32_t y);  // invalid when unreadable
    int32_t GetPPI(int32_t& x, int32_t& y);
    int32_t GetSize(int32_t& width, int32_t& height);
    int32_t GetSizeMM(int32_t& width, int32_t& height);
    rt::Ref<wxColour> GetTextBackground();
    int32_t GetTextExtent(const rt::String& text, int32_t& width, int32_t& height);
    rt::Ref<wxColour> GetTextForeground();
    int32_t GetUserScale(double& x, double& y);
    int32_t GradientFillConcentric(int32_t x, int32_t y, int32_t width, int32_t height,
                                   const rt::Ref<wxColour>& initial,
                                   const rt::Ref<wxColour>& destination);
    int32_t GradientFillConcentricRect(const rt::Ref<wxRect>& rect,
                                       const rt::Ref<wxColour>& initial,
                                       const rt::Ref<wxColour>& destination);
    // The centre (cx, cy) is relative to the rectangle.
    int32_t GradientFillConcentricCentre(int32_t x, int32_t y, int32_t width, int32_t height,
                                         const rt::Ref<wxColour>& initial,
                                         const rt::Ref<wxColour>& destination, int32_t cx,
                                         int32_t cy);
    int32_t GradientFillConcentricCentreRect(const rt::Ref<wxRect>& rect,
                                             const rt::Ref<wxColour>& initial,
                                             const rt::Ref<wxColour>& destination, int32_t cx,
                                             int32_t cy);
    int32_t GradientFillLinear(int32_t x, int32_t y, int32_t width, int32_t height,
                               const rt::Ref<wxColour>& initial,
                               const rt::Ref<wxColour>& destination, int32_t direction);
    int32_t GradientFillLinearRect(const rt::Ref<wxRect>& rect, const rt::Ref<wxColour>& initial,
                                   const rt::Ref<wxColour>& destination, int32_t direction);
    int32_t LogicalToDeviceX(int32_t x);
    int32_t LogicalToDeviceXRel(int32_t x);
    int32_t LogicalToDeviceY(int32_t y);
    int32_t LogicalToDeviceYRel(int32_t y);
    int32_t MaxX();
    int32_t MaxY();
    int32_t MinX();
    int32_t MinY();
    int32_t IsOk();
    int32_t ResetBoundingBox();
    int32_t SetAxisOrientation(int32_t xLeftRight, int32_t yBottomUp);
    int32_t SetBackground(const rt::Ref<wxBrush>& brush);
    int32_t SetBackgroundMode(int32_t mode);
    int32_t SetBrush(const rt::Ref<wxBrush>& brush);
    int32_t SetClippingRegion(int32_t x, int32_t y, int32_t width, int32_t height);
    int32_t SetClippingRegionRegion(const rt::Ref<wxRegion>& region);
    int32_t SetDeviceOrigin(int32_t x, int32_t y);
    int32_t SetFont(const rt::Ref<wxFont>& font);
    int32_t SetLayoutDirection(int32_t direction);
    int32_t SetLogicalFunction(int32_t function);
    int32_t SetMapMode(int32_t mode);
    int32_t SetPalette(const rt::Ref<wxPalette>& palette);
    int32_t SetPen(const rt::Ref<wxPen>& pen);
    int32_t SetTextBackground(const rt::Ref<wxColour>& colour);
    int32_t SetTextForeground(const rt::Ref<wxColour>& colour);
    int32_t SetUserScale(double x, double y);
    int32_t StartDoc(const rt::String& message);
    int32_t StartPage();
};

// Draws through another DC, with x and y exchanged when mirroring. It must
// not outlive the DC it draws on; freeing it leaves that DC alone.
class wxMirrorDC : public wxDC {
public:
    static rt::Ref<wxMirrorDC> CreateMirrorDC(const rt::Ref<wxDC>& dc, int32_t mirror);
    rt::Ref<wxMirrorDC> Create(const rt::Ref<wxDC>& dc, int32_t mirror);
};

}  // namespace gui
