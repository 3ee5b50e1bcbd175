#pragma once
// The event handler wrapper: the base of every wrapper that receives events.
// It keeps the connection records of its native handler, which hold it alive
// until Free drops them (the registry's unbinding runs Free).

#include "gui/core/TEventHandler.h"
#include "gui/core/wxObject.h"
#include "runtime/String.h"

#include <map>

namespace gui {

class wxEvent;

class wxEvtHandler : public wxObject {
public:
    rt::Ref<rt::Object> clientData;
    std::map<rt::String, rt::Ref<TEventHandler>> events;  // by record key

    // Free() first, so an override runs while the wrapper is whole.
    void Delete() override;
    // Drops the client data and every connection record. Returns 0.
    int32_t Free() override;

    static rt::Ref<wxEvtHandler> _create(void* ptr);
    static rt::Ref<wxEvtHandler> _find(void* ptr);

    // Makes a native handler bound to this wrapper, then OnInit(). The native
    // handler is deleted by whoever owns it, never by the wrapper.
    virtual rt::Ref<wxEvtHandler> CreateHandler();
    virtual int32_t OnInit();

    // Connections; a Null sink means this wrapper. Only ConnectAny expands the
    // pseudo numbers -100, -300 and -320, Connect only -300. A wrapper without
    // a native handler records nothing.
    virtual int32_t ConnectNoId(int32_t type, EventFunction callback, rt::Ref<rt::Object> userData);
    virtual int32_t ConnectAny(int32_t type, EventFunction callback, rt::Ref<rt::Object> userData,
                               rt::Ref<wxEvtHandler> sink);
    virtual int32_t Connect(int32_t id, int32_t type, EventFunction callback,
                            rt::Ref<rt::Object> userData, rt::Ref<wxEvtHandler> sink);
    virtual int32_t ConnectRange(int32_t id, int32_t lastId, int32_t type, EventFunction callback,
                                 rt::Ref<rt::Object> userData, rt::Ref<wxEvtHandler> sink);

    virtual int32_t AddPendingEvent(const rt::Ref<wxEvent>& event);
    virtual rt::Ref<rt::Object> GetClientData();
    virtual int32_t GetEvtHandlerEnabled();
    virtual rt::Ref<wxEvtHandler> GetNextHandler();
    virtual rt::Ref<wxEvtHandler> GetPreviousHandler();
    // 1 when a handler processed the event at once, else 0.
    virtual int32_t ProcessEvent(const rt::Ref<wxEvent>& event);
    virtual int32_t SetClientData(rt::Ref<rt::Object> data);

private:
    enum class Range { AnyId, OneId, IdRange };
    void connectRecord(Range range, int32_t id, int32_t lastId, int32_t type,
                       EventFunction callback, rt::Ref<rt::Object> userData,
                       rt::Ref<wxEvtHandler> sink);
};

}  // namespace gui
