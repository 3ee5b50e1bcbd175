#pragma once
// Private to the drawing wrapper: the library headers and the conversions
// between wrapper records and the library's structs.

#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoMatrix.h"

#include "runtime/Ref.h"

#include <cairo.h>

namespace drawing {

// A null matrix wrapper reads as all zero.
cairo_matrix_t toCairo(const TCairoMatrix* matrix);
inline cairo_matrix_t toCairo(const rt::Ref<TCairoMatrix>& matrix) { return toCairo(matrix.get()); }
void storeInto(TCairoMatrix& matrix, const cairo_matrix_t& values);
rt::Ref<TCairoMatrix> matrixFrom(const cairo_matrix_t& values);

rt::Ref<TCairoTextExtents> textExtentsFrom(const cairo_text_extents_t& values);

// Each unwraps a wrapper to its library pointer; the null object gives null.
template <class Wrapper, class Pointer>
Pointer* pointerOf(const rt::Ref<Wrapper>& wrapper, Pointer* Wrapper::*field)
{
    return wrapper ? wrapper.get()->*field : nullptr;
}

}  // namespace drawing
