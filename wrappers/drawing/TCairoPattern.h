#pragma once
// Sources to paint with: solid colours, gradients and surfaces.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

struct _cairo_pattern;

namespace drawing {

class TCairoMatrix;
class TCairoSurface;

class TCairoPattern : public rt::Object {
public:
    static constexpr double degToRad = 0.017453292384743690;

    explicit TCairoPattern(_cairo_pattern* pattern) : patternPtr(pattern) {}

    // Null object for a null pointer; no library reference is added.
    static rt::Ref<TCairoPattern> _create(_cairo_pattern* pattern);
    // Each holds the library reference of the new pattern until Destroy.
    static rt::Ref<TCairoPattern> CreateForSurface(const rt::Ref<TCairoSurface>& surface);
    static rt::Ref<TCairoPattern> CreateLinear(double x0, double y0, double x1, double y1);
    static rt::Ref<TCairoPattern> CreateRadial(double cx0, double cy0, double radius0,
                                               double cx1, double cy1, double radius1);
    static rt::Ref<TCairoPattern> CreateRGB(double r, double g, double b);
    static rt::Ref<TCairoPattern> CreateRGBA(double r, double g, double b, double a);

    int32_t AddColorStopRGB(double offset, double r, double g, double b);
    int32_t AddColorStopRGBA(double offset, double r, double g, double b, double a);
    int32_t Destroy();
    int32_t GetExtend();
    int32_t GetFilter();
    int32_t GetType();
    int32_t Reference();
    int32_t SetExtend(int32_t extend);
    int32_t SetFilter(int32_t filter);
    int32_t SetMatrix(const rt::Ref<TCairoMatrix>& matrix);
    int32_t Status();

    _cairo_pattern* patternPtr = nullptr;
};

}  // namespace drawing
