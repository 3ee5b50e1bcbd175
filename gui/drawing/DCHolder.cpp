// DC holders: how each kind is made and released, and the paint DC that is
// built only when something needs more than a bitmap copied to the window.

#include "gui/drawing/DCHolder.h"

#include "gui/drawing/ServerBitmapCopy.h"
#include "gui/drawing/wxDC.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/window.h>

#include <cairo.h>

#include <atomic>

namespace gui {

namespace {

std::atomic<size_t> liveHolders{0};

DCHolder* holderOf(const wxDC* wrapper)
{
    return wrapper ? static_cast<DCHolder*>(wrapper->wxObjectPtr) : nullptr;
}

DCHolder* counted(DCHolder* holder)
{
    ++liveHolders;
    return holder;
}

}  // namespace

DCHolder* newLentHolder(::wxDC* dc)
{
    auto* holder = new DCHolder;
    holder->dc = dc;
    return counted(holder);
}

DCHolder* newInsideHolder(std::unique_ptr<::wxDC> dc)
{
    auto* holder = new DCHolder;
    holder->dc = dc.get();
    holder->inside = std::move(dc);
    return counted(holder);
}

DCHolder* newPaintHolder(::wxWindow* window)
{
    auto* holder = new DCHolder;
    holder->paintWindow = window;
    return counted(holder);
}

void releaseHolder(DCHolder* holder)
{
    if (!holder)
        return;
    if (holder->owned && holder->dc != holder->inside.get())
        delete holder->dc;
    delete holder;  // a DC built inside goes with it
    --liveHolders;
}

size_t liveDCHolders()
{
    return liveHolders.load();
}

::wxDC* dcOf(const wxDC* wrapper)
{
    DCHolder* holder = holderOf(wrapper);
    if (!holder)
        return nullptr;
    if (holder->paintWindow) {
        holder->inside = std::make_unique<::wxPaintDC>(holder->paintWindow);
        holder->dc = holder->inside.get();
        holder->paintWindow = nullptr;
    }
    return holder->dc;
}

::wxWindow* unbuiltPaintWindow(const wxDC* wrapper)
{
    DCHolder* holder = holderOf(wrapper);
    return holder ? holder->paintWindow : nullptr;
}

// The toolkit paint DC draws a bitmap on the window's paint context too,
// saved and restored around it, under a transformation that stays the
// identity until something moves the DC's origin or scale, which builds the
// DC. A mirrored window, a content scale other than 1 and a monochrome
// bitmap (coloured with the window's colours) are left to the DC.
bool drawBitmapUnbuilt(const wxDC* wrapper, const ::wxBitmap& bitmap, int x, int y, bool useMask)
{
#ifdef __WXGTK3__
    ::wxWindow* window = unbuiltPaintWindow(wrapper);
    if (!window || bitmap.GetDepth() == 1 || window->GetContentScaleFactor() != 1.0 ||
        window->GetLayoutDirection() == ::wxLayout_RightToLeft)
        return false;
    cairo_t* context = window->GTKPaintContext();
    if (!context)
        return false;  // not inside a paint: the DC says so, as ever
    cairo_save(context);
    if (!drawing::drawFromServerCopy(context, bitmap, x, y, useMask))
        bitmap.Draw(context, x, y, useMask);
    cairo_restore(context);
    return true;
#else
    (void)wrapper, (void)bitmap, (void)x, (void)y, (void)useMask;
    return false;
#endif
}

}  // namespace gui
