#pragma once
// Module-private helpers for passing strings to libxml2 and taking them back.

#include "runtime/String.h"
#include "wrappers/xml/XmlText.h"

#include <libxml/xmlmemory.h>
#include <libxml/xmlstring.h>

#include <string>

namespace xml::detail {

// A String argument as the UTF-8 bytes libxml2 receives; lives for one call.
class Utf8Arg {
public:
    explicit Utf8Arg(const rt::String& text) : bytes(rt::toUtf8(text)) {}
    const xmlChar* get() const { return reinterpret_cast<const xmlChar*>(bytes.c_str()); }
    operator const xmlChar*() const { return get(); }
    int length() const { return static_cast<int>(bytes.size()); }
    const std::string& str() const { return bytes; }

private:
    std::string bytes;
};

// An optional String argument: the empty String is passed as absent.
class OptArg {
public:
    explicit OptArg(const rt::String& text) : absent(text.empty()), bytes(rt::toUtf8(text)) {}
    const xmlChar* get() const
    {
        return absent ? nullptr : reinterpret_cast<const xmlChar*>(bytes.c_str());
    }
    operator const xmlChar*() const { return get(); }

private:
    bool absent;
    std::string bytes;
};

// A string the library allocated for us: decoded, then freed.
inline rt::String takeString(xmlChar* owned)
{
    rt::String text = xmlUtf8Decode(owned);
    if (owned)
        xmlFree(owned);
    return text;
}

// A string a record owns: only decoded.
inline rt::String readString(const xmlChar* borrowed)
{
    return xmlUtf8Decode(borrowed);
}

}  // namespace xml::detail
