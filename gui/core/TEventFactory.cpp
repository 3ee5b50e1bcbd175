// The event-factory chain.

#include "gui/core/TEventFactory.h"

#include "gui/core/wxEvent.h"

namespace gui {

namespace {

rt::Ref<TEventFactory>& chainHead()
{
    static auto* head = new rt::Ref<TEventFactory>;  // factories live for the run
    return *head;
}

}  // namespace

TEventFactory::TEventFactory()
{
    _succ = chainHead();
    chainHead() = rt::Ref<TEventFactory>(this);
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
