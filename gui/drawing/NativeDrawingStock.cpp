// Copies of the toolkit's stock pens and brushes; the stock objects themselves
// are never handed out, so nobody can change them for the rest of the program.

#include "gui/drawing/NativeDrawingStock.h"

#include <wx/brush.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

namespace gui {

namespace {

// Maps an enum value to the toolkit's stock pen or brush and gives the caller a heap copy of it.
// The stock names are macros that fetch the object when evaluated, so the lookup runs on each call
// and needs the toolkit to be initialised.
const ::wxPen* stockPen(StockPen which)
{
    switch (which) {
    case StockPen::BlackDashed: return wxBLACK_DASHED_PEN;
    case StockPen::Black: return wxBLACK_PEN;
    case StockPen::Cyan: return wxCYAN_PEN;
    case StockPen::Green: return wxGREEN_PEN;
    case StockPen::Grey: return wxGREY_PEN;
    case StockPen::LightGrey: return wxLIGHT_GREY_PEN;
    case StockPen::MediumGrey: return wxMEDIUM_GREY_PEN;
    case StockPen::Red: return wxRED_PEN;
    case StockPen::Transparent: return wxTRANSPARENT_PEN;
    case StockPen::White: return wxWHITE_PEN;
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return wxBLACK_PEN;
}

const ::wxBrush* stockBrush(StockBrush which)
{
    switch (which) {
    case StockBrush::Black: return wxBLACK_BRUSH;
    case StockBrush::Blue: return wxBLUE_BRUSH;
    case StockBrush::Cyan: return wxCYAN_BRUSH;
    case StockBrush::Green: return wxGREEN_BRUSH;
    case StockBrush::Grey: return wxGREY_BRUSH;
    case StockBrush::LightGrey: return wxLIGHT_GREY_BRUSH;
    case StockBrush::MediumGrey: return wxMEDIUM_GREY_BRUSH;
    case StockBrush::Red: return wxRED_BRUSH;
    case StockBrush::Transparent: return wxTRANSPARENT_BRUSH;
    case StockBrush::White: return wxWHITE_BRUSH;
    }
    return wxBLACK_BRUSH;
}

}  // namespace

void* copyStockPen(StockPen which)
{
    // The cast comes before the pointer becomes void*, because the address is later read back as a
    // ::wxObject*.
    return static_cast<::wxObject*>(new ::wxPen(*stockPen(which)));
}

void* copyStockBrush(StockBrush which)
{
    // Copying shares the toolkit's reference-counted data; changing the copy separates it from the
    // stock brush first.
    return static_cast<::wxObject*>(new ::wxBrush(*stockBrush(which)));
}

}  // namespace gui
