// Which wrapper event class each control number builds. The toolkit stays out
// of this file, so the tables read the binding's numbers by name; each control
// module's map answers which numbers are its own.

#include "gui/controls/ControlEvents.h"
#include "gui/controls/wxListCtrl.h"
#include "gui/controls/wxTextCtrl.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/EventNumbers.h"
#include "gui/core/EventTypeMap.h"
#include "gui/core/TEventHandler.h"

namespace gui {

// Builds the wrapper event for a native control event and translates event numbers, one factory
// per kind of control. In each factory CreateEvent and GetEventType ask the same map function: the
// first hands its answer to createIf as the condition for building a wrapper, the second returns
// it as it is. The two therefore agree on which numbers belong to the factory. CreateEvent takes
// the number from the handler record, not from the native event. The factories here keep no state
// of their own between calls.
rt::Ref<wxEvent> TButtonEventFactory::CreateEvent(void* nativeEvent,
                                                  const rt::Ref<TEventHandler>& record)
{
    return createIf<wxCommandEvent>(mapButtonEventType(record->eventType), nativeEvent, record);
}

int32_t TButtonEventFactory::GetEventType(int32_t number) { return mapButtonEventType(number); }

rt::Ref<wxEvent> TCheckBoxEventFactory::CreateEvent(void* nativeEvent,
                                                    const rt::Ref<TEventHandler>& record)
{
    return createIf<wxCommandEvent>(mapCheckBoxEventType(record->eventType), nativeEvent, record);
}

int32_t TCheckBoxEventFactory::GetEventType(int32_t number) { return mapCheckBoxEventType(number); }

rt::Ref<wxEvent> TSpinEventFactory::CreateEvent(void* nativeEvent,
                                                const rt::Ref<TEventHandler>& record)
{
    return createIf<wxSpinEvent>(mapSpinEventType(record->eventType), nativeEvent, record);
}

int32_t TSpinEventFactory::GetEventType(int32_t number) { return mapSpinEventType(number); }

rt::Ref<wxEvent> TChoiceEventFactory::CreateEvent(void* nativeEvent,
                                                  const rt::Ref<TEventHandler>& record)
{
    return createIf<wxCommandEvent>(mapChoiceEventType(record->eventType), nativeEvent, record);
}

int32_t TChoiceEventFactory::GetEventType(int32_t number) { return mapChoiceEventType(number); }

rt::Ref<wxEvent> TListBoxEventFactory::CreateEvent(void* nativeEvent,
                                                   const rt::Ref<TEventHandler>& record)
{
    return createIf<wxCommandEvent>(mapListBoxEventType(record->eventType), nativeEvent, record);
}

int32_t TListBoxEventFactory::GetEventType(int32_t number) { return mapListBoxEventType(number); }

rt::Ref<wxEvent> TTextCtrlEventFactory::CreateEvent(void* nativeEvent,
                                                    const rt::Ref<TEventHandler>& record)
{
    // The native type is reduced to a yes or no: non-zero means the number is a text control's,
    // zero means it is not. Both returns below pass this answer on, so the choice of wrapper class
    // never decides ownership.
    const bool owned = mapTextCtrlEventType(record->eventType);
    // The URL number is the one text number with a wrapper class of its own. The remaining
    // numbers, among them those the map refuses, take the command event call, where owned is false
    // for a refused one.
    if (record->eventType == wxEVT_COMMAND_TEXT_URL)
        return createIf<wxTextUrlEvent>(owned, nativeEvent, record);
    return createIf<wxCommandEvent>(owned, nativeEvent, record);
}

// Returns the same map result that CreateEvent turns into owned, so a change to the map reaches
// both methods at once.
int32_t TTextCtrlEventFactory::GetEventType(int32_t number) { return mapTextCtrlEventType(number); }

rt::Ref<wxEvent> TListEventFactory::CreateEvent(void* nativeEvent,
                                                const rt::Ref<TEventHandler>& record)
{
    return createIf<wxListEvent>(mapListEventType(record->eventType), nativeEvent, record);
}

int32_t TListEventFactory::GetEventType(int32_t number) { return mapListEventType(number); }

rt::Ref<wxEvent> TNotebookEventFactory::CreateEvent(void* nativeEvent,
                                                    const rt::Ref<TEventHandler>& record)
{
    return createIf<wxNotebookEvent>(mapNotebookEventType(record->eventType), nativeEvent, record);
}

int32_t TNotebookEventFactory::GetEventType(int32_t number) { return mapNotebookEventType(number); }

}  // namespace gui
