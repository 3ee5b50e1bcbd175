#pragma once
// The toolkit side of connections: one dynamic connection per record, whose
// callback is the single thunk that hands the event to the record.

#include "runtime/Ref.h"

#include <cstdint>

namespace gui {

class TEventHandler;

// `handler` is the native handler's ::wxObject* address. The connection keeps
// a counted reference to its record until the toolkit drops the connection.
void connectAnyEvent(void* handler, int32_t nativeType, const rt::Ref<TEventHandler>& record);
void connectIdEvent(void* handler, int32_t id, int32_t nativeType,
                    const rt::Ref<TEventHandler>& record);
void connectRangeEvent(void* handler, int32_t id, int32_t lastId, int32_t nativeType,
                       const rt::Ref<TEventHandler>& record);

// A new ZelEvtHandler bound to `wrapper`, as its ::wxObject* address.
void* newZelEvtHandler(rt::Object* wrapper);

}  // namespace gui
