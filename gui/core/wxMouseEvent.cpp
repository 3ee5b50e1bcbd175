// Mouse events over the toolkit's mouse event.

#include "gui/core/wxMouseEvent.h"

#include "gui/core/TEventHandler.h"
#include "gui/core/wxEvtHandler.h"
#include "gui/core/wxObject.h"

#include <wx/dc.h>
#include <wx/event.h>

#include <functional>

namespace gui {

namespace {

// The toolkit's answer as 0 or 1; 0 without a native mouse event.
int32_t ask(const wxMouseEvent& wrapper, const std::function<bool(const ::wxMouseEvent&)>& query)
{
    // The pointer is fetched anew on each call, so an answer reflects whatever native event the
    // wrapper holds at that moment.
    auto* event = wrapper.nativeAs<::wxMouseEvent>();
    // The null test comes first in the condition, so the query runs only on a real event.
    return event && query(*event) ? 1 : 0;
}

// The integer counterpart of ask. Its 0 for a missing native event looks the same as a real 0,
// such as a pointer at x = 0.
int32_t value(const wxMouseEvent& wrapper, const std::function<int(const ::wxMouseEvent&)>& query)
{
    auto* event = wrapper.nativeAs<::wxMouseEvent>();
    return event ? query(*event) : 0;
}

}  // namespace

// Leaves the filling of the wrapper to the shared createFor template and fixes just the wrapper
// type; _create below sets the fields by hand.
rt::Ref<wxMouseEvent> wxMouseEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxMouseEvent>(nativeEvent, record);
}

rt::Ref<wxMouseEvent> wxMouseEvent::_create(void* nativeEvent, const rt::Ref<rt::Object>& userData,
                                            const rt::Ref<wxEvtHandler>& parent)
{
    if (!nativeEvent)
        return {};
    // The address is stored as given, without copying the event, so the wrapper can answer only
    // while the native event lives.
    auto event = rt::make<wxMouseEvent>();
    event->wxEventPtr = nativeEvent;
    event->userData = userData;
    event->parent = parent;
    return event;
}

int32_t wxMouseEvent::AltDown() { return ask(*this, [](auto& e) { return e.AltDown(); }); }
// A modifier query reports the key state recorded in the event, not the keyboard's state at the
// time of the call.
int32_t wxMouseEvent::Button(int32_t button)
{
    // True for a press, release or double-click of that button; a move with the button held gives
    // 0. The cast does no range check, so the number must be one the toolkit knows, such as 1 to
    // 3, or -1 for any button.
    return ask(*this, [button](auto& e) { return e.Button(static_cast<::wxMouseButton>(button)); });
}
int32_t wxMouseEvent::ButtonDClick(int32_t button)
{
    return ask(*this, [button](auto& e) { return e.ButtonDClick(static_cast<::wxMouseButton>(button)); });
}
int32_t wxMouseEvent::ButtonDown(int32_t button)
{
    return ask(*this, [button](auto& e) { return e.ButtonDown(static_cast<::wxMouseButton>(button)); });
}
int32_t wxMouseEvent::ButtonUp(int32_t button)
{
    return ask(*this, [button](auto& e) { return e.ButtonUp(static_cast<::wxMouseButton>(button)); });
}
// The main shortcut modifier of the platform: Command on macOS, Control elsewhere.
int32_t wxMouseEvent::CmdDown() { return ask(*this, [](auto& e) { return e.CmdDown(); }); }
int32_t wxMouseEvent::ControlDown() { return ask(*this, [](auto& e) { return e.ControlDown(); }); }
// Motion with a button held. Motion with no button held answers Moving instead, so one event never
// satisfies both.
int32_t wxMouseEvent::Dragging() { return ask(*this, [](auto& e) { return e.Dragging(); }); }
int32_t wxMouseEvent::Entering() { return ask(*this, [](auto& e) { return e.Entering(); }); }

int32_t wxMouseEvent::GetButton()
{
    return value(*this, [](const ::wxMouseEvent& e) {
        // An event has one type and so concerns at most one button; the order of the tests does
        // not affect the answer.
        for (int button : {1, 2, 3})
            if (e.Button(static_cast<::wxMouseButton>(button)))
                return button;
        // Reached for motion, wheel and enter or leave events, and for extra buttons beyond the
        // first three. A drag with the left button held therefore gives 0.
        return 0;
    });
}

int32_t wxMouseEvent::GetPosition(int32_t& x, int32_t& y)
{
    // Without a native event x and y keep the caller's values, and the return is 0 either way, so
    // callers should initialise both.
    if (auto* event = nativeAs<::wxMouseEvent>()) {
        x = event->GetX();
        y = event->GetY();
    }
    return 0;
}

int32_t wxMouseEvent::GetLogicalPosition(const rt::Ref<wxObject>& dc, int32_t& x, int32_t& y)
{
    auto* event = nativeAs<::wxMouseEvent>();
    // The cast starts from the toolkit's root class and is checked at run time, so a wrapper of
    // some other object yields null instead of being misread as a device context.
    auto* native = dc ? dynamic_cast<::wxDC*>(dc->nativeAs<::wxObject>()) : nullptr;
    // Both sides are needed, since the context's origin and scale turn device units into logical
    // ones. With a user scale of 2 and no offset, device x 100 becomes logical 50.
    if (event && native) {
        ::wxPoint point = event->GetLogicalPosition(*native);
        x = point.x;
        y = point.y;
    }
    return 0;
}

int32_t wxMouseEvent::GetLinesPerAction() { return value(*this, [](auto& e) { return e.GetLinesPerAction(); }); }
// Signed, in units of GetWheelDelta. A rotation of -240 with delta 120 and 3 lines per action
// means 6 lines down. Delta is 0 without a native event, so test it before dividing.
int32_t wxMouseEvent::GetWheelRotation() { return value(*this, [](auto& e) { return e.GetWheelRotation(); }); }
int32_t wxMouseEvent::GetWheelDelta() { return value(*this, [](auto& e) { return e.GetWheelDelta(); }); }
int32_t wxMouseEvent::GetX() { return value(*this, [](auto& e) { return static_cast<int>(e.GetX()); }); }
int32_t wxMouseEvent::GetY() { return value(*this, [](auto& e) { return static_cast<int>(e.GetY()); }); }
int32_t wxMouseEvent::IsButton() { return ask(*this, [](auto& e) { return e.IsButton(); }); }
// When this is 1 the wheel setting asks for whole pages, and GetLinesPerAction is no usable line
// count.
int32_t wxMouseEvent::IsPageScroll() { return ask(*this, [](auto& e) { return e.IsPageScroll(); }); }
int32_t wxMouseEvent::Leaving() { return ask(*this, [](auto& e) { return e.Leaving(); }); }
// A double-click is an event type of its own, for which LeftDown answers 0.
int32_t wxMouseEvent::LeftDClick() { return ask(*this, [](auto& e) { return e.LeftDClick(); }); }
int32_t wxMouseEvent::LeftDown() { return ask(*this, [](auto& e) { return e.LeftDown(); }); }
// Tells the button's state, where LeftDown tells that this event is the press. During a left drag
// LeftIsDown is 1 and LeftDown is 0.
int32_t wxMouseEvent::LeftIsDown() { return ask(*this, [](auto& e) { return e.LeftIsDown(); }); }
int32_t wxMouseEvent::LeftUp() { return ask(*this, [](auto& e) { return e.LeftUp(); }); }
int32_t wxMouseEvent::MetaDown() { return ask(*this, [](auto& e) { return e.MetaDown(); }); }
int32_t wxMouseEvent::MiddleDClick() { return ask(*this, [](auto& e) { return e.MiddleDClick(); }); }
int32_t wxMouseEvent::MiddleDown() { return ask(*this, [](auto& e) { return e.MiddleDown(); }); }
int32_t wxMouseEvent::MiddleIsDown() { return ask(*this, [](auto& e) { return e.MiddleIsDown(); }); }
int32_t wxMouseEvent::MiddleUp() { return ask(*this, [](auto& e) { return e.MiddleUp(); }); }
int32_t wxMouseEvent::Moving() { return ask(*this, [](auto& e) { return e.Moving(); }); }
int32_t wxMouseEvent::RightDClick() { return ask(*this, [](auto& e) { return e.RightDClick(); }); }
int32_t wxMouseEvent::RightDown() { return ask(*this, [](auto& e) { return e.RightDown(); }); }
int32_t wxMouseEvent::RightIsDown() { return ask(*this, [](auto& e) { return e.RightIsDown(); }); }
int32_t wxMouseEvent::RightUp() { return ask(*this, [](auto& e) { return e.RightUp(); }); }
int32_t wxMouseEvent::ShiftDown() { return ask(*this, [](auto& e) { return e.ShiftDown(); }); }

}  // namespace gui
