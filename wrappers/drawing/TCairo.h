#pragma once
// A drawing context bound to one surface. Every method but StatusToString,
// Version and VersionString needs the library context and raises
// TCairoNoContextException while there is none. Angles are degrees.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/RuntimeError.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

struct _cairo;

namespace drawing {

class TCairoFontFace;
class TCairoFontOptions;
class TCairoMatrix;
class TCairoPath;
class TCairoPattern;
class TCairoScaledFont;
class TCairoSurface;
class TCairoTextExtents;

class TCairoNoContextException : public rt::RuntimeError {
public:
    TCairoNoContextException();
    rt::String toString() const;
};

class TCairo : public rt::Object {
public:
    static constexpr double degToRad = 0.017453292384743690;

    TCairo() = default;
    // Keeps the surface and makes the library context over it.
    static rt::Ref<TCairo> Create(rt::Ref<TCairoSurface> surface);

    // Makes the context over `surface` unless there is one already.
    void CreateContext();
    // Raises TCairoNoContextException while there is no context.
    void NoContextError() const;

    // Gives back the surface's creation reference when its wrapper still owns it;
    // the library context itself stays until Destroy.
    void Delete() override;

    int32_t AppendPath(const rt::Ref<TCairoPath>& path);
    int32_t Arc(double xc, double yc, double radius, double angle1, double angle2);
    int32_t ArcNegative(double xc, double yc, double radius, double angle1, double angle2);
    // Fills (0, 0, width, height) with the colour, which stays the source.
    int32_t Clear(double r, double g, double b, double width, double height);
    int32_t Clip();
    int32_t ClipPreserve();
    int32_t ClosePath();
    int32_t CopyPage();
    rt::Ref<TCairoPath> CopyPath();
    rt::Ref<TCairoPath> CopyPathFlat();
    int32_t CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    // Destroys the library context; the wrapper can make a new one with CreateContext.
    int32_t Destroy();
    int32_t DeviceToUser(double& x, double& y);
    int32_t DeviceToUserDistance(double& dx, double& dy);
    int32_t Fill();
    int32_t FillExtents(double& x1, double& y1, double& x2, double& y2);
    int32_t FillPreserve();
    int32_t GetAntialias();
    int32_t GetCurrentPoint(double& x, double& y);
    int32_t GetFillRule();
    // Wraps the context's face or source; no library reference is added.
    rt::Ref<TCairoFontFace> GetFontFace();
    rt::Ref<TCairoMatrix> GetFontMatrix();
    rt::Ref<TCairoSurface> GetGroupTarget();
    int32_t GetLineCap();
    int32_t GetLineJoin();
    double GetLineWidth();
    rt::Ref<TCairoMatrix> GetMatrix();
    double GetMiterLimit();
    int32_t GetOperator();
    rt::Ref<TCairoPattern> GetSource();
    // The stored surface wrapper when it is the target (so an image surface
    // still reaches its pixmap); otherwise a plain wrapper owning no reference.
    rt::Ref<TCairoSurface> GetTarget();
    double GetTolerance();
    int32_t IdentityMatrix();
    int32_t InFill(double x, double y);
    int32_t InStroke(double x, double y);
    int32_t LineTo(double x, double y);
    int32_t Mask(const rt::Ref<TCairoPattern>& pattern);
    int32_t MaskSurface(const rt::Ref<TCairoSurface>& surface, double x, double y);
    int32_t MoveTo(double x, double y);
    int32_t NewPath();
    int32_t NewSubPath();
    int32_t Paint();
    int32_t PaintWithAlpha(double alpha);
    rt::Ref<TCairoPattern> PopGroup();
    int32_t PopGroupToSource();
    int32_t PushGroup();
    int32_t PushGroupWithContent(int32_t content);
    int32_t Rectangle(double x, double y, double width, double height);
    int32_t Reference();
    int32_t RelCurveTo(double dx1, double dy1, double dx2, double dy2, double dx3, double dy3);
    int32_t RelLineTo(double dx, double dy);
    int32_t RelMoveTo(double dx, double dy);
    int32_t ResetClip();
    int32_t Restore();
    int32_t Rotate(double angle);
    int32_t Save();
    int32_t Scale(double sx, double sy);
    // slant and weight are not used: the family goes through the font finder.
    // A family it cannot find is left to the library's own font selection.
    int32_t SelectFontFace(const rt::String& family, int32_t slant, int32_t weight);
    int32_t SetAntialias(int32_t antialias);
    // An empty array switches dashing off.
    int32_t SetDash(const std::vector<double>& dashes, double offset);
    int32_t SetFillRule(int32_t fillRule);
    int32_t SetFontFace(const rt::Ref<TCairoFontFace>& face);
    int32_t SetFontMatrix(const rt::Ref<TCairoMatrix>& matrix);
    int32_t SetFontOptions(const rt::Ref<TCairoFontOptions>& options);
    int32_t SetFontSize(double size);
    int32_t SetLineCap(int32_t lineCap);
    int32_t SetLineJoin(int32_t lineJoin);
    int32_t SetLineWidth(double width);
    int32_t SetMatrix(const rt::Ref<TCairoMatrix>& matrix);
    int32_t SetMiterLimit(double limit);
    int32_t SetOperator(int32_t op);
    int32_t SetScaledFont(const rt::Ref<TCairoScaledFont>& font);
    int32_t SetSource(const rt::Ref<TCairoPattern>& pattern);
    int32_t SetSourceRGB(double r, double g, double b);
    int32_t SetSourceRGBA(double r, double g, double b, double a);
    int32_t SetSourceSurface(const rt::Ref<TCairoSurface>& surface, double x, double y);
    int32_t SetTolerance(double tolerance);
    int32_t ShowPage();
    int32_t ShowText(const rt::String& text);
    int32_t Status();
    static rt::String StatusToString(int32_t status);
    int32_t Stroke();
    int32_t StrokeExtents(double& x1, double& y1, double& x2, double& y2);
    int32_t StrokePreserve();
    rt::Ref<TCairoTextExtents> TextExtents(const rt::String& text);
    int32_t TextPath(const rt::String& text);
    int32_t Transform(const rt::Ref<TCairoMatrix>& matrix);
    int32_t Translate(double tx, double ty);
    int32_t UserToDevice(double& x, double& y);
    int32_t UserToDeviceDistance(double& dx, double& dy);
    static int32_t Version();
    static rt::String VersionString();

    _cairo* contextPtr = nullptr;
    rt::Ref<TCairoSurface> surface;

private:
    _cairo* context() const;  // NoContextError, then the pointer
};

}  // namespace drawing
