#pragma once
// The core module's factory: commands of menus, sliders, scroll bars and
// enter, keys, scrolling, size, move, activation, power, iconizing, painting,
// context menus and dialog initialisation.

#include "gui/core/TEventFactory.h"

namespace gui {

class TCoreEventFactory : public TEventFactory {
public:
    rt::Ref<wxEvent> CreateEvent(void* nativeEvent, const rt::Ref<TEventHandler>& record) override;
    int32_t GetEventType(int32_t number) override;
};

}  // namespace gui
