#pragma once
// Native-side helpers shared by the drawing wrappers' .cpp files (includes the
// toolkit): colours from text, wrapper arguments as their toolkit objects,
// and heap copies handed to new wrappers.

#include "gui/core/WxString.h"
#include "gui/core/wxColour.h"
#include "gui/core/wxObject.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <wx/colour.h>
#include <wx/object.h>

#include <cstdint>

namespace gui::drawing {

inline unsigned char lowByte(int32_t value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

inline bool truth(int32_t value)
{
    return (value & 0xFF) != 0;
}

inline int32_t flag(bool value)
{
    return value ? 1 : 0;
}

// A name the toolkit's colour database knows, or "#RRGGBB"; anything else
// gives the toolkit's invalid colour.
inline ::wxColour colourFromText(const rt::String& text)
{
    ::wxColour colour;
    colour.Set(toWxString(text));
    return colour;
}

// The toolkit object a live wrapper holds; null for the null object or a
// wrapper without one. T must be the class the wrapper stored.
template <class T, class W>
T* nativeOf(const rt::Ref<W>& wrapper)
{
    return wrapper ? wrapper->template nativeAs<T>() : nullptr;
}

inline ::wxColour colourOf(const rt::Ref<wxColour>& colour)
{
    ::wxColour* native = colour ? colour->native() : nullptr;
    return native ? *native : ::wxColour();
}

// A heap copy as the ::wxObject* address a value wrapper's _create takes.
template <class T>
void* heapCopy(const T& value)
{
    return static_cast<::wxObject*>(new T(value));
}

// A creating method called again must not leak the object it replaces.
template <class T, class W>
void replaceNative(W& wrapper, const T& value)
{
    delete wrapper.template nativeAs<T>();
    wrapper.wxObjectPtr = heapCopy(value);
}

}  // namespace gui::drawing
