// Matrices: each operation copies the six values into the library's struct,
// lets the library work on it and copies the result back.

#include "wrappers/drawing/TCairoMatrix.h"

#include "wrappers/drawing/CairoNative.h"

#include <utility>

namespace drawing {

// Holds 2x3 affine matrices in a shared values record and leaves the arithmetic to cairo. Methods
// that change a matrix go through inPlace: toCairo copies the record into a local struct, the
// library works on that copy, and storeInto writes it back into the same record. The Create
// functions make a fresh zeroed matrix and then run the matching Init, while Multiply reads two
// operands and builds a new object through matrixFrom. A null matrix, or one without a record, is
// read as six zeros, not as the identity.
cairo_matrix_t toCairo(const TCairoMatrix* matrix)
{
    cairo_matrix_t values{};
    if (matrix && matrix->matrix) {
        const TCairoMatrixStruct& m = *matrix->matrix;
        // The struct is filled by position, so this order has to follow cairo_matrix_t's own
        // fields.
        values = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    }
    return values;
}

// Overwrites the existing record instead of replacing it, so wrappers that share the record see
// the new values. The record must exist here, although toCairo tolerates a missing one.
void storeInto(TCairoMatrix& matrix, const cairo_matrix_t& values)
{
    TCairoMatrixStruct& m = *matrix.matrix;
    m.xx = values.xx;
    m.yx = values.yx;
    m.xy = values.xy;
    m.yy = values.yy;
    m.x0 = values.x0;
    m.y0 = values.y0;
}

rt::Ref<TCairoMatrix> matrixFrom(const cairo_matrix_t& values)
{
    auto matrix = rt::make<TCairoMatrix>();
    storeInto(*matrix, values);
    return matrix;
}

namespace {

// Runs a library operation on the matrix's values in place.
template <class Operation>
void inPlace(TCairoMatrix& self, Operation&& operation)
{
    cairo_matrix_t values = toCairo(&self);
    std::forward<Operation>(operation)(values);
    storeInto(self, values);
}

}  // namespace

TCairoMatrix::TCairoMatrix() : matrix(rt::make<TCairoMatrixStruct>()) {}

// Keeps the caller's record itself, not a copy, so later operations on this matrix change that
// record too.
TCairoMatrix::TCairoMatrix(rt::Ref<TCairoMatrixStruct> values)
    : matrix(values ? std::move(values) : rt::make<TCairoMatrixStruct>())
{
}

rt::Ref<TCairoMatrix> TCairoMatrix::_create(rt::Ref<TCairoMatrixStruct> values)
{
    return rt::make<TCairoMatrix>(std::move(values));
}

rt::Ref<TCairoMatrix> TCairoMatrix::Create(double xx, double yx, double xy, double yy,
                                           double x0, double y0)
{
    auto matrix = rt::make<TCairoMatrix>();
    matrix->Init(xx, yx, xy, yy, x0, y0);
    return matrix;
}

rt::Ref<TCairoMatrix> TCairoMatrix::CreateIdentity()
{
    auto matrix = rt::make<TCairoMatrix>();
    matrix->InitIdentity();
    return matrix;
}

rt::Ref<TCairoMatrix> TCairoMatrix::CreateRotate(double angle)
{
    auto matrix = rt::make<TCairoMatrix>();
    matrix->InitRotate(angle);
    return matrix;
}

rt::Ref<TCairoMatrix> TCairoMatrix::CreateScale(double sx, double sy)
{
    auto matrix = rt::make<TCairoMatrix>();
    matrix->InitScale(sx, sy);
    return matrix;
}

rt::Ref<TCairoMatrix> TCairoMatrix::CreateTranslate(double tx, double ty)
{
    auto matrix = rt::make<TCairoMatrix>();
    matrix->InitTranslate(tx, ty);
    return matrix;
}

rt::Ref<TCairoMatrix> TCairoMatrix::Multiply(const rt::Ref<TCairoMatrix>& a,
                                             const rt::Ref<TCairoMatrix>& b)
{
    cairo_matrix_t left = toCairo(a);
    cairo_matrix_t right = toCairo(b);
    cairo_matrix_t result;
    // The result applies a first: scaling by 2 and then moving by 10 takes x = 1 to 12, while the
    // other order gives 22. The operands were copied out, so a and b may be the same matrix.
    cairo_matrix_multiply(&result, &left, &right);
    return matrixFrom(result);
}

int32_t TCairoMatrix::Init(double xx, double yx, double xy, double yy, double x0, double y0)
{
    inPlace(*this, [&](cairo_matrix_t& m) { cairo_matrix_init(&m, xx, yx, xy, yy, x0, y0); });
    return 0;
}

int32_t TCairoMatrix::InitIdentity()
{
    inPlace(*this, [](cairo_matrix_t& m) { cairo_matrix_init_identity(&m); });
    return 0;
}

int32_t TCairoMatrix::InitRotate(double angle)
{
    // cairo takes radians, so 90 degrees goes in as about 1.5708. A positive angle turns the x
    // axis towards the y axis.
    inPlace(*this, [&](cairo_matrix_t& m) { cairo_matrix_init_rotate(&m, angle * degToRad); });
    return 0;
}

int32_t TCairoMatrix::InitScale(double sx, double sy)
{
    inPlace(*this, [&](cairo_matrix_t& m) { cairo_matrix_init_scale(&m, sx, sy); });
    return 0;
}

int32_t TCairoMatrix::InitTranslate(double tx, double ty)
{
    inPlace(*this, [&](cairo_matrix_t& m) { cairo_matrix_init_translate(&m, tx, ty); });
    return 0;
}

int32_t TCairoMatrix::Invert()
{
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    // The status leaves the lambda by reference because inPlace returns nothing. A scale of 2 and
    // 4 becomes 0.5 and 0.25; a scale of 0 fails, and inPlace then writes the same values back.
    inPlace(*this, [&](cairo_matrix_t& m) { status = cairo_matrix_invert(&m); });
    return status;
}

int32_t TCairoMatrix::Rotate(double angle)
{
    inPlace(*this, [&](cairo_matrix_t& m) { cairo_matrix_rotate(&m, angle * degToRad); });
    return 0;
}

int32_t TCairoMatrix::Scale(double sx, double sy)
{
    // Unlike InitScale this builds on the present values, with the new step acting on points
    // first. With x0 = 10, Scale(2, 2) takes x = 1 to 2 and then to 12, and x0 stays 10.
    inPlace(*this, [&](cairo_matrix_t& m) { cairo_matrix_scale(&m, sx, sy); });
    return 0;
}

int32_t TCairoMatrix::TransformDistance(double& dx, double& dy) const
{
    cairo_matrix_t m = toCairo(this);
    // Distances ignore x0 and y0: with a scale of 2 and an offset of 10, a distance of 3 becomes
    // 6, but a point at 3 becomes 16.
    cairo_matrix_transform_distance(&m, &dx, &dy);
    return 0;
}

int32_t TCairoMatrix::TransformPoint(double& x, double& y) const
{
    cairo_matrix_t m = toCairo(this);
    cairo_matrix_transform_point(&m, &x, &y);
    return 0;
}

int32_t TCairoMatrix::Translate(double tx, double ty)
{
    inPlace(*this, [&](cairo_matrix_t& m) { cairo_matrix_translate(&m, tx, ty); });
    return 0;
}

}  // namespace drawing
