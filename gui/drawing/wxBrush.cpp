// Brushes over heap toolkit brushes.

#include "gui/drawing/wxBrush.h"

#include "gui/drawing/NativeDrawing.h"
#include "gui/drawing/wxBitmap.h"

#include <wx/bitmap.h>
#include <wx/brush.h>

namespace gui {

using namespace drawing;

namespace {

// The toolkit asserts on every query of a brush without data.
const ::wxBrush* okBrush(const wxBrush& brush)
{
    const ::wxBrush* native = brush.native();
    // A wrapper with no toolkit brush and one whose brush has no data both come out as null, so
    // the getters need a single test.
    return native && native->IsOk() ? native : nullptr;
}

}  // namespace

::wxBrush* wxBrush::native() const
{
    return nativeAs<::wxBrush>();
}

void wxBrush::Delete()
{
    delete native();
    // Cleared so that a second call deletes null, which does nothing, rather than the same brush
    // twice.
    wxObjectPtr = nullptr;
    wxGDIObject::Delete();
}

rt::Ref<wxBrush> wxBrush::_create(void* ptr)
{
    return wrapNative<wxBrush>(ptr);
}

rt::Ref<wxBrush> wxBrush::Create(const rt::String& colour, int32_t style)
{
    // The style number is cast without a range check, so callers must pass a value of the
    // toolkit's enumeration.
    replaceNative(*this, ::wxBrush(colourFromText(colour), static_cast<::wxBrushStyle>(style)));
    return rt::Ref<wxBrush>(this);
}

rt::Ref<wxBrush> wxBrush::CreateFromColour(const rt::Ref<wxColour>& colour, int32_t style)
{
    replaceNative(*this, ::wxBrush(colourOf(colour), static_cast<::wxBrushStyle>(style)));
    return rt::Ref<wxBrush>(this);
}

rt::Ref<wxColour> wxBrush::GetColour()
{
    const ::wxBrush* brush = okBrush(*this);
    // Without a usable brush the result still wraps a colour, one whose own IsOk is false, rather
    // than being Null.
    return wxColour::_create(heapCopy(brush ? brush->GetColour() : ::wxColour()));
}

rt::Ref<wxBitmap> wxBrush::GetStipple()
{
    const ::wxBrush* brush = okBrush(*this);
    const ::wxBitmap* stipple = brush ? brush->GetStipple() : nullptr;
    // The stipple pointer belongs to the brush, so the wrapper gets a heap copy it can delete; no
    // stipple gives Null.
    return stipple ? wxBitmap::_create(heapCopy(*stipple)) : rt::Ref<wxBitmap>();
}

int32_t wxBrush::GetStyle()
{
    const ::wxBrush* brush = okBrush(*this);
    return brush ? brush->GetStyle() : 0;
}

int32_t wxBrush::IsHatch()
{
    const ::wxBrush* brush = okBrush(*this);
    return flag(brush && brush->IsHatch());
}

int32_t wxBrush::IsOk()
{
    return flag(okBrush(*this) != nullptr);
}

int32_t wxBrush::SetColour(const rt::String& colour)
{
    // Unlike the getters, the setters test only for a toolkit brush, not for its data. They return
    // 0 even when nothing was set.
    if (::wxBrush* brush = native())
        brush->SetColour(colourFromText(colour));
    return 0;
}

int32_t wxBrush::SetFromColour(const rt::Ref<wxColour>& colour)
{
    if (::wxBrush* brush = native())
        brush->SetColour(colourOf(colour));
    return 0;
}

int32_t wxBrush::SetFromRGB(int32_t red, int32_t green, int32_t blue)
{
    if (::wxBrush* brush = native())
        brush->SetColour(lowByte(red), lowByte(green), lowByte(blue));
    return 0;
}

int32_t wxBrush::SetStipple(const rt::Ref<wxBitmap>& bitmap)
{
    ::wxBrush* brush = native();
    const ::wxBitmap* stipple = nativeOf<::wxBitmap>(bitmap);
    // The toolkit also switches the brush to a stipple style here, replacing one set earlier. A
    // missing bitmap leaves the brush as it was.
    if (brush && stipple)
        brush->SetStipple(*stipple);
    return 0;
}

int32_t wxBrush::SetStyle(int32_t style)
{
    if (::wxBrush* brush = native())
        brush->SetStyle(static_cast<::wxBrushStyle>(style));
    return 0;
}

}  // namespace gui
