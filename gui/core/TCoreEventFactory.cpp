// Which core event class each core number builds.

#include "gui/core/TCoreEventFactory.h"

#include "gui/core/CoreEvents.h"
#include "gui/core/EventTypeMap.h"
#include "gui/core/TEventHandler.h"

namespace gui {

namespace {

using Maker = rt::Ref<wxEvent> (*)(void*, const rt::Ref<TEventHandler>&);

template <class E>
rt::Ref<wxEvent> make(void* nativeEvent, const rt::Ref<TEventHandler>& record)
{
    return E::Create(nativeEvent, record);
}

// Null for a number that is not the core factory's.
Maker makerFor(int32_t number)
{
    switch (number) {
    case 9: case 10: case 13: case 506: return &make<wxCommandEvent>;
    case 212: case 215: case 216: return &make<wxKeyEvent>;
    case 400: return &make<wxSizeEvent>;
    case 401: return &make<wxMoveEvent>;
    case 405: case 409: return &make<wxActivateEvent>;
    case 406: case 407: case 408: case -444: return &make<wxPowerEvent>;
    case 413: return &make<wxIconizeEvent>;
    case 417: return &make<wxPaintEvent>;
    case 424: return &make<wxContextMenuEvent>;
    case 438: return &make<wxInitDialogEvent>;
    default: break;
    }
    if (number >= 300 && number <= 308)
        return &make<wxScrollEvent>;
    if (number >= 320 && number <= 327)
        return &make<wxScrollWinEvent>;
    return nullptr;
}

}  // namespace

rt::Ref<wxEvent> TCoreEventFactory::CreateEvent(void* nativeEvent,
                                                const rt::Ref<TEventHandler>& record)
{
    Maker maker = makerFor(record->eventType);
    return maker ? maker(nativeEvent, record) : rt::Ref<wxEvent>();
}

int32_t TCoreEventFactory::GetEventType(int32_t number)
{
    return makerFor(number) ? mapEventType(number) : 0;
}

}  // namespace gui
