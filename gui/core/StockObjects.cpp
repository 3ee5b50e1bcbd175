// Stock colours and fonts as new wrappers, and the core's shared values.

#include "gui/core/StockObjects.h"

#include "gui/core/NativeStock.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"

namespace gui {

namespace {

rt::Ref<wxColour> colour(StockColour which)
{
    return wxColour::_create(copyStockColour(which));
}

rt::Ref<wxFont> font(StockFont which)
{
    return wxFont::_create(copyStockFont(which));
}

}  // namespace

rt::Ref<wxColour> wxBLACK() { return colour(StockColour::Black); }
rt::Ref<wxColour> wxBLUE() { return colour(StockColour::Blue); }
rt::Ref<wxColour> wxCYAN() { return colour(StockColour::Cyan); }
rt::Ref<wxColour> wxGREEN() { return colour(StockColour::Green); }
rt::Ref<wxColour> wxLIGHT_GREY() { return colour(StockColour::LightGrey); }
rt::Ref<wxColour> wxRED() { return colour(StockColour::Red); }
rt::Ref<wxColour> wxWHITE() { return colour(StockColour::White); }

rt::Ref<wxFont> wxITALIC_FONT() { return font(StockFont::Italic); }
rt::Ref<wxFont> wxNORMAL_FONT() { return font(StockFont::Normal); }
rt::Ref<wxFont> wxSMALL_FONT() { return font(StockFont::Small); }
rt::Ref<wxFont> wxSWISS_FONT() { return font(StockFont::Swiss); }

const rt::String& toolkitVersionString()
{
    static const rt::String version = u"wxWidgets 2.8.8";
    return version;
}

// Kept for the whole run: the wrappers outlive every caller, so they are
// never released (a static Ref would release them after the toolkit is gone).
const rt::Ref<wxColour>& nullColour()
{
    static const auto* shared = new rt::Ref<wxColour>(colour(StockColour::Null));
    return *shared;
}

const rt::Ref<wxFont>& nullFont()
{
    static const auto* shared = new rt::Ref<wxFont>(font(StockFont::Null));
    return *shared;
}

}  // namespace gui
