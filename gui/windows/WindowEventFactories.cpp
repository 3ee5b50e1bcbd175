// Which wrapper event class each window, menu, tool bar and tray icon number
// builds. The toolkit stays out of this file, so the tables read the binding's
// numbers by name.

#include "gui/core/CoreEvents.h"
#include "gui/core/EventNumbers.h"
#include "gui/core/EventTypeMap.h"
#include "gui/core/TEventHandler.h"
#include "gui/windows/WindowDrawEvents.h"
#include "gui/windows/WindowEvents.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "gui/windows/wxToolBar.h"

namespace gui {

namespace {

// Null for a number that is not the window factory's.
EventMaker windowMakerFor(int32_t number)
{
    // CreateEvent and GetEventType of the window factory both use this table, so a number added
    // here is mapped and built alike. Cases that share a return share one wrapper class.
    switch (number) {
    case wxEVT_SET_FOCUS: case wxEVT_KILL_FOCUS: return &makeEvent<wxFocusEvent>;
    case wxEVT_SET_CURSOR: return &makeEvent<wxSetCursorEvent>;
    case wxEVT_CLOSE_WINDOW:
    case wxEVT_END_SESSION:
    case wxEVT_QUERY_END_SESSION:
        return &makeEvent<wxCloseEvent>;
    case wxEVT_ERASE_BACKGROUND: return &makeEvent<wxEraseEvent>;
    case wxEVT_IDLE: return &makeEvent<wxIdleEvent>;
    case wxEVT_UPDATE_UI: return &makeEvent<wxUpdateUIEvent>;
    // The three clipboard commands differ only in their number; a handler tells them apart by
    // event type, not by class.
    case wxEVT_COMMAND_TEXT_COPY:
    case wxEVT_COMMAND_TEXT_CUT:
    case wxEVT_COMMAND_TEXT_PASTE:
        return &makeEvent<wxClipboardTextEvent>;
    default: return nullptr;
    }
}

bool isMenuNumber(int32_t number)
{
    // Menu selection is absent here: it is a command event, and the tool bar test below accepts
    // it.
    return number == wxEVT_MENU_OPEN || number == wxEVT_MENU_CLOSE ||
           number == wxEVT_MENU_HIGHLIGHT;
}

bool isToolBarNumber(int32_t number)
{
    return number == wxEVT_COMMAND_MENU_SELECTED || number == wxEVT_COMMAND_TOOL_RCLICKED ||
           number == wxEVT_COMMAND_TOOL_ENTER;
}

bool isTaskBarIconNumber(int32_t number)
{
    // Both ends count. The test relies on the tray icon numbers being consecutive, so a number
    // placed between these two is accepted without further change.
    return number >= wxEVT_TASKBAR_MOVE && number <= wxEVT_TASKBAR_RIGHT_DCLICK;
}

}  // namespace

rt::Ref<wxEvent> TWindowEventFactory::CreateEvent(void* nativeEvent,
                                                  const rt::Ref<TEventHandler>& record)
{
    // The record carries the binding's number, not the toolkit's event type, so it can be looked
    // up directly. For a foreign number createWith receives a null maker.
    return createWith(windowMakerFor(record->eventType), nativeEvent, record);
}

int32_t TWindowEventFactory::GetEventType(int32_t number)
{
    // The maker serves only as a membership test here; 0 answers for a number outside the table.
    return windowMakerFor(number) ? mapEventType(number) : 0;
}

rt::Ref<wxEvent> TMenuEventFactory::CreateEvent(void* nativeEvent,
                                                const rt::Ref<TEventHandler>& record)
{
    // Test and wrapper class go together: the numbers isMenuNumber accepts all build a
    // wxMenuEvent.
    return createIf<wxMenuEvent>(isMenuNumber(record->eventType), nativeEvent, record);
}

int32_t TMenuEventFactory::GetEventType(int32_t number)
{
    return isMenuNumber(number) ? mapMenuEventType(number) : 0;
}

rt::Ref<wxEvent> TToolBarEventFactory::CreateEvent(void* nativeEvent,
                                                   const rt::Ref<TEventHandler>& record)
{
    // The record is tested before its number is read, so a null one simply makes the condition
    // false.
    return createIf<wxCommandEvent>(record && isToolBarNumber(record->eventType), nativeEvent,
                                    record);
}

int32_t TToolBarEventFactory::GetEventType(int32_t number)
{
    return isToolBarNumber(number) ? mapToolBarEventType(number) : 0;
}

rt::Ref<wxEvent> TTaskBarIconEventFactory::CreateEvent(void* nativeEvent,
                                                       const rt::Ref<TEventHandler>& record)
{
    // As for tool bars, a null record makes the condition false before eventType is read.
    return createIf<wxTaskBarIconEvent>(record && isTaskBarIconNumber(record->eventType),
                                        nativeEvent, record);
}

int32_t TTaskBarIconEventFactory::GetEventType(int32_t number)
{
    // The number goes to the mapping unfiltered, so the answer for a foreign number is decided
    // there and not by isTaskBarIconNumber.
    return mapTaskBarIconEventType(number);
}

}  // namespace gui
