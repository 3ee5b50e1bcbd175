// Tree nodes: content, attributes, children and neighbours.

#include "wrappers/xml/TxmlNode.h"

#include "wrappers/xml/TxmlAttribute.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/XmlConvert.h"
#include "wrappers/xml/XmlParse.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xinclude.h>

namespace xml {

using detail::OptArg;
using detail::Utf8Arg;

namespace {

// A Null wrapper and one emptied by freeNode both come out as a null pointer, so the methods below
// pass a missing argument to libxml2 as "none".
xmlNodePtr nodeOf(const rt::Ref<TxmlNode>& node) { return node ? node->_xmlNodePtr : nullptr; }
xmlNsPtr nsOf(const rt::Ref<TxmlNs>& ns) { return ns ? ns->_xmlNsPtr : nullptr; }

// xmlNodeGetContent returns a new allocation that is the caller's to release, hence takeString
// there, while the shortcut reads text the tree still owns through readString.
rt::String contentOf(xmlNodePtr node)
{
    // Most elements hold one piece of text, or none: read in place, as
    // libxml2 would have copied it.
    const xmlNodePtr first = node->children;
    // <a>x</a> is read straight from its one text child, while <a>x<b>y</b></a> has two children
    // and goes to libxml2, giving "xy". Without the type test a text node, which has no children,
    // would come out empty instead of giving its own content.
    if (node->type == XML_ELEMENT_NODE && (!first || (first == node->last && first->type == XML_TEXT_NODE)))
        return first ? detail::readString(first->content) : rt::String();
    return detail::takeString(xmlNodeGetContent(node));
}

// Compares UTF-8 bytes with UTF-16 units directly, which is valid only while both are ASCII. For a
// namespaced element node->name is the local part, so the prefix plays no role in the match.
bool hasName(xmlNodePtr node, std::u16string_view name)
{
    const xmlChar* own = node->name;
    if (!own)
        return name.empty();
    size_t i = 0;
    for (; i < name.size(); ++i) {
        // From U+0080 on, one character takes several UTF-8 bytes and the indexes no longer line
        // up, so the whole name is decoded and compared instead.
        if (name[i] >= 0x80)
            return detail::readString(own) == name;
        if (own[i] != name[i])
            return false;
    }
    // The name may be only a prefix of the element's: "ab" against "abc" leaves the loop at i = 2,
    // where 'c' is not the terminator, so the result is false.
    return own[i] == 0;
}

}  // namespace

// The record is held twice, here and in the base class; whatever clears one pointer must clear the
// other, as freeNode does.
TxmlNode::TxmlNode(_xmlNode* record) : TxmlBase(record), _xmlNodePtr(record) {}

// Two calls for one record give two independent wrappers. After freeNode on one of them, the other
// still points at the freed record and must not be used.
rt::Ref<TxmlNode> TxmlNode::_create(_xmlNode* record)
{
    return record ? rt::make<TxmlNode>(record) : rt::Ref<TxmlNode>();
}

// The new element has no owner until it is added to a tree; otherwise freeNode has to release it.
// The Utf8Arg temporary lives to the end of the full expression, so its bytes last as long as the
// call, and libxml2 copies the name.
rt::Ref<TxmlNode> TxmlNode::newNode(const rt::String& name, const rt::Ref<TxmlNs>& ns)
{
    return _create(xmlNewNode(nsOf(ns), Utf8Arg(name)));
}

rt::String TxmlNode::getContent() const
{
    return _xmlNodePtr ? contentOf(_xmlNodePtr) : rt::String();
}

// One pass over the direct children, each compared with the names in turn. With names {"id",
// "name"} and children id=1, name=x, id=2, the values end as {"2", "x"}.
void TxmlNode::contentsOfChildren(std::span<const std::u16string_view> names, std::span<rt::String> values) const
{
    if (!_xmlNodePtr)
        return;
    for (xmlNodePtr child = _xmlNodePtr->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // The shorter span sets the limit, so a name without a slot in values is ignored.
        for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
            if (hasName(child, names[i])) {
                values[i] = contentOf(child);
                // The first matching slot wins: a name listed twice fills only its first value.
                break;
            }
        }
    }
}

// libxml2 answers 0 for success and -1 for a node that cannot take text; a wrapper without a node
// also gives 0.
int32_t TxmlNode::concatText(const rt::String& text)
{
    if (!_xmlNodePtr)
        return 0;
    // Named rather than temporary, so the pointer and the length come from the same conversion.
    Utf8Arg bytes(text);
    return xmlTextConcat(_xmlNodePtr, bytes, bytes.length());
}

// CDATA sections count as text here too.
int32_t TxmlNode::isText() const
{
    return _xmlNodePtr ? xmlNodeIsText(_xmlNodePtr) : 0;
}

// True only for text or CDATA made of nothing but white space; an empty element is not blank.
int32_t TxmlNode::isBlankNode() const
{
    return _xmlNodePtr ? xmlIsBlankNode(_xmlNodePtr) : 0;
}

// Writes the xml:base attribute. The fixed 0 says nothing about success, as is so for the other
// setters here that return 0.
int32_t TxmlNode::setBase(const rt::String& uri)
{
    if (_xmlNodePtr)
        xmlNodeSetBase(_xmlNodePtr, OptArg(uri));
    return 0;
}

// Takes xml:base values on the node and its ancestors into account, falling back to the document's
// own URL.
rt::String TxmlNode::getBase() const
{
    if (!_xmlNodePtr)
        return {};
    return detail::takeString(xmlNodeGetBase(_xmlNodePtr->doc, _xmlNodePtr));
}

// The text is read as markup content, so a literal ampersand must arrive as "&amp;amp;". An
// element's old children are freed, and wrappers still pointing at them must not be used again.
int32_t TxmlNode::setContent(const rt::String& text)
{
    if (_xmlNodePtr)
        xmlNodeSetContent(_xmlNodePtr, OptArg(text));
    return 0;
}

// Unlike setContent this takes raw text: special characters need no escaping and entity references
// are not recognised.
int32_t TxmlNode::addContent(const rt::String& text)
{
    if (_xmlNodePtr)
        xmlNodeAddContent(_xmlNodePtr, Utf8Arg(text));
    return 0;
}

int32_t TxmlNode::setName(const rt::String& name)
{
    if (_xmlNodePtr)
        xmlNodeSetName(_xmlNodePtr, Utf8Arg(name));
    return 0;
}

// On a merge libxml2 appends the second node's text to this one and frees the second node. The
// wrapper `second` keeps its old pointer, so go on with the returned one.
rt::Ref<TxmlNode> TxmlNode::textMerge(const rt::Ref<TxmlNode>& second)
{
    if (!_xmlNodePtr)
        return {};
    return _create(xmlTextMerge(_xmlNodePtr, nodeOf(second)));
}

// With a Null `ns` the child inherits this node's namespace; it does not end up without one.
rt::Ref<TxmlNode> TxmlNode::addChild(const rt::String& name, const rt::Ref<TxmlNs>& ns,
                                     const rt::String& content)
{
    if (!_xmlNodePtr)
        return {};
    return _create(xmlNewChild(_xmlNodePtr, nsOf(ns), Utf8Arg(name), OptArg(content)));
}

// Namespace inheritance is as in addChild, but "a & b" is stored literally here.
rt::Ref<TxmlNode> TxmlNode::addTextChild(const rt::String& name, const rt::Ref<TxmlNs>& ns,
                                         const rt::String& content)
{
    if (!_xmlNodePtr)
        return {};
    return _create(xmlNewTextChild(_xmlNodePtr, nsOf(ns), Utf8Arg(name), OptArg(content)));
}

// Links the nodes to one another first, because xmlAddChildList takes a chain and follows its next
// pointers from the head. For the list A, Null, B it receives A with B behind it.
rt::Ref<TxmlNode> TxmlNode::addChildList(const TxmlBaseList& list)
{
    if (!_xmlNodePtr || !list)
        return {};
    xmlNodePtr first = nullptr;
    xmlNodePtr previous = nullptr;
    for (const rt::Ref<TxmlBase>& item : *list) {
        rt::Ref<TxmlNode> node = rt::cast<TxmlNode>(item);
        // Entries that are Null, not nodes, or already freed are passed over without breaking the
        // chain.
        if (!node || !node->_xmlNodePtr)
            continue;
        if (previous)
            xmlAddNextSibling(previous, node->_xmlNodePtr);
        else
            first = node->_xmlNodePtr;
        previous = node->_xmlNodePtr;
    }
    if (!first)
        return {};
    return _create(xmlAddChildList(_xmlNodePtr, first));
}

// libxml2 first unlinks `node` from its old place. If text meets text the two may be merged and
// `node` freed, so continue with the returned wrapper; this holds for the other sibling methods
// too.
rt::Ref<TxmlNode> TxmlNode::addNextSibling(const rt::Ref<TxmlNode>& node)
{
    return _xmlNodePtr ? _create(xmlAddNextSibling(_xmlNodePtr, nodeOf(node))) : rt::Ref<TxmlNode>();
}

rt::Ref<TxmlNode> TxmlNode::addPreviousSibling(const rt::Ref<TxmlNode>& node)
{
    return _xmlNodePtr ? _create(xmlAddPrevSibling(_xmlNodePtr, nodeOf(node))) : rt::Ref<TxmlNode>();
}

// Goes to the end of the sibling list, not directly behind this node.
rt::Ref<TxmlNode> TxmlNode::addSibling(const rt::Ref<TxmlNode>& node)
{
    return _xmlNodePtr ? _create(xmlAddSibling(_xmlNodePtr, nodeOf(node))) : rt::Ref<TxmlNode>();
}

// Does not look for an existing attribute, so adding the same name twice leaves two of them;
// setAttribute replaces the value instead.
rt::Ref<TxmlAttribute> TxmlNode::addAttribute(const rt::String& name, const rt::String& value)
{
    if (!_xmlNodePtr)
        return {};
    return TxmlAttribute::_create(xmlNewProp(_xmlNodePtr, Utf8Arg(name), Utf8Arg(value)));
}

// A prefixed name such as "p:id" is resolved against the namespaces in scope at this node.
rt::Ref<TxmlAttribute> TxmlNode::setAttribute(const rt::String& name, const rt::String& value)
{
    if (!_xmlNodePtr)
        return {};
    return TxmlAttribute::_create(xmlSetProp(_xmlNodePtr, Utf8Arg(name), Utf8Arg(value)));
}

rt::Ref<TxmlAttribute> TxmlNode::setNsAttribute(const rt::Ref<TxmlNs>& ns, const rt::String& name,
                                                const rt::String& value)
{
    if (!_xmlNodePtr)
        return {};
    return TxmlAttribute::_create(xmlSetNsProp(_xmlNodePtr, nsOf(ns), Utf8Arg(name), Utf8Arg(value)));
}

// Gives 0 when removed and -1 when not found. The attribute record is freed, so a TxmlAttribute
// wrapper of it must not be used afterwards.
int32_t TxmlNode::unsetNsAttribute(const rt::Ref<TxmlNs>& ns, const rt::String& name)
{
    return _xmlNodePtr ? xmlUnsetNsProp(_xmlNodePtr, nsOf(ns), Utf8Arg(name)) : 0;
}

int32_t TxmlNode::unsetAttribute(const rt::String& name)
{
    return _xmlNodePtr ? xmlUnsetProp(_xmlNodePtr, Utf8Arg(name)) : 0;
}

// Ignores the attribute's namespace and also finds defaults declared in the DTD; getNoNsAttribute
// accepts only attributes without a namespace.
rt::String TxmlNode::getAttribute(const rt::String& name) const
{
    return _xmlNodePtr ? detail::takeString(xmlGetProp(_xmlNodePtr, Utf8Arg(name))) : rt::String();
}

rt::String TxmlNode::getNsAttribute(const rt::String& name, const rt::String& namespaceUri) const
{
    if (!_xmlNodePtr)
        return {};
    return detail::takeString(xmlGetNsProp(_xmlNodePtr, Utf8Arg(name), OptArg(namespaceUri)));
}

rt::String TxmlNode::getNoNsAttribute(const rt::String& name) const
{
    return _xmlNodePtr ? detail::takeString(xmlGetNoNsProp(_xmlNodePtr, Utf8Arg(name))) : rt::String();
}

// Null means missing, which tells a missing attribute from an empty one where the getters cannot.
rt::Ref<TxmlAttribute> TxmlNode::hasNsAttribute(const rt::String& name,
                                                const rt::String& namespaceUri) const
{
    if (!_xmlNodePtr)
        return {};
    return TxmlAttribute::_create(xmlHasNsProp(_xmlNodePtr, Utf8Arg(name), OptArg(namespaceUri)));
}

rt::Ref<TxmlAttribute> TxmlNode::hasAttribute(const rt::String& name) const
{
    return _xmlNodePtr ? TxmlAttribute::_create(xmlHasProp(_xmlNodePtr, Utf8Arg(name)))
                       : rt::Ref<TxmlAttribute>();
}

rt::String TxmlNode::getNodePath() const
{
    return _xmlNodePtr ? detail::takeString(xmlGetNodePath(_xmlNodePtr)) : rt::String();
}

// With a Null `node` this node is merely unlinked. The replaced record is no longer owned by the
// tree and has to be reused or freed.
rt::Ref<TxmlNode> TxmlNode::replaceNode(const rt::Ref<TxmlNode>& node)
{
    return _xmlNodePtr ? _create(xmlReplaceNode(_xmlNodePtr, nodeOf(node))) : rt::Ref<TxmlNode>();
}

// Stores the pointer, not a copy, so the namespace record must live as long as the node uses it.
// Null removes the namespace.
int32_t TxmlNode::setNamespace(const rt::Ref<TxmlNs>& ns)
{
    if (_xmlNodePtr)
        xmlSetNs(_xmlNodePtr, nsOf(ns));
    return 0;
}

int32_t TxmlNode::setSpacePreserve(int32_t value)
{
    if (_xmlNodePtr)
        xmlNodeSetSpacePreserve(_xmlNodePtr, value);
    return 0;
}

// Looks up the ancestors as well: 1 for preserve, 0 for default, -1 when xml:space is set nowhere.
int32_t TxmlNode::getSpacePreserve() const
{
    return _xmlNodePtr ? xmlNodeGetSpacePreserve(_xmlNodePtr) : 0;
}

int32_t TxmlNode::setLanguage(const rt::String& language)
{
    if (_xmlNodePtr)
        xmlNodeSetLang(_xmlNodePtr, OptArg(language));
    return 0;
}

rt::String TxmlNode::GetLanguage() const
{
    return _xmlNodePtr ? detail::takeString(xmlNodeGetLang(_xmlNodePtr)) : rt::String();
}

// The comment is created for this node's document and only then linked in; if creation fails,
// nothing is added.
rt::Ref<TxmlNode> TxmlNode::addComment(const rt::String& text)
{
    if (!_xmlNodePtr)
        return {};
    xmlNodePtr comment = xmlNewDocComment(_xmlNodePtr->doc, Utf8Arg(text));
    return comment ? _create(xmlAddChild(_xmlNodePtr, comment)) : rt::Ref<TxmlNode>();
}

rt::Ref<TxmlNode> TxmlNode::addCDataBlock(const rt::String& text)
{
    if (!_xmlNodePtr)
        return {};
    Utf8Arg bytes(text);
    xmlNodePtr block = xmlNewCDataBlock(_xmlNodePtr->doc, bytes, bytes.length());
    return block ? _create(xmlAddChild(_xmlNodePtr, block)) : rt::Ref<TxmlNode>();
}

// Joins only the direct text, CDATA and entity children, with entities replaced by their text. For
// <a>x<b>y</b></a> this gives "x", where getContent gives "xy".
rt::String TxmlNode::GetText() const
{
    if (!_xmlNodePtr)
        return {};
    return detail::takeString(xmlNodeListGetString(_xmlNodePtr->doc, _xmlNodePtr->children, 1));
}

rt::Ref<TxmlNode> TxmlNode::nextNode() const
{
    return rt::cast<TxmlNode>(nextSibling());
}

rt::Ref<TxmlNode> TxmlNode::nextNode(int32_t type) const
{
    return rt::cast<TxmlNode>(nextSibling(type));
}

rt::Ref<TxmlNode> TxmlNode::previousNode() const
{
    return rt::cast<TxmlNode>(previousSibling());
}

// The TxmlBase:: qualifier is essential: without it the call would find this method again and
// recurse without end. The same goes for getFirstChild.
rt::Ref<TxmlNode> TxmlNode::getLastChild(int32_t type) const
{
    return rt::cast<TxmlNode>(TxmlBase::getLastChild(type));
}

rt::Ref<TxmlNode> TxmlNode::getFirstChild(int32_t type) const
{
    return rt::cast<TxmlNode>(TxmlBase::getFirstChild(type));
}

rt::String TxmlNode::toString() const
{
    if (!_xmlNodePtr)
        return {};
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return {};
    xmlNodeDump(buffer, _xmlNodePtr->doc, _xmlNodePtr, 1, 1);
    // The content belongs to the buffer, so it must be turned into a String before the buffer is
    // freed.
    rt::String text = detail::readString(xmlBufferContent(buffer));
    xmlBufferFree(buffer);
    return text;
}

// Searches this node and then its ancestors for the declaration. The record found stays the
// property of the tree.
rt::Ref<TxmlNs> TxmlNode::searchNamespace(const rt::String& prefix) const
{
    if (!_xmlNodePtr)
        return {};
    return TxmlNs::_create(xmlSearchNs(_xmlNodePtr->doc, _xmlNodePtr, OptArg(prefix)));
}

rt::Ref<TxmlNs> TxmlNode::searchNsByHref(const rt::String& href) const
{
    if (!_xmlNodePtr)
        return {};
    return TxmlNs::_create(xmlSearchNsByHref(_xmlNodePtr->doc, _xmlNodePtr, Utf8Arg(href)));
}

// For an element, 0 copies it bare, 1 takes attributes, namespaces and children, and 2 leaves out
// the children. The copy has no parent.
rt::Ref<TxmlNode> TxmlNode::copy(int32_t recursive) const
{
    return _xmlNodePtr ? _create(xmlCopyNode(_xmlNodePtr, recursive)) : rt::Ref<TxmlNode>();
}

// The copy is tied to `doc` but not yet linked into its tree; an add method has to do that.
rt::Ref<TxmlNode> TxmlNode::copyToDoc(const rt::Ref<TxmlDoc>& doc, int32_t recursive) const
{
    if (!_xmlNodePtr)
        return {};
    return _create(xmlDocCopyNode(_xmlNodePtr, doc ? doc->_xmlDocPtr : nullptr, recursive));
}

// Changes only which document the subtree names as its own; it does not move the nodes.
int32_t TxmlNode::setTreeDoc(const rt::Ref<TxmlDoc>& doc)
{
    if (_xmlNodePtr)
        xmlSetTreeDoc(_xmlNodePtr, doc ? doc->_xmlDocPtr : nullptr);
    return 0;
}

int32_t TxmlNode::XIncludeProcessTree()
{
    return XIncludeProcessTreeFlags(0);
}

int32_t TxmlNode::XIncludeProcessTreeFlags(int32_t flags)
{
    if (!_xmlNodePtr)
        return 0;
    // Must be a named local: a temporary would be gone before the XInclude call that it has to
    // cover.
    detail::NoNetworkLoader guard;
    return xmlXIncludeProcessTreeFlags(_xmlNodePtr, flags | XML_PARSE_NONET);
}

rt::Ref<TxmlNs> TxmlNode::getNamespace() const
{
    return _xmlNodePtr ? TxmlNs::_create(_xmlNodePtr->ns) : rt::Ref<TxmlNs>();
}

TxmlBaseList TxmlNode::getAttributeList() const
{
    // `properties` exists only in element records; other kinds of node lay out their memory
    // differently at that point.
    if (!_xmlNodePtr || _xmlNodePtr->type != XML_ELEMENT_NODE)
        return {};
    TxmlBaseList attributes;
    for (xmlAttrPtr attr = _xmlNodePtr->properties; attr; attr = attr->next) {
        // The list is made on the first attribute, so a node without any gives Null. Namespace
        // declarations are kept apart in libxml2 and do not appear.
        if (!attributes)
            attributes = rt::make<rt::List<rt::Ref<TxmlBase>>>();
        attributes->addLast(TxmlAttribute::_create(attr));
    }
    return attributes;
}

// The node lives on outside the tree, and the caller must link it again or free it.
int32_t TxmlNode::unlinkNode()
{
    if (_xmlNodePtr)
        xmlUnlinkNode(_xmlNodePtr);
    return 0;
}

// xmlFreeNode does not unlink, so call unlinkNode first for a node in a tree; otherwise its parent
// and siblings keep pointing at freed memory.
int32_t TxmlNode::freeNode()
{
    if (_xmlNodePtr)
        xmlFreeNode(_xmlNodePtr);
    // With both pointers cleared, later calls take their no-node path and a second freeNode does
    // nothing.
    _xmlNodePtr = nullptr;
    _basePtr = nullptr;
    return 0;
}

}  // namespace xml
