// The colour wrapper over a heap toolkit colour.

#include "gui/core/wxColour.h"

#include "gui/core/WxString.h"

#include <wx/colour.h>

namespace gui {

namespace {

// Values outside 0 to 255 wrap instead of being clamped: 256 gives 0 and -1 gives 255.
unsigned char lowByte(int32_t value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

void* newNative(const ::wxColour& colour)
{
    // The pointer becomes a ::wxObject* before it turns into void*, because that is the form
    // _create takes and wxObjectPtr holds. A void* may only be turned back into the type it was
    // made from.
    return static_cast<::wxObject*>(new ::wxColour(colour));
}

}  // namespace

::wxColour* wxColour::native() const
{
    return nativeAs<::wxColour>();
}

void wxColour::Delete()
{
    // Deleting null does nothing, so a wrapper without a colour passes through here too. The
    // pointer is cleared before the base runs, so the base never sees the address of a deleted
    // colour.
    delete native();
    wxObjectPtr = nullptr;
    wxObject::Delete();
}

rt::Ref<wxColour> wxColour::_create(void* ptr)
{
    rt::Ref<wxColour> colour = rt::make<wxColour>();
    colour->wxObjectPtr = ptr;
    return colour;
}

rt::Ref<wxColour> wxColour::CreateColour(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    return rt::make<wxColour>()->Create(red, green, blue, alpha);
}

rt::Ref<wxColour> wxColour::Create(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    delete native();
    wxObjectPtr = newNative(::wxColour(lowByte(red), lowByte(green), lowByte(blue), lowByte(alpha)));
    return rt::Ref<wxColour>(this);
}

rt::Ref<wxColour> wxColour::CreateNamedColour(const rt::String& name)
{
    delete native();
    ::wxColour parsed;
    parsed.Set(toWxString(name));  // an unknown name leaves it uninitialised
    wxObjectPtr = newNative(parsed);
    return rt::Ref<wxColour>(this);
}

int32_t wxColour::Alpha()
{
    ::wxColour* colour = native();
    // A 0 can mean a real component of 0, an uninitialised colour or no colour at all; IsOk tells
    // the first case from the other two. The other component getters work alike.
    return colour && colour->IsOk() ? colour->Alpha() : 0;
}

int32_t wxColour::Blue()
{
    ::wxColour* colour = native();
    return colour && colour->IsOk() ? colour->Blue() : 0;
}

int32_t wxColour::Green()
{
    ::wxColour* colour = native();
    return colour && colour->IsOk() ? colour->Green() : 0;
}

int32_t wxColour::Red()
{
    ::wxColour* colour = native();
    return colour && colour->IsOk() ? colour->Red() : 0;
}

rt::String wxColour::GetAsString(int32_t flags)
{
    ::wxColour* colour = native();
    return colour ? fromWxString(colour->GetAsString(static_cast<long>(flags))) : rt::String();
}

int32_t wxColour::IsOk()
{
    ::wxColour* colour = native();
    return colour && colour->IsOk() ? 1 : 0;
}

int32_t wxColour::Set(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    // Unlike Create, this changes the held colour in place and makes none when there is none. The
    // result is 0 either way.
    if (::wxColour* colour = native())
        colour->Set(lowByte(red), lowByte(green), lowByte(blue), lowByte(alpha));
    return 0;
}

int32_t wxColour::SetAsNamedColour(const rt::String& name)
{
    ::wxColour* colour = native();
    if (!colour)
        return 0;
    ::wxColour parsed;
    // The name is parsed into a local colour, so a failed parse cannot disturb the held one.
    if (!parsed.Set(toWxString(name)))
        return 0;
    *colour = parsed;
    return 1;
}

int32_t wxColour::Equals(const rt::Ref<wxColour>& other)
{
    ::wxColour* colour = native();
    ::wxColour* theirs = other ? other->native() : nullptr;
    if (!colour || !theirs)
        return 0;
    // Past this test both are initialised or both are not. Two uninitialised colours count as
    // equal, and components are compared only when both have them.
    if (colour->IsOk() != theirs->IsOk())
        return 0;
    return !colour->IsOk() || *colour == *theirs ? 1 : 0;
}

int32_t wxColour::GetRGB(int32_t& red, int32_t& green, int32_t& blue)
{
    red = Red();
    green = Green();
    blue = Blue();
    return 0;
}

int32_t wxColour::GetRGBA(int32_t& red, int32_t& green, int32_t& blue, int32_t& alpha)
{
    GetRGB(red, green, blue);
    alpha = Alpha();
    return 0;
}

rt::Ref<wxColour> wxColour::Copy()
{
    ::wxColour* colour = native();
    // The new wrapper owns its own heap colour, so each can be deleted or changed alone. Copying a
    // wrapper without a colour gives one that holds an uninitialised colour, not a null pointer.
    return _create(colour ? newNative(*colour) : newNative(::wxColour()));
}

}  // namespace gui
