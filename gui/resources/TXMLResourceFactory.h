#pragma once
// The chain of resource-file factories: each module with a resource handler
// links one in; InitHandlers registers every handler with the toolkit, after
// which resource files build our native subclasses, bound to new wrappers.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace gui {

class TXMLResourceFactory : public rt::Object {
public:
    // Links the new factory in at the head; the chain keeps it for the run.
    TXMLResourceFactory();

    rt::Ref<TXMLResourceFactory> _succ;

    // Registers this module's handler with the toolkit's resource system.
    virtual int32_t AddHandler() = 0;

    // AddHandler on every factory from the head. Returns 0.
    static int32_t InitHandlers();
    static rt::Ref<TXMLResourceFactory> head();
};

}  // namespace gui
