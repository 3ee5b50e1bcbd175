// Patterns: thin forwarding to the library's pattern calls.

#include "wrappers/drawing/TCairoPattern.h"

#include "wrappers/drawing/CairoNative.h"
#include "wrappers/drawing/TCairoSurface.h"

namespace drawing {

// Wraps cairo patterns in runtime objects and forwards each call to the library through the raw
// pointer they hold. The Create functions keep the reference that comes with a new pattern, while
// _create takes a pointer without adding one. References are counted by the library, so callers
// balance them with Reference and Destroy. The setters return 0 whatever happened; cairo keeps a
// failure in the pattern, where Status reads it.
rt::Ref<TCairoPattern> TCairoPattern::_create(_cairo_pattern* pattern)
{
    return pattern ? rt::make<TCairoPattern>(pattern) : rt::Ref<TCairoPattern>();
}

rt::Ref<TCairoPattern> TCairoPattern::CreateForSurface(const rt::Ref<TCairoSurface>& surface)
{
    // The new pattern takes its own library reference on the surface, so the surface wrapper may
    // give its reference back while the pattern is still in use.
    return rt::make<TCairoPattern>(
        cairo_pattern_create_for_surface(pointerOf(surface, &TCairoSurface::surfacePtr)));
}

rt::Ref<TCairoPattern> TCairoPattern::CreateLinear(double x0, double y0, double x1, double y1)
{
    // A new gradient has no colours yet; stops are added before it is painted with, at offsets
    // from 0 at the first point to 1 at the second.
    return rt::make<TCairoPattern>(cairo_pattern_create_linear(x0, y0, x1, y1));
}

rt::Ref<TCairoPattern> TCairoPattern::CreateRadial(double cx0, double cy0, double radius0,
                                                   double cx1, double cy1, double radius1)
{
    return rt::make<TCairoPattern>(cairo_pattern_create_radial(cx0, cy0, radius0, cx1, cy1, radius1));
}

rt::Ref<TCairoPattern> TCairoPattern::CreateRGB(double r, double g, double b)
{
    return rt::make<TCairoPattern>(cairo_pattern_create_rgb(r, g, b));
}

rt::Ref<TCairoPattern> TCairoPattern::CreateRGBA(double r, double g, double b, double a)
{
    return rt::make<TCairoPattern>(cairo_pattern_create_rgba(r, g, b, a));
}

int32_t TCairoPattern::AddColorStopRGB(double offset, double r, double g, double b)
{
    // Stops belong to gradients only: on a solid or surface pattern cairo records a type mismatch,
    // which shows in Status and not in this return value.
    cairo_pattern_add_color_stop_rgb(patternPtr, offset, r, g, b);
    return 0;
}

int32_t TCairoPattern::AddColorStopRGBA(double offset, double r, double g, double b, double a)
{
    cairo_pattern_add_color_stop_rgba(patternPtr, offset, r, g, b, a);
    return 0;
}

int32_t TCairoPattern::Destroy()
{
    cairo_pattern_destroy(patternPtr);
    return 0;
}

int32_t TCairoPattern::GetExtend() { return cairo_pattern_get_extend(patternPtr); }
int32_t TCairoPattern::GetFilter() { return cairo_pattern_get_filter(patternPtr); }
int32_t TCairoPattern::GetType() { return cairo_pattern_get_type(patternPtr); }

int32_t TCairoPattern::Reference()
{
    // cairo returns the same pointer with its count raised by one, so each call here calls for one
    // more Destroy.
    patternPtr = cairo_pattern_reference(patternPtr);
    return 0;
}

int32_t TCairoPattern::SetExtend(int32_t extend)
{
    cairo_pattern_set_extend(patternPtr, static_cast<cairo_extend_t>(extend));
    return 0;
}

int32_t TCairoPattern::SetFilter(int32_t filter)
{
    cairo_pattern_set_filter(patternPtr, static_cast<cairo_filter_t>(filter));
    return 0;
}

int32_t TCairoPattern::SetMatrix(const rt::Ref<TCairoMatrix>& matrix)
{
    cairo_matrix_t values = toCairo(matrix);
    // This matrix maps user space to pattern space, so it works the opposite way from placing the
    // pattern: a scale of 2 makes a surface pattern appear at half its size.
    cairo_pattern_set_matrix(patternPtr, &values);
    return 0;
}

int32_t TCairoPattern::Status() { return cairo_pattern_status(patternPtr); }

}  // namespace drawing
