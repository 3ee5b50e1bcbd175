// Cursor wrappers over heap toolkit cursors, and the global cursor.

#include "gui/drawing/wxCursor.h"

#include "gui/drawing/NativeCursorStock.h"
#include "gui/drawing/wxImage.h"

#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

namespace gui {

namespace {

::wxCursor* heapCopy(const ::wxCursor& cursor)
{
    // The copy lives on the heap because a wrapper keeps its cursor by pointer and deletes it
    // later; the temporaries passed in end with the caller's statement.
    return new ::wxCursor(cursor);
}

}  // namespace

// Hands out the ::wxObject* address, the form wxCursor::_create takes ownership of. A value other
// than Cross or Hourglass gives the arrow.
void* copyStockCursor(StockCursor which)
{
    ::wxStockCursor id = which == StockCursor::Cross       ? ::wxCURSOR_CROSS
                         : which == StockCursor::Hourglass ? ::wxCURSOR_WAIT
                                                           : ::wxCURSOR_ARROW;
    return static_cast<::wxObject*>(heapCopy(::wxCursor(id)));
}

::wxCursor* wxCursor::nativeCursor() const
{
    return nativeAs<::wxCursor>();
}

::wxCursor* wxCursor::nativeOf(const rt::Ref<wxCursor>& cursor)
{
    return cursor ? cursor->nativeCursor() : nullptr;
}

void wxCursor::Delete()
{
    // The delete goes through the ::wxCursor type and does nothing for a wrapper without a cursor.
    delete nativeCursor();
    wxObjectPtr = nullptr;
    wxBitmap::Delete();
}

rt::Ref<wxCursor> wxCursor::_create(void* ptr)
{
    return wrapNative<wxCursor>(ptr);
}

rt::Ref<wxCursor> wxCursor::StockCreate(int32_t id)
{
    rt::Ref<wxCursor> self(this);
    ::wxCursor* made = heapCopy(::wxCursor(static_cast<::wxStockCursor>(id)));
    // The replacement is already built here, so an allocation that throws leaves the wrapper with
    // its former cursor.
    delete nativeCursor();
    wxObjectPtr = static_cast<::wxObject*>(made);
    return self;
}

rt::Ref<wxCursor> wxCursor::CreateWithImage(const rt::Ref<wxImage>& image)
{
    rt::Ref<wxCursor> self(this);
    ::wxImage* native = image ? image->native() : nullptr;
    ::wxCursor* made = native && native->IsOk() ? heapCopy(::wxCursor(*native)) : new ::wxCursor;
    delete nativeCursor();
    wxObjectPtr = static_cast<::wxObject*>(made);
    return self;
}

int32_t wxCursor::IsOk()
{
    ::wxCursor* cursor = nativeCursor();
    return cursor && cursor->IsOk() ? 1 : 0;
}

int32_t wxCursor::LoadFile(const ImageSource&, int32_t, int32_t, int32_t) { return 0; }
int32_t wxCursor::GetDepth() { return 0; }
int32_t wxCursor::GetHeight() { return 0; }
int32_t wxCursor::GetWidth() { return 0; }
int32_t wxCursor::SetDepth(int32_t) { return 0; }
int32_t wxCursor::SetHeight(int32_t) { return 0; }
int32_t wxCursor::SetWidth(int32_t) { return 0; }

int32_t wxSetCursor(const rt::Ref<wxCursor>& cursor)
{
    // Null means a deliberate reset and reaches the toolkit; an unusable cursor is skipped below.
    if (!cursor) {
        ::wxSetCursor(::wxNullCursor);
        return 0;
    }
    // The toolkit would take an unusable cursor as the global one and drop
    // the cursor in use.
    if (::wxCursor* native = cursor->nativeCursor(); native && native->IsOk())
        ::wxSetCursor(*native);
    return 0;
}

}  // namespace gui
