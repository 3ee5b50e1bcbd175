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
};

// Over a DC somebody else keeps alive (an erase event's): releasing the
// holder frees only the holder.
DCHolder* newLentHolder(::wxDC* dc);
// Over a DC built for the holder (mirror, client, paint): destroyed with it.
DCHolder* newInsideHolder(std::unique_ptr<::wxDC> dc);
void releaseHolder(DCHolder* holder);
// Holders made and not yet released, so lifetimes can be checked.
size_t liveDCHolders();

// The toolkit DC a wrapper draws on; null for Null or a freed wrapper.
::wxDC* dcOf(const wxDC* wrapper);

}  // namespace gui
