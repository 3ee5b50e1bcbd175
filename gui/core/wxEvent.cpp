// The root wrapper event over the toolkit's event.

#include "gui/core/wxEvent.h"

#include "gui/core/Registry.h"
#include "gui/core/TEventHandler.h"
#include "gui/core/wxEvtHandler.h"
#include "gui/core/wxObject.h"

#include <wx/event.h>

namespace gui {

wxEvent::wxEvent() = default;
wxEvent::~wxEvent() = default;

void wxEvent::Delete()
{
    // Only an event this wrapper owns is deleted; a dispatched event belongs to the toolkit.
    // wxEventPtr is cleared only when it is the same event, as it would otherwise point at freed
    // memory.
    if (customEventPtr) {
        delete static_cast<::wxEvent*>(customEventPtr);
        if (wxEventPtr == customEventPtr)
            wxEventPtr = nullptr;
        customEventPtr = nullptr;
    }
    sink.reset();
    parent.reset();
    userData.reset();
}

int32_t wxEvent::init(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    // The record's fields are copied, so replacing the connection later does not change this
    // event. The record must not be Null.
    wxEventPtr = nativeEvent;
    userData = record->userData;
    parent = record->parent;
    sink = record->eventSink;
    eventType = record->eventType;
    return 0;
}

rt::Ref<wxObject> wxEvent::GetEventObject()
{
    auto* event = nativeAs<::wxEvent>();
    return event ? rt::cast<wxObject>(findWrapper(event->GetEventObject())) : rt::Ref<wxObject>();
}

int32_t wxEvent::SetEventObject(const rt::Ref<wxObject>& object)
{
    // A Null object clears the event's object in the toolkit.
    if (auto* event = nativeAs<::wxEvent>())
        event->SetEventObject(object ? object->nativeAs<::wxObject>() : nullptr);
    return 0;
}

int32_t wxEvent::GetEventType()
{
    // This is the number init took from the record, not the toolkit's own event type, so it needs
    // no native event. It is 0 before init.
    return eventType;
}

int32_t wxEvent::GetId()
{
    auto* event = nativeAs<::wxEvent>();
    return event ? event->GetId() : 0;
}

int32_t wxEvent::GetSkipped()
{
    auto* event = nativeAs<::wxEvent>();
    return event && event->GetSkipped() ? 1 : 0;
}

int32_t wxEvent::GetTimestamp()
{
    auto* event = nativeAs<::wxEvent>();
    return event ? static_cast<int32_t>(event->GetTimestamp()) : 0;
}

int32_t wxEvent::IsCommandEvent()
{
    auto* event = nativeAs<::wxEvent>();
    return event && event->IsCommandEvent() ? 1 : 0;
}

int32_t wxEvent::ResumePropagation(int32_t level)
{
    if (auto* event = nativeAs<::wxEvent>())
        event->ResumePropagation(level);
    return 0;
}

int32_t wxEvent::ShouldPropagate()
{
    auto* event = nativeAs<::wxEvent>();
    return event && event->ShouldPropagate() ? 1 : 0;
}

int32_t wxEvent::Skip(int32_t flag)
{
    // Only the low byte of the flag counts: 1 skips, while 256 is read as 0 and does not.
    if (auto* event = nativeAs<::wxEvent>())
        event->Skip((flag & 0xFF) != 0);
    return 0;
}

int32_t wxEvent::StopPropagation()
{
    auto* event = nativeAs<::wxEvent>();
    // The toolkit returns the propagation level it had before the stop, which is the value to hand
    // to ResumePropagation later.
    return event ? event->StopPropagation() : 0;
}

rt::Ref<wxEvent> wxEvent::NewEvent(int32_t, int32_t)
{
    // The root class has no native event to make, so each type and id gives Null here.
    return {};
}

}  // namespace gui
