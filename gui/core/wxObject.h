#pragma once
// The root of the wrappers of the toolkit's object classes: one native object
// pointer, cleared when a registered native object dies.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

class wxObject;

namespace gui {

class wxObject : public rt::Object {
public:
    // The native object as its ::wxObject* address; null before creation and
    // after the native object died.
    void* wxObjectPtr = nullptr;

    // Told by the registry that the native object died: the pointer reads null,
    // then Free() runs. Returns 0.
    static int32_t _Free(rt::Object* wrapper);
    virtual int32_t Free();

    // The native object seen as T (a toolkit class), through its root address.
    template <class T>
    T* nativeAs() const
    {
        return static_cast<T*>(static_cast<::wxObject*>(wxObjectPtr));
    }
};

// A new, unregistered wrapper of type T over a native object; the null object
// for a null pointer. The body of most wrappers' _create.
template <class T>
rt::Ref<T> wrapNative(void* ptr)
{
    if (!ptr)
        return {};
    auto wrapper = rt::make<T>();
    wrapper->wxObjectPtr = ptr;
    return wrapper;
}

}  // namespace gui
