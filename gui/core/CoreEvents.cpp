// The core event classes over the toolkit's events of the same names.

#include "gui/core/CoreEvents.h"

#include "gui/core/CustomEvents.h"
#include "gui/core/WxString.h"

#include <wx/event.h>

namespace gui {

namespace {

// Passes calls on gui event wrappers to the toolkit event behind them. A Create function gives
// createFor the native pointer and the handler record. Methods that consult the event then ask
// nativeAs for the toolkit class they need, and answer 0 or an empty value when it gives null.
// Setters return 0 whether or not they reached an event, so their result tells the caller nothing.
// NewEvent works the other way round: it makes a native event that the wrapper owns.
int32_t flag(bool value) { return value ? 1 : 0; }
// Only the lowest eight bits decide, so 256 (0x100) reads as false while 1 and -1 (low byte 0xFF)
// read as true.
bool lowByte(int32_t value) { return (value & 0xFF) != 0; }

}  // namespace

// --- wxCommandEvent ---------------------------------------------------------

rt::Ref<wxCommandEvent> wxCommandEvent::Create(void* nativeEvent,
                                               const rt::Ref<TEventHandler>& record)
{
    return createFor<wxCommandEvent>(nativeEvent, record);
}

rt::Ref<wxEvent> wxCommandEvent::NewEvent(int32_t type, int32_t id)
{
    // The wrapper owns at most one event: a second call frees the one from the first, and native
    // pointers taken from it are then dead.
    if (customEventPtr) {
        // wxEventPtr may point at the same object, so it is cleared before the delete. If it
        // points at some other event, that one is not freed here.
        if (wxEventPtr == customEventPtr)
            wxEventPtr = nullptr;
        delete static_cast<::wxEvent*>(customEventPtr);
    }
    ::wxEvent* event = new ::wxCommandEvent(customEventType(type), id);
    // Both pointers get the wxEvent base pointer, the type the delete above casts back to. From
    // here on the getters and setters work on the new event.
    customEventPtr = wxEventPtr = event;
    return rt::Ref<wxEvent>(this);
}

// The toolkit keeps a bare void pointer. Casting it to rt::Object is right only for data stored as
// an rt::Object pointer, as SetClientData does.
rt::Ref<rt::Object> wxCommandEvent::GetClientData()
{
    auto* event = nativeAs<::wxCommandEvent>();
    return event ? rt::Ref<rt::Object>(static_cast<rt::Object*>(event->GetClientData()))
                 : rt::Ref<rt::Object>();
}

int32_t wxCommandEvent::GetExtra()
{
    auto* event = nativeAs<::wxCommandEvent>();
    return event ? static_cast<int32_t>(event->GetExtraLong()) : 0;
}

int32_t wxCommandEvent::GetInt()
{
    auto* event = nativeAs<::wxCommandEvent>();
    return event ? event->GetInt() : 0;
}

// The toolkit keeps the selection in the same integer that GetInt reads, so a SetInt(3) shows up
// here as 3.
int32_t wxCommandEvent::GetSelection()
{
    auto* event = nativeAs<::wxCommandEvent>();
    return event ? event->GetSelection() : 0;
}

rt::String wxCommandEvent::GetString()
{
    auto* event = nativeAs<::wxCommandEvent>();
    return event ? fromWxString(event->GetString()) : rt::String();
}

// Derived from the command integer, not from a separate field: after SetInt(5) this gives 1, after
// SetInt(0) it gives 0.
int32_t wxCommandEvent::IsChecked()
{
    auto* event = nativeAs<::wxCommandEvent>();
    return event ? flag(event->GetInt() != 0) : 0;
}

// Uses the extra long, the value GetExtra returns, so SetInt has no effect on it.
int32_t wxCommandEvent::IsSelection()
{
    auto* event = nativeAs<::wxCommandEvent>();
    return event ? flag(event->GetExtraLong() != 0) : 0;
}

int32_t wxCommandEvent::SetClientData(const rt::Ref<rt::Object>& data)
{
    if (auto* event = nativeAs<::wxCommandEvent>())
        event->SetClientData(static_cast<void*>(data.get()));
    return 0;
}

int32_t wxCommandEvent::SetInt(int32_t value)
{
    if (auto* event = nativeAs<::wxCommandEvent>())
        event->SetInt(value);
    return 0;
}

int32_t wxCommandEvent::SetString(const rt::String& text)
{
    if (auto* event = nativeAs<::wxCommandEvent>())
        event->SetString(toWxString(text));
    return 0;
}

// --- wxNotifyEvent, wxScrollEvent, wxContextMenuEvent ---------------------

rt::Ref<wxNotifyEvent> wxNotifyEvent::Create(void* nativeEvent,
                                             const rt::Ref<TEventHandler>& record)
{
    return createFor<wxNotifyEvent>(nativeEvent, record);
}

// Allow and Veto set the same toolkit flag, so the later call wins and IsAllowed reports it.
int32_t wxNotifyEvent::Allow()
{
    if (auto* event = nativeAs<::wxNotifyEvent>())
        event->Allow();
    return 0;
}

int32_t wxNotifyEvent::IsAllowed()
{
    auto* event = nativeAs<::wxNotifyEvent>();
    return event ? flag(event->IsAllowed()) : 0;
}

int32_t wxNotifyEvent::Veto()
{
    if (auto* event = nativeAs<::wxNotifyEvent>())
        event->Veto();
    return 0;
}

rt::Ref<wxScrollEvent> wxScrollEvent::Create(void* nativeEvent,
                                             const rt::Ref<TEventHandler>& record)
{
    return createFor<wxScrollEvent>(nativeEvent, record);
}

// Returns the toolkit's wxHORIZONTAL or wxVERTICAL value unchanged; 0 is neither of them.
int32_t wxScrollEvent::GetOrientation()
{
    auto* event = nativeAs<::wxScrollEvent>();
    return event ? event->GetOrientation() : 0;
}

int32_t wxScrollEvent::GetPosition()
{
    auto* event = nativeAs<::wxScrollEvent>();
    return event ? event->GetPosition() : 0;
}

rt::Ref<wxContextMenuEvent> wxContextMenuEvent::Create(void* nativeEvent,
                                                       const rt::Ref<TEventHandler>& record)
{
    return createFor<wxContextMenuEvent>(nativeEvent, record);
}

// Without a native event x and y keep the values the caller put in, and the result is 0 either
// way. Callers should set both beforehand.
int32_t wxContextMenuEvent::GetPosition(int32_t& x, int32_t& y)
{
    if (auto* event = nativeAs<::wxContextMenuEvent>()) {
        x = event->GetPosition().x;
        y = event->GetPosition().y;
    }
    return 0;
}

int32_t wxContextMenuEvent::SetPosition(int32_t x, int32_t y)
{
    if (auto* event = nativeAs<::wxContextMenuEvent>())
        event->SetPosition(::wxPoint(x, y));
    return 0;
}

// --- wxCloseEvent, wxMoveEvent, wxSizeEvent ----------------------------------

rt::Ref<wxCloseEvent> wxCloseEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxCloseEvent>(nativeEvent, record);
}

int32_t wxCloseEvent::CanVeto()
{
    auto* event = nativeAs<::wxCloseEvent>();
    return event ? flag(event->CanVeto()) : 0;
}

int32_t wxCloseEvent::GetLoggingOff()
{
    auto* event = nativeAs<::wxCloseEvent>();
    return event ? flag(event->GetLoggingOff()) : 0;
}

int32_t wxCloseEvent::SetCanVeto(int32_t value)
{
    if (auto* event = nativeAs<::wxCloseEvent>())
        event->SetCanVeto(lowByte(value));
    return 0;
}

int32_t wxCloseEvent::SetLoggingOff(int32_t value)
{
    if (auto* event = nativeAs<::wxCloseEvent>())
        event->SetLoggingOff(lowByte(value));
    return 0;
}

// A value whose low byte is 0 passes false, which withdraws an earlier veto.
int32_t wxCloseEvent::Veto(int32_t value)
{
    // The toolkit asserts on a veto of an event that cannot be vetoed.
    auto* event = nativeAs<::wxCloseEvent>();
    if (event && event->CanVeto())
        event->Veto(lowByte(value));
    return 0;
}

rt::Ref<wxMoveEvent> wxMoveEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxMoveEvent>(nativeEvent, record);
}

int32_t wxMoveEvent::GetPosition(int32_t& x, int32_t& y)
{
    if (auto* event = nativeAs<::wxMoveEvent>()) {
        x = event->GetPosition().x;
        y = event->GetPosition().y;
    }
    return 0;
}

rt::Ref<wxSizeEvent> wxSizeEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxSizeEvent>(nativeEvent, record);
}

int32_t wxSizeEvent::GetSize(int32_t& width, int32_t& height)
{
    if (auto* event = nativeAs<::wxSizeEvent>()) {
        // In a wxSize, x is the width and y the height.
        width = event->GetSize().x;
        height = event->GetSize().y;
    }
    return 0;
}

// --- events without methods of their own -----------------------------------

rt::Ref<wxPaintEvent> wxPaintEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxPaintEvent>(nativeEvent, record);
}

rt::Ref<wxScrollWinEvent> wxScrollWinEvent::Create(void* nativeEvent,
                                                   const rt::Ref<TEventHandler>& record)
{
    return createFor<wxScrollWinEvent>(nativeEvent, record);
}

rt::Ref<wxInitDialogEvent> wxInitDialogEvent::Create(void* nativeEvent,
                                                     const rt::Ref<TEventHandler>& record)
{
    return createFor<wxInitDialogEvent>(nativeEvent, record);
}

rt::Ref<wxActivateEvent> wxActivateEvent::Create(void* nativeEvent,
                                                 const rt::Ref<TEventHandler>& record)
{
    return createFor<wxActivateEvent>(nativeEvent, record);
}

int32_t wxActivateEvent::GetActive()
{
    return 0;
}

rt::Ref<wxIconizeEvent> wxIconizeEvent::Create(void* nativeEvent,
                                               const rt::Ref<TEventHandler>& record)
{
    return createFor<wxIconizeEvent>(nativeEvent, record);
}

int32_t wxIconizeEvent::Iconized()
{
    return 0;
}

rt::Ref<wxPowerEvent> wxPowerEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxPowerEvent>(nativeEvent, record);
}

int32_t wxPowerEvent::Veto()
{
    return 0;
}

// --- wxKeyEvent ----------------------------------------------------------------

rt::Ref<wxKeyEvent> wxKeyEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxKeyEvent>(nativeEvent, record);
}

int32_t wxKeyEvent::AltDown()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? flag(event->AltDown()) : 0;
}

// The toolkit reads this as the Command key on macOS and as Control elsewhere.
int32_t wxKeyEvent::CmdDown()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? flag(event->CmdDown()) : 0;
}

// On macOS the toolkit reports Command here, not the physical Control key, so this can differ from
// the control bit of GetModifiers, which uses RawControlDown.
int32_t wxKeyEvent::ControlDown()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? flag(event->ControlDown()) : 0;
}

int32_t wxKeyEvent::MetaDown()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? flag(event->MetaDown()) : 0;
}

int32_t wxKeyEvent::ShiftDown()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? flag(event->ShiftDown()) : 0;
}

// Gives the toolkit's own key code; it is not put through mapToolkitKey here.
int32_t wxKeyEvent::GetKeyCode()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? event->GetKeyCode() : 0;
}

// The raw code is an unsigned 32-bit platform value, so one with the top bit set comes out
// negative: 0x80000000 reads as -2147483648. GetRawKeyFlags converts the same way.
int32_t wxKeyEvent::GetRawKeyCode()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? static_cast<int32_t>(event->GetRawKeyCode()) : 0;
}

int32_t wxKeyEvent::GetRawKeyFlags()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? static_cast<int32_t>(event->GetRawKeyFlags()) : 0;
}

int32_t wxKeyEvent::GetX()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? event->GetX() : 0;
}

int32_t wxKeyEvent::GetY()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? event->GetY() : 0;
}

// The position belongs to the mouse pointer, not to the key. As with the other position getters, x
// and y stay untouched when there is no native key event.
int32_t wxKeyEvent::GetPosition(int32_t& x, int32_t& y)
{
    if (auto* event = nativeAs<::wxKeyEvent>()) {
        x = event->GetX();
        y = event->GetY();
    }
    return 0;
}

// Each key held adds its own bit, so Alt with Shift gives 1 | 4 = 5 and no modifier gives 0.
int32_t wxKeyEvent::GetModifiers()
{
    auto* event = nativeAs<::wxKeyEvent>();
    if (!event)
        return 0;
    // Our own bit values, not the toolkit's (its control bit moved with the
    // raw-control split).
    return (event->AltDown() ? 1 : 0) | (event->RawControlDown() ? 2 : 0) |
           (event->ShiftDown() ? 4 : 0) | (event->MetaDown() ? 8 : 0);
}

// Shift or Meta alone gives 0 here although GetModifiers is then 4 or 8, so the two are not
// interchangeable.
int32_t wxKeyEvent::HasModifiers()
{
    auto* event = nativeAs<::wxKeyEvent>();
    return event ? flag(event->ControlDown() || event->AltDown()) : 0;
}

rt::String wxKeyEvent::GetUnicodeKey()
{
    auto* event = nativeAs<::wxKeyEvent>();
    if (!event)
        return {};
    // The count of 1 makes a one-character string. A key without a character has the code 0, so
    // the wxString then holds a NUL; the plain empty result above means there was no native key
    // event.
    return fromWxString(::wxString(1, static_cast<wchar_t>(event->GetUnicodeKey())));
}

}  // namespace gui
