#pragma once
// One station row of the channel list, from a SHOUTcast station list or the
// Icecast directory.

#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

namespace player {

class TChannelInfo;
using ChannelList = rt::List<rt::Ref<TChannelInfo>>;

class TChannelInfo : public rt::Object {
public:
    rt::String name;
    rt::String id;  // SHOUTcast: the station id for the tune-in URL; Icecast: the stream URL
    int32_t br = 0;
    int32_t lc = 0;
    rt::String ct;
    int32_t isIce = 0;
    rt::String genre;
    rt::String sortName;  // name lower-cased (ASCII) and trimmed: the sort and search key

    static rt::Ref<TChannelInfo> Create(const rt::String& name, const rt::String& id, int32_t br,
                                        int32_t lc, const rt::String& ct);
    // The sort key of a name.
    static rt::String sortKeyOf(const rt::String& name);
};

}  // namespace player
