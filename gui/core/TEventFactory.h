#pragma once
// The chain of event factories: each module that brings events links one in,
// and each turns its own event numbers into the toolkit's run-time types and
// native events into wrapper events.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace gui {

class TEventHandler;
class wxEvent;

class TEventFactory : public rt::Object {
public:
    // Links the new factory in at the head; the chain keeps it for the run.
    TEventFactory();

    rt::Ref<TEventFactory> _succ;  // the factory made before this one

    // For one of this factory's numbers (the record's eventType), the wrapper
    // event around `nativeEvent` (a ::wxEvent* address); else the null object.
    virtual rt::Ref<wxEvent> CreateEvent(void* nativeEvent,
                                         const rt::Ref<TEventHandler>& record) = 0;
    // For one of this factory's numbers, the toolkit's event type; else 0.
    virtual int32_t GetEventType(int32_t number) = 0;

    // The most recently made factory; the null object before the first.
    static rt::Ref<TEventFactory> head();
    // The wrapper event the chain builds from its head for the record (the
    // first factory that answers its number), else the null object. The
    // factory found is remembered in the record for its next event, until
    // another factory links itself in: the only way the chain changes.
    static rt::Ref<wxEvent> createEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record);
    // The first non-zero type the chain gives from its head, else the number.
    static int32_t nativeEventType(int32_t number);
};

// One row of a factory's table: builds the wrapper event class for a number.
using EventMaker = rt::Ref<wxEvent> (*)(void* nativeEvent, const rt::Ref<TEventHandler>& record);

template <class E>
rt::Ref<wxEvent> makeEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return E::Create(nativeEvent, record);
}

// The event of class E for a number the factory owns; else the null object.
template <class E>
rt::Ref<wxEvent> createIf(bool owned, void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    if (!owned)
        return {};
    return E::Create(nativeEvent, record);
}

// The event a table's maker builds; the null object where the table had none.
rt::Ref<wxEvent> createWith(EventMaker maker, void* nativeEvent,
                            const rt::Ref<TEventHandler>& record);

}  // namespace gui
