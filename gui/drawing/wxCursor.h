#pragma once
// Mouse cursors: owning wrappers of heap toolkit cursors. Every cursor that
// leaves the binding is a new copy owned by its new wrapper; every one that
// goes in is copied by the toolkit. The toolkit spells the stock cursors as
// macros: a file that includes the toolkit includes this before it, and never
// names them.

#include "gui/drawing/wxBitmap.h"
#include "runtime/Ref.h"

#include <cstdint>

class wxCursor;

namespace gui {

class wxImage;

class wxCursor : public wxBitmap {
public:
    // Destroys the owned cursor before the bitmap's release, which then finds
    // no native bitmap.
    void Delete() override;

    static rt::Ref<wxCursor> _create(void* ptr);  // takes ownership; Null for null
    // The toolkit's stock cursor of that id (its own numbering). Returns this wrapper.
    virtual rt::Ref<wxCursor> StockCreate(int32_t id);
    // A Null image, or one never created, gives a cursor whose IsOk is 0.
    virtual rt::Ref<wxCursor> CreateWithImage(const rt::Ref<wxImage>& image);
    int32_t IsOk() override;

    // A cursor is no bitmap: the bitmap members answer 0 and change nothing.
    int32_t LoadFile(const ImageSource& source, int32_t type, int32_t width,
                     int32_t height) override;
    int32_t GetDepth() override;
    int32_t GetHeight() override;
    int32_t GetWidth() override;
    int32_t SetDepth(int32_t depth) override;
    int32_t SetHeight(int32_t height) override;
    int32_t SetWidth(int32_t width) override;

    ::wxCursor* nativeCursor() const;  // null before creation
    static ::wxCursor* nativeOf(const rt::Ref<wxCursor>& cursor);
};

// The program's global cursor: the Null object clears it; a cursor whose IsOk
// is 0 changes nothing.
int32_t wxSetCursor(const rt::Ref<wxCursor>& cursor);
rt::Ref<wxCursor> wxCROSS_CURSOR();
rt::Ref<wxCursor> wxHOURGLASS_CURSOR();
rt::Ref<wxCursor> wxSTANDARD_CURSOR();

}  // namespace gui
