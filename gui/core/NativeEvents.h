#pragma once
// The toolkit side of connections: one dynamic connection per record, whose
// callback is the single thunk that hands the event to the record.

#include "runtime/Ref.h"

#include <cstdint>

class wxObject;

namespace gui {

class TEventHandler;

// `handler` is the native handler's ::wxObject* address. The connection keeps
// a counted reference to its record until the toolkit drops the connection.
void connectAnyEvent(void* handler, int32_t nativeType, const rt::Ref<TEventHandler>& record);
void connectIdEvent(void* handler, int32_t id, int32_t nativeType,
                    const rt::Ref<TEventHandler>& record);
void connectRangeEvent(void* handler, int32_t id, int32_t lastId, int32_t nativeType,
                       const rt::Ref<TEventHandler>& record);

// The toolkit object that carries a record: a connection's user data, and a
// tool's client data on the tool bar. Deleting it lets go of the record.
::wxObject* newZelObject(const rt::Ref<TEventHandler>& record);
// The record a carrier holds; the null object for anything else.
rt::Ref<TEventHandler> recordOf(const ::wxObject* carrier);

// A new ZelEvtHandler bound to `wrapper`, as its ::wxObject* address.
void* newZelEvtHandler(rt::Object* wrapper);

}  // namespace gui
