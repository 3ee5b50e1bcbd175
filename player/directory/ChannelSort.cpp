// The channel list's comparator: by the active column, in the direction its
// flag gives.

#include "player/directory/TChannelLoader.h"

namespace player {
namespace {

// -1, 0 or +1 by the first differing UTF-16 unit; a prefix is smaller.
int32_t ordinal(const rt::String& a, const rt::String& b)
{
    const int result = a.compare(b);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

int32_t numeric(int32_t a, int32_t b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

int32_t TChannelLoader::sortCallback(const rt::Ref<rt::Object>& a, const rt::Ref<rt::Object>& b,
                                     const rt::Ref<rt::Object>&)
{
    auto first = rt::cast<TChannelInfo>(a);
    auto second = rt::cast<TChannelInfo>(b);
    if (!first || !second || sortColumn < 0 || sortColumn > 3)
        return 0;
    const bool flagged = sortFlags[sortColumn] != 0;
    switch (sortColumn) {
    case 0: {
        const int32_t byName = ordinal(first->sortName, second->sortName);
        return flagged ? byName : -byName;
    }
    case 1: {
        const int32_t byRate = numeric(first->br, second->br);
        if (byRate != 0)
            return flagged ? -byRate : byRate;
        return -ordinal(first->sortName, second->sortName);  // names Z to A under either flag
    }
    case 2: {
        const int32_t byListeners = numeric(first->lc, second->lc);
        return flagged ? -byListeners : byListeners;
    }
    default: {
        const int32_t byTrack = ordinal(first->ct, second->ct);
        return flagged ? byTrack : -byTrack;
    }
    }
}

}  // namespace player
