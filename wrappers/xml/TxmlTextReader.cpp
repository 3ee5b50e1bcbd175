// The streaming text reader.

#include "wrappers/xml/TxmlTextReader.h"

#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlConvert.h"
#include "wrappers/xml/XmlParse.h"
#include "runtime/SchemePath.h"

#include <libxml/xmlreader.h>

#include <climits>

namespace xml {

using detail::OptArg;
using detail::Utf8Arg;

namespace {

// Without a reader the answer is 0, which for read() means the end, so a loop that runs while
// read() gives 1 simply stops.
template <class Call>
int32_t number(_xmlTextReader* reader, Call call)
{
    return reader ? static_cast<int32_t>(call(reader)) : 0;
}

// For libxml2 calls that return a new string the caller must release. Using this helper on a
// borrowed string would release memory the reader still owns, so match it to each function's
// contract.
template <class Call>
rt::String owned(_xmlTextReader* reader, Call call)
{
    return reader ? detail::takeString(call(reader)) : rt::String();
}

// For calls whose string belongs to the reader and may vanish when it moves on; the text is
// converted to a String at once.
template <class Call>
rt::String borrowed(_xmlTextReader* reader, Call call)
{
    return reader ? detail::readString(call(reader)) : rt::String();
}

}  // namespace

TxmlTextReader::~TxmlTextReader()
{
    // The reader reads the kept bytes in place: it must go before they do.
    free();
}

// The wrapper takes ownership, because its destructor frees the reader. A reader must therefore
// never be given to two wrappers.
rt::Ref<TxmlTextReader> TxmlTextReader::_create(_xmlTextReader* record)
{
    return record ? rt::make<TxmlTextReader>(record) : rt::Ref<TxmlTextReader>();
}

// Three routes: an embedded file is read from memory kept in the wrapper, any other scheme or
// non-local path is refused, and a local file is opened by libxml2 itself.
rt::Ref<TxmlTextReader> TxmlTextReader::fromFile(const rt::String& file, const rt::String& encoding,
                                                 int32_t options)
{
    // Merged in here so that both xmlReaderFor calls below get the flag whatever options the
    // caller gave.
    const int flags = options | XML_PARSE_NONET;
    if (const auto parts = rt::splitScheme(file)) {
        std::string bytes;
        // xmlReaderForMemory takes its size as an int, so more than INT_MAX bytes could not be
        // passed on.
        if (!parts->isEmbedded() || !detail::embeddedBytes(parts->name, bytes) || bytes.size() > INT_MAX)
            return {};
        // The wrapper is made before its reader so that the bytes can reach their final place
        // first. Moving a std::string may change its data address, so the pointer has to be taken
        // from the member, not from the local.
        rt::Ref<TxmlTextReader> reader = rt::make<TxmlTextReader>(nullptr);
        reader->docTextPtr = std::move(bytes);
        reader->encTextPtr = rt::toUtf8(encoding);
        // A null encoding leaves detection to libxml2, which goes by the byte order mark and the
        // XML declaration.
        reader->_xmlTextReaderPtr = xmlReaderForMemory(
            reader->docTextPtr.data(), static_cast<int>(reader->docTextPtr.size()), nullptr,
            encoding.empty() ? nullptr : reader->encTextPtr.c_str(), flags);
        // On failure the reference is dropped and the kept bytes go with it; the destructor finds
        // no reader to free.
        return reader->_xmlTextReaderPtr ? reader : rt::Ref<TxmlTextReader>();
    }
    if (!detail::isLocalPath(file))
        return {};
    std::string path = rt::toBytes(file);
    if (encoding.empty() && options == 0)
        return _create(xmlNewTextReaderFilename(path.c_str()));
    return _create(xmlReaderForFile(path.c_str(), rt::toUtf8(encoding).c_str(), flags));
}

// As in fromFile, the strings are put into the wrapper before the reader is created over them, and
// must not be changed while it lives. The URL serves as the base for relative references and as
// the name in error messages.
rt::Ref<TxmlTextReader> TxmlTextReader::fromDoc(const rt::String& text, const rt::String& url,
                                                const rt::String& encoding, int32_t options)
{
    rt::Ref<TxmlTextReader> reader = rt::make<TxmlTextReader>(nullptr);
    reader->docTextPtr = rt::toUtf8(text);
    reader->urlTextPtr = rt::toUtf8(url);
    reader->encTextPtr = rt::toUtf8(encoding);
    // Measured after conversion, since the limit applies to bytes: "é" is one UTF-16 unit but two
    // bytes.
    if (reader->docTextPtr.size() > INT_MAX)
        return {};
    reader->_xmlTextReaderPtr = xmlReaderForMemory(
        reader->docTextPtr.data(), static_cast<int>(reader->docTextPtr.size()), reader->urlTextPtr.c_str(),
        encoding.empty() ? nullptr : reader->encTextPtr.c_str(), options | XML_PARSE_NONET);
    return reader->_xmlTextReaderPtr ? reader : rt::Ref<TxmlTextReader>();
}

// Clearing the pointer allows repeated calls, including the one from the destructor. Afterwards
// number gives 0 and the string getters give "". Nodes obtained from expand must not be used any
// more.
int32_t TxmlTextReader::free()
{
    if (_xmlTextReaderPtr)
        xmlFreeTextReader(_xmlTextReaderPtr);
    _xmlTextReaderPtr = nullptr;
    return 0;
}

// Namespace declarations count as attributes here, unlike in TxmlNode::getAttributeList.
int32_t TxmlTextReader::attributeCount() const { return number(_xmlTextReaderPtr, xmlTextReaderAttributeCount); }
rt::String TxmlTextReader::baseUri() const { return owned(_xmlTextReaderPtr, xmlTextReaderBaseUri); }

// After this call the reader no longer frees the document it is building, so the document has to
// be freed separately once reading is finished.
rt::Ref<TxmlDoc> TxmlTextReader::currentDoc() const
{
    return _xmlTextReaderPtr ? TxmlDoc::_create(xmlTextReaderCurrentDoc(_xmlTextReaderPtr)) : rt::Ref<TxmlDoc>();
}

int32_t TxmlTextReader::read() { return number(_xmlTextReaderPtr, xmlTextReaderRead); }
// Needs the reader to stand on an attribute; it then steps through the text and entity reference
// parts of the value, giving 0 when none is left.
int32_t TxmlTextReader::readAttributeValue() { return number(_xmlTextReaderPtr, xmlTextReaderReadAttributeValue); }
// On <a><b/></a> this gives "<b/>", while readOuterXml includes the element's own tags.
rt::String TxmlTextReader::readInnerXml() const { return owned(_xmlTextReaderPtr, xmlTextReaderReadInnerXml); }
rt::String TxmlTextReader::readOuterXml() const { return owned(_xmlTextReaderPtr, xmlTextReaderReadOuterXml); }
int32_t TxmlTextReader::readState() const { return number(_xmlTextReaderPtr, xmlTextReaderReadState); }
rt::String TxmlTextReader::ReadString() const { return owned(_xmlTextReaderPtr, xmlTextReaderReadString); }
// The const getters answer the same questions as their plain counterparts, such as name, but
// libxml2 keeps the string, hence borrowed instead of owned.
rt::String TxmlTextReader::constName() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstName); }
rt::String TxmlTextReader::constLocalName() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstLocalName); }
rt::String TxmlTextReader::constEncoding() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstEncoding); }
rt::String TxmlTextReader::constBaseUri() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstBaseUri); }
rt::String TxmlTextReader::constNamespaceUri() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstNamespaceUri); }
rt::String TxmlTextReader::constPrefix() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstPrefix); }
rt::String TxmlTextReader::constValue() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstValue); }
rt::String TxmlTextReader::constXmlLang() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstXmlLang); }
rt::String TxmlTextReader::constXmlVersion() const { return borrowed(_xmlTextReaderPtr, xmlTextReaderConstXmlVersion); }
// Counted from 0 at the root element.
int32_t TxmlTextReader::depth() const { return number(_xmlTextReaderPtr, xmlTextReaderDepth); }

// Reads the rest of the current node's subtree into memory. The node belongs to the reader and
// holds only until the next read, so never call freeNode on it; TxmlNode::copy makes one that
// lasts.
rt::Ref<TxmlNode> TxmlTextReader::expand()
{
    return _xmlTextReaderPtr ? TxmlNode::_create(xmlTextReaderExpand(_xmlTextReaderPtr)) : rt::Ref<TxmlNode>();
}

// Looks the value up without moving the reader. Capturing by reference is fine because owned runs
// the lambda before it returns.
rt::String TxmlTextReader::getAttribute(const rt::String& name) const
{
    return owned(_xmlTextReaderPtr, [&](auto* r) { return xmlTextReaderGetAttribute(r, Utf8Arg(name)); });
}

// The index starts at 0 and covers namespace declarations first: in <a xmlns:p="u" id="1"> index 0
// gives "u" and index 1 gives "1".
rt::String TxmlTextReader::getAttributeByIndex(int32_t index) const
{
    return owned(_xmlTextReaderPtr, [&](auto* r) { return xmlTextReaderGetAttributeNo(r, index); });
}

rt::String TxmlTextReader::getAttributeByNamespace(const rt::String& localName,
                                                   const rt::String& namespaceUri) const
{
    return owned(_xmlTextReaderPtr, [&](auto* r) {
        return xmlTextReaderGetAttributeNs(r, Utf8Arg(localName), OptArg(namespaceUri));
    });
}

// This is where the parser stands in the input; since it reads ahead, that can lie beyond the
// current node.
int32_t TxmlTextReader::getParserColumnNumber() const { return number(_xmlTextReaderPtr, xmlTextReaderGetParserColumnNumber); }
int32_t TxmlTextReader::getParserLineNumber() const { return number(_xmlTextReaderPtr, xmlTextReaderGetParserLineNumber); }

int32_t TxmlTextReader::getParserProperty(int32_t property) const
{
    return number(_xmlTextReaderPtr, [&](auto* r) { return xmlTextReaderGetParserProp(r, property); });
}

int32_t TxmlTextReader::hasAttributes() const { return number(_xmlTextReaderPtr, xmlTextReaderHasAttributes); }
int32_t TxmlTextReader::hasValue() const { return number(_xmlTextReaderPtr, xmlTextReaderHasValue); }
// Tells whether the attribute came from a default in the DTD or schema instead of the document
// text.
int32_t TxmlTextReader::isDefault() const { return number(_xmlTextReaderPtr, xmlTextReaderIsDefault); }
// True for <a/> but not for <a></a>. It matters when tracking nesting, because <a/> is not
// followed by an end-element node.
int32_t TxmlTextReader::isEmptyElement() const { return number(_xmlTextReaderPtr, xmlTextReaderIsEmptyElement); }
int32_t TxmlTextReader::isNamespaceDecl() const { return number(_xmlTextReaderPtr, xmlTextReaderIsNamespaceDecl); }
int32_t TxmlTextReader::isValid() const { return number(_xmlTextReaderPtr, xmlTextReaderIsValid); }
rt::String TxmlTextReader::localName() const { return owned(_xmlTextReaderPtr, xmlTextReaderLocalName); }

// Resolves the prefix in the scope of the current node and gives the namespace URI.
rt::String TxmlTextReader::lookupNamespace(const rt::String& prefix) const
{
    return owned(_xmlTextReaderPtr, [&](auto* r) { return xmlTextReaderLookupNamespace(r, OptArg(prefix)); });
}

// Gives 1 on success, 0 when there is no such attribute and -1 on error. On success name, value
// and nodeType describe the attribute until moveToElement goes back.
int32_t TxmlTextReader::moveToAttribute(const rt::String& name)
{
    return number(_xmlTextReaderPtr, [&](auto* r) { return xmlTextReaderMoveToAttribute(r, Utf8Arg(name)); });
}

// Uses the same numbering as getAttributeByIndex, namespace declarations first.
int32_t TxmlTextReader::moveToAttributeByIndex(int32_t index)
{
    return number(_xmlTextReaderPtr, [&](auto* r) { return xmlTextReaderMoveToAttributeNo(r, index); });
}

int32_t TxmlTextReader::moveToAttributeByNamespace(const rt::String& localName, const rt::String& namespaceUri)
{
    return number(_xmlTextReaderPtr, [&](auto* r) {
        return xmlTextReaderMoveToAttributeNs(r, Utf8Arg(localName), OptArg(namespaceUri));
    });
}

// Gives 1 when it went back from an attribute to its element, 0 when the reader was not on an
// attribute.
int32_t TxmlTextReader::moveToElement() { return number(_xmlTextReaderPtr, xmlTextReaderMoveToElement); }
int32_t TxmlTextReader::moveToFirstAttribute() { return number(_xmlTextReaderPtr, xmlTextReaderMoveToFirstAttribute); }
// From the element itself this goes to the first attribute, so a loop over all attributes needs no
// separate call to moveToFirstAttribute.
int32_t TxmlTextReader::moveToNextAttribute() { return number(_xmlTextReaderPtr, xmlTextReaderMoveToNextAttribute); }
rt::String TxmlTextReader::name() const { return owned(_xmlTextReaderPtr, xmlTextReaderName); }
rt::String TxmlTextReader::namespaceUri() const { return owned(_xmlTextReaderPtr, xmlTextReaderNamespaceUri); }
// From <a> in <a><b/></a><c/> this arrives at <c>, where read would arrive at <b>. The results are
// those of read.
int32_t TxmlTextReader::nextNode() { return number(_xmlTextReaderPtr, xmlTextReaderNext); }
// These are the reader's own type numbers, which include kinds a tree does not have, such as 15
// for an end element; do not pass them to TxmlNode methods that take a node type.
int32_t TxmlTextReader::nodeType() const { return number(_xmlTextReaderPtr, xmlTextReaderNodeType); }
int32_t TxmlTextReader::normalization() const { return number(_xmlTextReaderPtr, xmlTextReaderNormalization); }
rt::String TxmlTextReader::prefix() const { return owned(_xmlTextReaderPtr, xmlTextReaderPrefix); }

// Keeps the current node and its ancestors in the document after the reader has moved on. Use
// currentDoc as well to hold on to that document once parsing is done.
rt::Ref<TxmlNode> TxmlTextReader::preserve()
{
    return _xmlTextReaderPtr ? TxmlNode::_create(xmlTextReaderPreserve(_xmlTextReaderPtr)) : rt::Ref<TxmlNode>();
}

rt::String TxmlTextReader::quoteChar() const
{
    int quote = _xmlTextReaderPtr ? xmlTextReaderQuoteChar(_xmlTextReaderPtr) : -1;
    // Filters out libxml2's -1 for an error, which the cast would otherwise turn into the
    // character U+FFFF.
    if (quote == '"' || quote == '\'')
        return rt::String(1, static_cast<char16_t>(quote));
    return {};
}

// Validation can only be switched on before the first read. A path that is not local gives -1, the
// same answer as a libxml2 failure.
int32_t TxmlTextReader::relaxNGValidate(const rt::String& schema)
{
    if (!detail::isLocalPath(schema))
        return -1;
    // Kept in a local variable so that the pointer used inside the lambda stays valid during the
    // call.
    std::string path = rt::toBytes(schema);
    return number(_xmlTextReaderPtr, [&](auto* r) {
        return xmlTextReaderRelaxNGValidate(r, schema.empty() ? nullptr : path.c_str());
    });
}

// Follows the same rules as relaxNGValidate, but for W3C XML Schema.
int32_t TxmlTextReader::schemaValidate(const rt::String& schema)
{
    if (!detail::isLocalPath(schema))
        return -1;
    std::string path = rt::toBytes(schema);
    return number(_xmlTextReaderPtr, [&](auto* r) {
        return xmlTextReaderSchemaValidate(r, schema.empty() ? nullptr : path.c_str());
    });
}

// Some properties, such as loading the DTD, can only be set before the first read; libxml2 gives
// -1 when it refuses and 0 when it accepts.
int32_t TxmlTextReader::setParserProp(int32_t property, int32_t value)
{
    return number(_xmlTextReaderPtr, [&](auto* r) { return xmlTextReaderSetParserProp(r, property, value); });
}

// Gives 1 or 0 as declared, and -1 when the document does not say.
int32_t TxmlTextReader::standalone() const { return number(_xmlTextReaderPtr, xmlTextReaderStandalone); }
// Empty on an element: its text comes as separate nodes in the reads that follow.
rt::String TxmlTextReader::value() const { return owned(_xmlTextReaderPtr, xmlTextReaderValue); }
rt::String TxmlTextReader::xmlLang() const { return owned(_xmlTextReaderPtr, xmlTextReaderXmlLang); }

}  // namespace xml
