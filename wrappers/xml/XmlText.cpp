// UTF-8 conversion for the XML wrapper, on the runtime's checked codecs.

#include "wrappers/xml/XmlText.h"

#include <cstring>

namespace xml {

rt::String xmlUtf8Encode(const rt::String& text)
{
    return rt::fromBytes(rt::toUtf8(text));
}

rt::String xmlUtf8Decode(const unsigned char* bytes)
{
    if (!bytes)
        return {};
    return rt::fromUtf8(std::string_view(reinterpret_cast<const char*>(bytes)));
}

}  // namespace xml
