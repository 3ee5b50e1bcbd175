// Copies of the toolkit's stock colours and fonts.

#include "gui/core/NativeStock.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

namespace gui {

// Picks the toolkit's shared object and returns a new heap copy, so the caller can change or
// delete the result without touching the stock one.
void* copyStockColour(StockColour which)
{
    // Starting from the null colour means that Null, or a value outside the enum, still leaves a
    // valid object to copy.
    const ::wxColour* stock = &::wxNullColour;
    switch (which) {
    case StockColour::Black: stock = wxBLACK; break;
    case StockColour::Blue: stock = wxBLUE; break;
    case StockColour::Cyan: stock = wxCYAN; break;
    case StockColour::Green: stock = wxGREEN; break;
    case StockColour::LightGrey: stock = wxLIGHT_GREY; break;
    case StockColour::Red: stock = wxRED; break;
    case StockColour::White: stock = wxWHITE; break;
    case StockColour::Null: break;
    }
    // The upcast comes before the pointer turns into void*, because users of the address cast it
    // straight back to ::wxObject*.
    return static_cast<::wxObject*>(new ::wxColour(*stock));
}

void* copyStockFont(StockFont which)
{
    // Same fallback as for colours: without a match the copy is made from the null font.
    const ::wxFont* stock = &::wxNullFont;
    switch (which) {
    case StockFont::Italic: stock = wxITALIC_FONT; break;
    case StockFont::Normal: stock = wxNORMAL_FONT; break;
    case StockFont::Small: stock = wxSMALL_FONT; break;
    case StockFont::Swiss: stock = wxSWISS_FONT; break;
    case StockFont::Null: break;
    }
    return static_cast<::wxObject*>(new ::wxFont(*stock));
}

}  // namespace gui
