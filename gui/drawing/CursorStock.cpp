// The stock cursors as new wrappers. This file stays free of the toolkit's
// headers, whose macros spell the same names.

#include "gui/drawing/NativeCursorStock.h"
#include "gui/drawing/wxCursor.h"

namespace gui {

rt::Ref<wxCursor> wxCROSS_CURSOR()
{
    return wxCursor::_create(copyStockCursor(StockCursor::Cross));
}

rt::Ref<wxCursor> wxHOURGLASS_CURSOR()
{
    return wxCursor::_create(copyStockCursor(StockCursor::Hourglass));
}

rt::Ref<wxCursor> wxSTANDARD_CURSOR()
{
    return wxCursor::_create(copyStockCursor(StockCursor::Standard));
}

}  // namespace gui
