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
    // Trimmed first and lowered in place, one copy: lowering changes no blank.
    rt::String key = rt::trim(name);
    for (char16_t& c : key) {
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + (u'a' - u'A'));
    }
    return key;
}

}  // namespace player
