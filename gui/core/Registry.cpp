// The native registry. It lives for the whole process: native objects still
// alive at exit keep their wrappers, and nothing walks it at teardown.

#include "gui/core/Registry.h"

#include "gui/core/Guard.h"
#include "gui/core/wxObject.h"

#include <map>
#include <utility>

namespace gui {

namespace {

struct Entry {
    rt::Ref<rt::Object> wrapper;
    FreeFunction free;
};

std::map<const ::wxObject*, Entry>& registry()
{
    static auto* map = new std::map<const ::wxObject*, Entry>;  // never destroyed
    return *map;
}

}  // namespace

void bindWrapper(::wxObject* native, const rt::Ref<rt::Object>& wrapper, FreeFunction free)
{
    if (!native || !wrapper)
        return;
    registry().try_emplace(native, Entry{wrapper, free ? free : &wxObject::_Free});
}

rt::Ref<rt::Object> findWrapper(const ::wxObject* native)
{
    if (!native)
        return {};
    auto& map = registry();
    auto it = map.find(native);
    return it == map.end() ? rt::Ref<rt::Object>() : it->second.wrapper;
}

void unbindWrapper(const ::wxObject* native)
{
    auto& map = registry();
    auto it = map.find(native);
    if (it == map.end())
        return;
    // The entry goes first, so whatever Free sets off cannot find the dying
    // object; the registry's reference goes last, after the wrapper was told.
    Entry entry = std::move(it->second);
    map.erase(it);
    // Unbinding runs inside the toolkit's destructors.
    toolkitEntry([&] { entry.free(entry.wrapper.get()); });
}

size_t boundCount()
{
    return registry().size();
}

}  // namespace gui
