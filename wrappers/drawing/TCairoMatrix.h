#pragma once
// Affine matrices for the drawing wrapper: six values in the library's layout,
// changed in place by every operation. Angles are degrees.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace drawing {

// The values record: xx, yx, xy, yy, x0, y0, as the library orders them.
class TCairoMatrixStruct : public rt::Object {
public:
    double xx = 0;
    double yx = 0;
    double xy = 0;
    double yy = 0;
    double x0 = 0;
    double y0 = 0;
};

class TCairoMatrix : public rt::Object {
public:
    static constexpr double degToRad = 0.017453292384743690;

    // A matrix always has its values record; a fresh one is all zero.
    TCairoMatrix();
    explicit TCairoMatrix(rt::Ref<TCairoMatrixStruct> values);

    // Wraps an existing record (a null record gives a fresh all-zero one).
    static rt::Ref<TCairoMatrix> _create(rt::Ref<TCairoMatrixStruct> values);
    static rt::Ref<TCairoMatrix> Create(double xx, double yx, double xy, double yy,
                                        double x0, double y0);
    static rt::Ref<TCairoMatrix> CreateIdentity();
    static rt::Ref<TCairoMatrix> CreateRotate(double angle);
    static rt::Ref<TCairoMatrix> CreateScale(double sx, double sy);
    static rt::Ref<TCairoMatrix> CreateTranslate(double tx, double ty);
    // a then b, in the library's order of multiplication.
    static rt::Ref<TCairoMatrix> Multiply(const rt::Ref<TCairoMatrix>& a,
                                          const rt::Ref<TCairoMatrix>& b);

    int32_t Init(double xx, double yx, double xy, double yy, double x0, double y0);
    int32_t InitIdentity();
    int32_t InitRotate(double angle);
    int32_t InitScale(double sx, double sy);
    int32_t InitTranslate(double tx, double ty);
    // The library's status: non-zero when the matrix has no inverse (then unchanged).
    int32_t Invert();
    int32_t Rotate(double angle);
    int32_t Scale(double sx, double sy);
    int32_t TransformDistance(double& dx, double& dy) const;
    int32_t TransformPoint(double& x, double& y) const;
    int32_t Translate(double tx, double ty);

    rt::Ref<TCairoMatrixStruct> matrix;
};

}  // namespace drawing
