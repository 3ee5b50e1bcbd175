// The drawing context: forwarding to the library context, with the checks and
// conversions the wrapper adds (degrees, UTF-8 text, the font finder).

#include "wrappers/drawing/TCairo.h"

#include "wrappers/drawing/CairoNative.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoPath.h"
#include "wrappers/drawing/TCairoPattern.h"
#include "wrappers/drawing/TCairoSurface.h"
#include "wrappers/drawing/TCustomCairoFont.h"

#include <cairo-ft.h>

#include <string>
#include <utility>

namespace drawing {

namespace {

// Forwards each drawing call to a cairo context held as a raw pointer, nearly always through
// context(), which throws before the library is reached while the pointer is null. CreateContext
// sets the pointer, Destroy clears it, and the calls between them share the library's own state:
// path, source, clip, matrix and font. Library failures throw nothing here; they stay in the
// context and show only through Status(). Most int32_t methods return a constant 0, which says
// nothing about success.
constexpr const char* kNoContextText = "Call CreateContext() before attempting to use the context methods";

// A null wrapper becomes a null library pointer, which cairo turns into an error status rather
// than a crash.
_cairo_surface* surfaceOf(const rt::Ref<TCairoSurface>& surface)
{
    return pointerOf(surface, &TCairoSurface::surfacePtr);
}

}  // namespace

TCairoNoContextException::TCairoNoContextException() : rt::RuntimeError(kNoContextText) {}

rt::String TCairoNoContextException::toString() const { return rt::fromUtf8(what()); }

rt::Ref<TCairo> TCairo::Create(rt::Ref<TCairoSurface> surface)
{
    auto cairo = rt::make<TCairo>();
    cairo->surface = std::move(surface);
    cairo->CreateContext();
    return cairo;
}

// A second call keeps the existing context and its state. cairo_create gives a non-null context
// even on failure, for example over a null surface, so NoContextError then passes and only
// Status() tells of the failure.
void TCairo::CreateContext()
{
    if (!contextPtr)
        contextPtr = cairo_create(surfaceOf(surface));
}

void TCairo::NoContextError() const
{
    if (!contextPtr)
        throw TCairoNoContextException();
}

// Methods that also convert arguments call this first, so a missing context throws before any
// conversion or font loading.
cairo_t* TCairo::context() const
{
    NoContextError();
    return contextPtr;
}

// contextPtr is left alone: the library context holds its own reference to its target, so drawing
// still works afterwards. With the wrapper's surface gone, GetTarget can no longer return the
// stored one.
void TCairo::Delete()
{
    if (surface)
        surface->releaseOwnedReference();
    surface.reset();
}

int32_t TCairo::AppendPath(const rt::Ref<TCairoPath>& path)
{
    cairo_t* cr = context();
    cairo_append_path(cr, pointerOf(path, &TCairoPath::pathPtr));
    return 0;
}

// cairo takes radians, so 0 to 90 degrees goes in as 0 to about 1.5708. An angle2 below angle1 is
// raised by full turns until it is larger, and a current point is joined to the arc's start by a
// line.
int32_t TCairo::Arc(double xc, double yc, double radius, double angle1, double angle2)
{
    cairo_arc(context(), xc, yc, radius, angle1 * degToRad, angle2 * degToRad);
    return 0;
}

// Sweeps towards decreasing angles: 0 to 90 here runs from 0 down to -270 degrees, the three
// quarters that Arc would leave out.
int32_t TCairo::ArcNegative(double xc, double yc, double radius, double angle1, double angle2)
{
    cairo_arc_negative(context(), xc, yc, radius, angle1 * degToRad, angle2 * degToRad);
    return 0;
}

// The rectangle joins the current path, so shapes already in it are filled too, and the fill then
// empties the path. The current matrix, clip and operator all apply.
int32_t TCairo::Clear(double r, double g, double b, double width, double height)
{
    cairo_t* cr = context();
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    return 0;
}

// Intersects the path with the present clip, so repeated calls can only shrink it; ResetClip or a
// Restore to an earlier state widens it again. This one consumes the path, while ClipPreserve
// keeps it.
int32_t TCairo::Clip() { cairo_clip(context()); return 0; }
int32_t TCairo::ClipPreserve() { cairo_clip_preserve(context()); return 0; }
int32_t TCairo::ClosePath() { cairo_close_path(context()); return 0; }
int32_t TCairo::CopyPage() { cairo_copy_page(context()); return 0; }

// The library allocates a new path here, so later changes to the context's path don't reach the
// copy.
rt::Ref<TCairoPath> TCairo::CopyPath() { return TCairoPath::_create(cairo_copy_path(context())); }

// Curves come back as short line segments, as fine as the tolerance set by SetTolerance.
rt::Ref<TCairoPath> TCairo::CopyPathFlat()
{
    return TCairoPath::_create(cairo_copy_path_flat(context()));
}

int32_t TCairo::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    cairo_curve_to(context(), x1, y1, x2, y2, x3, y3);
    return 0;
}

// Drops one library reference and forgets the pointer, so a later call throws instead of reaching
// a freed context. A second Destroy throws as well, because it goes through context() first.
int32_t TCairo::Destroy()
{
    cairo_destroy(context());
    contextPtr = nullptr;
    return 0;
}

// x and y are read as device coordinates and overwritten with user ones. After Translate(10, 0)
// and Scale(2, 2) on a fresh context, x = 30 becomes 10.
int32_t TCairo::DeviceToUser(double& x, double& y)
{
    cairo_device_to_user(context(), &x, &y);
    return 0;
}

// Leaves the translation out: with the same matrix, a dx of 30 becomes 15.
int32_t TCairo::DeviceToUserDistance(double& dx, double& dy)
{
    cairo_device_to_user_distance(context(), &dx, &dy);
    return 0;
}

int32_t TCairo::Fill() { cairo_fill(context()); return 0; }

int32_t TCairo::FillExtents(double& x1, double& y1, double& x2, double& y2)
{
    cairo_fill_extents(context(), &x1, &y1, &x2, &y2);
    return 0;
}

int32_t TCairo::FillPreserve() { cairo_fill_preserve(context()); return 0; }
int32_t TCairo::GetAntialias() { return cairo_get_antialias(context()); }

// Gives (0, 0) when the path has no current point, which looks the same as a real point at the
// origin.
int32_t TCairo::GetCurrentPoint(double& x, double& y)
{
    cairo_get_current_point(context(), &x, &y);
    return 0;
}

int32_t TCairo::GetFillRule() { return cairo_get_fill_rule(context()); }

// The context owns this face, so calling Destroy on the wrapper without a Reference first would
// drop the context's own reference.
rt::Ref<TCairoFontFace> TCairo::GetFontFace()
{
    return TCairoFontFace::_create(cairo_get_font_face(context()));
}

rt::Ref<TCairoMatrix> TCairo::GetFontMatrix()
{
    cairo_matrix_t values;
    cairo_get_font_matrix(context(), &values);
    return matrixFrom(values);
}

// Between PushGroup and its pop the target is a temporary surface, so the comparison fails and a
// plain wrapper is made; outside a group the stored wrapper normally matches.
rt::Ref<TCairoSurface> TCairo::GetGroupTarget()
{
    cairo_surface_t* target = cairo_get_group_target(context());
    if (surface && target == surface->surfacePtr)
        return surface;
    return TCairoSurface::_create(target);
}

int32_t TCairo::GetLineCap() { return cairo_get_line_cap(context()); }
int32_t TCairo::GetLineJoin() { return cairo_get_line_join(context()); }
double TCairo::GetLineWidth() { return cairo_get_line_width(context()); }

rt::Ref<TCairoMatrix> TCairo::GetMatrix()
{
    cairo_matrix_t values;
    cairo_get_matrix(context(), &values);
    return matrixFrom(values);
}

double TCairo::GetMiterLimit() { return cairo_get_miter_limit(context()); }
int32_t TCairo::GetOperator() { return cairo_get_operator(context()); }

rt::Ref<TCairoPattern> TCairo::GetSource()
{
    return TCairoPattern::_create(cairo_get_source(context()));
}

// Gives the context's original target even while a group is open, unlike GetGroupTarget.
rt::Ref<TCairoSurface> TCairo::GetTarget()
{
    cairo_surface_t* target = cairo_get_target(context());
    if (surface && target == surface->surfacePtr)
        return surface;
    return TCairoSurface::_create(target);
}

double TCairo::GetTolerance() { return cairo_get_tolerance(context()); }
int32_t TCairo::IdentityMatrix() { cairo_identity_matrix(context()); return 0; }
// Tests the path alone: the clip and the surface's bounds are ignored.
int32_t TCairo::InFill(double x, double y) { return cairo_in_fill(context(), x, y) ? 1 : 0; }
int32_t TCairo::InStroke(double x, double y) { return cairo_in_stroke(context(), x, y) ? 1 : 0; }
int32_t TCairo::LineTo(double x, double y) { cairo_line_to(context(), x, y); return 0; }

int32_t TCairo::Mask(const rt::Ref<TCairoPattern>& pattern)
{
    cairo_t* cr = context();
    cairo_mask(cr, pointerOf(pattern, &TCairoPattern::patternPtr));
    return 0;
}

// x and y place the mask surface's origin in user space; its alpha decides where the current
// source is painted.
int32_t TCairo::MaskSurface(const rt::Ref<TCairoSurface>& surfaceToMask, double x, double y)
{
    cairo_t* cr = context();
    cairo_mask_surface(cr, surfaceOf(surfaceToMask), x, y);
    return 0;
}

int32_t TCairo::MoveTo(double x, double y) { cairo_move_to(context(), x, y); return 0; }
int32_t TCairo::NewPath() { cairo_new_path(context()); return 0; }
// Starts a sub-path without a current point, so a following Arc isn't joined to the earlier shape
// by a line.
int32_t TCairo::NewSubPath() { cairo_new_sub_path(context()); return 0; }
int32_t TCairo::Paint() { cairo_paint(context()); return 0; }
int32_t TCairo::PaintWithAlpha(double alpha) { cairo_paint_with_alpha(context(), alpha); return 0; }

// Ends the group opened by the matching PushGroup and restores the state saved there. Unlike
// GetSource, the library hands over a new reference with this pattern. A pop without a push puts
// the context into an error state.
rt::Ref<TCairoPattern> TCairo::PopGroup()
{
    return TCairoPattern::_create(cairo_pop_group(context()));
}

int32_t TCairo::PopGroupToSource() { cairo_pop_group_to_source(context()); return 0; }
int32_t TCairo::PushGroup() { cairo_push_group(context()); return 0; }

int32_t TCairo::PushGroupWithContent(int32_t content)
{
    cairo_push_group_with_content(context(), static_cast<cairo_content_t>(content));
    return 0;
}

int32_t TCairo::Rectangle(double x, double y, double width, double height)
{
    cairo_rectangle(context(), x, y, width, height);
    return 0;
}

// The pointer stays the same and the library's count rises by one, so a single Destroy then leaves
// the context alive for whoever holds the other reference.
int32_t TCairo::Reference()
{
    contextPtr = cairo_reference(context());
    return 0;
}

// All three offsets are measured from the current point at the call, not from one another. Without
// a current point the context goes into an error state.
int32_t TCairo::RelCurveTo(double dx1, double dy1, double dx2, double dy2, double dx3, double dy3)
{
    cairo_rel_curve_to(context(), dx1, dy1, dx2, dy2, dx3, dy3);
    return 0;
}

int32_t TCairo::RelLineTo(double dx, double dy) { cairo_rel_line_to(context(), dx, dy); return 0; }
int32_t TCairo::RelMoveTo(double dx, double dy) { cairo_rel_move_to(context(), dx, dy); return 0; }
int32_t TCairo::ResetClip() { cairo_reset_clip(context()); return 0; }
// Needs an earlier Save; an unmatched call puts the context into an error state. The path isn't
// part of the saved state, so it survives the restore.
int32_t TCairo::Restore() { cairo_restore(context()); return 0; }
int32_t TCairo::Rotate(double angle) { cairo_rotate(context(), angle * degToRad); return 0; }
int32_t TCairo::Save() { cairo_save(context()); return 0; }
int32_t TCairo::Scale(double sx, double sy) { cairo_scale(context(), sx, sy); return 0; }

// Tries the font finder's file first and installs it through FreeType; an empty path or a failed
// load leaves face null and takes the library's selection instead.
int32_t TCairo::SelectFontFace(const rt::String& family, int32_t, int32_t)
{
    cairo_t* cr = context();
    FT_FaceRec_* face = nullptr;
    if (rt::String path = TCustomCairoFont::getFont(family); !path.empty())
        face = loadFreeTypeFace(path);
    if (!face) {
        // A library face over no FreeType face would put the context into an
        // error state for good; the library's own selection still draws text.
        cairo_select_font_face(cr, rt::toUtf8(family).c_str(), CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        return 0;
    }
    // face is non-null here and cairo returns an error object rather than null, so fontFace can be
    // dereferenced below. The new face carries one creation reference.
    rt::Ref<TCairoFontFace> fontFace = TCairoFontFace::createForFreeTypeFace(face, 0);
    SetFontFace(fontFace);
    // The context holds its own reference; the FreeType face is kept for good.
    fontFace->Destroy();
    return 0;
}

int32_t TCairo::SetAntialias(int32_t antialias)
{
    cairo_set_antialias(context(), static_cast<cairo_antialias_t>(antialias));
    return 0;
}

// Lengths alternate between on and off in user units; a single 5 means 5 on, 5 off. A negative
// length, or all zeros, puts the context into an error state.
int32_t TCairo::SetDash(const std::vector<double>& dashes, double offset)
{
    cairo_t* cr = context();
    if (dashes.empty())
        cairo_set_dash(cr, nullptr, 0, offset);
    else
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), offset);
    return 0;
}

int32_t TCairo::SetFillRule(int32_t fillRule)
{
    cairo_set_fill_rule(context(), static_cast<cairo_fill_rule_t>(fillRule));
    return 0;
}

// A null face passes a null pointer, which restores cairo's default font.
int32_t TCairo::SetFontFace(const rt::Ref<TCairoFontFace>& face)
{
    cairo_t* cr = context();
    cairo_set_font_face(cr, pointerOf(face, &TCairoFontFace::facePtr));
    return 0;
}

// The library copies the matrix during the call, so a local is enough. SetFontSize replaces
// whatever is set here.
int32_t TCairo::SetFontMatrix(const rt::Ref<TCairoMatrix>& matrix)
{
    cairo_t* cr = context();
    cairo_matrix_t values = toCairo(matrix);
    cairo_set_font_matrix(cr, &values);
    return 0;
}

int32_t TCairo::SetFontOptions(const rt::Ref<TCairoFontOptions>& options)
{
    cairo_t* cr = context();
    cairo_set_font_options(cr, pointerOf(options, &TCairoFontOptions::optionsPtr));
    return 0;
}

int32_t TCairo::SetFontSize(double size) { cairo_set_font_size(context(), size); return 0; }

int32_t TCairo::SetLineCap(int32_t lineCap)
{
    cairo_set_line_cap(context(), static_cast<cairo_line_cap_t>(lineCap));
    return 0;
}

int32_t TCairo::SetLineJoin(int32_t lineJoin)
{
    cairo_set_line_join(context(), static_cast<cairo_line_join_t>(lineJoin));
    return 0;
}

int32_t TCairo::SetLineWidth(double width) { cairo_set_line_width(context(), width); return 0; }

// Replaces the whole matrix. A null wrapper reads as all zero, which can't be inverted, so cairo
// rejects it and the context goes into an error state; IdentityMatrix is the way to reset.
int32_t TCairo::SetMatrix(const rt::Ref<TCairoMatrix>& matrix)
{
    cairo_t* cr = context();
    cairo_matrix_t values = toCairo(matrix);
    cairo_set_matrix(cr, &values);
    return 0;
}

int32_t TCairo::SetMiterLimit(double limit) { cairo_set_miter_limit(context(), limit); return 0; }

int32_t TCairo::SetOperator(int32_t op)
{
    cairo_set_operator(context(), static_cast<cairo_operator_t>(op));
    return 0;
}

int32_t TCairo::SetScaledFont(const rt::Ref<TCairoScaledFont>& font)
{
    cairo_t* cr = context();
    cairo_set_scaled_font(cr, pointerOf(font, &TCairoScaledFont::scaledfontPtr));
    return 0;
}

// The pattern is fixed to the matrix in force now; later transforms don't move it. A null pattern
// puts the context into an error state.
int32_t TCairo::SetSource(const rt::Ref<TCairoPattern>& pattern)
{
    cairo_t* cr = context();
    cairo_set_source(cr, pointerOf(pattern, &TCairoPattern::patternPtr));
    return 0;
}

int32_t TCairo::SetSourceRGB(double r, double g, double b)
{
    cairo_set_source_rgb(context(), r, g, b);
    return 0;
}

int32_t TCairo::SetSourceRGBA(double r, double g, double b, double a)
{
    cairo_set_source_rgba(context(), r, g, b, a);
    return 0;
}

// The source's origin lands at user point (x, y): with (10, 20), its top-left pixel is drawn
// there.
int32_t TCairo::SetSourceSurface(const rt::Ref<TCairoSurface>& source, double x, double y)
{
    cairo_t* cr = context();
    cairo_set_source_surface(cr, surfaceOf(source), x, y);
    return 0;
}

int32_t TCairo::SetTolerance(double tolerance) { cairo_set_tolerance(context(), tolerance); return 0; }
int32_t TCairo::ShowPage() { cairo_show_page(context()); return 0; }

// Starts at the current point and advances it, so a second call continues the line. The temporary
// UTF-8 string lives until the call returns.
int32_t TCairo::ShowText(const rt::String& text)
{
    cairo_t* cr = context();
    cairo_show_text(cr, rt::toUtf8(text).c_str());
    return 0;
}

// Errors stick: once this is non-zero, further drawing has no effect, and only a new context, by
// Destroy then CreateContext, starts clean.
int32_t TCairo::Status() { return cairo_status(context()); }

rt::String TCairo::StatusToString(int32_t status)
{
    return rt::fromUtf8(cairo_status_to_string(static_cast<cairo_status_t>(status)));
}

int32_t TCairo::Stroke() { cairo_stroke(context()); return 0; }

int32_t TCairo::StrokeExtents(double& x1, double& y1, double& x2, double& y2)
{
    cairo_stroke_extents(context(), &x1, &y1, &x2, &y2);
    return 0;
}

int32_t TCairo::StrokePreserve() { cairo_stroke_preserve(context()); return 0; }

// width and height cover the inked area, while the advances say how far the current point would
// move; trailing spaces count only in the advance.
rt::Ref<TCairoTextExtents> TCairo::TextExtents(const rt::String& text)
{
    cairo_t* cr = context();
    cairo_text_extents_t values{};
    cairo_text_extents(cr, rt::toUtf8(text).c_str(), &values);
    return textExtentsFrom(values);
}

int32_t TCairo::TextPath(const rt::String& text)
{
    cairo_t* cr = context();
    cairo_text_path(cr, rt::toUtf8(text).c_str());
    return 0;
}

// The new matrix acts before the existing one, so it works in current user coordinates. A null
// wrapper gives the same error as in SetMatrix.
int32_t TCairo::Transform(const rt::Ref<TCairoMatrix>& matrix)
{
    cairo_t* cr = context();
    cairo_matrix_t values = toCairo(matrix);
    cairo_transform(cr, &values);
    return 0;
}

int32_t TCairo::Translate(double tx, double ty) { cairo_translate(context(), tx, ty); return 0; }

int32_t TCairo::UserToDevice(double& x, double& y)
{
    cairo_user_to_device(context(), &x, &y);
    return 0;
}

int32_t TCairo::UserToDeviceDistance(double& dx, double& dy)
{
    cairo_user_to_device_distance(context(), &dx, &dy);
    return 0;
}

// One number: major * 10000 + minor * 100 + micro.
int32_t TCairo::Version() { return cairo_version(); }
rt::String TCairo::VersionString() { return rt::fromUtf8(cairo_version_string()); }

}  // namespace drawing
