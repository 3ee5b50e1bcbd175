// Which wrapper event class each core, mouse and timer number builds. The
// toolkit stays out of this file, so the table reads the binding's numbers by
// name.

#include "gui/core/TCoreEventFactory.h"

#include "gui/core/CoreEvents.h"
#include "gui/core/EventNumbers.h"
#include "gui/core/EventTypeMap.h"
#include "gui/core/TEventHandler.h"
#include "gui/core/wxMouseEvent.h"
#include "gui/core/wxTimer.h"

namespace gui {

namespace {

// Null for a number that is not the core factory's.
EventMaker coreMakerFor(int32_t number)
{
    // Numbers listed here are settled before the range tests below, so a case wins even if its
    // number also lay inside a range.
    switch (number) {
    case wxEVT_COMMAND_MENU_SELECTED:
    case wxEVT_COMMAND_SLIDER_UPDATED:
    case wxEVT_COMMAND_SCROLLBAR_UPDATED:
    case wxEVT_COMMAND_ENTER:
        return &makeEvent<wxCommandEvent>;
    case wxEVT_CHAR: case wxEVT_KEY_DOWN: case wxEVT_KEY_UP: return &makeEvent<wxKeyEvent>;
    case wxEVT_SIZE: return &makeEvent<wxSizeEvent>;
    case wxEVT_MOVE: return &makeEvent<wxMoveEvent>;
    case wxEVT_ACTIVATE_APP: case wxEVT_ACTIVATE: return &makeEvent<wxActivateEvent>;
    // These have a maker although mapEventType gives 0 for them, so GetEventType reports no type
    // to connect to.
    case wxEVT_POWER_SUSPENDING:
    case wxEVT_POWER_SUSPENDED:
    case wxEVT_POWER_SUSPEND_CANCEL:
    case wxEVT_POWER_RESUME:
        return &makeEvent<wxPowerEvent>;
    case wxEVT_ICONIZE: return &makeEvent<wxIconizeEvent>;
    case wxEVT_PAINT: return &makeEvent<wxPaintEvent>;
    case wxEVT_CONTEXT_MENU: return &makeEvent<wxContextMenuEvent>;
    case wxEVT_INIT_DIALOG: return &makeEvent<wxInitDialogEvent>;
    default: break;
    }
    // Both range tests rely on the binding numbering each scroll family without foreign numbers in
    // between; one placed inside would be built as a scroll event.
    if (number >= wxEVT_SCROLL_TOP && number <= wxEVT_SCROLL_CHANGED)
        return &makeEvent<wxScrollEvent>;
    if (number >= wxEVT_SCROLLWIN_TOP && number <= wxEVT_SCROLLWIN_THUMBRELEASE)
        return &makeEvent<wxScrollWinEvent>;
    return nullptr;
}

bool isMouseNumber(int32_t number)
{
    // Both ends count, and the span must hold mouse numbers only. The wheel has a test of its own,
    // so it need not lie within the span.
    return (number >= wxEVT_LEFT_DOWN && number <= wxEVT_RIGHT_DCLICK) ||
           number == wxEVT_MOUSEWHEEL;
}

}  // namespace

rt::Ref<wxEvent> TCoreEventFactory::CreateEvent(void* nativeEvent,
                                                const rt::Ref<TEventHandler>& record)
{
    // The choice goes by the binding's number kept in the record, not by the type the native event
    // carries.
    return createWith(coreMakerFor(record->eventType), nativeEvent, record);
}

int32_t TCoreEventFactory::GetEventType(int32_t number)
{
    // The maker serves only as a membership test here, so a Core row that this factory cannot
    // build an event for gives 0.
    return coreMakerFor(number) ? mapEventType(number) : 0;
}

rt::Ref<wxEvent> TMouseEventFactory::CreateEvent(void* nativeEvent,
                                                 const rt::Ref<TEventHandler>& record)
{
    return createIf<wxMouseEvent>(isMouseNumber(record->eventType), nativeEvent, record);
}

int32_t TMouseEventFactory::GetEventType(int32_t number)
{
    // Needed because mapEventType would also answer for Core numbers that are not mouse events.
    return isMouseNumber(number) ? mapEventType(number) : 0;
}

rt::Ref<wxEvent> TTimerEventFactory::CreateEvent(void* nativeEvent,
                                                 const rt::Ref<TEventHandler>& record)
{
    // The record is tested first, so a null one counts as no match and its number is not read.
    return createIf<wxTimerEvent>(record && record->eventType == wxEVT_TIMER, nativeEvent, record);
}

int32_t TTimerEventFactory::GetEventType(int32_t number)
{
    // No test of its own is needed: the Timer owner has a single row, so other numbers already
    // give 0.
    return mapTimerEventType(number);
}

}  // namespace gui
