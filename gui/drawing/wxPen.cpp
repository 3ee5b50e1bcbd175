// Pens over heap toolkit pens, and the dash arrays they borrow.

#include "gui/drawing/wxPen.h"

#include "gui/drawing/NativeDrawing.h"
#include "gui/drawing/wxBitmap.h"

#include <wx/bitmap.h>
#include <wx/pen.h>

namespace gui {

using namespace drawing;

// Frees the array only when this wrapper made it. An array borrowed through _create belongs to its
// pen, so only the pointer to it is dropped.
void wxDashes::Delete()
{
    if (wxDashesPtr) {
        if (owner == 1)
            delete[] static_cast<::wxDash*>(wxDashesPtr);
        wxDashesPtr = nullptr;
    }
    dashes.clear();
    rt::Object::Delete();
}

rt::Ref<wxDashes> wxDashes::CreateDashes(const std::vector<int32_t>& dashes)
{
    return rt::make<wxDashes>()->Create(dashes);
}

// A pen that was given the earlier array still points at it, so hand it the new one through
// SetDashes before it draws again.
rt::Ref<wxDashes> wxDashes::Create(const std::vector<int32_t>& entries)
{
    if (wxDashesPtr && owner == 1)
        delete[] static_cast<::wxDash*>(wxDashesPtr);
    count = static_cast<int32_t>(entries.size());
    // The full values are kept here, while the native array holds only low bytes: an entry of 300
    // stays 300 in this vector.
    dashes = entries;
    // At least one zeroed byte is allocated, so an empty pattern still has a non-null array, with
    // count at 0.
    auto* bytes = new ::wxDash[entries.empty() ? 1 : entries.size()]();
    // The low byte is read as signed, so 200 is stored as -56.
    for (size_t i = 0; i < entries.size(); ++i)
        bytes[i] = static_cast<::wxDash>(static_cast<int8_t>(entries[i] & 0xFF));
    wxDashesPtr = bytes;
    owner = 1;
    return rt::Ref<wxDashes>(this);
}

// The owner field keeps its default of 0, so Delete will not free the array. The values are also
// copied into dashes, and that copy does not follow later changes to the array.
rt::Ref<wxDashes> wxDashes::_create(void* ptr, int32_t count)
{
    if (!ptr)
        return {};
    auto wrapper = rt::make<wxDashes>();
    const auto* bytes = static_cast<const ::wxDash*>(ptr);
    wrapper->wxDashesPtr = ptr;
    wrapper->count = count;
    for (int32_t i = 0; i < count; ++i)
        wrapper->dashes.push_back(bytes[i]);
    return wrapper;
}

::wxPen* wxPen::native() const
{
    return nativeAs<::wxPen>();
}

void wxPen::Delete()
{
    // Delete the pen while native() can still find it; clearing the pointer then keeps the base
    // Delete from seeing a dead address.
    delete native();
    wxObjectPtr = nullptr;
    wxGDIObject::Delete();
}

rt::Ref<wxPen> wxPen::_create(void* ptr)
{
    return wrapNative<wxPen>(ptr);
}

rt::Ref<wxPen> wxPen::Create(const rt::String& colour, int32_t width, int32_t style)
{
    // The new pen is built from these three values alone, so a cap, join or dash pattern set
    // earlier has to be set again.
    replaceNative(*this, ::wxPen(colourFromText(colour), width, static_cast<::wxPenStyle>(style)));
    return rt::Ref<wxPen>(this);
}

rt::Ref<wxPen> wxPen::CreateFromColour(const rt::Ref<wxColour>& colour, int32_t width,
                                       int32_t style)
{
    replaceNative(*this, ::wxPen(colourOf(colour), width, static_cast<::wxPenStyle>(style)));
    return rt::Ref<wxPen>(this);
}

namespace {

// The toolkit asserts on every query of a pen without data.
const ::wxPen* okPen(const wxPen& pen)
{
    const ::wxPen* native = pen.native();
    return native && native->IsOk() ? native : nullptr;
}

}  // namespace

// 0 stands for a pen without data, here and in GetJoin, GetStyle and GetWidth. Use IsOk to tell
// that case apart from a real value.
int32_t wxPen::GetCap()
{
    const ::wxPen* pen = okPen(*this);
    return pen ? pen->GetCap() : 0;
}

rt::Ref<wxColour> wxPen::GetColour()
{
    const ::wxPen* pen = okPen(*this);
    // A pen without data gives a wrapper over a default colour rather than the null object.
    return wxColour::_create(heapCopy(pen ? pen->GetColour() : ::wxColour()));
}

rt::Ref<wxDashes> wxPen::GetDashes()
{
    const ::wxPen* pen = okPen(*this);
    if (!pen)
        return {};
    ::wxDash* array = nullptr;
    // The array stays the pen's own, so the returned wrapper must not be read through its pointer
    // once the pen is gone or has other dashes.
    int count = pen->GetDashes(&array);
    return wxDashes::_create(array, count);
}

int32_t wxPen::GetJoin()
{
    const ::wxPen* pen = okPen(*this);
    return pen ? pen->GetJoin() : 0;
}

rt::Ref<wxBitmap> wxPen::GetStipple()
{
    const ::wxPen* pen = okPen(*this);
    const ::wxBitmap* stipple = pen ? pen->GetStipple() : nullptr;
    // The toolkit returns a pointer into the pen. Copying the bitmap lets the result outlive the
    // pen.
    return stipple ? wxBitmap::_create(heapCopy(*stipple)) : rt::Ref<wxBitmap>();
}

int32_t wxPen::GetStyle()
{
    const ::wxPen* pen = okPen(*this);
    return pen ? pen->GetStyle() : 0;
}

int32_t wxPen::GetWidth()
{
    const ::wxPen* pen = okPen(*this);
    return pen ? pen->GetWidth() : 0;
}

int32_t wxPen::IsOk()
{
    return flag(okPen(*this) != nullptr);
}

// Like the other setters, this goes by native() and not okPen, so a pen without data still
// receives the call. The result is 0 whether or not there was a pen.
int32_t wxPen::SetCap(int32_t cap)
{
    if (::wxPen* pen = native())
        pen->SetCap(static_cast<::wxPenCap>(cap));
    return 0;
}

int32_t wxPen::SetColour(const rt::String& colour)
{
    if (::wxPen* pen = native())
        pen->SetColour(colourFromText(colour));
    return 0;
}

int32_t wxPen::SetFromColour(const rt::Ref<wxColour>& colour)
{
    if (::wxPen* pen = native())
        pen->SetColour(colourOf(colour));
    return 0;
}

int32_t wxPen::SetFromRGB(int32_t red, int32_t green, int32_t blue)
{
    if (::wxPen* pen = native())
        pen->SetColour(lowByte(red), lowByte(green), lowByte(blue));
    return 0;
}

// Null dashes leave the pattern as it was. After this call, Create or Delete on an owning dashes
// wrapper frees the array the pen points at, so give the pen another pattern first.
int32_t wxPen::SetDashes(const rt::Ref<wxDashes>& dashes)
{
    ::wxPen* pen = native();
    if (pen && dashes)
        pen->SetDashes(dashes->count, static_cast<const ::wxDash*>(dashes->wxDashesPtr));
    return 0;
}

int32_t wxPen::SetJoin(int32_t join)
{
    if (::wxPen* pen = native())
        pen->SetJoin(static_cast<::wxPenJoin>(join));
    return 0;
}

int32_t wxPen::SetStipple(const rt::Ref<wxBitmap>& bitmap)
{
    ::wxPen* pen = native();
    const ::wxBitmap* stipple = nativeOf<::wxBitmap>(bitmap);
    if (pen && stipple) {
        // This toolkit build cannot draw stippled pens and asserts when given
        // one; the pen still takes the stipple style.
#ifndef __WXGTK__
        pen->SetStipple(*stipple);
#endif
        // The style is set outside the platform condition, so GetStyle reports a stippled pen even
        // where the bitmap was not passed on.
        pen->SetStyle(::wxPENSTYLE_STIPPLE);
    }
    return 0;
}

int32_t wxPen::SetStyle(int32_t style)
{
    if (::wxPen* pen = native())
        pen->SetStyle(static_cast<::wxPenStyle>(style));
    return 0;
}

int32_t wxPen::SetWidth(int32_t width)
{
    if (::wxPen* pen = native())
        pen->SetWidth(width);
    return 0;
}

}  // namespace gui
