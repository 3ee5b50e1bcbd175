// The resource-factory chain.

#include "gui/resources/TXMLResourceFactory.h"

#include "gui/resources/LinkedResourceFactories.h"

namespace gui {

namespace {

rt::Ref<TXMLResourceFactory>& chainHead()
{
    static auto* head = new rt::Ref<TXMLResourceFactory>;  // factories live for the run
    return *head;
}

}  // namespace

TXMLResourceFactory::TXMLResourceFactory()
{
    _succ = chainHead();
    chainHead() = rt::Ref<TXMLResourceFactory>(this);
}

int32_t TXMLResourceFactory::InitHandlers()
{
    for (rt::Ref<TXMLResourceFactory> factory = head(); factory; factory = factory->_succ)
        factory->AddHandler();
    return 0;
}

rt::Ref<TXMLResourceFactory> TXMLResourceFactory::head()
{
    // The modules started so far have named their handlers; their factories
    // join the chain before anyone walks it.
    makeLinkedResourceFactories();
    return chainHead();
}

}  // namespace gui
