// The window wrapper's members that take or give values: accelerator tables,
// colours, fonts, rectangles and device contexts. A value argument without a native
// value (the null object, a wrapper never created) reaches no toolkit code.

#include "gui/windows/wxWindow.h"

#include "gui/core/WxString.h"
#include "gui/core/wxAccelerator.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxFont.h"
#include "gui/core/wxRect.h"
#include "gui/drawing/DCHolder.h"
#include "gui/drawing/wxDC.h"

#include <wx/accel.h>
#include <wx/scrolwin.h>
#include <wx/vscroll.h>
#include <wx/window.h>

namespace gui {

namespace {

// Carries values between wrappers and the native window. Setters unwrap their argument to a native
// pointer through the small helpers below and mostly go on only when both window and value exist;
// getters put a fresh native copy on the heap and wrap it. Two calls do pass a null value on:
// GetTextExtent for the font and ScrollWindowRect for the rectangle, where null has a meaning to
// the toolkit. Without a native window the methods answer 0 or the null object.
int32_t flag(bool value) { return value ? 1 : 0; }

::wxColour* colourOf(const rt::Ref<wxColour>& colour)
{
    return colour ? colour->native() : nullptr;
}

::wxFont* fontOf(const rt::Ref<wxFont>& font)
{
    return font ? font->native() : nullptr;
}

::wxRect* rectOf(const rt::Ref<wxRect>& rect)
{
    return rect ? rect->native() : nullptr;
}

// The toolkit's colour getters return temporaries that die at the end of the calling expression,
// so the wrapper needs a heap copy; wrapping the address of the argument would leave it dangling.
rt::Ref<wxColour> colourCopy(const ::wxColour& colour)
{
    return wxColour::_create(static_cast<::wxObject*>(new ::wxColour(colour)));
}

rt::Ref<wxRect> rectCopy(const ::wxRect& rect)
{
    // wxRect is a plain toolkit struct without a wxObject base, hence no cast as in colourCopy.
    return wxRect::_create(new ::wxRect(rect));
}

}  // namespace

rt::Ref<wxAcceleratorTable> wxWindow::GetAcceleratorTable()
{
    ::wxWindow* window = nativeWindow();
    if (!window)
        return {};
    ::wxAcceleratorTable* table = window->GetAcceleratorTable();
    // A window without a table yields a wrapper over an empty one, so the null object is left to
    // mean that there is no native window.
    auto* copy = table ? new ::wxAcceleratorTable(*table) : new ::wxAcceleratorTable;
    return wxAcceleratorTable::_create(static_cast<::wxObject*>(copy));
}

rt::Ref<wxColour> wxWindow::GetBackgroundColour()
{
    ::wxWindow* window = nativeWindow();
    return window ? colourCopy(window->GetBackgroundColour()) : rt::Ref<wxColour>();
}

rt::Ref<wxColour> wxWindow::GetForegroundColour()
{
    ::wxWindow* window = nativeWindow();
    return window ? colourCopy(window->GetForegroundColour()) : rt::Ref<wxColour>();
}

rt::Ref<wxFont> wxWindow::GetFont()
{
    ::wxWindow* window = nativeWindow();
    return window ? wxFont::_create(static_cast<::wxObject*>(new ::wxFont(window->GetFont())))
                  : rt::Ref<wxFont>();
}

rt::Ref<wxRect> wxWindow::GetRectRect()
{
    ::wxWindow* window = nativeWindow();
    // The position is relative to the parent, where GetScreenRectRect gives the same window in
    // screen coordinates.
    return window ? rectCopy(window->GetRect()) : rt::Ref<wxRect>();
}

rt::Ref<wxRect> wxWindow::GetScreenRectRect()
{
    ::wxWindow* window = nativeWindow();
    return window ? rectCopy(window->GetScreenRect()) : rt::Ref<wxRect>();
}

int32_t wxWindow::GetTextExtent(const rt::String& text, int32_t& width, int32_t& height,
                                int32_t& descent, int32_t& externalLeading,
                                const rt::Ref<wxFont>& font, int32_t)
{
    ::wxWindow* window = nativeWindow();
    if (!window)
        return 0;
    // The results land in locals first, and the references are written only after the call. When
    // there is no native window the method has already returned, so the caller's four values stay
    // as they were.
    int w = 0, h = 0, d = 0, e = 0;
    window->GetTextExtent(toWxString(text), &w, &h, &d, &e, fontOf(font));
    width = w;
    height = h;
    descent = d;
    externalLeading = e;
    return 0;
}

int32_t wxWindow::IsExposedRect(const rt::Ref<wxRect>& rect)
{
    ::wxWindow* window = nativeWindow();
    ::wxRect* native = rectOf(rect);
    // 0 covers three cases: no window, no native rectangle, or a rectangle outside the area being
    // repainted.
    return window && native ? flag(window->IsExposed(*native)) : 0;
}

int32_t wxWindow::RefreshRectRect(const rt::Ref<wxRect>& rect, int32_t eraseBackground)
{
    ::wxWindow* window = nativeWindow();
    if (::wxRect* native = rectOf(rect); window && native)
        window->RefreshRect(*native, (eraseBackground & 0xFF) != 0);
    return 0;
}

int32_t wxWindow::ScrollWindowRect(int32_t dx, int32_t dy, const rt::Ref<wxRect>& rect)
{
    // A null pointer makes the toolkit scroll the whole client area. A wrapper that has no native
    // rectangle therefore scrolls everything, just as a Null one does, instead of doing nothing.
    if (::wxWindow* window = nativeWindow())
        window->ScrollWindow(dx, dy, rectOf(rect));
    return 0;
}

// Only the toolkit's scrolled windows move a DC's origin here; for any other
// window its PrepareDC does nothing, so a paint DC not built yet stays so.
int32_t wxWindow::PrepareDC(const rt::Ref<wxDC>& dc)
{
    ::wxWindow* window = nativeWindow();
    if (!window)
        return 0;
    // This test must stay ahead of dcOf, which asks for the native DC. The two helper classes are
    // mixed in beside the window class, not derived from it, so only dynamic_cast can find them
    // from a window pointer. A DC that is already built skips this exit whatever the window's
    // class.
    if (unbuiltPaintWindow(dc.get()) && !dynamic_cast<::wxScrollHelperBase*>(window) &&
        !dynamic_cast<::wxVarScrollHelperBase*>(window))
        return 0;
    if (::wxDC* native = dcOf(dc.get()))
        window->PrepareDC(*native);
    return 0;
}

int32_t wxWindow::SetAcceleratorTable(const rt::Ref<wxAcceleratorTable>& table)
{
    ::wxWindow* window = nativeWindow();
    auto* native = table ? table->nativeAs<::wxAcceleratorTable>() : nullptr;
    // Null leaves the present table in place; it does not clear it.
    if (window && native)
        window->SetAcceleratorTable(*native);
    return 0;
}

int32_t wxWindow::SetBackgroundColour(const rt::Ref<wxColour>& colour)
{
    ::wxWindow* window = nativeWindow();
    ::wxColour* native = colourOf(colour);
    // 1 means the colour really changed. Setting the colour the window already has gives 0, the
    // same answer as a missing window or value.
    return window && native ? flag(window->SetBackgroundColour(*native)) : 0;
}

int32_t wxWindow::SetForegroundColour(const rt::Ref<wxColour>& colour)
{
    ::wxWindow* window = nativeWindow();
    ::wxColour* native = colourOf(colour);
    return window && native ? flag(window->SetForegroundColour(*native)) : 0;
}

int32_t wxWindow::SetFont(const rt::Ref<wxFont>& font)
{
    ::wxWindow* window = nativeWindow();
    ::wxFont* native = fontOf(font);
    // As with the colours, 0 may just mean that the font was already set.
    return window && native ? flag(window->SetFont(*native)) : 0;
}

int32_t wxWindow::SetOwnBackgroundColour(const rt::Ref<wxColour>& colour)
{
    ::wxWindow* window = nativeWindow();
    if (::wxColour* native = colourOf(colour); window && native)
        window->SetOwnBackgroundColour(*native);
    // The toolkit's SetOwn calls return nothing, so unlike SetBackgroundColour this cannot report
    // whether the colour changed.
    return 0;
}

int32_t wxWindow::SetOwnForegroundColour(const rt::Ref<wxColour>& colour)
{
    ::wxWindow* window = nativeWindow();
    if (::wxColour* native = colourOf(colour); window && native)
        window->SetOwnForegroundColour(*native);
    return 0;
}

int32_t wxWindow::SetOwnFont(const rt::Ref<wxFont>& font)
{
    ::wxWindow* window = nativeWindow();
    if (::wxFont* native = fontOf(font); window && native)
        window->SetOwnFont(*native);
    return 0;
}

int32_t wxWindow::SetDimensionsRect(const rt::Ref<wxRect>& rect)
{
    ::wxWindow* window = nativeWindow();
    // With wxSIZE_AUTO a width or height of -1 is replaced by the best size, and an x or y of -1
    // keeps the current coordinate. A rectangle of (10, 20, -1, 30) moves the window to 10, 20,
    // makes it 30 high and lets the toolkit pick the width.
    if (::wxRect* native = rectOf(rect); window && native)
        window->SetSize(native->x, native->y, native->width, native->height, wxSIZE_AUTO);
    return 0;
}

}  // namespace gui
