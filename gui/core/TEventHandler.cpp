// Connection records and the dispatch from a native event to a handler function.

#include "gui/core/TEventHandler.h"

#include "gui/core/TEventFactory.h"
#include "gui/core/wxEvent.h"
#include "gui/core/wxEvtHandler.h"

#include <utility>

namespace gui {

TEventHandler::TEventHandler() = default;
TEventHandler::~TEventHandler() = default;

void TEventHandler::detach()
{
    detached = true;
    // Moved out before they go: releasing them may run other wrappers' Delete.
    auto droppedCallback = std::move(callback);
    callback = EventFunction();
    auto droppedData = std::move(userData);
    auto droppedSink = std::move(eventSink);
    auto droppedParent = std::move(parent);
}

int32_t TEventHandler::eventCallback(void* nativeEvent, const rt::Ref<rt::Object>& data)
{
    rt::Ref<TEventHandler> record = rt::cast<TEventHandler>(data);
    if (!record || record->detached)
        return 0;
    rt::Ref<wxEvent> event = TEventFactory::createEvent(nativeEvent, record);
    if (!event)
        return 0;
    // A copy: the callback may replace or drop its own record while it runs.
    EventFunction callback = record->callback;
    callback(event);
    return 0;
}

}  // namespace gui
