#pragma once
// The one map from live native toolkit objects to the wrappers bound to them:
// how a native object handed back by the toolkit finds its wrapper, and how a
// wrapper learns that its native object died. GUI thread only.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstddef>
#include <cstdint>

class wxObject;  // the toolkit's root class; keys are its addresses

namespace gui {

// Every native subclass (ZelEvtHandler in NativeEvents.cpp is the model) keeps
// its way back to its wrapper like this, in its module's .cpp:
//   ZelPanel() = default;  // for resource files: binds nothing
//   ZelPanel(rt::Object* handle, ::wxWindow* parent, int id, int x, int y, int w, int h,
//            long style)
//   {
//       Create(parent, id, ::wxPoint(x, y), ::wxSize(w, h), style, "panel");
//       bindWrapper(this, rt::Ref<rt::Object>(handle));
//   }
//   ~ZelPanel() override { unbindWrapper(this); }  // before the toolkit's destructor
// The base is default-constructed so that the object is whole (and its
// overrides live) before the toolkit's Create runs; the wrapper's creating
// method then stores the pointer and calls its OnInit().

// What unbinding does to the wrapper before the registry lets it go: clears its
// native pointer and tells it (the wrapper type's _Free).
using FreeFunction = int32_t (*)(rt::Object* wrapper);

// Enters native -> wrapper with one reference, unless native is null, wrapper is
// the null object or native is already bound (then nothing changes). The key
// must be the object's ::wxObject* address: convert with a static upcast, as
// the toolkit's classes use multiple inheritance.
void bindWrapper(::wxObject* native, const rt::Ref<rt::Object>& wrapper,
                 FreeFunction free = nullptr);

// The bound wrapper, or the null object. The caller's Ref takes its own count.
rt::Ref<rt::Object> findWrapper(const ::wxObject* native);

// Removes the entry, runs the wrapper's free function, then drops the
// registry's reference (which may release the wrapper). Unbound: nothing.
void unbindWrapper(const ::wxObject* native);

// Number of bound native objects (for tests of lifetimes).
size_t boundCount();

// The registered wrapper of `ptr` when it is a T or a subtype, else a new,
// unbound T::_create(ptr); the null object for a null pointer.
template <class T>
rt::Ref<T> findAs(void* ptr)
{
    if (!ptr)
        return {};
    if (rt::Ref<T> bound = rt::cast<T>(findWrapper(static_cast<::wxObject*>(ptr))))
        return bound;
    return T::_create(ptr);
}

}  // namespace gui
