#pragma once
// The record behind every DC wrapper (native side: includes the toolkit).

#include <wx/dc.h>

#include <cstddef>
#include <memory>

namespace gui {

class wxDC;

struct DCHolder {
    bool owned = false;     // set: releasing the holder destroys `dc`
    ::wxDC* dc = nullptr;   // what the wrapper draws on
    std::unique_ptr<::wxDC> inside;  // a DC built inside the holder, if any
    // A paint DC not built yet: the window it is for. Cleared once it is
    // built; `dc` is null while this is set.
    ::wxWindow* paintWindow = nullptr;
};

// Over a DC somebody else keeps alive (an erase event's): releasing the
// holder frees only the holder.
DCHolder* newLentHolder(::wxDC* dc);
// Over a DC built for the holder (mirror, client): destroyed with it.
DCHolder* newInsideHolder(std::unique_ptr<::wxDC> dc);
// Over the toolkit paint DC of a window that is being painted, built inside
// the holder the first time anything needs it (dcOf). A paint that only
// copies a bitmap may never build it (drawBitmapUnbuilt).
DCHolder* newPaintHolder(::wxWindow* window);
void releaseHolder(DCHolder* holder);
// Holders made and not yet released, so lifetimes can be checked.
size_t liveDCHolders();

// The toolkit DC a wrapper draws on, built first if it is a paint DC not
// built yet; null for Null or a freed wrapper.
::wxDC* dcOf(const wxDC* wrapper);
// The window of a wrapper's paint DC that is not built yet; else null.
::wxWindow* unbuiltPaintWindow(const wxDC* wrapper);
// Draws the bitmap on the paint context of an unbuilt paint DC's window, the
// pixels the toolkit's paint DC would give, and leaves the DC unbuilt. False,
// with nothing drawn, where they might differ (no paint under way, a scaled
// or mirrored window, a monochrome bitmap, which the DC colours with the
// window's colours): the caller then draws through dcOf.
bool drawBitmapUnbuilt(const wxDC* wrapper, const ::wxBitmap& bitmap, int x, int y, bool useMask);

}  // namespace gui
