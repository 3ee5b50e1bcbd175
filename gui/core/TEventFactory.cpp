// The event-factory chain.

#include "gui/core/TEventFactory.h"

#include "gui/core/TEventHandler.h"
#include "gui/core/wxEvent.h"

namespace gui {

namespace {

rt::Ref<TEventFactory>& chainHead()
{
    static auto* head = new rt::Ref<TEventFactory>;  // factories live for the run
    return *head;
}

uint32_t linked = 0;  // factories linked in; GUI thread only, like the chain

}  // namespace

TEventFactory::TEventFactory()
{
    _succ = chainHead();
    chainHead() = rt::Ref<TEventFactory>(this);
    ++linked;
}

rt::Ref<wxEvent> TEventFactory::createEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    // A factory answers by the record's number alone, so the one that built
    // the record's last event builds this one too while no factory has been
    // linked in since; the walk asks every factory before it, each event.
    TEventHandler::FactoryMemo& memo = record->factoryMemo;
    if (memo.factory && memo.linked == linked && memo.eventType == record->eventType)
        if (rt::Ref<wxEvent> event = memo.factory->CreateEvent(nativeEvent, record))
            return event;
    // The chain keeps its factories for the run: borrowing them is safe.
    for (TEventFactory* factory = chainHead().get(); factory; factory = factory->_succ.get()) {
        if (rt::Ref<wxEvent> event = factory->CreateEvent(nativeEvent, record)) {
            memo = {factory, linked, record->eventType};
            return event;
        }
    }
    return {};
}

rt::Ref<TEventFactory> TEventFactory::head()
{
    return chainHead();
}

int32_t TEventFactory::nativeEventType(int32_t number)
{
    for (rt::Ref<TEventFactory> factory = head(); factory; factory = factory->_succ)
        if (int32_t type = factory->GetEventType(number))
            return type;
    return number;
}

rt::Ref<wxEvent> createWith(EventMaker maker, void* nativeEvent,
                            const rt::Ref<TEventHandler>& record)
{
    return maker ? maker(nativeEvent, record) : rt::Ref<wxEvent>();
}

}  // namespace gui
