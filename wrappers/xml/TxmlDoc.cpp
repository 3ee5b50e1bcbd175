// Documents: parsing, the root, the document's own fields and serialisation.

#include "wrappers/xml/TxmlDoc.h"

#include "wrappers/xml/TxmlAttribute.h"
#include "wrappers/xml/TxmlDtd.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/TxmlValidCtxt.h"
#include "wrappers/xml/TxmlXPath.h"
#include "wrappers/xml/XmlBounds.h"
#include "wrappers/xml/XmlConvert.h"
#include "wrappers/xml/XmlParse.h"
#include "runtime/SchemePath.h"

#include <libxml/entities.h>
#include <libxml/valid.h>
#include <libxml/xinclude.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/catalog.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace xml {

using detail::OptArg;
using detail::Utf8Arg;

namespace {

// Wraps a libxml2 document record: makes one from text, bytes, a file or nothing, then reads,
// edits and serialises it by forwarding to libxml2. Both text entries end in parseUtf8Doc, which
// checks one bound before the parse and one after it, while parseFile hands raw bytes to
// detail::parseBytes. The shared state is the record pointer; once free has cleared it, methods
// answer Null, an empty string or 0. Wrappers handed out for nodes, attributes and entities point
// at records inside the tree, so they must not be used after free.
const rt::String kBom = u"\u00EF\u00BB\u00BF";

// A Null wrapper becomes a null pointer, which leaves the handling of a missing node to the
// libxml2 function called.
xmlNodePtr nodeOf(const rt::Ref<TxmlNode>& node) { return node ? node->_xmlNodePtr : nullptr; }
xmlAttrPtr attrOf(const rt::Ref<TxmlAttribute>& attr) { return attr ? attr->_xmlAttrPtr : nullptr; }

bool readFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    // Inserting an empty buffer sets failbit on `all`, which is not tested, so an empty file gives
    // empty bytes and true.
    all << in.rdbuf();
    bytes = std::move(all).str();
    return !in.bad();
}

}  // namespace

TxmlDoc::TxmlDoc(_xmlDoc* record) : TxmlBase(record), _xmlDocPtr(record) {}

// A null record gives Null rather than a wrapper around nothing, so a failed libxml2 call can be
// passed straight in.
rt::Ref<TxmlDoc> TxmlDoc::_create(_xmlDoc* record)
{
    return record ? rt::make<TxmlDoc>(record) : rt::Ref<TxmlDoc>();
}

rt::Ref<TxmlDoc> TxmlDoc::newDoc(const rt::String& version)
{
    xmlDocPtr doc = xmlNewDoc(Utf8Arg(version));
    // A fresh record holds -1, meaning libxml2's global default; 0 pins this document to no
    // compression.
    if (doc)
        xmlSetDocCompressMode(doc, 0);
    return _create(doc);
}

rt::Ref<TxmlDoc> TxmlDoc::parseFile(const rt::String& path)
{
    std::string bytes;
    // A path with a scheme never falls through to the file system: it is answered from embedded
    // data or refused.
    if (const auto parts = rt::splitScheme(path)) {
        if (!parts->isEmbedded() || !detail::embeddedBytes(parts->name, bytes))
            return {};
        return _create(detail::parseBytes(bytes, nullptr, detail::substituteEntities()));
    }
    std::string file = rt::toBytes(path);
    if (!readFile(file, bytes))
        return {};
    return _create(detail::parseBytes(bytes, file.c_str(), detail::substituteEntities()));
}

rt::Ref<TxmlDoc> TxmlDoc::parseDoc(const rt::String& text)
{
    // A view lets the mark be dropped without copying the text. The mark goes before the length
    // test, so its three characters do not count towards the cap.
    std::u16string_view rest(text);
    if (rt::startsWith(rest, kBom))
        rest.remove_prefix(kBom.size());
    // The cap counts UTF-16 units, not bytes; one unit can grow to three bytes in UTF-8.
    if (rest.size() > detail::kMaxDownloadedChars)
        return {};
    return parseUtf8Doc(rt::toUtf8(rest));
}

rt::Ref<TxmlDoc> TxmlDoc::parseDownloadedDoc(const rt::String& text)
{
    std::string bytes(text.size(), '\0');
    // OR-ing all units together leaves a value above 0xFF exactly when some unit is above 0xFF.
    // Units 0x41 and 0xE9 give 0xE9; adding 0x20AC gives 0x20ED.
    char16_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        seen |= text[i];
        // The cast drops the high byte of a wide unit, which does no harm because such a text
        // leaves through parseDoc and `bytes` is discarded.
        bytes[i] = static_cast<char>(text[i]);
    }
    if (seen > 0xFF)
        return parseDoc(text);  // real characters already
    // UTF-8 is tried first because any byte string is valid ISO 8859-1. The bytes C3 A9 are thus
    // one character here, not two, and count once towards the cap; the cheap size test spares most
    // texts the counting.
    if (rt::isUtf8(bytes)) {
        // The same bytes parseDoc would make of the characters they read as,
        // and the same count of characters held to the cap.
        if (bytes.size() > detail::kMaxDownloadedChars && rt::utf16Length(bytes) > detail::kMaxDownloadedChars)
            return {};
        return parseUtf8Doc(bytes);
    }
    // Here EF BB BF would read as the same three characters parseDoc drops, so they go before the
    // cap is applied. One byte is one character, so the byte count is the character count.
    std::string_view rest(bytes);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);  // a byte-order mark on a text that is no UTF-8 after it
    if (rest.size() > detail::kMaxDownloadedChars)
        return {};
    // Bytes from 0x80 up become two bytes each, for example E9 becomes C3 A9.
    return parseUtf8Doc(rt::latin1ToUtf8(rest));
}

// The attribute bound works on the raw bytes and can refuse a text before libxml2 builds anything.
// The entity bound needs the parsed document, so it comes second.
rt::Ref<TxmlDoc> TxmlDoc::parseUtf8Doc(const std::string& bytes)
{
    if (!detail::attributesWithinBound(bytes))
        return {};
    xmlDocPtr doc = detail::parseUtf8(bytes);
    if (doc && !detail::entityExpansionWithinBound(doc, bytes.size())) {
        // No wrapper holds the document yet, so a refused one must be freed here; the null then
        // makes _create return Null.
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return _create(doc);
}

rt::Ref<TxmlDoc> TxmlDoc::parseCatalogFile(const rt::String& path)
{
    if (!detail::isLocalPath(path))
        return {};
    // The temporary byte string lives until the end of the full expression, so its pointer stays
    // valid throughout the parse.
    return _create(xmlParseCatalogFile(rt::toBytes(path).c_str()));
}

rt::String TxmlDoc::getURL() const
{
    return _xmlDocPtr ? detail::readString(_xmlDocPtr->URL) : rt::String();
}

rt::Ref<TxmlNode> TxmlDoc::getRootElement() const
{
    // libxml2 returns the first element child, passing over comments and instructions ahead of it.
    return _xmlDocPtr ? TxmlNode::_create(xmlDocGetRootElement(_xmlDocPtr)) : rt::Ref<TxmlNode>();
}

rt::Ref<TxmlNode> TxmlDoc::setRootElement(const rt::Ref<TxmlNode>& node)
{
    if (!_xmlDocPtr)
        return {};
    // The replaced root is unlinked but not freed, so freeing this document no longer reaches it;
    // the returned wrapper is the handle to it.
    return TxmlNode::_create(xmlDocSetRootElement(_xmlDocPtr, nodeOf(node)));
}

// The constructor stored the record in the base as well, so both copies are cleared. Another
// wrapper over the same record keeps its own pointer, so only one of them may call this.
int32_t TxmlDoc::free()
{
    if (_xmlDocPtr)
        xmlFreeDoc(_xmlDocPtr);
    _xmlDocPtr = nullptr;
    _basePtr = nullptr;
    return 0;
}

rt::String TxmlDoc::getVersion() const
{
    return _xmlDocPtr ? detail::readString(_xmlDocPtr->version) : rt::String();
}

rt::String TxmlDoc::getEncoding() const
{
    return _xmlDocPtr ? detail::readString(_xmlDocPtr->encoding) : rt::String();
}

int32_t TxmlDoc::setEncoding(const rt::String& name)
{
    if (!_xmlDocPtr)
        return 0;
    if (_xmlDocPtr->encoding)
        xmlFree(const_cast<xmlChar*>(_xmlDocPtr->encoding));
    // The record owns its encoding string, so the old one was freed and the new one is a copy that
    // outlives the temporary argument. Only the declared name changes; text in the tree stays
    // UTF-8.
    _xmlDocPtr->encoding = xmlStrdup(Utf8Arg(name));
    return 0;
}

int32_t TxmlDoc::isStandalone() const
{
    // A cleared wrapper gives the same 0 that libxml2 uses for standalone="no"; negative values
    // mean that nothing was declared.
    return _xmlDocPtr ? _xmlDocPtr->standalone : 0;
}

int32_t TxmlDoc::setStandalone(int32_t value)
{
    if (_xmlDocPtr)
        _xmlDocPtr->standalone = value;
    return 0;
}

// The new instruction starts unlinked and must be placed in the tree to be saved and freed with
// it. Each goes directly before the root, so adding a and then b gives a, b, root. With no root it
// becomes a child of the document itself, whose record starts with the same fields as a node.
rt::Ref<TxmlNode> TxmlDoc::addProcessingInstruction(const rt::String& name, const rt::String& content)
{
    if (!_xmlDocPtr)
        return {};
    xmlNodePtr pi = xmlNewDocPI(_xmlDocPtr, Utf8Arg(name), OptArg(content));
    if (!pi)
        return {};
    // An instruction belongs in the prolog, ahead of the root when there is one.
    if (xmlNodePtr root = xmlDocGetRootElement(_xmlDocPtr))
        xmlAddPrevSibling(root, pi);
    else
        xmlAddChild(reinterpret_cast<xmlNodePtr>(_xmlDocPtr), pi);
    return TxmlNode::_create(pi);
}

rt::Ref<TxmlAttribute> TxmlDoc::addProperty(const rt::String& name, const rt::String& value)
{
    if (!_xmlDocPtr)
        return {};
    // The attribute is tied to the document but hangs on no element, so it does not appear in the
    // serialised text.
    return TxmlAttribute::_create(xmlNewDocProp(_xmlDocPtr, Utf8Arg(name), Utf8Arg(value)));
}

int32_t TxmlDoc::setCompressMode(int32_t level)
{
    // Levels are clamped to 0 through 9: -3 becomes 0 and 12 becomes 9.
    if (_xmlDocPtr)
        xmlSetDocCompressMode(_xmlDocPtr, level < 0 ? 0 : (level > 9 ? 9 : level));
    return 0;
}

int32_t TxmlDoc::getCompressMode() const
{
    return _xmlDocPtr ? xmlGetDocCompressMode(_xmlDocPtr) : 0;
}

int32_t TxmlDoc::saveFile(const rt::String& file) const
{
    // A cleared wrapper gives 0, not the -1 of a failed write.
    return _xmlDocPtr ? xmlSaveFile(rt::toBytes(file).c_str(), _xmlDocPtr) : 0;
}

int32_t TxmlDoc::saveFormatFile(const rt::String& file, int32_t format) const
{
    return _xmlDocPtr ? xmlSaveFormatFile(rt::toBytes(file).c_str(), _xmlDocPtr, format) : 0;
}

rt::String TxmlDoc::ToString() const
{
    // Formatting is on here, whereas saveFile writes without it, so the two can differ in white
    // space.
    return ToStringFormat(1);
}

rt::String TxmlDoc::ToStringFormat(int32_t format) const
{
    if (!_xmlDocPtr)
        return {};
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return {};
    rt::String text;
    if (xmlOutputBufferPtr out = xmlOutputBufferCreateBuffer(buffer, nullptr)) {
        xmlSaveFormatFileTo(out, _xmlDocPtr, nullptr, format);  // closes `out`
        // The content is complete only once the save has flushed and closed the output, and it
        // belongs to `buffer`, so it is read between the save and xmlBufferFree.
        text = detail::readString(xmlBufferContent(buffer));
    }
    xmlBufferFree(buffer);
    return text;
}

rt::Ref<TxmlXPathContext> TxmlDoc::newXPathContext() const
{
    // The context is a separate allocation that refers to this document: freeing the document does
    // not release it, and it must not be evaluated afterwards.
    return _xmlDocPtr ? TxmlXPathContext::_create(xmlXPathNewContext(_xmlDocPtr))
                      : rt::Ref<TxmlXPathContext>();
}

rt::String TxmlDoc::encodeEntities(const rt::String& text) const
{
    return encodeEntitiesReentrant(text);
}

rt::Ref<TxmlDtd> TxmlDoc::createInternalSubset(const rt::String& name, const rt::String& externalId,
                                               const rt::String& systemId)
{
    if (!_xmlDocPtr)
        return {};
    // A document has one internal subset, so a second call does not add another.
    return TxmlDtd::_create(
        xmlCreateIntSubset(_xmlDocPtr, OptArg(name), OptArg(externalId), OptArg(systemId)));
}

rt::Ref<TxmlDtd> TxmlDoc::getInternalSubset() const
{
    return _xmlDocPtr ? TxmlDtd::_create(xmlGetIntSubset(_xmlDocPtr)) : rt::Ref<TxmlDtd>();
}

rt::Ref<TxmlDtd> TxmlDoc::createExternalSubset(const rt::String& name, const rt::String& externalId,
                                               const rt::String& systemId)
{
    if (!_xmlDocPtr)
        return {};
    // libxml2 records this DTD as the external subset without linking it among the document's
    // children, so it is not serialised.
    return TxmlDtd::_create(
        xmlNewDtd(_xmlDocPtr, OptArg(name), OptArg(externalId), OptArg(systemId)));
}

// libxml2 numbers the elements in document order to speed up XPath comparisons. Call it again
// after adding or moving elements, since the stored numbers do not follow edits.
int64_t TxmlDoc::XPathOrderElements()
{
    return _xmlDocPtr ? static_cast<int64_t>(xmlXPathOrderDocElems(_xmlDocPtr)) : 0;
}

rt::Ref<TxmlDoc> TxmlDoc::copy(int32_t recursive) const
{
    // With 0 the children are left out. The copy is an independent document and needs its own
    // free.
    return _xmlDocPtr ? _create(xmlCopyDoc(_xmlDocPtr, recursive)) : rt::Ref<TxmlDoc>();
}

rt::Ref<TxmlEntity> TxmlDoc::addDocEntity(const rt::String& name, int32_t type,
                                          const rt::String& publicId, const rt::String& systemId,
                                          const rt::String& content)
{
    if (!_xmlDocPtr)
        return {};
    // The entity goes into the internal subset, which must exist first; see createInternalSubset.
    return TxmlEntity::_create(xmlAddDocEntity(_xmlDocPtr, Utf8Arg(name), type, OptArg(publicId),
                                               OptArg(systemId), OptArg(content)));
}

rt::Ref<TxmlEntity> TxmlDoc::addDtdEntity(const rt::String& name, int32_t type,
                                          const rt::String& publicId, const rt::String& systemId,
                                          const rt::String& content)
{
    if (!_xmlDocPtr)
        return {};
    // The entity goes into the external subset, which must exist first; see createExternalSubset.
    return TxmlEntity::_create(xmlAddDtdEntity(_xmlDocPtr, Utf8Arg(name), type, OptArg(publicId),
                                               OptArg(systemId), OptArg(content)));
}

rt::String TxmlDoc::encodeEntitiesReentrant(const rt::String& text) const
{
    if (!_xmlDocPtr)
        return {};
    // The document's encoding matters: with none set, é becomes a numeric reference, &#xE9;, and
    // with one set it stays as it is.
    return detail::takeString(xmlEncodeEntitiesReentrant(_xmlDocPtr, Utf8Arg(text)));
}

rt::String TxmlDoc::encodeSpecialChars(const rt::String& text) const
{
    if (!_xmlDocPtr)
        return {};
    // Only markup characters and the carriage return are escaped; é stays whatever the encoding.
    return detail::takeString(xmlEncodeSpecialChars(_xmlDocPtr, Utf8Arg(text)));
}

rt::Ref<TxmlEntity> TxmlDoc::getDocEntity(const rt::String& name) const
{
    // Both subsets are searched and then the predefined entities, so "amp" is found even without a
    // DTD.
    return _xmlDocPtr ? TxmlEntity::_create(xmlGetDocEntity(_xmlDocPtr, Utf8Arg(name)))
                      : rt::Ref<TxmlEntity>();
}

rt::Ref<TxmlEntity> TxmlDoc::getDtdEntity(const rt::String& name) const
{
    // Only the external subset is searched.
    return _xmlDocPtr ? TxmlEntity::_create(xmlGetDtdEntity(_xmlDocPtr, Utf8Arg(name)))
                      : rt::Ref<TxmlEntity>();
}

rt::Ref<TxmlEntity> TxmlDoc::getParameterEntity(const rt::String& name) const
{
    return _xmlDocPtr ? TxmlEntity::_create(xmlGetParameterEntity(_xmlDocPtr, Utf8Arg(name)))
                      : rt::Ref<TxmlEntity>();
}

int32_t TxmlDoc::XIncludeProcess()
{
    return XIncludeProcessFlags(0);
}

int32_t TxmlDoc::XIncludeProcessFlags(int32_t flags)
{
    if (!_xmlDocPtr)
        return 0;
    // The guard must be a named local: it then lives until the call below has returned.
    detail::NoNetworkLoader guard;
    // The flag is OR-ed in, so no value passed by a caller can leave it out.
    return xmlXIncludeProcessFlags(_xmlDocPtr, flags | XML_PARSE_NONET);
}

rt::Ref<TxmlAttribute> TxmlDoc::getID(const rt::String& id) const
{
    // Only attributes registered as IDs are found, through a DTD or xml:id; being named "id" is
    // not enough.
    return _xmlDocPtr ? TxmlAttribute::_create(xmlGetID(_xmlDocPtr, Utf8Arg(id)))
                      : rt::Ref<TxmlAttribute>();
}

int32_t TxmlDoc::isID(const rt::Ref<TxmlNode>& node, const rt::Ref<TxmlAttribute>& attribute) const
{
    return _xmlDocPtr ? xmlIsID(_xmlDocPtr, nodeOf(node), attrOf(attribute)) : 0;
}

int32_t TxmlDoc::isRef(const rt::Ref<TxmlNode>& node, const rt::Ref<TxmlAttribute>& attribute) const
{
    return _xmlDocPtr ? xmlIsRef(_xmlDocPtr, nodeOf(node), attrOf(attribute)) : 0;
}

int32_t TxmlDoc::isMixedElement(const rt::String& name) const
{
    // libxml2 answers -1 for an undeclared element, distinct from the 0 of a cleared wrapper.
    return _xmlDocPtr ? xmlIsMixedElement(_xmlDocPtr, Utf8Arg(name)) : 0;
}

int32_t TxmlDoc::removeID(const rt::Ref<TxmlAttribute>& attribute)
{
    // Only the entry in the ID table goes; the attribute stays on its element.
    return _xmlDocPtr ? xmlRemoveID(_xmlDocPtr, attrOf(attribute)) : 0;
}

int32_t TxmlDoc::removeRef(const rt::Ref<TxmlAttribute>& attribute)
{
    return _xmlDocPtr ? xmlRemoveRef(_xmlDocPtr, attrOf(attribute)) : 0;
}

rt::Ref<TxmlElementContent> TxmlDoc::newDocElementContent(const rt::String& name, int32_t type)
{
    if (!_xmlDocPtr)
        return {};
    // An element node needs a name, while #PCDATA, sequence and choice nodes must have none. The
    // result is attached to no declaration and is released through freeDocElementContent.
    return TxmlElementContent::_create(
        xmlNewDocElementContent(_xmlDocPtr, OptArg(name), static_cast<xmlElementContentType>(type)));
}

int32_t TxmlDoc::freeDocElementContent(const rt::Ref<TxmlElementContent>& content)
{
    // The document is needed because its dictionary may own the names, so content must be freed
    // before the document is. Clearing the pointer makes a second call do nothing.
    if (_xmlDocPtr && content && content->_xmlElementContentPtr) {
        xmlFreeDocElementContent(_xmlDocPtr, content->_xmlElementContentPtr);
        content->_xmlElementContentPtr = nullptr;
    }
    return 0;
}

rt::String TxmlDoc::contextNormalizeAttributeValue(const rt::Ref<TxmlNode>& element, const rt::String& name,
                                                   const rt::String& value,
                                                   const rt::Ref<TxmlValidCtxt>& context) const
{
    if (!_xmlDocPtr)
        return {};
    // Only attributes declared with a type other than CDATA are changed: "  a   b " becomes "a b".
    return detail::takeString(xmlValidCtxtNormalizeAttributeValue(
        context ? context->_xmlValidCtxtPtr : nullptr, _xmlDocPtr, nodeOf(element), Utf8Arg(name),
        Utf8Arg(value)));
}

rt::String TxmlDoc::normalizeAttributeValue(const rt::Ref<TxmlNode>& element, const rt::String& name,
                                            const rt::String& value) const
{
    if (!_xmlDocPtr)
        return {};
    return detail::takeString(
        xmlValidNormalizeAttributeValue(_xmlDocPtr, nodeOf(element), Utf8Arg(name), Utf8Arg(value)));
}

}  // namespace xml
