// The window wrapper over the toolkit's window, and the plain native window
// that CreateWin makes.

#include "gui/windows/wxWindow.h"

#include "gui/core/Registry.h"
#include "gui/core/TickIdle.h"
#include "gui/core/WxString.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/WindowModule.h"
#include "gui/windows/wxMenu.h"

#include <wx/cshelp.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <utility>

namespace gui {

namespace {

// Makes toolkit answers exactly 1 or 0, so a caller may compare a result with 1 as well as test it
// for non-zero.
int32_t flag(bool value) { return value ? 1 : 0; }

// A plain window that tells the registry of its birth and death.
class ZelWindow : public ::wxWindow {
public:
    // Built in two steps: the base is default-constructed, then Create() makes the real window,
    // and only then is the wrapper bound, so the registry does not learn of a window that has yet
    // to be made.
    ZelWindow(rt::Object* wrapper, ::wxWindow* parent, int32_t id, int32_t x, int32_t y,
              int32_t width, int32_t height, int32_t style)
    {
        Create(parent, id, ::wxPoint(x, y), ::wxSize(width, height), nativeStyle(style), "panel");
        // The cast picks the address that is registered. The destructor and the lookups below cast
        // to ::wxObject* in the same way; a pointer to another base class could hold a different
        // address and miss the entry.
        bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
    }
    // Runs before the base class destructor, so the entry is gone before the toolkit takes the
    // window apart. It also covers a window deleted by its parent, where no wrapper method is
    // called.
    ~ZelWindow() override { unbindWrapper(static_cast<::wxObject*>(this)); }
};

}  // namespace

::wxWindow* wxWindow::nativeWindow() const
{
    // Callers take nullptr to mean that there is no native window, and then return 0 or an empty
    // result and leave their output arguments alone.
    return nativeAs<::wxWindow>();
}

::wxWindow* wxWindow::nativeOf(const rt::Ref<wxWindow>& window)
{
    // A Null wrapper and a wrapper without a native window both come out as nullptr, so callers
    // need a single test for either.
    return window ? window->nativeWindow() : nullptr;
}

void wxWindow::Delete()
{
    // Only the wrapper's own data is dropped at this level; nothing here destroys the native
    // window, which is what Destroy() is for.
    _data.reset();
    wxEvtHandler::Delete();
}

rt::Ref<wxWindow> wxWindow::_create(void* ptr)
{
    return wrapNative<wxWindow>(ptr);
}

rt::Ref<wxWindow> wxWindow::_find(void* ptr)
{
    // The pointer arrives as void*, so no conversion between base classes can happen here. Callers
    // must pass a ::wxObject* for the address to match the one that was bound.
    return findAs<wxWindow>(ptr);
}

// A hook for derived classes: CreateWin() calls it once the native window exists, and ignores the
// result.
int32_t wxWindow::OnInit()
{
    return 0;
}

rt::Ref<wxWindow> wxWindow::CreateWindow(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                         int32_t y, int32_t width, int32_t height, int32_t style)
{
    // The temporary reference from make() lasts until the end of this statement, and the reference
    // CreateWin() returns then keeps the new wrapper alive.
    return rt::make<wxWindow>()->CreateWin(parent, id, x, y, width, height, style);
}

rt::Ref<wxWindow> wxWindow::CreateWin(const rt::Ref<wxWindow>& parent, int32_t id, int32_t x,
                                      int32_t y, int32_t width, int32_t height, int32_t style)
{
    // Has to come before the native window is constructed below.
    windowModuleInit();
    // Holds the wrapper through construction and OnInit(), where other references to it are made
    // and dropped; without this one, a wrapper nobody else holds could be released halfway.
    rt::Ref<wxWindow> self(this);
    auto* native = new ZelWindow(this, nativeOf(parent), id, x, y, width, height, style);
    // Set before OnInit(), so that an override can already use the native window.
    wxObjectPtr = static_cast<::wxObject*>(native);
    OnInit();
    return self;
}

namespace {

// The system can take a capture away (a popup menu opening while a button is
// held); the toolkit asserts unless the window that held it answers.
void captureLost(::wxMouseCaptureLostEvent&) {}

}  // namespace

int32_t wxWindow::CaptureMouse()
{
    // A window that already holds the capture is left alone. The toolkit keeps a stack of
    // captures, so asking twice would upset its balance with the single release that follows.
    if (::wxWindow* window = nativeWindow(); window && !window->HasCapture()) {
        // Bind() adds an entry on every call, so the old one is taken off first; on the first call
        // Unbind() finds nothing and does no harm. After three captures there is still one
        // handler, not three.
        window->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &captureLost);
        window->Bind(wxEVT_MOUSE_CAPTURE_LOST, &captureLost);
        window->CaptureMouse();
    }
    return 0;
}

int32_t wxWindow::Center(int32_t direction)
{
    return Centre(direction);
}

int32_t wxWindow::CenterOnParent(int32_t direction)
{
    return CentreOnParent(direction);
}

int32_t wxWindow::Centre(int32_t direction)
{
    if (::wxWindow* window = nativeWindow())
        window->Centre(direction);
    return 0;
}

int32_t wxWindow::CentreOnParent(int32_t direction)
{
    if (::wxWindow* window = nativeWindow())
        window->CentreOnParent(direction);
    return 0;
}

int32_t wxWindow::ClearBackground()
{
    if (::wxWindow* window = nativeWindow())
        window->ClearBackground();
    return 0;
}

int32_t wxWindow::ClientToScreen(int32_t& x, int32_t& y)
{
    if (::wxWindow* window = nativeWindow()) {
        // The toolkit wants int pointers, so the values travel through locals in both directions.
        // With the client area's origin at (100, 50) on the screen, (10, 20) comes back as (110,
        // 70).
        int nx = x, ny = y;
        window->ClientToScreen(&nx, &ny);
        x = nx;
        y = ny;
    }
    return 0;
}

int32_t wxWindow::ClientToWindowSize(int32_t, int32_t)
{
    return 0;
}

int32_t wxWindow::Close(int32_t force)
{
    ::wxWindow* window = nativeWindow();
    // Flags count by their low byte here and in most setters below: 1 and 255 mean true, 0 and 256
    // mean false. The result is 0 when a handler vetoes the close, but also when there is no
    // native window.
    return window ? flag(window->Close((force & 0xFF) != 0)) : 0;
}

int32_t wxWindow::ConvertDialogToPixels(int32_t x, int32_t y, int32_t& outX, int32_t& outY)
{
    // The outputs are written only when there is a native window; otherwise the caller keeps
    // whatever was in them, and the result is 0 either way.
    if (::wxWindow* window = nativeWindow()) {
        ::wxPoint point = window->ConvertDialogToPixels(::wxPoint(x, y));
        outX = point.x;
        outY = point.y;
    }
    return 0;
}

int32_t wxWindow::ConvertPixelsToDialog(int32_t x, int32_t y, int32_t& outX, int32_t& outY)
{
    if (::wxWindow* window = nativeWindow()) {
        ::wxPoint point = window->ConvertPixelsToDialog(::wxPoint(x, y));
        outX = point.x;
        outY = point.y;
    }
    return 0;
}

int32_t wxWindow::Destroy()
{
    ::wxWindow* window = nativeWindow();
    if (!window)
        return 0;
    rt::Ref<wxWindow> keep(this);  // the registry's reference may go inside
    // A plain window is deleted during this call, while a frame or dialog is usually put on a list
    // and deleted later. In both cases the pointer must not be used afterwards.
    return flag(window->Destroy());
}

int32_t wxWindow::DestroyChildren()
{
    if (::wxWindow* window = nativeWindow())
        window->DestroyChildren();
    return 0;
}

int32_t wxWindow::Disable()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->Disable()) : 0;
}

int32_t wxWindow::DragAcceptFiles(int32_t accept)
{
    if (::wxWindow* window = nativeWindow())
        window->DragAcceptFiles((accept & 0xFF) != 0);
    return 0;
}

int32_t wxWindow::Enable(int32_t enable)
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->Enable((enable & 0xFF) != 0)) : 0;
}

rt::Ref<wxWindow> wxWindow::FindFocus()
{
    return _find(static_cast<::wxObject*>(::wxWindow::FindFocus()));
}

rt::Ref<wxWindow> wxWindow::FindWindow(int32_t id)
{
    ::wxWindow* window = nativeWindow();
    // Searches this window and its descendants, unlike the static searches below, which take their
    // starting point as an argument.
    return window ? _find(static_cast<::wxObject*>(window->FindWindow(id))) : rt::Ref<wxWindow>();
}

rt::Ref<wxWindow> wxWindow::FindWindowById(int32_t id, const rt::Ref<wxWindow>& parent)
{
    // With a Null parent, nativeOf() gives nullptr and the toolkit searches from every top-level
    // window; with a parent, only that window's hierarchy is searched. The searches by name and by
    // label work the same way.
    return _find(static_cast<::wxObject*>(::wxWindow::FindWindowById(id, nativeOf(parent))));
}

rt::Ref<wxWindow> wxWindow::FindWindowByName(const rt::String& name,
                                             const rt::Ref<wxWindow>& parent)
{
    return _find(static_cast<::wxObject*>(
        ::wxWindow::FindWindowByName(toWxString(name), nativeOf(parent))));
}

rt::Ref<wxWindow> wxWindow::FindWindowByLabel(const rt::String& label,
                                              const rt::Ref<wxWindow>& parent)
{
    return _find(static_cast<::wxObject*>(
        ::wxWindow::FindWindowByLabel(toWxString(label), nativeOf(parent))));
}

int32_t wxWindow::Fit()
{
    if (::wxWindow* window = nativeWindow())
        window->Fit();
    return 0;
}

int32_t wxWindow::FitInside()
{
    if (::wxWindow* window = nativeWindow())
        window->FitInside();
    return 0;
}

int32_t wxWindow::Freeze()
{
    // Freezes nest: the toolkit counts them, and painting resumes only after as many calls to
    // Thaw().
    if (::wxWindow* window = nativeWindow())
        window->Freeze();
    return 0;
}

int32_t wxWindow::GetBackgroundStyle()
{
    ::wxWindow* window = nativeWindow();
    return window ? static_cast<int32_t>(window->GetBackgroundStyle()) : 0;
}

namespace {

// Returns 0 so that a getter can use it directly as one arm of its conditional. The other arm, for
// no native window, is 0 too, so the result does not tell whether the outputs were written.
int32_t sizeOut(const ::wxSize& size, int32_t& width, int32_t& height)
{
    width = size.x;
    height = size.y;
    return 0;
}

int32_t pointOut(const ::wxPoint& point, int32_t& x, int32_t& y)
{
    x = point.x;
    y = point.y;
    return 0;
}

// Splits the rectangle into its two halves and leaves the storing to the helpers above, whose 0 it
// passes on.
int32_t rectOut(const ::wxRect& rect, int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    pointOut(rect.GetPosition(), x, y);
    return sizeOut(rect.GetSize(), width, height);
}

}  // namespace

int32_t wxWindow::GetEffectiveMinSize(int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    return window ? sizeOut(window->GetEffectiveMinSize(), width, height) : 0;
}

int32_t wxWindow::GetBestSize(int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    return window ? sizeOut(window->GetBestSize(), width, height) : 0;
}

rt::Ref<wxWindow> wxWindow::GetCapture()
{
    return _find(static_cast<::wxObject*>(::wxWindow::GetCapture()));
}

int32_t wxWindow::GetCharHeight()
{
    ::wxWindow* window = nativeWindow();
    return window ? window->GetCharHeight() : 0;
}

int32_t wxWindow::GetCharWidth()
{
    ::wxWindow* window = nativeWindow();
    return window ? window->GetCharWidth() : 0;
}

wxWindowArray wxWindow::GetChildren()
{
    ::wxWindow* window = nativeWindow();
    if (!window)
        return {};
    // A copy: looking a child up may run code that changes the list.
    ::wxWindowList children = window->GetChildren();
    // The array gets its full length up front, and each child is then stored at its own position
    // in the toolkit's list: three children fill slots 0, 1 and 2.
    wxWindowArray array = _newwindowarray(static_cast<int32_t>(children.size()));
    int32_t index = 0;
    for (::wxWindow* child : children)
        _setwindow(array, index++, static_cast<::wxObject*>(child));
    return array;
}

wxWindowArray wxWindow::_newwindowarray(int32_t length)
{
    // A negative length gives an empty array; cast directly to size_t it would ask for an enormous
    // one.
    return wxWindowArray(length > 0 ? static_cast<size_t>(length) : 0);
}

int32_t wxWindow::_setwindow(wxWindowArray& array, int32_t index, void* native)
{
    // An index outside the array is ignored, and the array is never grown. The sign is tested
    // before the cast, because -1 would turn into a huge unsigned value.
    if (index >= 0 && static_cast<size_t>(index) < array.size())
        array[static_cast<size_t>(index)] = _find(native);
    return 0;
}

int32_t wxWindow::GetClientSize(int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    return window ? sizeOut(window->GetClientSize(), width, height) : 0;
}

int32_t wxWindow::GetDefaultAttributes()
{
    return 0;
}

rt::Ref<wxEvtHandler> wxWindow::GetEventHandler()
{
    ::wxWindow* window = nativeWindow();
    // This is the top of the window's handler stack, which is the window itself when nothing has
    // been pushed. The lookup is the handler class's own, because a pushed handler need not be a
    // window.
    return window ? wxEvtHandler::_find(static_cast<::wxObject*>(window->GetEventHandler()))
                  : rt::Ref<wxEvtHandler>();
}

int32_t wxWindow::GetExtraStyle()
{
    ::wxWindow* window = nativeWindow();
    return window ? static_cast<int32_t>(window->GetExtraStyle()) : 0;
}

rt::Ref<wxWindow> wxWindow::GetGrandParent()
{
    ::wxWindow* window = nativeWindow();
    return window ? _find(static_cast<::wxObject*>(window->GetGrandParent()))
                  : rt::Ref<wxWindow>();
}

void* wxWindow::GetHandle()
{
    ::wxWindow* window = nativeWindow();
    // The type of the native handle differs between platforms, hence the void*; the handle stays
    // the toolkit's and is valid only as long as the window.
    return window ? static_cast<void*>(window->GetHandle()) : nullptr;
}

rt::String wxWindow::GetHelpTextAtPoint(int32_t x, int32_t y, int32_t origin)
{
    ::wxWindow* window = nativeWindow();
    // The origin is cast without a check, so it must be one of the toolkit's own values: unknown,
    // keyboard or help button.
    return window ? fromWxString(window->GetHelpTextAtPoint(
                        ::wxPoint(x, y), static_cast<::wxHelpEvent::Origin>(origin)))
                  : rt::String();
}

rt::String wxWindow::GetHelpText()
{
    ::wxWindow* window = nativeWindow();
    // The default position together with the unknown origin asks for the help of the window as a
    // whole rather than of a spot in it.
    return window ? fromWxString(window->GetHelpTextAtPoint(::wxDefaultPosition,
                                                            ::wxHelpEvent::Origin_Unknown))
                  : rt::String();
}

int32_t wxWindow::GetId()
{
    ::wxWindow* window = nativeWindow();
    return window ? window->GetId() : 0;
}

rt::String wxWindow::GetLabel()
{
    ::wxWindow* window = nativeWindow();
    return window ? fromWxString(window->GetLabel()) : rt::String();
}

int32_t wxWindow::GetMaxSize(int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    // A direction without a limit reads as -1, which is also the value that SetMaxSize() takes to
    // mean no limit. The minimum size follows the same rule.
    return window ? sizeOut(window->GetMaxSize(), width, height) : 0;
}

int32_t wxWindow::GetMinSize(int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    return window ? sizeOut(window->GetMinSize(), width, height) : 0;
}

rt::String wxWindow::GetName()
{
    ::wxWindow* window = nativeWindow();
    return window ? fromWxString(window->GetName()) : rt::String();
}

rt::Ref<wxWindow> wxWindow::GetParent()
{
    ::wxWindow* window = nativeWindow();
    return window ? _find(static_cast<::wxObject*>(window->GetParent())) : rt::Ref<wxWindow>();
}

int32_t wxWindow::GetPosition(int32_t& x, int32_t& y)
{
    ::wxWindow* window = nativeWindow();
    return window ? pointOut(window->GetPosition(), x, y) : 0;
}

rt::Ref<wxWindow> wxWindow::GetPrevSiblingWindow()
{
    return {};
}

int32_t wxWindow::GetRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    // The position is relative to the parent's client area, or to the screen for a top-level
    // window. GetScreenRect() gives screen coordinates for both.
    return window ? rectOut(window->GetRect(), x, y, width, height) : 0;
}

int32_t wxWindow::GetScreenPosition(int32_t& x, int32_t& y)
{
    ::wxWindow* window = nativeWindow();
    return window ? pointOut(window->GetScreenPosition(), x, y) : 0;
}

int32_t wxWindow::GetScreenRect(int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    return window ? rectOut(window->GetScreenRect(), x, y, width, height) : 0;
}

int32_t wxWindow::GetScrollPos(int32_t orientation)
{
    ::wxWindow* window = nativeWindow();
    return window ? window->GetScrollPos(orientation) : 0;
}

int32_t wxWindow::GetScrollRange(int32_t orientation)
{
    ::wxWindow* window = nativeWindow();
    return window ? window->GetScrollRange(orientation) : 0;
}

int32_t wxWindow::GetScrollThumb(int32_t orientation)
{
    ::wxWindow* window = nativeWindow();
    return window ? window->GetScrollThumb(orientation) : 0;
}

int32_t wxWindow::GetSize(int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    return window ? sizeOut(window->GetSize(), width, height) : 0;
}

int32_t wxWindow::GetVirtualSize(int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    return window ? sizeOut(window->GetVirtualSize(), width, height) : 0;
}

int32_t wxWindow::GetWindowBorderSize(int32_t& width, int32_t& height)
{
    ::wxWindow* window = nativeWindow();
    return window ? sizeOut(window->GetWindowBorderSize(), width, height) : 0;
}

int32_t wxWindow::GetWindowStyleFlag()
{
    ::wxWindow* window = nativeWindow();
    // The toolkit holds styles in a long, which is 64 bits wide on some platforms; only the low 32
    // bits are returned.
    return window ? static_cast<int32_t>(window->GetWindowStyleFlag()) : 0;
}

int32_t wxWindow::GetWindowStyle()
{
    return GetWindowStyleFlag();
}

int32_t wxWindow::GetWindowVariant()
{
    ::wxWindow* window = nativeWindow();
    return window ? static_cast<int32_t>(window->GetWindowVariant()) : 0;
}

int32_t wxWindow::HasCapture()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->HasCapture()) : 0;
}

int32_t wxWindow::HasFlag(int32_t bits)
{
    // One common bit is enough: a style of 6 tested against 3 shares bit 2 and gives 1. Without a
    // native window the style reads as 0, so the answer is 0 for any bits.
    return flag((GetWindowStyleFlag() & bits) != 0);
}

int32_t wxWindow::HasMultiplePages()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->HasMultiplePages()) : 0;
}

int32_t wxWindow::HasScrollbar(int32_t orientation)
{
    ::wxWindow* window = nativeWindow();
    if (!window)
        return 0;
    // Looks at the style the window was given, not at whether a bar is visible just now. Any
    // orientation other than wxHORIZONTAL is answered for the vertical bar.
    long bit = orientation == ::wxHORIZONTAL ? wxHSCROLL : wxVSCROLL;
    return flag((window->GetWindowStyleFlag() & bit) != 0);
}

int32_t wxWindow::HasTransparentBackground()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->HasTransparentBackground()) : 0;
}

int32_t wxWindow::Hide()
{
    ::wxWindow* window = nativeWindow();
    // The answer is 1 only when the window was visible before; hiding a hidden window gives 0.
    return window ? flag(window->Hide()) : 0;
}

int32_t wxWindow::InheritAttributes()
{
    if (::wxWindow* window = nativeWindow())
        window->InheritAttributes();
    return 0;
}

int32_t wxWindow::InitDialog()
{
    if (::wxWindow* window = nativeWindow())
        window->InitDialog();
    return 0;
}

int32_t wxWindow::InvalidateBestSize()
{
    if (::wxWindow* window = nativeWindow())
        window->InvalidateBestSize();
    return 0;
}

int32_t wxWindow::IsDoubleBuffered()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->IsDoubleBuffered()) : 0;
}

int32_t wxWindow::IsEnabled()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->IsEnabled()) : 0;
}

int32_t wxWindow::IsExposed(int32_t x, int32_t y, int32_t width, int32_t height)
{
    ::wxWindow* window = nativeWindow();
    if (!window)
        return 0;
    // A zero in either dimension turns the question into one about a single point: (5, 5, 0, 20)
    // asks only whether (5, 5) needs repainting.
    if (width != 0 && height != 0)
        return flag(window->IsExposed(x, y, width, height));
    return flag(window->IsExposed(x, y));
}

int32_t wxWindow::IsFrozen()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->IsFrozen()) : 0;
}

int32_t wxWindow::IsRetained()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->IsRetained()) : 0;
}

int32_t wxWindow::IsShown()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->IsShown()) : 0;
}

int32_t wxWindow::IsShownOnScreen()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->IsShownOnScreen()) : 0;
}

int32_t wxWindow::IsTopLevel()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->IsTopLevel()) : 0;
}

int32_t wxWindow::Layout()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->Layout()) : 0;
}

int32_t wxWindow::LineDown()
{
    // A positive count scrolls down and a negative one up, here and in the page methods. The
    // toolkit's answer is dropped; ScrollLines(1) does the same move and reports whether anything
    // scrolled.
    if (::wxWindow* window = nativeWindow())
        window->ScrollLines(1);
    return 0;
}

int32_t wxWindow::LineUp()
{
    if (::wxWindow* window = nativeWindow())
        window->ScrollLines(-1);
    return 0;
}

int32_t wxWindow::Lower()
{
    if (::wxWindow* window = nativeWindow())
        window->Lower();
    return 0;
}

int32_t wxWindow::MakeModal(int32_t)
{
    return 0;
}

int32_t wxWindow::Move(int32_t x, int32_t y)
{
    // With wxSIZE_USE_EXISTING, -1 means that the present value stays, which is how the size is
    // preserved. It holds for the position as well: Move(-1, 40) changes only y.
    if (::wxWindow* window = nativeWindow())
        window->SetSize(x, y, -1, -1, wxSIZE_USE_EXISTING);
    return 0;
}

int32_t wxWindow::MoveAfterInTabOrder(const rt::Ref<wxWindow>& other)
{
    ::wxWindow* window = nativeWindow();
    // Both windows must exist, or the order stays as it is. The toolkit expects them to be
    // siblings, since tab order is the order of children within one parent.
    if (::wxWindow* native = nativeOf(other); window && native)
        window->MoveAfterInTabOrder(native);
    return 0;
}

int32_t wxWindow::MoveBeforeInTabOrder(const rt::Ref<wxWindow>& other)
{
    ::wxWindow* window = nativeWindow();
    if (::wxWindow* native = nativeOf(other); window && native)
        window->MoveBeforeInTabOrder(native);
    return 0;
}

int32_t wxWindow::Navigate(int32_t flags)
{
    if (::wxWindow* window = nativeWindow())
        window->Navigate(flags);
    return 0;
}

int32_t wxWindow::PageDown()
{
    if (::wxWindow* window = nativeWindow())
        window->ScrollPages(1);
    return 0;
}

int32_t wxWindow::PageUp()
{
    if (::wxWindow* window = nativeWindow())
        window->ScrollPages(-1);
    return 0;
}

namespace {

::wxEvtHandler* nativeHandlerOf(const rt::Ref<wxEvtHandler>& handler)
{
    // The cast is checked at run time, so a wrapper whose native object is not an event handler
    // gives nullptr, just as a Null wrapper does, and callers then change nothing.
    return handler ? dynamic_cast<::wxEvtHandler*>(handler->nativeAs<::wxObject>()) : nullptr;
}

}  // namespace

rt::Ref<wxEvtHandler> wxWindow::PopEventHandler(int32_t deleteHandler)
{
    ::wxWindow* window = nativeWindow();
    // The window itself is the bottom of its stack and cannot be popped.
    if (!window || window->GetEventHandler() == window)
        return {};
    ::wxEvtHandler* popped = window->PopEventHandler((deleteHandler & 0xFF) != 0);
    // When asked to delete, the toolkit destroys the handler and hands back nullptr, so no dead
    // address is looked up. Otherwise the handler is off the stack but still alive.
    return wxEvtHandler::_find(static_cast<::wxObject*>(popped));
}

int32_t wxWindow::PopupMenu(const rt::Ref<wxMenu>& menu, int32_t x, int32_t y)
{
    ::wxWindow* window = nativeWindow();
    ::wxMenu* native = menu ? menu->nativeMenu() : nullptr;
    if (!window || !native)
        return 0;
    rt::Ref<wxWindow> keep(this);  // the chosen command runs handlers inside
    // The call comes back only after the menu has closed. A position of (-1, -1) is the toolkit's
    // default position and opens the menu at the mouse pointer.
    return flag(window->PopupMenu(native, x, y));
}

int32_t wxWindow::PushEventHandler(const rt::Ref<wxEvtHandler>& handler)
{
    ::wxWindow* window = nativeWindow();
    // The toolkit stores the bare pointer and takes no share in the wrapper. The handler must
    // therefore stay alive while it is on the stack, and be popped or removed before the window is
    // destroyed.
    if (::wxEvtHandler* native = nativeHandlerOf(handler); window && native)
        window->PushEventHandler(native);
    return 0;
}

int32_t wxWindow::Raise()
{
    if (::wxWindow* window = nativeWindow())
        window->Raise();
    return 0;
}

int32_t wxWindow::Refresh(int32_t eraseBackground)
{
    // Only marks the window as needing a repaint, which follows when events are next processed;
    // Update() forces it at once.
    if (::wxWindow* window = nativeWindow())
        window->Refresh((eraseBackground & 0xFF) != 0);
    return 0;
}

int32_t wxWindow::RefreshRect(int32_t x, int32_t y, int32_t width, int32_t height,
                              int32_t eraseBackground)
{
    if (::wxWindow* window = nativeWindow())
        window->RefreshRect(::wxRect(x, y, width, height), (eraseBackground & 0xFF) != 0);
    return 0;
}

// Hot keys are a Windows facility the toolkit offers nowhere else.
int32_t wxWindow::RegisterHotKey(int32_t, int32_t, int32_t)
{
    return 0;
}

int32_t wxWindow::ReleaseMouse()
{
    // The toolkit asserts on a release without a capture. That can easily arise when the system
    // has already taken the capture away, so the call is skipped then.
    if (::wxWindow* window = nativeWindow(); window && window->HasCapture())
        window->ReleaseMouse();
    return 0;
}

int32_t wxWindow::RemoveChild(const rt::Ref<wxWindow>&)
{
    return 0;
}

int32_t wxWindow::RemoveEventHandler(const rt::Ref<wxEvtHandler>& handler)
{
    ::wxWindow* window = nativeWindow();
    ::wxEvtHandler* native = nativeHandlerOf(handler);
    // Takes the handler out wherever it is in the stack, where PopEventHandler() takes only the
    // top one. The handler is not deleted; 0 means it was not found or one of the two natives is
    // absent.
    return window && native ? flag(window->RemoveEventHandler(native)) : 0;
}

int32_t wxWindow::Reparent(const rt::Ref<wxWindow>& parent)
{
    ::wxWindow* window = nativeWindow();
    // The answer is 0 when the window already has this parent, as well as when there is no native
    // window.
    return window ? flag(window->Reparent(nativeOf(parent))) : 0;
}

int32_t wxWindow::ScreenToClient(int32_t& x, int32_t& y)
{
    // The reverse of ClientToScreen(): with the client origin at (100, 50), (110, 70) becomes (10,
    // 20). Without a native window both coordinates stay unchanged.
    if (::wxWindow* window = nativeWindow()) {
        int nx = x, ny = y;
        window->ScreenToClient(&nx, &ny);
        x = nx;
        y = ny;
    }
    return 0;
}

int32_t wxWindow::ScrollLines(int32_t lines)
{
    ::wxWindow* window = nativeWindow();
    // 1 means that the window really moved; at the end of its range, or with nothing to scroll,
    // the answer is 0.
    return window ? flag(window->ScrollLines(lines)) : 0;
}

int32_t wxWindow::ScrollPages(int32_t pages)
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->ScrollPages(pages)) : 0;
}

int32_t wxWindow::ScrollWindow(int32_t dx, int32_t dy, int32_t x, int32_t y, int32_t width,
                               int32_t height)
{
    ::wxWindow* window = nativeWindow();
    if (!window)
        return 0;
    ::wxRect rect(x, y, width, height);
    // Four zeros stand for the whole client area, which the toolkit expects as a null pointer. One
    // non-zero value is enough to use the rectangle, so (0, 0, 200, 100) scrolls only that corner.
    bool part = x != 0 || y != 0 || width != 0 || height != 0;
    window->ScrollWindow(dx, dy, part ? &rect : nullptr);
    return 0;
}

int32_t wxWindow::SetAutoLayout(int32_t value)
{
    // Only the lowest bit counts here, so 2 reads as off, while the flags tested with 0xFF would
    // take it as on.
    if (::wxWindow* window = nativeWindow())
        window->SetAutoLayout((value & 1) != 0);
    return 0;
}

int32_t wxWindow::SetFocus()
{
    if (::wxWindow* window = nativeWindow())
        window->SetFocus();
    return 0;
}

int32_t wxWindow::injectSelf()
{
    return 0;
}

int32_t wxWindow::SetBackgroundStyle(int32_t style)
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->SetBackgroundStyle(static_cast<::wxBackgroundStyle>(style))) : 0;
}

int32_t wxWindow::SetInitialSize(int32_t width, int32_t height)
{
    if (::wxWindow* window = nativeWindow())
        window->SetInitialSize(::wxSize(width, height));
    return 0;
}

int32_t wxWindow::SetClientSize(int32_t width, int32_t height)
{
    // Sets the area inside the borders, so the window as a whole ends up larger than the given
    // size by whatever its decorations take.
    if (::wxWindow* window = nativeWindow())
        window->SetClientSize(::wxSize(width, height));
    return 0;
}

int32_t wxWindow::SetConstraints()
{
    return 0;
}

int32_t wxWindow::SetEventHandler(const rt::Ref<wxEvtHandler>& handler)
{
    ::wxWindow* window = nativeWindow();
    // This replaces the top handler without linking the new one to those below it, so events it
    // does not handle are not passed down. PushEventHandler() builds that chain.
    if (::wxEvtHandler* native = nativeHandlerOf(handler); window && native)
        window->SetEventHandler(native);
    return 0;
}

int32_t wxWindow::SetExtraStyle(int32_t style)
{
    // Extra styles include wxWS_EX_PROCESS_IDLE, which can decide whether a window is sent idle
    // events, so the idle code is told of a possible change. This happens even without a native
    // window.
    idleWorkMayHaveChanged();
    if (::wxWindow* window = nativeWindow())
        window->SetExtraStyle(nativeStyle(style));
    return 0;
}

int32_t wxWindow::SetFocusFromKbd()
{
    return 0;
}

int32_t wxWindow::SetHelpText(const rt::String& text)
{
    // The text is kept by the application's help provider, not by the window, so it has no effect
    // unless a provider was set beforehand.
    if (::wxWindow* window = nativeWindow())
        window->SetHelpText(toWxString(text));
    return 0;
}

int32_t wxWindow::SetId(int32_t id)
{
    if (::wxWindow* window = nativeWindow())
        window->SetId(id);
    return 0;
}

int32_t wxWindow::SetLabel(const rt::String& label)
{
    if (::wxWindow* window = nativeWindow())
        window->SetLabel(toWxString(label));
    return 0;
}

int32_t wxWindow::SetMaxSize(int32_t width, int32_t height)
{
    if (::wxWindow* window = nativeWindow())
        window->SetMaxSize(::wxSize(width, height));
    return 0;
}

int32_t wxWindow::SetMinSize(int32_t width, int32_t height)
{
    if (::wxWindow* window = nativeWindow())
        window->SetMinSize(::wxSize(width, height));
    return 0;
}

int32_t wxWindow::SetName(const rt::String& name)
{
    if (::wxWindow* window = nativeWindow())
        window->SetName(toWxString(name));
    return 0;
}

int32_t wxWindow::SetScrollbar(int32_t orientation, int32_t position, int32_t thumbSize,
                               int32_t range, int32_t refresh)
{
    // The thumb size takes part in the range: with a range of 100 and a thumb of 10, the position
    // runs from 0 to 90.
    if (::wxWindow* window = nativeWindow())
        window->SetScrollbar(orientation, position, thumbSize, range, (refresh & 0xFF) != 0);
    return 0;
}

int32_t wxWindow::SetScrollPos(int32_t orientation, int32_t position, int32_t refresh)
{
    if (::wxWindow* window = nativeWindow())
        window->SetScrollPos(orientation, position, (refresh & 0xFF) != 0);
    return 0;
}

int32_t wxWindow::SetDimensions(int32_t x, int32_t y, int32_t width, int32_t height,
                                int32_t flags)
{
    // The caller's flags decide what -1 means for each value, whereas Move() and SetSize() fix
    // that choice themselves.
    if (::wxWindow* window = nativeWindow())
        window->SetSize(x, y, width, height, flags);
    return 0;
}

int32_t wxWindow::SetSize(int32_t width, int32_t height)
{
    // The -1 position keeps the window where it is, and a -1 size keeps that dimension:
    // SetSize(200, -1) changes only the width.
    if (::wxWindow* window = nativeWindow())
        window->SetSize(-1, -1, width, height, wxSIZE_USE_EXISTING);
    return 0;
}

int32_t wxWindow::SetPosition(int32_t x, int32_t y)
{
    if (::wxWindow* window = nativeWindow())
        window->SetSize(x, y, -1, -1, wxSIZE_AUTO);
    return 0;
}

int32_t wxWindow::SetThemeEnabled(int32_t enable)
{
    if (::wxWindow* window = nativeWindow())
        window->SetThemeEnabled((enable & 0xFF) != 0);
    return 0;
}

int32_t wxWindow::SetToolTip(const rt::String& text)
{
    if (::wxWindow* window = nativeWindow())
        window->SetToolTip(toWxString(text));
    return 0;
}

int32_t wxWindow::SetVirtualSize(int32_t width, int32_t height)
{
    if (::wxWindow* window = nativeWindow())
        window->SetVirtualSize(::wxSize(width, height));
    return 0;
}

int32_t wxWindow::SetVirtualSizeHints(int32_t, int32_t, int32_t, int32_t)
{
    return 0;
}

int32_t wxWindow::SetWindowStyle(int32_t style)
{
    // Replaces the whole style rather than adding to it. To change one bit, start from
    // GetWindowStyle() and write the combined value back; some styles take effect only after a
    // repaint or not at all once the window exists.
    if (::wxWindow* window = nativeWindow())
        window->SetWindowStyle(nativeStyle(style));
    return 0;
}

int32_t wxWindow::SetWindowStyleFlag(int32_t style)
{
    if (::wxWindow* window = nativeWindow())
        window->SetWindowStyleFlag(nativeStyle(style));
    return 0;
}

int32_t wxWindow::SetWindowVariant(int32_t variant)
{
    if (::wxWindow* window = nativeWindow())
        window->SetWindowVariant(static_cast<::wxWindowVariant>(variant));
    return 0;
}

int32_t wxWindow::Show(int32_t show)
{
    // Runs before the window changes, and also when there is no native window to show.
    idleWorkMayHaveChanged();
    ::wxWindow* window = nativeWindow();
    // 1 means that the visibility changed; showing a window that is already shown gives 0, which
    // is not a failure.
    return window ? flag(window->Show((show & 0xFF) != 0)) : 0;
}

int32_t wxWindow::Thaw()
{
    if (::wxWindow* window = nativeWindow())
        window->Thaw();
    return 0;
}

int32_t wxWindow::ToggleWindowStyle(int32_t bits)
{
    ::wxWindow* window = nativeWindow();
    // 1 means that the bits were turned on by this call, 0 that they were turned off, or that
    // there is no native window.
    return window ? flag(window->ToggleWindowStyle(bits)) : 0;
}

int32_t wxWindow::TransferDataFromWindow()
{
    ::wxWindow* window = nativeWindow();
    // Moves values from the controls to the program's variables through their validators.
    // Validate() normally comes first, because this step is not meant to judge the input.
    return window ? flag(window->TransferDataFromWindow()) : 0;
}

int32_t wxWindow::TransferDataToWindow()
{
    ::wxWindow* window = nativeWindow();
    // The opposite direction, from variables to controls; InitDialog() normally leads here through
    // the event it sends.
    return window ? flag(window->TransferDataToWindow()) : 0;
}

int32_t wxWindow::UnregisterHotKey(int32_t)
{
    return 0;
}

int32_t wxWindow::Update()
{
    // Repaints at once what has already been marked as needing it, and does nothing if nothing is
    // marked, so it usually follows Refresh().
    if (::wxWindow* window = nativeWindow())
        window->Update();
    return 0;
}

int32_t wxWindow::UpdateWindowUI(int32_t flags)
{
    if (::wxWindow* window = nativeWindow())
        window->UpdateWindowUI(flags);
    return 0;
}

int32_t wxWindow::Validate()
{
    ::wxWindow* window = nativeWindow();
    return window ? flag(window->Validate()) : 0;
}

int32_t wxWindow::WarpPointer(int32_t x, int32_t y)
{
    // The coordinates are relative to this window's client area, not to the screen.
    if (::wxWindow* window = nativeWindow())
        window->WarpPointer(x, y);
    return 0;
}

int32_t wxWindow::WindowToClientSize(int32_t, int32_t)
{
    return 0;
}

rt::Ref<wxWindow> wxFindWindowAtPoint(int32_t x, int32_t y)
{
    return wxWindow::_find(static_cast<::wxObject*>(::wxFindWindowAtPoint(::wxPoint(x, y))));
}

rt::Ref<wxWindow> wxFindWindowAtPointer(int32_t& x, int32_t& y)
{
    ::wxPoint point;
    ::wxWindow* found = ::wxFindWindowAtPointer(point);
    // Both arguments are pure outputs: they receive the pointer's screen position even when no
    // window lies under it, and their old values are not read.
    x = point.x;
    y = point.y;
    return wxWindow::_find(static_cast<::wxObject*>(found));
}

rt::Ref<wxWindow> wxGetActiveWindow()
{
    return wxWindow::_find(static_cast<::wxObject*>(::wxGetActiveWindow()));
}

}  // namespace gui
