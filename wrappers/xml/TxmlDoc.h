#pragma once
// An XML document. Releasing the wrapper frees nothing: the document and every
// record in it go with `free`.

#include "wrappers/xml/TxmlBase.h"

#include <string>

struct _xmlDoc;

namespace xml {

class TxmlAttribute;
class TxmlDtd;
class TxmlEntity;
class TxmlElementContent;
class TxmlNode;
class TxmlValidCtxt;
class TxmlXPathContext;

class TxmlDoc : public TxmlBase {
public:
    explicit TxmlDoc(_xmlDoc* record);

    static rt::Ref<TxmlDoc> _create(_xmlDoc* record);
    static rt::Ref<TxmlDoc> newDoc(const rt::String& version);
    // "incbin::name" parses an embedded file; any other "scheme::" gives Null;
    // anything else is a path. Entities are substituted only when
    // setXmlSubstituteEntities asked for it, and never from outside the file.
    static rt::Ref<TxmlDoc> parseFile(const rt::String& path);
    // Every character of the text is encoded to UTF-8 (three leading characters
    // EF BB BF, a byte-order mark held one per byte, are dropped) and parsed as
    // UTF-8 whatever encoding the text declares. Null unless well formed.
    // Never substitutes entities or loads anything. Also Null past the
    // download cap, for a start tag of more than 1,024 attributes, and when its
    // entity references would expand to more than a few times its own size (or
    // 1 MiB): reading such a text costs more than any directory is worth.
    static rt::Ref<TxmlDoc> parseDoc(const rt::String& text);
    // A text as a transfer delivers it, one byte a character: parsed as the
    // characters its bytes read as (UTF-8 when they are well-formed UTF-8,
    // else one ISO 8859-1 character a byte) would be by parseDoc, bounds
    // included, without making those characters first. A text holding any
    // character above U+00FF holds real characters and goes to parseDoc as
    // it is.
    static rt::Ref<TxmlDoc> parseDownloadedDoc(const rt::String& text);
    static rt::Ref<TxmlDoc> parseCatalogFile(const rt::String& path);

    rt::String getURL() const;
    rt::Ref<TxmlNode> getRootElement() const;
    // Returns the previous root, Null when there was none.
    rt::Ref<TxmlNode> setRootElement(const rt::Ref<TxmlNode>& node);
    // Frees the document; a second call does nothing.
    int32_t free();
    rt::String getVersion() const;
    rt::String getEncoding() const;
    int32_t setEncoding(const rt::String& name);
    int32_t isStandalone() const;
    int32_t setStandalone(int32_t value);
    rt::Ref<TxmlNode> addProcessingInstruction(const rt::String& name, const rt::String& content);
    rt::Ref<TxmlAttribute> addProperty(const rt::String& name, const rt::String& value);
    int32_t setCompressMode(int32_t level);
    int32_t getCompressMode() const;
    // Byte count written, -1 on failure.
    int32_t saveFile(const rt::String& file) const;
    int32_t saveFormatFile(const rt::String& file, int32_t format) const;
    rt::String ToString() const;
    rt::String ToStringFormat(int32_t format) const;
    rt::Ref<TxmlXPathContext> newXPathContext() const;
    rt::String encodeEntities(const rt::String& text) const;
    rt::Ref<TxmlDtd> createInternalSubset(const rt::String& name, const rt::String& externalId,
                                          const rt::String& systemId);
    rt::Ref<TxmlDtd> getInternalSubset() const;
    rt::Ref<TxmlDtd> createExternalSubset(const rt::String& name, const rt::String& externalId,
                                          const rt::String& systemId);
    int64_t XPathOrderElements();
    rt::Ref<TxmlDoc> copy(int32_t recursive) const;
    rt::Ref<TxmlEntity> addDocEntity(const rt::String& name, int32_t type, const rt::String& publicId,
                                     const rt::String& systemId, const rt::String& content);
    rt::Ref<TxmlEntity> addDtdEntity(const rt::String& name, int32_t type, const rt::String& publicId,
                                     const rt::String& systemId, const rt::String& content);
    rt::String encodeEntitiesReentrant(const rt::String& text) const;
    rt::String encodeSpecialChars(const rt::String& text) const;
    rt::Ref<TxmlEntity> getDocEntity(const rt::String& name) const;
    rt::Ref<TxmlEntity> getDtdEntity(const rt::String& name) const;
    rt::Ref<TxmlEntity> getParameterEntity(const rt::String& name) const;
    int32_t XIncludeProcess();
    int32_t XIncludeProcessFlags(int32_t flags);
    rt::Ref<TxmlAttribute> getID(const rt::String& id) const;
    int32_t isID(const rt::Ref<TxmlNode>& node, const rt::Ref<TxmlAttribute>& attribute) const;
    int32_t isRef(const rt::Ref<TxmlNode>& node, const rt::Ref<TxmlAttribute>& attribute) const;
    int32_t isMixedElement(const rt::String& name) const;
    int32_t removeID(const rt::Ref<TxmlAttribute>& attribute);
    int32_t removeRef(const rt::Ref<TxmlAttribute>& attribute);
    rt::Ref<TxmlElementContent> newDocElementContent(const rt::String& name, int32_t type);
    int32_t freeDocElementContent(const rt::Ref<TxmlElementContent>& content);
    // A Null context is passed as absent; "" when nothing needs normalising.
    rt::String contextNormalizeAttributeValue(const rt::Ref<TxmlNode>& element, const rt::String& name,
                                              const rt::String& value,
                                              const rt::Ref<TxmlValidCtxt>& context) const;
    rt::String normalizeAttributeValue(const rt::Ref<TxmlNode>& element, const rt::String& name,
                                       const rt::String& value) const;

    _xmlDoc* _xmlDocPtr = nullptr;

private:
    // The bounds and the parse of the UTF-8 both entries make.
    static rt::Ref<TxmlDoc> parseUtf8Doc(const std::string& bytes);
};

}  // namespace xml
