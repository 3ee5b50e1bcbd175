#pragma once
// The root of the wrapper events: made by a factory for one dispatch around
// the toolkit's own event, or by NewEvent around an event of its own.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

class wxEvent;

namespace gui {

class TEventHandler;
class wxEvtHandler;
class wxObject;

class wxEvent : public rt::Object {
public:
    // The native event as its ::wxEvent* address. A dispatched one is valid
    // only during its dispatch.
    void* wxEventPtr = nullptr;
    rt::Ref<rt::Object> userData;
    rt::Ref<wxEvtHandler> parent;
    rt::Ref<wxEvtHandler> sink;
    int32_t eventType = 0;  // the binding's number of the connection
    void* customEventPtr = nullptr;  // a native event this wrapper made and owns

    wxEvent();
    ~wxEvent() override;
    void Delete() override;

    virtual int32_t init(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    // The registered wrapper of the event's object; never a new one.
    virtual rt::Ref<wxObject> GetEventObject();
    virtual int32_t SetEventObject(const rt::Ref<wxObject>& object);
    virtual int32_t GetEventType();
    virtual int32_t GetId();
    virtual int32_t GetSkipped();
    virtual int32_t GetTimestamp();
    virtual int32_t IsCommandEvent();
    virtual int32_t ResumePropagation(int32_t level);
    virtual int32_t ShouldPropagate();
    virtual int32_t Skip(int32_t flag);
    virtual int32_t StopPropagation();
    virtual rt::Ref<wxEvent> NewEvent(int32_t type, int32_t id);

    // The native event as T, or null when there is none or it is no T (a
    // wrapper without a live event reaches no toolkit code).
    template <class T>
    T* nativeAs() const
    {
        return dynamic_cast<T*>(static_cast<::wxEvent*>(wxEventPtr));
    }

    // Every event class's Create: a new E with init applied.
    template <class E>
    static rt::Ref<E> createFor(void* nativeEvent, const rt::Ref<TEventHandler>& record)
    {
        rt::Ref<E> event = rt::make<E>();
        event->init(nativeEvent, record);
        return event;
    }
};

}  // namespace gui
