// The erase and set-cursor events over the toolkit's events.

#include "gui/windows/WindowDrawEvents.h"

// Before the toolkit, which spells the stock cursors as macros.
#include "gui/drawing/wxCursor.h"

#include "gui/drawing/DCHolder.h"
#include "gui/drawing/wxDC.h"

#include <wx/cursor.h>
#include <wx/event.h>

namespace gui {

// Wraps the toolkit's erase and set-cursor events for the handlers on the wrapper side. Each
// method first fetches the native event with nativeAs and gives a neutral answer when there is
// none. The erase event lends its DC, while cursors are copied in both directions, so a handler's
// cursor wrapper and the event never share one native cursor object.
rt::Ref<wxEraseEvent> wxEraseEvent::Create(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return createFor<wxEraseEvent>(nativeEvent, record);
}

rt::Ref<wxDC> wxEraseEvent::GetDC()
{
    auto* event = nativeAs<::wxEraseEvent>();
    ::wxDC* dc = event ? event->GetDC() : nullptr;
    // No holder is built for a missing DC, whether the event or its DC is absent.
    return dc ? wxDC::_create(newLentHolder(dc)) : rt::Ref<wxDC>();
}

rt::Ref<wxSetCursorEvent> wxSetCursorEvent::Create(void* nativeEvent,
                                                   const rt::Ref<TEventHandler>& record)
{
    return createFor<wxSetCursorEvent>(nativeEvent, record);
}

rt::Ref<wxCursor> wxSetCursorEvent::GetCursor()
{
    auto* event = nativeAs<::wxSetCursorEvent>();
    // Without an event the wrapper gets a default-constructed cursor rather than a null pointer.
    return wxCursor::_create(
        static_cast<::wxObject*>(new ::wxCursor(event ? event->GetCursor() : ::wxCursor())));
}

int32_t wxSetCursorEvent::SetCursor(const rt::Ref<wxCursor>& cursor)
{
    auto* event = nativeAs<::wxSetCursorEvent>();
    ::wxCursor* native = wxCursor::nativeOf(cursor);
    // A Null wrapper ends up as an empty cursor, after which HasCursor answers 0.
    if (event)
        event->SetCursor(native ? *native : ::wxCursor());
    return 0;
}

int32_t wxSetCursorEvent::GetX()
{
    auto* event = nativeAs<::wxSetCursorEvent>();
    // 0 is also a real coordinate, so it does not prove that the event is missing.
    return event ? event->GetX() : 0;
}

int32_t wxSetCursorEvent::GetY()
{
    auto* event = nativeAs<::wxSetCursorEvent>();
    return event ? event->GetY() : 0;
}

int32_t wxSetCursorEvent::HasCursor()
{
    auto* event = nativeAs<::wxSetCursorEvent>();
    return event && event->HasCursor() ? 1 : 0;
}

}  // namespace gui
