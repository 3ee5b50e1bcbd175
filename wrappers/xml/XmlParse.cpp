// Parsing from memory behind a loader that refuses every outside resource, so
// a document can never reach the network or the file system through entities.

#include "wrappers/xml/XmlParse.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>

#include "runtime/EmbeddedFiles.h"

#include <climits>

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

}  // namespace

xmlDocPtr parseBytes(std::string_view bytes, const char* url, bool substitute, ByteEncoding encoding)
{
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX))
        return nullptr;
    int options = XML_PARSE_NONET;
    if (substitute)
        options |= XML_PARSE_NOENT;
    const char* encodingName = nullptr;
    if (encoding == ByteEncoding::Utf8) {
        encodingName = "UTF-8";
        options |= XML_PARSE_IGNORE_ENC;  // a declaration would decode the UTF-8 a second time
    }
    RefusingLoader guard;
    HandlerScope scope;
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), url, encodingName, options);
    try {
        scope.finish();
    } catch (...) {
        xmlFreeDoc(doc);
        throw;
    }
    return doc;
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
