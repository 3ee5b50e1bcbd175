// Static boxes and static-box sizers over the toolkit's, with their native
// box, native sizer and the box's resource handler.

#include "gui/controls/wxStaticBox.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/xrc/xh_stbox.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/core/WxString.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/ZelSizers.h"

namespace gui {

namespace {

// Boxes made by Create, or loaded through the resource handler, are of this class and have a bound
// wrapper. A box that a sizer makes from a label is the toolkit's plain class and starts without
// one.
class ZelStaticBox : public ::wxStaticBox {
public:
    ZelStaticBox() = default;  // for resource files: bound once the handler made the wrapper
    ZelStaticBox(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& label,
                 int32_t x, int32_t y, int32_t width, int32_t height, long style)
    {
        Create(parent, id, label, ::wxPoint(x, y), ::wxSize(width, height), style, "groupBox");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelStaticBox() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

// Passes the wrapper to the ZelSizer base and the remaining arguments on in the order the
// toolkit's two constructors expect: orientation, parent, label to make a new box, or box,
// orientation to use an existing one.
class ZelStaticBoxSizer : public ZelSizer<::wxStaticBoxSizer> {
public:
    ZelStaticBoxSizer(rt::Object* wrapper, int orientation, ::wxWindow* parent,
                      const ::wxString& label)
        : ZelSizer(wrapper, orientation, parent, label)
    {
    }
    ZelStaticBoxSizer(rt::Object* wrapper, ::wxStaticBox* box, int orientation)
        : ZelSizer(wrapper, box, orientation)
    {
    }
};

}  // namespace

rt::Ref<wxStaticBox> wxStaticBox::_create(void* ptr)
{
    return wrapNative<wxStaticBox>(ptr);
}

// GetStaticBox relies on this lookup to get from a native box back to its wrapper. The address
// must come from a ::wxObject*, the type used when binding.
rt::Ref<wxStaticBox> wxStaticBox::_find(void* ptr)
{
    return findAs<wxStaticBox>(ptr);
}

rt::Ref<wxStaticBox> wxStaticBox::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxStaticBox> wxStaticBox::CreateStaticBox(const rt::Ref<wxWindow>& parent, int32_t id,
                                                  const rt::String& label, int32_t x, int32_t y,
                                                  int32_t width, int32_t height, int32_t style)
{
    return rt::make<wxStaticBox>()->Create(parent, id, label, x, y, width, height, style);
}

rt::Ref<wxStaticBox> wxStaticBox::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                         const rt::String& label, int32_t x, int32_t y,
                                         int32_t width, int32_t height, int32_t style)
{
    simpleControlsModuleInit();
    // Keeps the wrapper alive while the native constructor binds it and OnInit runs, even if the
    // caller holds no reference of its own.
    rt::Ref<wxStaticBox> self(this);
    auto* native = new ZelStaticBox(this, nativeOf(parent), id, toWxString(label), x, y, width,
                                    height, nativeStyle(style));
    // The pointer is stored as ::wxObject*, the form from which CreateSizerWithBox later reads it
    // back and casts down to the box.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

// --- wxStaticBoxSizer -------------------------------------------------------------

rt::Ref<wxStaticBoxSizer> wxStaticBoxSizer::CreateStaticBoxSizer(int32_t orientation,
                                                                 const rt::Ref<wxWindow>& parent,
                                                                 const rt::String& label)
{
    return rt::make<wxStaticBoxSizer>()->CreateSizer(orientation, parent, label);
}

rt::Ref<wxStaticBoxSizer> wxStaticBoxSizer::CreateStaticBoxSizerWithBox(
    const rt::Ref<wxStaticBox>& box, int32_t orientation)
{
    return rt::make<wxStaticBoxSizer>()->CreateSizerWithBox(box, orientation);
}

// Makes sizer and box together. The box becomes a child window of the parent, so the parent must
// already have its native window.
rt::Ref<wxStaticBoxSizer> wxStaticBoxSizer::CreateSizer(int32_t orientation,
                                                        const rt::Ref<wxWindow>& parent,
                                                        const rt::String& label)
{
    simpleControlsModuleInit();
    rt::Ref<wxStaticBoxSizer> self(this);
    // A sizer is no window, and its native pointer goes into wxSizerPtr where the controls use
    // wxObjectPtr.
    wxSizerPtr = static_cast<::wxObject*>(
        new ZelStaticBoxSizer(this, orientation, wxWindow::nativeOf(parent), toWxString(label)));
    return self;
}

// The box must have been through Create first, since the native box is read from its wrapper. One
// box belongs to one sizer, as the toolkit's sizer takes charge of the box it is given.
rt::Ref<wxStaticBoxSizer> wxStaticBoxSizer::CreateSizerWithBox(const rt::Ref<wxStaticBox>& box,
                                                               int32_t orientation)
{
    simpleControlsModuleInit();
    rt::Ref<wxStaticBoxSizer> self(this);
    auto* native = box ? dynamic_cast<::wxStaticBox*>(box->nativeAs<::wxObject>()) : nullptr;
    wxSizerPtr = static_cast<::wxObject*>(new ZelStaticBoxSizer(this, native, orientation));
    return self;
}

// For a sizer made from an existing box, this leads back to the wrapper that was passed in. For
// one made from a label, the first call has no registered wrapper to find. The result is Null if
// there is no native static-box sizer.
rt::Ref<wxStaticBox> wxStaticBoxSizer::GetStaticBox()
{
    auto* sizer = dynamic_cast<::wxStaticBoxSizer*>(nativeSizer());
    ::wxStaticBox* box = sizer ? sizer->GetStaticBox() : nullptr;
    return wxStaticBox::_find(box ? static_cast<::wxObject*>(box) : nullptr);
}

// Registers a handler for the box alone; the sizer has none here. The resource system owns and
// later deletes it.
void addStaticBoxXmlHandler()
{
    using Handler = ControlXmlHandler<::wxStaticBoxXmlHandler, ZelStaticBox, &wxStaticBox::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxStaticBox"));
}

// Does not go through wrapNative as the box does: the pointer is simply stored in a new wrapper.
// Two calls with the same pointer therefore give two separate wrappers, and neither is registered
// for the sizer.
rt::Ref<wxStaticBoxSizer> wxStaticBoxSizer::_create(void* ptr)
{
    if (!ptr)
        return {};
    auto wrapper = rt::make<wxStaticBoxSizer>();
    wrapper->wxSizerPtr = ptr;
    return wrapper;
}

rt::Ref<wxStaticBoxSizer> wxStaticBoxSizer::_xrcNew(void* ptr)
{
    return _create(ptr);
}

}  // namespace gui
