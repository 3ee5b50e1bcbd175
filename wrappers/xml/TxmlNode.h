#pragma once
// A node of a document's tree: elements, text, comments and the other kinds.

#include "wrappers/xml/TxmlBase.h"

#include <span>
#include <string_view>

struct _xmlNode;

namespace xml {

class TxmlAttribute;
class TxmlNs;

class TxmlNode : public TxmlBase {
public:
    explicit TxmlNode(_xmlNode* record);

    static rt::Ref<TxmlNode> _create(_xmlNode* record);
    // A new element, in no document; `ns` Null means no namespace.
    static rt::Ref<TxmlNode> newNode(const rt::String& name, const rt::Ref<TxmlNs>& ns);

    // Text of the node (of all its descendants for an element).
    rt::String getContent() const;
    // Into values[i], the getContent of each element child named names[i], a
    // later child of a name overwriting an earlier one; a value no child
    // names stays as it was. Makes no wrapper of the children, so a record of
    // a few fields costs its texts alone.
    void contentsOfChildren(std::span<const std::u16string_view> names, std::span<rt::String> values) const;
    int32_t concatText(const rt::String& text);
    int32_t isText() const;
    int32_t isBlankNode() const;
    int32_t setBase(const rt::String& uri);
    rt::String getBase() const;
    int32_t setContent(const rt::String& text);
    int32_t addContent(const rt::String& text);
    int32_t setName(const rt::String& name);
    rt::Ref<TxmlNode> textMerge(const rt::Ref<TxmlNode>& second);
    // `content` is markup with entity references; addTextChild takes plain text.
    rt::Ref<TxmlNode> addChild(const rt::String& name, const rt::Ref<TxmlNs>& ns,
                               const rt::String& content);
    rt::Ref<TxmlNode> addTextChild(const rt::String& name, const rt::Ref<TxmlNs>& ns,
                                   const rt::String& content);
    // Chains the list's nodes and appends them; returns the first, Null when none.
    rt::Ref<TxmlNode> addChildList(const TxmlBaseList& list);
    rt::Ref<TxmlNode> addNextSibling(const rt::Ref<TxmlNode>& node);
    rt::Ref<TxmlNode> addPreviousSibling(const rt::Ref<TxmlNode>& node);
    rt::Ref<TxmlNode> addSibling(const rt::Ref<TxmlNode>& node);
    rt::Ref<TxmlAttribute> addAttribute(const rt::String& name, const rt::String& value);
    rt::Ref<TxmlAttribute> setAttribute(const rt::String& name, const rt::String& value);
    rt::Ref<TxmlAttribute> setNsAttribute(const rt::Ref<TxmlNs>& ns, const rt::String& name,
                                          const rt::String& value);
    int32_t unsetNsAttribute(const rt::Ref<TxmlNs>& ns, const rt::String& name);
    int32_t unsetAttribute(const rt::String& name);
    // Empty for a missing attribute as for an empty one.
    rt::String getAttribute(const rt::String& name) const;
    rt::String getNsAttribute(const rt::String& name, const rt::String& namespaceUri) const;
    rt::String getNoNsAttribute(const rt::String& name) const;
    rt::Ref<TxmlAttribute> hasNsAttribute(const rt::String& name, const rt::String& namespaceUri) const;
    rt::Ref<TxmlAttribute> hasAttribute(const rt::String& name) const;
    rt::String getNodePath() const;
    // Puts `node` in this node's place; returns this node, unlinked.
    rt::Ref<TxmlNode> replaceNode(const rt::Ref<TxmlNode>& node);
    int32_t setNamespace(const rt::Ref<TxmlNs>& ns);
    int32_t setSpacePreserve(int32_t value);
    int32_t getSpacePreserve() const;
    int32_t setLanguage(const rt::String& language);
    rt::String GetLanguage() const;
    rt::Ref<TxmlNode> addComment(const rt::String& text);
    rt::Ref<TxmlNode> addCDataBlock(const rt::String& text);
    rt::String GetText() const;
    rt::Ref<TxmlNode> nextNode() const;
    // The next sibling of the given node type as a node; Null when none.
    rt::Ref<TxmlNode> nextNode(int32_t type) const;
    rt::Ref<TxmlNode> previousNode() const;
    rt::Ref<TxmlNode> getLastChild(int32_t type) const;
    rt::Ref<TxmlNode> getFirstChild(int32_t type) const;
    rt::String toString() const;
    rt::Ref<TxmlNs> searchNamespace(const rt::String& prefix) const;
    rt::Ref<TxmlNs> searchNsByHref(const rt::String& href) const;
    rt::Ref<TxmlNode> copy(int32_t recursive) const;
    rt::Ref<TxmlNode> copyToDoc(const rt::Ref<TxmlDoc>& doc, int32_t recursive) const;
    int32_t setTreeDoc(const rt::Ref<TxmlDoc>& doc);
    int32_t XIncludeProcessTree();
    int32_t XIncludeProcessTreeFlags(int32_t flags);
    rt::Ref<TxmlNs> getNamespace() const;
    // Null when the node has no attributes.
    TxmlBaseList getAttributeList() const;
    int32_t unlinkNode();
    // Frees the node and its subtree; the wrapper then holds nothing.
    int32_t freeNode();

    _xmlNode* _xmlNodePtr = nullptr;
};

}  // namespace xml
