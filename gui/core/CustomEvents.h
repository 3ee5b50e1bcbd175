#pragma once
// Custom event numbers (12000 and up) and the toolkit type each number gets
// the first time it is used. No factory builds wrappers for them.

#include "gui/core/TEventFactory.h"

#include <cstdint>

namespace gui {

// The next custom number: 12000 on the first call, then 12001 ...
int32_t wxNewEventType();

// The toolkit type of any number, made on first use and the same afterwards.
int32_t customEventType(int32_t number);

// A key of the custom-type map: the number and the toolkit type given to it.
class EvtIntWrap : public rt::Object {
public:
    int32_t id = 0;
    int32_t wxId = 0;  // 0 until a type is assigned

    static rt::Ref<EvtIntWrap> Set(int32_t id);
    int32_t Compare(const EvtIntWrap& other) const;  // -1, 0 or 1 by id
};

// Declared for completeness; no module links one into the chain.
class TCustomEventFactory : public TEventFactory {
public:
    rt::Ref<wxEvent> CreateEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record) override;
    int32_t GetEventType(int32_t number) override;  // 0 below 12000
};

}  // namespace gui
