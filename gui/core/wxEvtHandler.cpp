// The event handler wrapper: client data, connection records and connecting.

#include "gui/core/wxEvtHandler.h"

#include "gui/core/NativeEvents.h"
#include "gui/core/Registry.h"
#include "gui/core/TEventFactory.h"
#include "gui/core/TickIdle.h"
#include "gui/core/wxEvent.h"

#include <wx/event.h>

#include <initializer_list>
#include <utility>

namespace gui {

namespace {

// The members that ConnectAny connects one by one for -100. None of them is itself a pseudo
// number, so its recursion ends after one level; the same holds for the two lists below.
constexpr std::initializer_list<int32_t> kAllMouse = {107, 108, 100, 101, 109, 102, 103,
                                                      110, 104, 105, 111, 106, 115};
constexpr std::initializer_list<int32_t> kAllScroll = {300, 301, 302, 303, 304,
                                                       305, 306, 307, 308};
constexpr std::initializer_list<int32_t> kAllScrollWin = {320, 321, 322, 323,
                                                          324, 325, 326, 327};

rt::String decimal(int32_t number)
{
    return rt::toString(static_cast<int64_t>(number));
}

::wxEvtHandler* nativeHandler(const wxEvtHandler& wrapper)
{
    // The cast is checked at run time: a missing native object, or one that is no event handler,
    // gives null, and the callers test for that.
    return dynamic_cast<::wxEvtHandler*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

void wxEvtHandler::Delete()
{
    // Free is virtual, so the members are also emptied here in case an override leaves something
    // in them.
    Free();
    events.clear();
    clientData.reset();
    wxObject::Delete();
}

int32_t wxEvtHandler::Free()
{
    rt::Ref<wxEvtHandler> keep(this);  // the records may hold the last references
    rt::Ref<rt::Object> oldData = std::move(clientData);
    clientData.reset();
    // The map is moved to a local before a record is detached or released. Code that runs as a
    // result then finds `events` empty and cannot disturb the loop below. The locals go in reverse
    // order: the records, then the old data, and `keep` last, so this wrapper outlives both.
    auto records = std::move(events);
    events.clear();
    for (auto& [key, record] : records)
        record->detach();
    return 0;
}

rt::Ref<wxEvtHandler> wxEvtHandler::_create(void* ptr)
{
    return wrapNative<wxEvtHandler>(ptr);
}

rt::Ref<wxEvtHandler> wxEvtHandler::_find(void* ptr)
{
    return findAs<wxEvtHandler>(ptr);
}

rt::Ref<wxEvtHandler> wxEvtHandler::CreateHandler()
{
    // The pointer must be set before OnInit runs, because connectRecord ignores connections while
    // it is null and an override of OnInit may want to make some.
    wxObjectPtr = newZelEvtHandler(this);
    OnInit();
    return rt::Ref<wxEvtHandler>(this);
}

int32_t wxEvtHandler::OnInit()
{
    return 0;
}

int32_t wxEvtHandler::ConnectNoId(int32_t type, EventFunction callback,
                                  rt::Ref<rt::Object> userData)
{
    return ConnectAny(type, std::move(callback), std::move(userData), {});
}

int32_t wxEvtHandler::ConnectAny(int32_t type, EventFunction callback,
                                 rt::Ref<rt::Object> userData, rt::Ref<wxEvtHandler> sink)
{
    const std::initializer_list<int32_t>* group = type == -100   ? &kAllMouse
                                                  : type == -300 ? &kAllScroll
                                                  : type == -320 ? &kAllScrollWin
                                                                 : nullptr;
    if (group) {
        // The callback, data and sink are copied for each member, not moved, because the next
        // round needs them again. With -300 this makes nine separate records, "xx.-1.300" to
        // "xx.-1.308", and each can be replaced on its own.
        for (int32_t member : *group)
            ConnectAny(member, callback, userData, sink);
        return 0;
    }
    // The 0 and -1 are fillers for this kind of connection: they are stored in the record, but
    // neither the key nor the native call uses them.
    connectRecord(Range::AnyId, 0, -1, type, std::move(callback), std::move(userData),
                  std::move(sink));
    return 0;
}

int32_t wxEvtHandler::Connect(int32_t id, int32_t type, EventFunction callback,
                              rt::Ref<rt::Object> userData, rt::Ref<wxEvtHandler> sink)
{
    // Each member keeps the given id, so Connect(5, -300, ...) stores the keys "5.-1.300" to
    // "5.-1.308".
    if (type == -300) {
        for (int32_t member : kAllScroll)
            Connect(id, member, callback, userData, sink);
        return 0;
    }
    connectRecord(Range::OneId, id, -1, type, std::move(callback), std::move(userData),
                  std::move(sink));
    return 0;
}

int32_t wxEvtHandler::ConnectRange(int32_t id, int32_t lastId, int32_t type,
                                   EventFunction callback, rt::Ref<rt::Object> userData,
                                   rt::Ref<wxEvtHandler> sink)
{
    connectRecord(Range::IdRange, id, lastId, type, std::move(callback), std::move(userData),
                  std::move(sink));
    return 0;
}

void wxEvtHandler::connectRecord(Range range, int32_t id, int32_t lastId, int32_t type,
                                 EventFunction callback, rt::Ref<rt::Object> userData,
                                 rt::Ref<wxEvtHandler> sink)
{
    // Without a native handler there is nothing to connect to, and a record
    // would only keep this wrapper alive through itself.
    if (!wxObjectPtr)
        return;
    idleWorkMayHaveChanged();  // an idle handler on the application
    auto record = rt::make<TEventHandler>();
    record->parent = rt::Ref<wxEvtHandler>(this);
    // The sink is settled here, so later readers of the record, such as wxEvent::init, find a
    // handler in eventSink even when the caller gave Null.
    record->eventSink = sink ? std::move(sink) : rt::Ref<wxEvtHandler>(this);
    record->callback = std::move(callback);
    record->userData = std::move(userData);
    record->eventType = type;
    record->id = id;
    record->lastId = lastId;
    // The key decides what a new connection replaces. For type 300, ConnectAny gives "xx.-1.300",
    // Connect with id 5 gives "5.-1.300" and ConnectRange from 5 to 9 gives "5.9.300". These three
    // live side by side, while repeating one of them replaces its earlier record, even with
    // another callback or sink.
    switch (range) {
    case Range::AnyId: record->key = u"xx.-1." + decimal(type); break;
    case Range::OneId: record->key = decimal(id) + u".-1." + decimal(type); break;
    case Range::IdRange:
        record->key = decimal(id) + u"." + decimal(lastId) + u"." + decimal(type);
        break;
    }

    // A new key starts with a Null slot, so there is nothing to detach. Otherwise the new record
    // is in the map before the old one is detached, and `replaced` keeps the old one alive until
    // that is done. The slot is not touched after the detach.
    rt::Ref<TEventHandler>& slot = events[record->key];
    rt::Ref<TEventHandler> replaced = std::exchange(slot, record);
    if (replaced)
        replaced->detach();

    // The toolkit's type is looked up only for the native connection; the key and the record keep
    // the binding's number, which the event later reports from GetEventType.
    int32_t nativeType = TEventFactory::nativeEventType(type);
    switch (range) {
    case Range::AnyId: connectAnyEvent(wxObjectPtr, nativeType, record); break;
    case Range::OneId: connectIdEvent(wxObjectPtr, id, nativeType, record); break;
    case Range::IdRange: connectRangeEvent(wxObjectPtr, id, lastId, nativeType, record); break;
    }
}

int32_t wxEvtHandler::AddPendingEvent(const rt::Ref<wxEvent>& event)
{
    ::wxEvtHandler* handler = nativeHandler(*this);
    // The event itself must not be Null; one without a native event is ignored.
    auto* native = event->nativeAs<::wxEvent>();
    // The toolkit queues a clone of the event, so the wrapper keeps its own and may go before the
    // clone is handled.
    if (handler && native)
        handler->AddPendingEvent(*native);
    return 0;
}

rt::Ref<rt::Object> wxEvtHandler::GetClientData()
{
    return clientData;
}

int32_t wxEvtHandler::GetEvtHandlerEnabled()
{
    return 0;
}

rt::Ref<wxEvtHandler> wxEvtHandler::GetNextHandler()
{
    return {};
}

rt::Ref<wxEvtHandler> wxEvtHandler::GetPreviousHandler()
{
    return {};
}

int32_t wxEvtHandler::ProcessEvent(const rt::Ref<wxEvent>& event)
{
    ::wxEvtHandler* handler = nativeHandler(*this);
    // A 0 also comes back when this wrapper has no native handler or the event no native event,
    // not only when no handler took it.
    auto* native = event->nativeAs<::wxEvent>();
    if (!handler || !native)
        return 0;
    rt::Ref<wxEvtHandler> keep(this);  // a handler may drop the last reference
    return handler->ProcessEvent(*native) ? 1 : 0;
}

int32_t wxEvtHandler::SetClientData(rt::Ref<rt::Object> data)
{
    std::swap(clientData, data);  // the old object goes when `data` does
    return 0;
}

}  // namespace gui
