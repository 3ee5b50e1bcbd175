// Parsing from memory behind a loader that refuses every outside resource, so
// a document can never reach the network or the file system through entities.

#include "wrappers/xml/XmlParse.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>

#include "runtime/EmbeddedFiles.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace xml::detail {

namespace {

bool substituteOn = false;

xmlParserInputPtr refuseEverything(const char*, const char*, xmlParserCtxtPtr)
{
    return nullptr;
}

// libxml2's loader is process-wide; it is swapped only around our own parse.
class RefusingLoader {
public:
    RefusingLoader() : previous(xmlGetExternalEntityLoader())
    {
        xmlSetExternalEntityLoader(refuseEverything);
    }
    ~RefusingLoader() { xmlSetExternalEntityLoader(previous); }
    RefusingLoader(const RefusingLoader&) = delete;
    RefusingLoader& operator=(const RefusingLoader&) = delete;

private:
    xmlExternalEntityLoader previous;
};

// Rethrows what the error handler raised during the parse, after freeing the
// document.
xmlDocPtr finishParse(HandlerScope& scope, xmlDocPtr doc)
{
    try {
        scope.finish();
    } catch (...) {
        xmlFreeDoc(doc);
        throw;
    }
    return doc;
}

}  // namespace

xmlDocPtr parseBytes(std::string_view bytes, const char* url, bool substitute)
{
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX))
        return nullptr;
    int options = XML_PARSE_NONET;
    if (substitute)
        options |= XML_PARSE_NOENT;
    RefusingLoader guard;
    HandlerScope scope;
    return finishParse(scope, xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), url, nullptr, options));
}

xmlDocPtr parseUtf8(const std::string& bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX))
        return nullptr;
    // Left to find the encoding itself, the parser takes four leading bytes
    // with a NUL among them for UTF-16 or UCS-4; read as UTF-8 such a text is
    // no document.
    if (std::memchr(bytes.data(), 0, std::min<size_t>(bytes.size(), 4)))
        return nullptr;
    // Told the encoding, libxml2 decodes through a conversion buffer whose
    // lookup limit refuses a document past 10 MB of long text nodes. Bytes
    // that are UTF-8 already need no decoding: the parser reads them as UTF-8,
    // since they begin like it, with the declaration ignored.
    int options = XML_PARSE_NONET | XML_PARSE_IGNORE_ENC;
    // The parser's own size limits (10 MB in one text node, nesting 256 deep)
    // go when the document declares no entity: the download cap bounds it
    // already. They stay for one that does, since the same option also lifts
    // the parser's guard against entities expanding while it reads.
    constexpr std::string_view kEntityDeclaration = "<!ENTITY";
    if (!memmem(bytes.data(), bytes.size(), kEntityDeclaration.data(), kEntityDeclaration.size()))
        options |= XML_PARSE_HUGE;
    RefusingLoader guard;
    HandlerScope scope;
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
    if (doc && !doc->encoding)
        doc->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));  // as if the parser had been told
    return finishParse(scope, doc);
}

NoNetworkLoader::NoNetworkLoader() : previous(xmlGetExternalEntityLoader())
{
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
}

NoNetworkLoader::~NoNetworkLoader()
{
    xmlSetExternalEntityLoader(previous);
}

bool isLocalPath(const rt::String& path)
{
    return rt::find(path, u"://") < 0 || rt::startsWith(rt::toLowerAscii(path), u"file://");
}

bool embeddedBytes(const rt::String& name, std::string& bytes)
{
    auto file = rt::findEmbeddedFile(rt::toUtf8(name));
    if (!file)
        return false;
    bytes.assign(reinterpret_cast<const char*>(file->data()), file->size());
    return true;
}

bool substituteEntities() { return substituteOn; }
void setSubstituteEntities(bool on) { substituteOn = on; }

}  // namespace xml::detail
