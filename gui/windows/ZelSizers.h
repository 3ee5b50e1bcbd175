#pragma once
// The native sizers that register themselves with their wrappers (native side
// only: includes the toolkit). The toolkit's sizers also derive from its
// client-data container; deleting one through that base still runs our
// destructor, as the toolkit's destructors are virtual there too.

#include "gui/core/Registry.h"
#include "gui/windows/wxSizer.h"

#include <wx/gbsizer.h>
#include <wx/sizer.h>

namespace gui {

// A new, unregistered wrapper of type T over a native sizer; Null for null.
template <class T>
rt::Ref<T> wrapNativeSizer(void* ptr)
{
    if (!ptr)
        return {};
    auto wrapper = rt::make<T>();
    wrapper->wxSizerPtr = ptr;
    return wrapper;
}

// Binds a native sizer of class Sizer to its wrapper for the sizer's life.
// The constructors without a wrapper are for resource files: they bind
// nothing until bind() is called.
template <class Sizer>
class ZelSizer : public Sizer {
public:
    template <class... Args>
    explicit ZelSizer(rt::Object* wrapper, Args... args) : Sizer(args...)
    {
        bind(wrapper);
    }
    ~ZelSizer() override { unbindWrapper(static_cast<::wxObject*>(this)); }

    void bind(rt::Object* wrapper)
    {
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper),
                    &gui::wxSizer::_Free);
    }

protected:
    struct Unbound {};
    template <class... Args>
    explicit ZelSizer(Unbound, Args... args) : Sizer(args...)
    {
    }
};

class ZelBoxSizer : public ZelSizer<::wxBoxSizer> {
public:
    ZelBoxSizer(rt::Object* wrapper, int orientation) : ZelSizer(wrapper, orientation) {}
    explicit ZelBoxSizer(int orientation) : ZelSizer(Unbound{}, orientation) {}
};

class ZelGridSizer : public ZelSizer<::wxGridSizer> {
public:
    ZelGridSizer(rt::Object* wrapper, int cols, int vgap, int hgap)
        : ZelSizer(wrapper, cols, vgap, hgap)
    {
    }
    ZelGridSizer(rt::Object* wrapper, int rows, int cols, int vgap, int hgap)
        : ZelSizer(wrapper, rows, cols, vgap, hgap)
    {
    }
    ZelGridSizer(int rows, int cols, int vgap, int hgap)
        : ZelSizer(Unbound{}, rows, cols, vgap, hgap)
    {
    }
};

class ZelFlexGridSizer : public ZelSizer<::wxFlexGridSizer> {
public:
    ZelFlexGridSizer(rt::Object* wrapper, int cols, int vgap, int hgap)
        : ZelSizer(wrapper, cols, vgap, hgap)
    {
    }
    ZelFlexGridSizer(rt::Object* wrapper, int rows, int cols, int vgap, int hgap)
        : ZelSizer(wrapper, rows, cols, vgap, hgap)
    {
    }
    ZelFlexGridSizer(int rows, int cols, int vgap, int hgap)
        : ZelSizer(Unbound{}, rows, cols, vgap, hgap)
    {
    }
};

class ZelGridBagSizer : public ZelSizer<::wxGridBagSizer> {
public:
    ZelGridBagSizer(rt::Object* wrapper, int vgap, int hgap) : ZelSizer(wrapper, vgap, hgap) {}
    ZelGridBagSizer(int vgap, int hgap) : ZelSizer(Unbound{}, vgap, hgap) {}
};

}  // namespace gui
