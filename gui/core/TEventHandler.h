#pragma once
// One connection of a handler function to an event of a native handler: the
// record the handler's `events` map keeps and every dispatch goes through.

#include "runtime/Func.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

namespace gui {

class TEventFactory;
class wxEvent;
class wxEvtHandler;

// Handler functions take the wrapper event and return an Int nobody reads.
using EventFunction = rt::Func<int32_t(const rt::Ref<wxEvent>&)>;

class TEventHandler : public rt::Object {
public:
    rt::Ref<wxEvtHandler> parent;     // the connected wrapper
    rt::Ref<wxEvtHandler> eventSink;  // the sink given, else the connected wrapper
    rt::String key;
    EventFunction callback;
    rt::Ref<rt::Object> userData;
    int32_t eventType = 0;  // the binding's event number, not the toolkit's type
    int32_t id = 0;         // 0 for any id
    int32_t lastId = -1;    // -1 without a range

    // Set once the record has left its handler's map. Its toolkit connection
    // may outlive it (a replaced key, Free on a live handler, the stretch of a
    // native object's destruction after its unbinding); it then passes every
    // event on untouched. Detaching lets go of what the record holds.
    TEventHandler();
    ~TEventHandler() override;

    bool detached = false;
    void detach();

    // The factory that built this record's last event, at which count of
    // linked factories and for which number (TEventFactory::createEvent).
    struct FactoryMemo {
        TEventFactory* factory = nullptr;  // kept by the chain for the run
        uint32_t linked = 0;
        int32_t eventType = 0;
    };
    FactoryMemo factoryMemo;

    // Builds the wrapper event through the factory chain and calls the
    // callback; without a record or a factory for its number nothing is
    // called. Always 0. `nativeEvent` is the ::wxEvent* address.
    static int32_t eventCallback(void* nativeEvent, const rt::Ref<rt::Object>& data);
};

}  // namespace gui
