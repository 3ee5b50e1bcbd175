// Station rows and the key they sort and match by.

#include "player/directory/TChannelInfo.h"

namespace player {

rt::Ref<TChannelInfo> TChannelInfo::Create(const rt::String& name, const rt::String& id, int32_t br,
                                           int32_t lc, const rt::String& ct)
{
    auto row = rt::make<TChannelInfo>();
    row->name = name;
    row->id = id;
    row->br = br;
    row->lc = lc;
    row->ct = ct;
    row->sortName = sortKeyOf(name);
    return row;
}

rt::String TChannelInfo::sortKeyOf(const rt::String& name)
{
    return rt::trim(rt::toLowerAscii(name));
}

}  // namespace player
