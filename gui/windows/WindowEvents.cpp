// The window events over the toolkit's events of the same names.

#include "gui/windows/WindowEvents.h"

#include "gui/core/TEventHandler.h"
#include "gui/core/TickIdle.h"
#include "gui/core/WxString.h"
#include "gui/windows/WindowDrawEvents.h"
#include "gui/windows/wxWindow.h"

#include <wx/event.h>
#include <wx/window.h>

namespace gui {

namespace {

// Carries calls on the wrapper events over to the toolkit's events and converts numbers, strings
// and windows on the way. Instance methods ask nativeAs for the native event; without one, setters
// do nothing and getters answer 0, an empty string or a null window. Static methods work on
// process-wide toolkit settings instead and need no event. The setters among those call
// idleWorkMayHaveChanged before they touch the setting.
int32_t flag(bool value) { return value ? 1 : 0; }
// Only the lowest eight bits decide: 1 and -1 are true, but 256 (0x100) is false because its low
// byte is zero.
bool lowByte(int32_t value) { return (value & 0xFF) != 0; }

}  // namespace

// --- wxUpdateUIEvent ----------------------------------------------------------

rt::Ref<wxUpdateUIEvent> wxUpdateUIEvent::Create(void* nativeEvent,
                                                 const rt::Ref<TEventHandler>& record)
{
    return createFor<wxUpdateUIEvent>(nativeEvent, record);
}

int32_t wxUpdateUIEvent::CanUpdate(const rt::Ref<wxWindow>& window)
{
    // Asks about the window under the process-wide mode and interval; no particular event is
    // involved.
    return flag(::wxUpdateUIEvent::CanUpdate(wxWindow::nativeOf(window)));
}

int32_t wxUpdateUIEvent::Check(int32_t check)
{
    // The low-byte rule applies here too, so Check(256) unchecks.
    if (auto* event = nativeAs<::wxUpdateUIEvent>())
        event->Check(lowByte(check));
    return 0;
}

int32_t wxUpdateUIEvent::Enable(int32_t enable)
{
    if (auto* event = nativeAs<::wxUpdateUIEvent>())
        event->Enable(lowByte(enable));
    return 0;
}

int32_t wxUpdateUIEvent::Show(int32_t show)
{
    if (auto* event = nativeAs<::wxUpdateUIEvent>())
        event->Show(lowByte(show));
    return 0;
}

int32_t wxUpdateUIEvent::GetChecked()
{
    auto* event = nativeAs<::wxUpdateUIEvent>();
    // 0 stands for unchecked as well as for a missing event, so callers cannot tell the two apart.
    return event ? flag(event->GetChecked()) : 0;
}

int32_t wxUpdateUIEvent::GetEnabled()
{
    auto* event = nativeAs<::wxUpdateUIEvent>();
    return event ? flag(event->GetEnabled()) : 0;
}

int32_t wxUpdateUIEvent::GetShown()
{
    auto* event = nativeAs<::wxUpdateUIEvent>();
    return event ? flag(event->GetShown()) : 0;
}

rt::String wxUpdateUIEvent::GetText()
{
    auto* event = nativeAs<::wxUpdateUIEvent>();
    return event ? fromWxString(event->GetText()) : rt::String();
}

int32_t wxUpdateUIEvent::SetText(const rt::String& text)
{
    // The text is converted to the toolkit's string type first, so the event keeps no tie to the
    // caller's string.
    if (auto* event = nativeAs<::wxUpdateUIEvent>())
        event->SetText(toWxString(text));
    return 0;
}

int32_t wxUpdateUIEvent::GetMode()
{
    return static_cast<int32_t>(::wxUpdateUIEvent::GetMode());
}

int32_t wxUpdateUIEvent::GetUpdateInterval()
{
    return static_cast<int32_t>(::wxUpdateUIEvent::GetUpdateInterval());
}

int32_t wxUpdateUIEvent::SetMode(int32_t mode)
{
    // Update-UI events are sent from idle time, so a new mode can change what idle processing has
    // to do. The mode is cast without a range check, so the caller must pass a value of the
    // toolkit's enumeration.
    idleWorkMayHaveChanged();
    ::wxUpdateUIEvent::SetMode(static_cast<::wxUpdateUIMode>(mode));
    return 0;
}

int32_t wxUpdateUIEvent::SetUpdateInterval(int32_t milliseconds)
{
    // The interval also governs idle work, hence the same call first as in SetMode. The number of
    // milliseconds is passed on unchanged, negative values included.
    idleWorkMayHaveChanged();
    ::wxUpdateUIEvent::SetUpdateInterval(milliseconds);
    return 0;
}

// --- wxFocusEvent -------------------------------------------------------------

rt::Ref<wxFocusEvent> wxFocusEvent::Create(void* nativeEvent,
                                           const rt::Ref<TEventHandler>& record)
{
    return createFor<wxFocusEvent>(nativeEvent, record);
}

rt::Ref<wxWindow> wxFocusEvent::GetWindow()
{
    auto* event = nativeAs<::wxFocusEvent>();
    // The cast yields the base pointer under which native objects are bound to their wrappers, so
    // the lookup must use it too. A null window stays null through the cast.
    return event ? wxWindow::_find(static_cast<::wxObject*>(event->GetWindow()))
                 : rt::Ref<wxWindow>();
}

// --- wxClipboardTextEvent -----------------------------------------------------

rt::Ref<wxClipboardTextEvent> wxClipboardTextEvent::Create(void* nativeEvent,
                                                           const rt::Ref<TEventHandler>& record)
{
    return createFor<wxClipboardTextEvent>(nativeEvent, record);
}

// --- wxIdleEvent --------------------------------------------------------------

rt::Ref<wxIdleEvent> wxIdleEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxIdleEvent>(nativeEvent, record);
}

int32_t wxIdleEvent::CanSend(const rt::Ref<wxWindow>& window)
{
    // The toolkit dropped this test; its rule was: with idle events for chosen
    // windows only, those with the process-idle extra style.
    ::wxWindow* native = wxWindow::nativeOf(window);
    // Must come before the style test below, which reads the native window.
    if (!native)
        return 0;
    // In any other mode the style is not consulted and every existing window qualifies.
    if (::wxIdleEvent::GetMode() == ::wxIDLE_PROCESS_SPECIFIED)
        return flag(native->HasExtraStyle(wxWS_EX_PROCESS_IDLE));
    return 1;
}

int32_t wxIdleEvent::GetMode()
{
    return static_cast<int32_t>(::wxIdleEvent::GetMode());
}

int32_t wxIdleEvent::SetMode(int32_t mode)
{
    // Changing which windows get idle events changes the idle work, so this is called before the
    // mode is switched.
    idleWorkMayHaveChanged();
    ::wxIdleEvent::SetMode(static_cast<::wxIdleMode>(mode));
    return 0;
}

int32_t wxIdleEvent::RequestMore(int32_t more)
{
    // A zero low byte withdraws an earlier request: RequestMore(1) followed by RequestMore(0)
    // leaves MoreRequested at 0.
    if (auto* event = nativeAs<::wxIdleEvent>())
        event->RequestMore(lowByte(more));
    return 0;
}

int32_t wxIdleEvent::MoreRequested()
{
    auto* event = nativeAs<::wxIdleEvent>();
    return event ? flag(event->MoreRequested()) : 0;
}

}  // namespace gui
