// Custom event numbers and their toolkit types.

#include "gui/core/CustomEvents.h"

#include "gui/core/wxEvent.h"

#include <wx/event.h>

#include <map>

namespace gui {

namespace {

// Hands out custom event numbers in rising order and ties each number used to a toolkit event
// type. customEventType looks the number up in a map that is never freed; on a miss it asks the
// toolkit for a new type and stores it, so later calls agree.
constexpr int32_t kFirstCustomNumber = 12000;

int32_t nextCustomNumber = kFirstCustomNumber;

struct ById {
    // Orders by number, not by pointer, so a fresh key from Set finds the entry stored earlier. A
    // stored key's id must therefore never change.
    bool operator()(const rt::Ref<EvtIntWrap>& a, const rt::Ref<EvtIntWrap>& b) const
    {
        return a->Compare(*b) < 0;
    }
};

}  // namespace

int32_t wxNewEventType()
{
    return nextCustomNumber++;
}

int32_t customEventType(int32_t number)
{
    static auto* types = new std::map<rt::Ref<EvtIntWrap>, rt::Ref<EvtIntWrap>, ById>;
    rt::Ref<EvtIntWrap> key = EvtIntWrap::Set(number);
    auto it = types->find(key);
    if (it != types->end())
        return it->second->wxId;
    key->wxId = ::wxNewEventType();
    types->emplace(key, key);
    return key->wxId;
}

rt::Ref<EvtIntWrap> EvtIntWrap::Set(int32_t id)
{
    auto wrap = rt::make<EvtIntWrap>();
    wrap->id = id;
    return wrap;
}

int32_t EvtIntWrap::Compare(const EvtIntWrap& other) const
{
    return id < other.id ? -1 : id > other.id ? 1 : 0;
}

rt::Ref<wxEvent> TCustomEventFactory::CreateEvent(void*, const rt::Ref<TEventHandler>&)
{
    return {};
}

int32_t TCustomEventFactory::GetEventType(int32_t number)
{
    return number < kFirstCustomNumber ? 0 : customEventType(number);
}

}  // namespace gui
