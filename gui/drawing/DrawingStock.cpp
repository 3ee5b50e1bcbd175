// The stock pens and brushes as new wrappers over fresh copies.

#include "gui/drawing/DrawingStock.h"

#include "gui/drawing/NativeDrawingStock.h"
#include "gui/drawing/wxBrush.h"
#include "gui/drawing/wxPen.h"

namespace gui {

// Every function here takes the same two steps: the native side copies the stock object picked by
// an enum value and returns its bare address, and the wrapper class's _create turns that address
// into a reference. The enum lets this code pick a stock object without the toolkit's macros of
// the same spelling. Nothing is cached, so two calls give two distinct wrappers, and comparing
// their references cannot tell whether both are the black pen.
rt::Ref<wxPen> wxBLACK_DASHED_PEN() { return wxPen::_create(copyStockPen(StockPen::BlackDashed)); }
rt::Ref<wxPen> wxBLACK_PEN() { return wxPen::_create(copyStockPen(StockPen::Black)); }
rt::Ref<wxPen> wxCYAN_PEN() { return wxPen::_create(copyStockPen(StockPen::Cyan)); }
rt::Ref<wxPen> wxGREEN_PEN() { return wxPen::_create(copyStockPen(StockPen::Green)); }
rt::Ref<wxPen> wxGREY_PEN() { return wxPen::_create(copyStockPen(StockPen::Grey)); }
rt::Ref<wxPen> wxLIGHT_GREY_PEN() { return wxPen::_create(copyStockPen(StockPen::LightGrey)); }
rt::Ref<wxPen> wxMEDIUM_GREY_PEN() { return wxPen::_create(copyStockPen(StockPen::MediumGrey)); }
rt::Ref<wxPen> wxRED_PEN() { return wxPen::_create(copyStockPen(StockPen::Red)); }
rt::Ref<wxPen> wxTRANSPARENT_PEN() { return wxPen::_create(copyStockPen(StockPen::Transparent)); }
rt::Ref<wxPen> wxWHITE_PEN() { return wxPen::_create(copyStockPen(StockPen::White)); }

// The address carries no type, so the copy function must match the wrapper class: the compiler
// would not notice a pen's address passed to wxBrush::_create.
rt::Ref<wxBrush> wxBLACK_BRUSH() { return wxBrush::_create(copyStockBrush(StockBrush::Black)); }
rt::Ref<wxBrush> wxBLUE_BRUSH() { return wxBrush::_create(copyStockBrush(StockBrush::Blue)); }
rt::Ref<wxBrush> wxCYAN_BRUSH() { return wxBrush::_create(copyStockBrush(StockBrush::Cyan)); }
rt::Ref<wxBrush> wxGREEN_BRUSH() { return wxBrush::_create(copyStockBrush(StockBrush::Green)); }
rt::Ref<wxBrush> wxGREY_BRUSH() { return wxBrush::_create(copyStockBrush(StockBrush::Grey)); }
rt::Ref<wxBrush> wxLIGHT_GREY_BRUSH()
{
    return wxBrush::_create(copyStockBrush(StockBrush::LightGrey));
}
rt::Ref<wxBrush> wxMEDIUM_GREY_BRUSH()
{
    return wxBrush::_create(copyStockBrush(StockBrush::MediumGrey));
}
rt::Ref<wxBrush> wxRED_BRUSH() { return wxBrush::_create(copyStockBrush(StockBrush::Red)); }
// Transparent is a real brush too: the result wraps a copy and is not a null reference.
rt::Ref<wxBrush> wxTRANSPARENT_BRUSH()
{
    return wxBrush::_create(copyStockBrush(StockBrush::Transparent));
}
rt::Ref<wxBrush> wxWHITE_BRUSH() { return wxBrush::_create(copyStockBrush(StockBrush::White)); }

}  // namespace gui
