// Dynamic connections, the dispatch thunk and the core's native handler class.

#include "gui/core/NativeEvents.h"

#include "gui/core/Guard.h"
#include "gui/core/Registry.h"
#include "gui/core/TEventHandler.h"

#include <wx/event.h>

namespace gui {

namespace {

// The connection's user data; the toolkit deletes it with the connection.
class ZelObject : public ::wxObject {
public:
    explicit ZelObject(rt::Ref<TEventHandler> record) : record(std::move(record)) {}
    rt::Ref<TEventHandler> record;
};

// A native handler that tells the registry of its birth and death.
class ZelEvtHandler : public ::wxEvtHandler {
public:
    explicit ZelEvtHandler(rt::Object* wrapper)
    {
        bindWrapper(this, rt::Ref<rt::Object>(wrapper));
    }
    ~ZelEvtHandler() override { unbindWrapper(this); }
};

void hostEventThunk(::wxEvent& event)
{
    toolkitEntry([&] {
        // Held across the call: the callback may drop the record.
        rt::Ref<TEventHandler> record = recordOf(event.GetEventUserData());
        if (!record)
            return;
        if (record->detached) {
            event.Skip();  // a stale connection: as if it were not there
            return;
        }
        TEventHandler::eventCallback(static_cast<::wxEvent*>(&event), record);
    });
}

::wxEvtHandler* asHandler(void* handler)
{
    return dynamic_cast<::wxEvtHandler*>(static_cast<::wxObject*>(handler));
}

void connect(void* handler, int32_t id, int32_t lastId, int32_t nativeType,
             const rt::Ref<TEventHandler>& record)
{
    if (::wxEvtHandler* native = asHandler(handler))
        native->Bind(static_cast<::wxEventType>(nativeType), &hostEventThunk, id, lastId,
                     newZelObject(record));
}

}  // namespace

::wxObject* newZelObject(const rt::Ref<TEventHandler>& record)
{
    return new ZelObject(record);
}

rt::Ref<TEventHandler> recordOf(const ::wxObject* carrier)
{
    auto* link = dynamic_cast<const ZelObject*>(carrier);
    return link ? link->record : rt::Ref<TEventHandler>();
}

void connectAnyEvent(void* handler, int32_t nativeType, const rt::Ref<TEventHandler>& record)
{
    connect(handler, wxID_ANY, wxID_ANY, nativeType, record);
}

void connectIdEvent(void* handler, int32_t id, int32_t nativeType,
                    const rt::Ref<TEventHandler>& record)
{
    connect(handler, id, wxID_ANY, nativeType, record);
}

void connectRangeEvent(void* handler, int32_t id, int32_t lastId, int32_t nativeType,
                       const rt::Ref<TEventHandler>& record)
{
    connect(handler, id, lastId, nativeType, record);
}

void* newZelEvtHandler(rt::Object* wrapper)
{
    return static_cast<::wxObject*>(new ZelEvtHandler(wrapper));
}

}  // namespace gui
