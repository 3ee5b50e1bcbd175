// URIs and XInclude contexts.

#include "wrappers/xml/TxmlURI.h"

#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlConvert.h"
#include "wrappers/xml/XmlParse.h"

#include <libxml/parser.h>
#include <libxml/uri.h>
#include <libxml/xinclude.h>

#include <vector>

namespace xml {

using detail::Utf8Arg;

namespace {

// Wraps libxml2's URI records and XInclude contexts in runtime objects that hold just a raw
// pointer. Text goes in as UTF-8; strings that libxml2 allocates come back through takeString,
// while strings still owned by a record are only decoded. Record methods test the pointer first,
// so a wrapper emptied by free answers with 0 or an empty string. The XInclude half keeps network
// access switched off at creation, at flag changes and during processing.
rt::String takeChars(char* owned)
{
    return detail::takeString(reinterpret_cast<xmlChar*>(owned));
}

}  // namespace

rt::Ref<TxmlURI> TxmlURI::_create(_xmlURI* record)
{
    return record ? rt::make<TxmlURI>(record) : rt::Ref<TxmlURI>();
}

rt::Ref<TxmlURI> TxmlURI::createURI()
{
    return _create(xmlCreateURI());
}

rt::Ref<TxmlURI> TxmlURI::parseURI(const rt::String& text)
{
    // The temporary UTF-8 string lives until the full expression ends, so the pointer stays valid
    // for the whole parse.
    return _create(xmlParseURI(rt::toUtf8(text).c_str()));
}

rt::Ref<TxmlURI> TxmlURI::parseURIRaw(const rt::String& text, int32_t raw)
{
    // A nonzero raw keeps percent escapes in the parsed parts: the path of "a%20b" stays as it is
    // instead of becoming "a b".
    return _create(xmlParseURIRaw(rt::toUtf8(text).c_str(), raw));
}

rt::String TxmlURI::buildURI(const rt::String& uri, const rt::String& base)
{
    // Resolving "c.xml" against "/a/b.xml" gives "/a/c.xml".
    return detail::takeString(xmlBuildURI(Utf8Arg(uri), Utf8Arg(base)));
}

rt::String TxmlURI::canonicPath(const rt::String& path)
{
    return detail::takeString(xmlCanonicPath(Utf8Arg(path)));
}

rt::String TxmlURI::normalizeURIPath(const rt::String& path)
{
    std::string bytes = rt::toUtf8(path);
    // xmlNormalizeURIPath rewrites its argument in place, so it gets a writable copy. The string's
    // range leaves out the terminator, which must be added before the call.
    std::vector<char> copy(bytes.begin(), bytes.end());
    copy.push_back('\0');
    xmlNormalizeURIPath(copy.data());
    return xmlUtf8Decode(reinterpret_cast<const unsigned char*>(copy.data()));
}

rt::String TxmlURI::URIEscape(const rt::String& text)
{
    return detail::takeString(xmlURIEscape(Utf8Arg(text)));
}

rt::String TxmlURI::URIEscapeString(const rt::String& text, const rt::String& keep)
{
    // With "/" in keep, "a b/c" becomes "a%20b/c"; without it the slash would be escaped too.
    return detail::takeString(xmlURIEscapeStr(Utf8Arg(text), Utf8Arg(keep)));
}

rt::String TxmlURI::URIUnescapeString(const rt::String& text)
{
    // Length 0 makes libxml2 measure the text itself, and the null target makes it allocate the
    // result, which takeChars then takes.
    return takeChars(xmlURIUnescapeString(rt::toUtf8(text).c_str(), 0, nullptr));
}

int32_t TxmlURI::parseURIReference(const rt::String& text)
{
    return _xmlURIPtr ? xmlParseURIReference(_xmlURIPtr, rt::toUtf8(text).c_str()) : 0;
}

rt::String TxmlURI::saveURI() const
{
    return _xmlURIPtr ? detail::takeString(xmlSaveUri(_xmlURIPtr)) : rt::String();
}

namespace {

rt::String field(const char* text)
{
    // The text still belongs to the URI record, so it is decoded and not released here.
    return xmlUtf8Decode(reinterpret_cast<const unsigned char*>(text));
}

}  // namespace

rt::String TxmlURI::getScheme() const { return _xmlURIPtr ? field(_xmlURIPtr->scheme) : rt::String(); }
rt::String TxmlURI::getOpaque() const { return _xmlURIPtr ? field(_xmlURIPtr->opaque) : rt::String(); }
rt::String TxmlURI::getAuthority() const { return _xmlURIPtr ? field(_xmlURIPtr->authority) : rt::String(); }
rt::String TxmlURI::getServer() const { return _xmlURIPtr ? field(_xmlURIPtr->server) : rt::String(); }
rt::String TxmlURI::getUser() const { return _xmlURIPtr ? field(_xmlURIPtr->user) : rt::String(); }
int32_t TxmlURI::getPort() const { return _xmlURIPtr ? _xmlURIPtr->port : 0; }
rt::String TxmlURI::getPath() const { return _xmlURIPtr ? field(_xmlURIPtr->path) : rt::String(); }
rt::String TxmlURI::getQuery() const { return _xmlURIPtr ? field(_xmlURIPtr->query) : rt::String(); }
rt::String TxmlURI::getFragment() const { return _xmlURIPtr ? field(_xmlURIPtr->fragment) : rt::String(); }

int32_t TxmlURI::free()
{
    if (_xmlURIPtr)
        xmlFreeURI(_xmlURIPtr);
    // Clearing the pointer makes a second free do nothing and sends the getters to their fallback
    // values.
    _xmlURIPtr = nullptr;
    return 0;
}

rt::Ref<TxmlXIncludeCtxt> TxmlXIncludeCtxt::_create(_xmlXIncludeCtxt* record)
{
    return record ? rt::make<TxmlXIncludeCtxt>(record) : rt::Ref<TxmlXIncludeCtxt>();
}

rt::Ref<TxmlXIncludeCtxt> TxmlXIncludeCtxt::newContext(const rt::Ref<TxmlDoc>& doc)
{
    if (!doc || !doc->_xmlDocPtr)
        return {};
    rt::Ref<TxmlXIncludeCtxt> context = _create(xmlXIncludeNewContext(doc->_xmlDocPtr));
    // Set before the context is handed out, so no include can be processed without the flag.
    if (context)
        xmlXIncludeSetFlags(context->_xmlXIncludeCtxtPtr, XML_PARSE_NONET);
    return context;
}

int32_t TxmlXIncludeCtxt::processNode(const rt::Ref<TxmlNode>& node)
{
    if (!_xmlXIncludeCtxtPtr)
        return 0;
    // Must stay in scope until the processing call returns, as includes are loaded during that
    // call.
    detail::NoNetworkLoader guard;
    return xmlXIncludeProcessNode(_xmlXIncludeCtxtPtr, node ? node->_xmlNodePtr : nullptr);
}

int32_t TxmlXIncludeCtxt::setFlags(int32_t flags)
{
    // The flag is added to whatever the caller passes, so setFlags(0) still leaves network access
    // off.
    return _xmlXIncludeCtxtPtr ? xmlXIncludeSetFlags(_xmlXIncludeCtxtPtr, flags | XML_PARSE_NONET) : 0;
}

int32_t TxmlXIncludeCtxt::free()
{
    if (_xmlXIncludeCtxtPtr)
        xmlXIncludeFreeContext(_xmlXIncludeCtxtPtr);
    _xmlXIncludeCtxtPtr = nullptr;
    return 0;
}

}  // namespace xml
