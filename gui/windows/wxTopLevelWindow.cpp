// Top-level windows over the toolkit's.

#include "gui/windows/wxTopLevelWindow.h"

#include "gui/core/WxString.h"
#include "gui/drawing/wxIcon.h"
#include "gui/drawing/wxRegion.h"
#include "gui/windows/NativeStyle.h"

#include <wx/iconbndl.h>
#include <wx/region.h>
#include <wx/toplevel.h>

namespace gui {

namespace {

int32_t flag(bool value) { return value ? 1 : 0; }
// Booleans arrive as 32-bit integers of which only the low byte counts: 0x100 is false, while
// 0x101 and -1 are true.
bool lowByte(int32_t value) { return (value & 0xFF) != 0; }

}  // namespace

::wxTopLevelWindow* wxTopLevelWindow::nativeTopLevel() const
{
    // Null both when there is no native window and when the window is of another kind, so callers
    // must test the result before using it.
    return dynamic_cast<::wxTopLevelWindow*>(nativeWindow());
}

int32_t wxTopLevelWindow::CanSetTransparent()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    // A 0 can mean either that the window cannot be transparent or that there is no window.
    return window ? flag(window->CanSetTransparent()) : 0;
}

int32_t wxTopLevelWindow::CentreOnScreen(int32_t direction)
{
    // The screen flag is added to whatever direction the caller gives, so the window is centred on
    // the screen and not on its parent.
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->Centre(direction | wxCENTRE_ON_SCREEN);
    return 0;
}

int32_t wxTopLevelWindow::CenterOnScreen(int32_t direction)
{
    // Goes through the other spelling so that the screen flag is added in one place.
    return CentreOnScreen(direction);
}

int32_t wxTopLevelWindow::EnableCloseButton(int32_t enable)
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    // The result tells whether the toolkit carried out the request, not whether the button is now
    // enabled.
    return window ? flag(window->EnableCloseButton(lowByte(enable))) : 0;
}

rt::Ref<wxWindow> wxTopLevelWindow::GetDefaultItem()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    if (!window)
        return {};
    ::wxWindow* item = window->GetTmpDefaultItem();
    // A temporary default item takes precedence; the permanent one is consulted only when there is
    // none.
    if (!item)
        item = window->GetDefaultItem();
    return _find(static_cast<::wxObject*>(item));
}

rt::Ref<wxIcon> wxTopLevelWindow::GetIcon()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    if (!window)
        return {};
    // The wrapper gets a heap copy, since GetIcon answers a value that would otherwise end with
    // this statement. Later changes to the window's icon do not reach the copy.
    return wxIcon::_create(static_cast<::wxObject*>(new ::wxIcon(window->GetIcon())));
}

rt::Ref<wxIconBundle> wxTopLevelWindow::GetIcons()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    if (!window)
        return {};
    // Copied for the same reason as in GetIcon: the wrapper must not point into the window's own
    // bundle.
    return wxIconBundle::_create(new ::wxIconBundle(window->GetIcons()));
}

rt::String wxTopLevelWindow::GetTitle()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    return window ? fromWxString(window->GetTitle()) : rt::String();
}

int32_t wxTopLevelWindow::IsActive()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    return window ? flag(window->IsActive()) : 0;
}

int32_t wxTopLevelWindow::IsAlwaysMaximized()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    return window ? flag(window->IsAlwaysMaximized()) : 0;
}

int32_t wxTopLevelWindow::Iconize(int32_t iconize)
{
    // A zero low byte restores the window instead of iconizing it.
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->Iconize(lowByte(iconize));
    return 0;
}

int32_t wxTopLevelWindow::IsFullScreen()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    return window ? flag(window->IsFullScreen()) : 0;
}

int32_t wxTopLevelWindow::IsIconized()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    return window ? flag(window->IsIconized()) : 0;
}

int32_t wxTopLevelWindow::IsMaximized()
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    return window ? flag(window->IsMaximized()) : 0;
}

int32_t wxTopLevelWindow::Maximize(int32_t maximize)
{
    // As with Iconize, a zero low byte asks for the opposite: the window is restored from its
    // maximized state.
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->Maximize(lowByte(maximize));
    return 0;
}

int32_t wxTopLevelWindow::RequestUserAttention(int32_t flags)
{
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->RequestUserAttention(flags);
    return 0;
}

int32_t wxTopLevelWindow::SetDefaultItem(const rt::Ref<wxWindow>& item)
{
    // Sets the permanent item. GetDefaultItem goes on answering the temporary one for as long as
    // the window has one.
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->SetDefaultItem(nativeOf(item));
    return 0;
}

int32_t wxTopLevelWindow::SetIcon(const rt::Ref<wxIcon>& icon)
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    ::wxIcon* native = icon ? icon->nativeIcon() : nullptr;
    // The toolkit takes the icon by reference, so both pointers must be tested first. A null icon
    // leaves the current one in place and does not clear it.
    if (window && native)
        window->SetIcon(*native);
    return 0;
}

int32_t wxTopLevelWindow::SetIcons(const rt::Ref<wxIconBundle>& icons)
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    ::wxIconBundle* native = icons ? icons->native() : nullptr;
    // Same rule as SetIcon: a null bundle changes nothing.
    if (window && native)
        window->SetIcons(*native);
    return 0;
}

int32_t wxTopLevelWindow::SetMaxSize(int32_t width, int32_t height)
{
    // A -1 for either side means no limit in that direction, so (800, -1) bounds the width only.
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->SetMaxSize(::wxSize(width, height));
    return 0;
}

int32_t wxTopLevelWindow::SetMinSize(int32_t width, int32_t height)
{
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->SetMinSize(::wxSize(width, height));
    return 0;
}

int32_t wxTopLevelWindow::SetSizeHints(int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                                       int32_t maxHeight)
{
    // The two trailing -1 values are the resize increments: none is set, so the hints carry limits
    // only.
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->SetSizeHints(minWidth, minHeight, maxWidth, maxHeight, -1, -1);
    return 0;
}

int32_t wxTopLevelWindow::SetShape(const rt::Ref<wxRegion>& region)
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    ::wxRegion* native = region ? region->native() : nullptr;
    // Without a region the window is not touched and the answer is 0, so passing null does not
    // take an earlier shape away.
    return window && native ? flag(window->SetShape(*native)) : 0;
}

int32_t wxTopLevelWindow::SetTitle(const rt::String& title)
{
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->SetTitle(toWxString(title));
    return 0;
}

int32_t wxTopLevelWindow::SetTransparent(int32_t alpha)
{
    // Only the low byte is kept: 255 is opaque and 0 fully transparent, but 256 wraps to 0 and -1
    // becomes 255.
    if (::wxTopLevelWindow* window = nativeTopLevel())
        window->SetTransparent(static_cast<::wxByte>(alpha & 0xFF));
    return 0;
}

int32_t wxTopLevelWindow::ShouldPreventAppExit()
{
    return 1;
}

int32_t wxTopLevelWindow::_myShouldPreventAppExit(const rt::Ref<rt::Object>& window)
{
    rt::Ref<wxTopLevelWindow> topLevel = rt::cast<wxTopLevelWindow>(window);
    // Null, or an object that is no top-level window, gets 1, the same answer ShouldPreventAppExit
    // gives here.
    return topLevel ? topLevel->ShouldPreventAppExit() : 1;
}

int32_t wxTopLevelWindow::ShowFullScreen(int32_t show, int32_t style)
{
    ::wxTopLevelWindow* window = nativeTopLevel();
    // The style goes through nativeStyle before the toolkit sees it, unlike the direction in
    // CentreOnScreen and the flags in RequestUserAttention, which are passed on as they come.
    return window ? flag(window->ShowFullScreen(lowByte(show), nativeStyle(style))) : 0;
}

}  // namespace gui
