#pragma once
// URIs: parsing into parts, building, escaping and normalising, and the
// XInclude context that resolves includes against them.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

struct _xmlURI;
struct _xmlXIncludeCtxt;

namespace xml {

class TxmlDoc;
class TxmlNode;

class TxmlURI : public rt::Object {
public:
    explicit TxmlURI(_xmlURI* record) : _xmlURIPtr(record) {}

    static rt::Ref<TxmlURI> _create(_xmlURI* record);
    static rt::Ref<TxmlURI> createURI();
    // Null when the text is not a URI.
    static rt::Ref<TxmlURI> parseURI(const rt::String& text);
    static rt::Ref<TxmlURI> parseURIRaw(const rt::String& text, int32_t raw);
    // The URI resolved against the base; "" when it cannot be built.
    static rt::String buildURI(const rt::String& uri, const rt::String& base);
    static rt::String canonicPath(const rt::String& path);
    static rt::String normalizeURIPath(const rt::String& path);
    static rt::String URIEscape(const rt::String& text);
    // Escapes every character outside the unreserved set and `keep`.
    static rt::String URIEscapeString(const rt::String& text, const rt::String& keep);
    static rt::String URIUnescapeString(const rt::String& text);

    // Parses the text into this record; libxml2's status (0 = fine).
    int32_t parseURIReference(const rt::String& text);
    rt::String saveURI() const;
    rt::String getScheme() const;
    rt::String getOpaque() const;
    rt::String getAuthority() const;
    rt::String getServer() const;
    rt::String getUser() const;
    int32_t getPort() const;
    rt::String getPath() const;
    rt::String getQuery() const;
    rt::String getFragment() const;
    int32_t free();

    _xmlURI* _xmlURIPtr = nullptr;
};

class TxmlXIncludeCtxt : public rt::Object {
public:
    explicit TxmlXIncludeCtxt(_xmlXIncludeCtxt* record) : _xmlXIncludeCtxtPtr(record) {}

    static rt::Ref<TxmlXIncludeCtxt> _create(_xmlXIncludeCtxt* record);
    static rt::Ref<TxmlXIncludeCtxt> newContext(const rt::Ref<TxmlDoc>& doc);
    // Includes are read from local files only.
    int32_t processNode(const rt::Ref<TxmlNode>& node);
    int32_t setFlags(int32_t flags);
    int32_t free();

    _xmlXIncludeCtxt* _xmlXIncludeCtxtPtr = nullptr;
};

}  // namespace xml
