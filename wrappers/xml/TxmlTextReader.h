#pragma once
// libxml2's streaming text reader: walks a document node by node without
// building the tree. Readers never reach the network.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <string>

struct _xmlTextReader;

namespace xml {

class TxmlDoc;
class TxmlNode;

class TxmlTextReader : public rt::Object {
public:
    explicit TxmlTextReader(_xmlTextReader* record) : _xmlTextReaderPtr(record) {}
    ~TxmlTextReader() override;

    static rt::Ref<TxmlTextReader> _create(_xmlTextReader* record);
    // "incbin::name" reads an embedded file (Null when there is none); any
    // other "scheme::" and any URL but file:// give Null.
    static rt::Ref<TxmlTextReader> fromFile(const rt::String& file, const rt::String& encoding,
                                            int32_t options);
    // Reads byte copies of the text, URL and encoding, which the wrapper keeps
    // until it is released, so the source String may go at once.
    static rt::Ref<TxmlTextReader> fromDoc(const rt::String& text, const rt::String& url,
                                           const rt::String& encoding, int32_t options);

    int32_t attributeCount() const;
    rt::String baseUri() const;
    rt::Ref<TxmlDoc> currentDoc() const;
    // Frees the reader; the kept byte copies stay until release.
    int32_t free();
    // 1 when a node was read, 0 at the end, -1 on error.
    int32_t read();
    int32_t readAttributeValue();
    rt::String readInnerXml() const;
    rt::String readOuterXml() const;
    int32_t readState() const;
    rt::String ReadString() const;
    rt::String constName() const;
    rt::String constLocalName() const;
    rt::String constEncoding() const;
    rt::String constBaseUri() const;
    rt::String constNamespaceUri() const;
    rt::String constPrefix() const;
    rt::String constValue() const;
    rt::String constXmlLang() const;
    rt::String constXmlVersion() const;
    int32_t depth() const;
    rt::Ref<TxmlNode> expand();
    rt::String getAttribute(const rt::String& name) const;
    rt::String getAttributeByIndex(int32_t index) const;
    rt::String getAttributeByNamespace(const rt::String& localName, const rt::String& namespaceUri) const;
    int32_t getParserColumnNumber() const;
    int32_t getParserLineNumber() const;
    int32_t getParserProperty(int32_t property) const;
    int32_t hasAttributes() const;
    int32_t hasValue() const;
    int32_t isDefault() const;
    int32_t isEmptyElement() const;
    int32_t isNamespaceDecl() const;
    int32_t isValid() const;
    rt::String localName() const;
    // An empty prefix looks up the default namespace.
    rt::String lookupNamespace(const rt::String& prefix) const;
    int32_t moveToAttribute(const rt::String& name);
    int32_t moveToAttributeByIndex(int32_t index);
    int32_t moveToAttributeByNamespace(const rt::String& localName, const rt::String& namespaceUri);
    int32_t moveToElement();
    int32_t moveToFirstAttribute();
    int32_t moveToNextAttribute();
    rt::String name() const;
    rt::String namespaceUri() const;
    // Skips the current node's subtree.
    int32_t nextNode();
    int32_t nodeType() const;
    int32_t normalization() const;
    rt::String prefix() const;
    rt::Ref<TxmlNode> preserve();
    // U+0022 or "'"; "" when the reader cannot tell.
    rt::String quoteChar() const;
    // An empty schema switches validation off; schemas are local files.
    int32_t relaxNGValidate(const rt::String& schema);
    int32_t schemaValidate(const rt::String& schema);
    int32_t setParserProp(int32_t property, int32_t value);
    int32_t standalone() const;
    rt::String value() const;
    rt::String xmlLang() const;

    _xmlTextReader* _xmlTextReaderPtr = nullptr;
    // The bytes a reader over memory reads in place.
    std::string docTextPtr;
    std::string urlTextPtr;
    std::string encTextPtr;
};

}  // namespace xml
