// XPath evaluation and XPointer locations over libxml2.

#include "wrappers/xml/TxmlXPath.h"

#include "wrappers/xml/TxmlAttribute.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlConvert.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <libxml/xpointer.h>

// Points, ranges and location sets left the default build in libxml2 2.10;
// the calls exist only where the library still has them.
#if defined(LIBXML_XPTR_ENABLED) && (LIBXML_VERSION < 21000 || defined(LIBXML_XPTR_LOCS_ENABLED))
#define KESTRUNE_XML_RANGES 1
#endif

namespace xml {

using detail::OptArg;
using detail::Utf8Arg;

namespace {

// Evaluates XPath and XPointer expressions through libxml2 and wraps contexts, compiled
// expressions, results, node sets and location sets. An expression runs either directly on a
// context or compiled first and then run against one; both ways give a result object, from which
// values or a node set are read. Wrappers hold raw pointers that explicit free calls release, and
// where libxml2 consumes a record the wrapper is emptied in the same step. Range and location set
// code has two versions, chosen at compile time, and the second one returns null or 0.
xmlNodePtr nodeOf(const rt::Ref<TxmlNode>& node) { return node ? node->_xmlNodePtr : nullptr; }

xmlXPathObjectPtr objectOf(const rt::Ref<TxmlXPathObject>& object)
{
    return object ? object->_xmlXPathObjectPtr : nullptr;
}

}  // namespace

// ---- node sets

rt::Ref<TxmlNodeSet> TxmlNodeSet::_create(_xmlNodeSet* record)
{
    // A null record from libxml2 becomes a null reference, so callers test the reference and not
    // the pointer inside.
    return record ? rt::make<TxmlNodeSet>(record) : rt::Ref<TxmlNodeSet>();
}

int32_t TxmlNodeSet::getNodeCount() const
{
    return _xmlNodeSetPtr ? _xmlNodeSetPtr->nodeNr : 0;
}

TxmlObjectList TxmlNodeSet::getNodeList() const
{
    // A set that libxml2 creates empty has no table yet, so it gives a null list here although
    // getNodeCount reports 0.
    if (!_xmlNodeSetPtr || !_xmlNodeSetPtr->nodeTab)
        return {};
    // Entries keep the order of the table, which need not be document order. Reading the type is
    // valid for both kinds of entry, because xmlNs and xmlNode each place it right after one
    // leading pointer.
    auto list = rt::make<rt::List<rt::Ref<rt::Object>>>();
    for (int i = 0; i < _xmlNodeSetPtr->nodeNr; ++i) {
        xmlNodePtr node = _xmlNodeSetPtr->nodeTab[i];
        // A namespace entry is an xmlNs record, which has no node header.
        if (node && node->type == XML_NAMESPACE_DECL)
            list->addLast(TxmlNs::_create(reinterpret_cast<xmlNsPtr>(node)));
        else
            list->addLast(TxmlNode::_create(node));
    }
    return list;
}

int32_t TxmlNodeSet::castToBoolean() const
{
    // True as soon as the set holds a node, whatever the node contains: a single element with the
    // text "false" still gives 1.
    return _xmlNodeSetPtr ? xmlXPathCastNodeSetToBoolean(_xmlNodeSetPtr) : 0;
}

double TxmlNodeSet::castToNumber() const
{
    // Converts the text of the first node in document order. An existing but empty set gives NaN,
    // unlike the 0.0 for a missing record.
    return _xmlNodeSetPtr ? xmlXPathCastNodeSetToNumber(_xmlNodeSetPtr) : 0.0;
}

rt::String TxmlNodeSet::castToString() const
{
    // libxml2 sorts a set of several nodes into document order before taking the first one's text.
    // The method is const, yet a later getNodeList may show a different order.
    return _xmlNodeSetPtr ? detail::takeString(xmlXPathCastNodeSetToString(_xmlNodeSetPtr)) : rt::String();
}

int32_t TxmlNodeSet::isEmpty() const
{
    // The conditional binds more loosely than the || chain, so the three tests together choose
    // between 1 and 0.
    return !_xmlNodeSetPtr || _xmlNodeSetPtr->nodeNr == 0 || !_xmlNodeSetPtr->nodeTab ? 1 : 0;
}

int32_t TxmlNodeSet::free()
{
    // Releases the table and the namespace copies the set holds; elements and other tree nodes
    // remain with their document.
    if (_xmlNodeSetPtr)
        xmlXPathFreeNodeSet(_xmlNodeSetPtr);
    _xmlNodeSetPtr = nullptr;
    return 0;
}

// ---- results

rt::Ref<TxmlXPathObject> TxmlXPathObject::_create(_xmlXPathObject* record)
{
    return record ? rt::make<TxmlXPathObject>(record) : rt::Ref<TxmlXPathObject>();
}

#ifdef KESTRUNE_XML_RANGES
// The range block starts here. A collapsed range covers just the start node and has no end.
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewCollapsedRange(const rt::Ref<TxmlNode>& start)
{
    return _create(xmlXPtrNewCollapsedRange(nodeOf(start)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewLocationSetNodeSet(const rt::Ref<TxmlNodeSet>& set)
{
    // Turns the nodes of the set into collapsed ranges in a new location set; the node set itself
    // is not consumed.
    return _create(xmlXPtrNewLocationSetNodeSet(set ? set->_xmlNodeSetPtr : nullptr));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewLocationSetNodes(const rt::Ref<TxmlNode>& start,
                                                                      const rt::Ref<TxmlNode>& end)
{
    // Gives a location set with a single entry: the range from start to end, or a collapsed range
    // when end is null.
    return _create(xmlXPtrNewLocationSetNodes(nodeOf(start), nodeOf(end)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRange(const rt::Ref<TxmlNode>& start, int32_t startIndex,
                                                           const rt::Ref<TxmlNode>& end, int32_t endIndex)
{
    // libxml2 refuses a null node or a negative index, which comes back as a null reference.
    // Endpoints given in reverse order are swapped.
    return _create(xmlXPtrNewRange(nodeOf(start), startIndex, nodeOf(end), endIndex));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangeNodeObject(const rt::Ref<TxmlNode>& start,
                                                                     const rt::Ref<TxmlXPathObject>& end)
{
    // The end may be a point, a range or a node set. For a node set its last node closes the
    // range, and an empty one gives null.
    return _create(xmlXPtrNewRangeNodeObject(nodeOf(start), objectOf(end)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangeNodePoint(const rt::Ref<TxmlNode>& start,
                                                                    const rt::Ref<TxmlXPathObject>& end)
{
    // The object must be a point; another result type gives null. Its position is copied, so the
    // caller still owns it.
    return _create(xmlXPtrNewRangeNodePoint(nodeOf(start), objectOf(end)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangeNodes(const rt::Ref<TxmlNode>& start,
                                                                const rt::Ref<TxmlNode>& end)
{
    // Spans whole nodes without character indexes, and both nodes must be present.
    return _create(xmlXPtrNewRangeNodes(nodeOf(start), nodeOf(end)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangePointNode(const rt::Ref<TxmlXPathObject>& start,
                                                                    const rt::Ref<TxmlNode>& end)
{
    return _create(xmlXPtrNewRangePointNode(objectOf(start), nodeOf(end)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangePoints(const rt::Ref<TxmlXPathObject>& start,
                                                                 const rt::Ref<TxmlXPathObject>& end)
{
    // Both objects must be points. The range copies their positions and does not take them over.
    return _create(xmlXPtrNewRangePoints(objectOf(start), objectOf(end)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerWrapLocationSet(const rt::Ref<TxmlLocationSet>& set)
{
    // The result carries the set itself and not a copy, so later changes to the set show through
    // the result.
    return _create(xmlXPtrWrapLocationSet(set ? set->_xmlLocationSetPtr : nullptr));
}

rt::Ref<TxmlNode> TxmlXPathObject::XPointerBuildNodeList() const
{
    // The nodes are copies made for this call, linked as siblings; the wrapper refers to the first
    // one.
    return _xmlXPathObjectPtr ? TxmlNode::_create(xmlXPtrBuildNodeList(_xmlXPathObjectPtr))
                              : rt::Ref<TxmlNode>();
}

rt::Ref<TxmlLocationSet> TxmlXPathObject::XPointerLocationSetCreate() const
{
    return _xmlXPathObjectPtr ? TxmlLocationSet::_create(xmlXPtrLocationSetCreate(_xmlXPathObjectPtr))
                              : rt::Ref<TxmlLocationSet>();
}
#else
// Without range support the same signatures remain, so callers still link and get null, just as
// they would from a failed call.
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewCollapsedRange(const rt::Ref<TxmlNode>&) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewLocationSetNodeSet(const rt::Ref<TxmlNodeSet>&) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewLocationSetNodes(const rt::Ref<TxmlNode>&,
                                                                      const rt::Ref<TxmlNode>&) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRange(const rt::Ref<TxmlNode>&, int32_t,
                                                           const rt::Ref<TxmlNode>&, int32_t) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangeNodeObject(const rt::Ref<TxmlNode>&,
                                                                     const rt::Ref<TxmlXPathObject>&) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangeNodePoint(const rt::Ref<TxmlNode>&,
                                                                    const rt::Ref<TxmlXPathObject>&) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangeNodes(const rt::Ref<TxmlNode>&,
                                                                const rt::Ref<TxmlNode>&) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangePointNode(const rt::Ref<TxmlXPathObject>&,
                                                                    const rt::Ref<TxmlNode>&) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerNewRangePoints(const rt::Ref<TxmlXPathObject>&,
                                                                 const rt::Ref<TxmlXPathObject>&) { return {}; }
rt::Ref<TxmlXPathObject> TxmlXPathObject::XPointerWrapLocationSet(const rt::Ref<TxmlLocationSet>&) { return {}; }
rt::Ref<TxmlNode> TxmlXPathObject::XPointerBuildNodeList() const { return {}; }
rt::Ref<TxmlLocationSet> TxmlXPathObject::XPointerLocationSetCreate() const { return {}; }
#endif

int32_t TxmlXPathObject::getType() const
{
    // The 0 for a missing record equals libxml2's undefined type; 1 is a node set, 2 a boolean, 3
    // a number and 4 a string.
    return _xmlXPathObjectPtr ? _xmlXPathObjectPtr->type : 0;
}

rt::Ref<TxmlNodeSet> TxmlXPathObject::getNodeSet() const
{
    // The set still belongs to this result, and freeing the result frees it too. Free the result,
    // not the set, and read the set before doing so.
    return _xmlXPathObjectPtr ? TxmlNodeSet::_create(_xmlXPathObjectPtr->nodesetval) : rt::Ref<TxmlNodeSet>();
}

int32_t TxmlXPathObject::nodeSetIsEmpty() const
{
    // Results of another type carry no node set, so the number from "count(//a)" counts as empty
    // even when it is 5.
    if (!_xmlXPathObjectPtr || !_xmlXPathObjectPtr->nodesetval)
        return 1;
    return _xmlXPathObjectPtr->nodesetval->nodeNr == 0 ? 1 : 0;
}

rt::String TxmlXPathObject::getStringValue() const
{
    // Set only for string results, with no conversion; castToString covers the other types. The
    // text stays owned by the object, hence readString and not takeString.
    return _xmlXPathObjectPtr ? detail::readString(_xmlXPathObjectPtr->stringval) : rt::String();
}

int32_t TxmlXPathObject::castToBoolean() const
{
    return _xmlXPathObjectPtr ? xmlXPathCastToBoolean(_xmlXPathObjectPtr) : 0;
}

double TxmlXPathObject::castToNumber() const
{
    // Follows XPath's rules: the string "12" gives 12, true gives 1, and text that is not a number
    // gives NaN.
    return _xmlXPathObjectPtr ? xmlXPathCastToNumber(_xmlXPathObjectPtr) : 0.0;
}

rt::String TxmlXPathObject::castToString() const
{
    // libxml2 allocates this text for the caller, unlike the stored string that getStringValue
    // reads.
    return _xmlXPathObjectPtr ? detail::takeString(xmlXPathCastToString(_xmlXPathObjectPtr)) : rt::String();
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::convertBoolean()
{
    if (!_xmlXPathObjectPtr)
        return {};
    // The exchange empties this wrapper while passing the pointer on. If the object is already a
    // boolean, libxml2 returns the same record, so keeping the old pointer would leave two
    // wrappers owning it.
    return _create(xmlXPathConvertBoolean(std::exchange(_xmlXPathObjectPtr, nullptr)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::convertNumber()
{
    if (!_xmlXPathObjectPtr)
        return {};
    // Ownership moves as in convertBoolean; the value follows the rules of castToNumber.
    return _create(xmlXPathConvertNumber(std::exchange(_xmlXPathObjectPtr, nullptr)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::convertString()
{
    if (!_xmlXPathObjectPtr)
        return {};
    return _create(xmlXPathConvertString(std::exchange(_xmlXPathObjectPtr, nullptr)));
}

rt::Ref<TxmlXPathObject> TxmlXPathObject::copy() const
{
    // The copy has its own record and needs its own free. A copied node set still points to the
    // same document nodes.
    return _xmlXPathObjectPtr ? _create(xmlXPathObjectCopy(_xmlXPathObjectPtr)) : rt::Ref<TxmlXPathObject>();
}

int32_t TxmlXPathObject::free()
{
    // A node set held by the result is released with it, so wrappers obtained from getNodeSet must
    // not be used afterwards.
    if (_xmlXPathObjectPtr)
        xmlXPathFreeObject(_xmlXPathObjectPtr);
    _xmlXPathObjectPtr = nullptr;
    return 0;
}

// ---- contexts

rt::Ref<TxmlXPathContext> TxmlXPathContext::_create(_xmlXPathContext* record)
{
    return record ? rt::make<TxmlXPathContext>(record) : rt::Ref<TxmlXPathContext>();
}

rt::Ref<TxmlXPathContext> TxmlXPathContext::XPointerNewContext(const rt::Ref<TxmlDoc>& doc,
                                                              const rt::Ref<TxmlNode>& here,
                                                              const rt::Ref<TxmlNode>& origin)
{
#ifdef LIBXML_XPTR_ENABLED
    // here and origin feed the XPointer functions of the same names. The new context is also
    // marked as an XPointer one, which isXPointerContext reports.
    return _create(xmlXPtrNewContext(doc ? doc->_xmlDocPtr : nullptr, nodeOf(here), nodeOf(origin)));
#else
    (void)doc; (void)here; (void)origin;
    return {};
#endif
}

rt::Ref<TxmlXPathObject> TxmlXPathContext::evalExpression(const rt::String& expression)
{
    if (!_xmlXPathContextPtr)
        return {};
    // Parses and runs the expression in one step, starting relative paths at the context's current
    // node. For an expression used repeatedly, TxmlXPathCompExpr saves the parsing.
    return TxmlXPathObject::_create(xmlXPathEvalExpression(Utf8Arg(expression), _xmlXPathContextPtr));
}

rt::Ref<TxmlXPathObject> TxmlXPathContext::eval(const rt::String& expression)
{
    if (!_xmlXPathContextPtr)
        return {};
    return TxmlXPathObject::_create(xmlXPathEval(Utf8Arg(expression), _xmlXPathContextPtr));
}

rt::Ref<TxmlDoc> TxmlXPathContext::getDocument() const
{
    // The context refers to the document without owning it.
    return _xmlXPathContextPtr ? TxmlDoc::_create(_xmlXPathContextPtr->doc) : rt::Ref<TxmlDoc>();
}

rt::Ref<TxmlNode> TxmlXPathContext::GetNode() const
{
    return _xmlXPathContextPtr ? TxmlNode::_create(_xmlXPathContextPtr->node) : rt::Ref<TxmlNode>();
}

int32_t TxmlXPathContext::registerNamespace(const rt::String& prefix, const rt::String& uri)
{
    // Prefixes in expressions are looked up in this table and not in the document's declarations,
    // so they must be registered before evaluation. libxml2 removes a prefix when the URI pointer
    // is null, which is why OptArg is used here. The status is 0 on success and -1 on error.
    return _xmlXPathContextPtr ? xmlXPathRegisterNs(_xmlXPathContextPtr, OptArg(prefix), OptArg(uri)) : 0;
}

int32_t TxmlXPathContext::evalPredicate(const rt::Ref<TxmlXPathObject>& result)
{
    // A numeric result is compared with the proximity position: 2 holds only for the second node.
    // Other types count as true when they are nonempty or true.
    return _xmlXPathContextPtr ? xmlXPathEvalPredicate(_xmlXPathContextPtr, objectOf(result)) : 0;
}

rt::Ref<TxmlXPathObject> TxmlXPathContext::XPointerEval(const rt::String& expression)
{
#ifdef LIBXML_XPTR_ENABLED
    if (!_xmlXPathContextPtr)
        return {};
    // Takes XPointer syntax, such as "element(/1/2)" or a bare ID, and not a plain XPath
    // expression.
    return TxmlXPathObject::_create(xmlXPtrEval(Utf8Arg(expression), _xmlXPathContextPtr));
#else
    (void)expression;
    return {};
#endif
}

int32_t TxmlXPathContext::countDefinedTypes() const
{
    return _xmlXPathContextPtr ? _xmlXPathContextPtr->nb_types : 0;
}

int32_t TxmlXPathContext::getMaxTypes() const
{
    // The capacity of the type table, while countDefinedTypes gives the entries in use.
    return _xmlXPathContextPtr ? _xmlXPathContextPtr->max_types : 0;
}

int32_t TxmlXPathContext::getContextSize() const
{
    // The value behind XPath's last(). libxml2 sets it to -1 in a new context, so a negative
    // number means no size is known yet.
    return _xmlXPathContextPtr ? _xmlXPathContextPtr->contextSize : 0;
}

int32_t TxmlXPathContext::getProximityPosition() const
{
    // The value behind position(), counted from 1 and also -1 in a new context.
    return _xmlXPathContextPtr ? _xmlXPathContextPtr->proximityPosition : 0;
}

int32_t TxmlXPathContext::isXPointerContext() const
{
    return _xmlXPathContextPtr ? _xmlXPathContextPtr->xptr : 0;
}

rt::Ref<TxmlNode> TxmlXPathContext::getHere() const
{
    return _xmlXPathContextPtr ? TxmlNode::_create(_xmlXPathContextPtr->here) : rt::Ref<TxmlNode>();
}

rt::Ref<TxmlNode> TxmlXPathContext::GetOrigin() const
{
    return _xmlXPathContextPtr ? TxmlNode::_create(_xmlXPathContextPtr->origin) : rt::Ref<TxmlNode>();
}

rt::String TxmlXPathContext::getFunction() const
{
    // Names the function being called, so it is meaningful only while an evaluation is inside that
    // call.
    return _xmlXPathContextPtr ? detail::readString(_xmlXPathContextPtr->function) : rt::String();
}

rt::String TxmlXPathContext::getFunctionURI() const
{
    return _xmlXPathContextPtr ? detail::readString(_xmlXPathContextPtr->functionURI) : rt::String();
}

int32_t TxmlXPathContext::free()
{
    // Registered prefixes go with the context. Results already returned have their own records and
    // must still be freed separately.
    if (_xmlXPathContextPtr)
        xmlXPathFreeContext(_xmlXPathContextPtr);
    _xmlXPathContextPtr = nullptr;
    return 0;
}

// ---- compiled expressions

rt::Ref<TxmlXPathCompExpr> TxmlXPathCompExpr::_create(_xmlXPathCompExpr* record)
{
    return record ? rt::make<TxmlXPathCompExpr>(record) : rt::Ref<TxmlXPathCompExpr>();
}

rt::Ref<TxmlXPathCompExpr> TxmlXPathCompExpr::Compile(const rt::String& expression)
{
    // No context is involved, so an unknown prefix is not noticed here but only when the
    // expression is evaluated.
    return _create(xmlXPathCompile(Utf8Arg(expression)));
}

rt::Ref<TxmlXPathObject> TxmlXPathCompExpr::eval(const rt::Ref<TxmlXPathContext>& context)
{
    // Both records are needed, and a null reference is returned if either is missing.
    if (!_xmlXPathCompExprPtr || !context || !context->_xmlXPathContextPtr)
        return {};
    // Evaluation does not consume the compiled form, so it can be run again, also against another
    // context.
    return TxmlXPathObject::_create(xmlXPathCompiledEval(_xmlXPathCompExprPtr, context->_xmlXPathContextPtr));
}

int32_t TxmlXPathCompExpr::free()
{
    if (_xmlXPathCompExprPtr)
        xmlXPathFreeCompExpr(_xmlXPathCompExprPtr);
    _xmlXPathCompExprPtr = nullptr;
    return 0;
}

// ---- location sets

rt::Ref<TxmlLocationSet> TxmlLocationSet::_create(_xmlLocationSet* record)
{
    return record ? rt::make<TxmlLocationSet>(record) : rt::Ref<TxmlLocationSet>();
}

#ifdef KESTRUNE_XML_RANGES
rt::Ref<TxmlLocationSet> TxmlLocationSet::Create()
{
    // A null first location makes libxml2 create the set without entries.
    return _create(xmlXPtrLocationSetCreate(nullptr));
}

int32_t TxmlLocationSet::add(const rt::Ref<TxmlXPathObject>& location)
{
    // The tests come before the exchange, so a location that cannot be added stays with its
    // wrapper. Once passed on, the wrapper is empty and the set alone owns the record.
    if (_xmlLocationSetPtr && location && location->_xmlXPathObjectPtr)
        xmlXPtrLocationSetAdd(_xmlLocationSetPtr, std::exchange(location->_xmlXPathObjectPtr, nullptr));
    return 0;
}

int32_t TxmlLocationSet::del(const rt::Ref<TxmlXPathObject>& location)
{
    if (_xmlLocationSetPtr)
        xmlXPtrLocationSetDel(_xmlLocationSetPtr, objectOf(location));
    return 0;
}

rt::Ref<TxmlLocationSet> TxmlLocationSet::merge(const rt::Ref<TxmlLocationSet>& other) const
{
    if (!_xmlLocationSetPtr)
        return {};
    // libxml2 adds the other set's ranges to this set and returns this set. The new wrapper
    // therefore refers to the same record, and only one of the two may be freed.
    return _create(xmlXPtrLocationSetMerge(_xmlLocationSetPtr, other ? other->_xmlLocationSetPtr : nullptr));
}

int32_t TxmlLocationSet::remove(int32_t index)
{
    // With three locations the indexes 0 to 2 are accepted and others are ignored. Later entries
    // move down by one, so remove several from the highest index downwards.
    if (_xmlLocationSetPtr && index >= 0 && index < _xmlLocationSetPtr->locNr)
        xmlXPtrLocationSetRemove(_xmlLocationSetPtr, index);
    return 0;
}

int32_t TxmlLocationSet::free()
{
    // Frees the locations in the set as well, including those taken over by add.
    if (_xmlLocationSetPtr)
        xmlXPtrFreeLocationSet(_xmlLocationSetPtr);
    _xmlLocationSetPtr = nullptr;
    return 0;
}
#else
// Counterparts for builds without ranges: no set can be created, and changes do nothing.
rt::Ref<TxmlLocationSet> TxmlLocationSet::Create() { return {}; }
int32_t TxmlLocationSet::add(const rt::Ref<TxmlXPathObject>&) { return 0; }
int32_t TxmlLocationSet::del(const rt::Ref<TxmlXPathObject>&) { return 0; }
rt::Ref<TxmlLocationSet> TxmlLocationSet::merge(const rt::Ref<TxmlLocationSet>&) const { return {}; }
int32_t TxmlLocationSet::remove(int32_t) { return 0; }
// The library has no release call for location sets in this build, so only the pointer is cleared.
int32_t TxmlLocationSet::free() { _xmlLocationSetPtr = nullptr; return 0; }
#endif

}  // namespace xml
