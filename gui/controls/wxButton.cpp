// Buttons and bitmap buttons over the toolkit's, with their native buttons
// and resource handlers.

#include "gui/controls/wxButton.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/toplevel.h>
#include <wx/xrc/xh_bmpbt.h>
#include <wx/xrc/xh_bttn.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/ControlXmlHandler.h"
#include "gui/controls/ControlXmlHandlers.h"
#include "gui/controls/ControlsModule.h"
#include "gui/controls/StringObject.h"
#include "gui/core/WxString.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/windows/NativeStyle.h"

namespace gui {

namespace {

// Gives push buttons and bitmap buttons their native windows and forwards calls to them. Create
// runs the module set-up, builds a native button whose constructor makes the window and binds the
// wrapper, stores the pointer in wxObjectPtr and then calls OnInit. Resource files go the other
// way round: the handler makes an unbound native button and binds a wrapper from _xrcNew
// afterwards. The native destructors undo the binding. Methods that need the button look it up on
// each call, and without one a getter gives an empty result and a setter does nothing.
class ZelButton : public ::wxButton {
public:
    ZelButton() = default;  // for resource files: bound once the handler made the wrapper
    ZelButton(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxString& label,
              int32_t x, int32_t y, int32_t width, int32_t height, long style)
    {
        Create(parent, id, label, ::wxPoint(x, y), ::wxSize(width, height), style,
               ::wxDefaultValidator, "button");
        // Binding follows Create, so the wrapper is bound to a window that has already been made.
        // The reference count lives in the object, so a Ref built from the raw pointer joins the
        // caller's count and does not start a second one.
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    // This body runs before the toolkit's own button destructor, so the binding is gone before the
    // base parts are torn down.
    ~ZelButton() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

// Follows ZelButton step by step, with a bitmap in the place of the label.
class ZelBitmapButton : public ::wxBitmapButton {
public:
    ZelBitmapButton() = default;
    ZelBitmapButton(rt::Object* wrapper, ::wxWindow* parent, int32_t id, const ::wxBitmap& bitmap,
                    int32_t x, int32_t y, int32_t width, int32_t height, long style)
    {
        Create(parent, id, bitmap, ::wxPoint(x, y), ::wxSize(width, height), style,
               ::wxDefaultValidator, "button");
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    ~ZelBitmapButton() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

::wxButton* buttonOf(const wxButton& wrapper)
{
    // The pointer is read back as ::wxObject, the type it was stored as, and then checked by a
    // dynamic cast. A bitmap button passes too, since the toolkit derives it from its button, so
    // SetDefault and the label methods work for both wrappers.
    return dynamic_cast<::wxButton*>(wrapper.nativeAs<::wxObject>());
}

::wxBitmapButton* bitmapButtonOf(const wxBitmapButton& wrapper)
{
    // A plain native button fails this cast and gives null, just as a missing one does.
    return dynamic_cast<::wxBitmapButton*>(wrapper.nativeAs<::wxObject>());
}

// Answers a reference into the wrapper's native bitmap, so the wrapper has to stay alive while the
// result is in use. The callers here use it within a single call, during which their own Ref holds
// it.
const ::wxBitmap& bitmapOf(const rt::Ref<wxBitmap>& bitmap)
{
    ::wxBitmap* native = bitmap ? bitmap->native() : nullptr;
    // A null wrapper and a wrapper without a native bitmap both become the toolkit's empty bitmap,
    // which the setters pass on to take a picture away.
    return native ? *native : ::wxNullBitmap;
}

// The copy separates the answer from the button: giving the button another picture later does not
// change a bitmap already handed out. Toolkit bitmaps share their pixels by reference count, so
// the copy is cheap.
rt::Ref<wxBitmap> copyOf(const ::wxBitmap& bitmap)
{
    return wxBitmap::_create(static_cast<::wxObject*>(new ::wxBitmap(bitmap)));
}

}  // namespace

// --- wxButton ---------------------------------------------------------------------

rt::Ref<wxButton> wxButton::_create(void* ptr)
{
    return wrapNative<wxButton>(ptr);
}

// Serves as the last template argument of ControlXmlHandler, which calls it with the finished
// native button, hence the untyped parameter.
rt::Ref<wxButton> wxButton::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxButton> wxButton::CreateButton(const rt::Ref<wxWindow>& parent, int32_t id,
                                         const rt::String& label, int32_t x, int32_t y,
                                         int32_t width, int32_t height, int32_t style)
{
    // The text is boxed because Create takes an Object in this position, which lets wxBitmapButton
    // override the same method with a bitmap there.
    return rt::make<wxButton>()->Create(parent, id, rt::make<StringObject>(label), x, y, width,
                                        height, style);
}

rt::Ref<wxButton> wxButton::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                   const rt::Ref<rt::Object>& label, int32_t x, int32_t y,
                                   int32_t width, int32_t height, int32_t style)
{
    // Comes before the native button is made, so the button event factory is already registered
    // when the first event can arrive.
    simpleControlsModuleInit();
    // Holds a reference for the whole call. The native constructor makes and drops a Ref to this
    // object, and OnInit may be overridden, so the wrapper must not depend on theirs to stay
    // alive.
    rt::Ref<wxButton> self(this);
    rt::Ref<StringObject> text = rt::cast<StringObject>(label);
    // No delete matches this new, because the toolkit destroys a child window together with its
    // parent.
    auto* native = new ZelButton(this, nativeOf(parent), id,
                                 toWxString(text ? text->value : rt::String()), x, y, width,
                                 height, nativeStyle(style));
    // The conversion matters, since buttonOf reads the slot back as ::wxObject. It has to happen
    // before OnInit, so that the methods called from there find their button.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

int32_t wxButton::GetDefaultSize(int32_t& width, int32_t& height)
{
    // This is a static question to the toolkit, so it works on a wrapper that has no native button
    // yet.
    const ::wxSize size = ::wxButton::GetDefaultSize();
    width = size.GetWidth();
    height = size.GetHeight();
    return 0;
}

int32_t wxButton::SetDefault()
{
    if (::wxButton* button = buttonOf(*this))
        button->SetDefault();
    return 0;
}

rt::String wxButton::GetLabel()
{
    ::wxButton* button = buttonOf(*this);
    return button ? fromWxString(button->GetLabel()) : rt::String();
}

int32_t wxButton::SetLabel(const rt::String& label)
{
    if (::wxButton* button = buttonOf(*this))
        button->SetLabel(toWxString(label));
    return 0;
}

// --- wxBitmapButton ---------------------------------------------------------------

rt::Ref<wxBitmapButton> wxBitmapButton::_create(void* ptr)
{
    return wrapNative<wxBitmapButton>(ptr);
}

rt::Ref<wxBitmapButton> wxBitmapButton::_xrcNew(void* ptr)
{
    return _create(ptr);
}

rt::Ref<wxButton> wxBitmapButton::CreateBitmapButton(const rt::Ref<wxWindow>& parent, int32_t id,
                                                     const rt::Ref<wxBitmap>& bitmap, int32_t x,
                                                     int32_t y, int32_t width, int32_t height,
                                                     int32_t style)
{
    return rt::make<wxBitmapButton>()->Create(parent, id, bitmap, x, y, width, height, style);
}

// Ref types cannot vary covariantly in an override, so the result stays a Ref to wxButton although
// the object is a bitmap button. Callers that need the bitmap methods have to cast it.
rt::Ref<wxButton> wxBitmapButton::Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                         const rt::Ref<rt::Object>& bitmap, int32_t x, int32_t y,
                                         int32_t width, int32_t height, int32_t style)
{
    simpleControlsModuleInit();
    rt::Ref<wxButton> self(this);
    auto* native = new ZelBitmapButton(this, nativeOf(parent), id,
                                       bitmapOf(rt::cast<wxBitmap>(bitmap)), x, y, width, height,
                                       nativeStyle(style));
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

rt::Ref<wxBitmap> wxBitmapButton::GetBitmapDisabled()
{
    ::wxBitmapButton* button = bitmapButtonOf(*this);
    return button ? copyOf(button->GetBitmapDisabled()) : rt::Ref<wxBitmap>();
}

rt::Ref<wxBitmap> wxBitmapButton::GetBitmapFocus()
{
    ::wxBitmapButton* button = bitmapButtonOf(*this);
    return button ? copyOf(button->GetBitmapFocus()) : rt::Ref<wxBitmap>();
}

rt::Ref<wxBitmap> wxBitmapButton::GetBitmapHover()
{
    ::wxBitmapButton* button = bitmapButtonOf(*this);
    // The toolkit calls the hover picture the current one; SetBitmapHover writes the same picture.
    return button ? copyOf(button->GetBitmapCurrent()) : rt::Ref<wxBitmap>();
}

rt::Ref<wxBitmap> wxBitmapButton::GetBitmapLabel()
{
    ::wxBitmapButton* button = bitmapButtonOf(*this);
    return button ? copyOf(button->GetBitmapLabel()) : rt::Ref<wxBitmap>();
}

rt::Ref<wxBitmap> wxBitmapButton::GetBitmapSelected()
{
    ::wxBitmapButton* button = bitmapButtonOf(*this);
    // The selected picture is the toolkit's pressed one, in the setter as well.
    return button ? copyOf(button->GetBitmapPressed()) : rt::Ref<wxBitmap>();
}

int32_t wxBitmapButton::SetBitmapDisabled(const rt::Ref<wxBitmap>& bitmap)
{
    if (::wxBitmapButton* button = bitmapButtonOf(*this))
        button->SetBitmapDisabled(bitmapOf(bitmap));
    return 0;
}

int32_t wxBitmapButton::SetBitmapFocus(const rt::Ref<wxBitmap>& bitmap)
{
    if (::wxBitmapButton* button = bitmapButtonOf(*this))
        button->SetBitmapFocus(bitmapOf(bitmap));
    return 0;
}

int32_t wxBitmapButton::SetBitmapHover(const rt::Ref<wxBitmap>& bitmap)
{
    if (::wxBitmapButton* button = bitmapButtonOf(*this))
        button->SetBitmapCurrent(bitmapOf(bitmap));
    return 0;
}

int32_t wxBitmapButton::SetBitmapLabel(const rt::Ref<wxBitmap>& bitmap)
{
    if (::wxBitmapButton* button = bitmapButtonOf(*this))
        button->SetBitmapLabel(bitmapOf(bitmap));
    return 0;
}

int32_t wxBitmapButton::SetBitmapSelected(const rt::Ref<wxBitmap>& bitmap)
{
    if (::wxBitmapButton* button = bitmapButtonOf(*this))
        button->SetBitmapPressed(bitmapOf(bitmap));
    return 0;
}

// --- resource files ---------------------------------------------------------------

void addButtonXmlHandler()
{
    using Handler = ControlXmlHandler<::wxButtonXmlHandler, ZelButton, &wxButton::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxButton"));
}

// InsertHandler puts the handler at the front of the resource system's list, ahead of the handlers
// already there, and takes ownership of it. The name given must equal the class written in the
// resource file, or ControlXmlHandler does not treat the node as its own.
void addBitmapButtonXmlHandler()
{
    using Handler = ControlXmlHandler<::wxBitmapButtonXmlHandler, ZelBitmapButton,
                                      &wxBitmapButton::_xrcNew>;
    ::wxXmlResource::Get()->InsertHandler(new Handler("wxBitmapButton"));
}

}  // namespace gui
