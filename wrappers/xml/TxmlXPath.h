#pragma once
// XPath and XPointer: contexts, compiled expressions, results, node sets and
// location sets. Results belong to the caller, who frees them.

#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

struct _xmlNodeSet;
struct _xmlXPathObject;
struct _xmlXPathContext;
struct _xmlXPathCompExpr;
struct _xmlLocationSet;

namespace xml {

class TxmlDoc;
class TxmlLocationSet;
class TxmlNode;

// Entries are TxmlNode wrappers, except namespace entries, which are TxmlNs.
using TxmlObjectList = rt::ListRef<rt::Ref<rt::Object>>;

class TxmlNodeSet : public rt::Object {
public:
    explicit TxmlNodeSet(_xmlNodeSet* record) : _xmlNodeSetPtr(record) {}

    static rt::Ref<TxmlNodeSet> _create(_xmlNodeSet* record);
    int32_t getNodeCount() const;
    // Null when the set has no node table, empty when the table is empty.
    TxmlObjectList getNodeList() const;
    int32_t castToBoolean() const;
    double castToNumber() const;
    rt::String castToString() const;
    int32_t isEmpty() const;
    int32_t free();

    _xmlNodeSet* _xmlNodeSetPtr = nullptr;
};

class TxmlXPathObject : public rt::Object {
public:
    explicit TxmlXPathObject(_xmlXPathObject* record) : _xmlXPathObjectPtr(record) {}

    static rt::Ref<TxmlXPathObject> _create(_xmlXPathObject* record);
    // XPointer points and ranges; Null where the library has no range support.
    static rt::Ref<TxmlXPathObject> XPointerNewCollapsedRange(const rt::Ref<TxmlNode>& start);
    static rt::Ref<TxmlXPathObject> XPointerNewLocationSetNodeSet(const rt::Ref<TxmlNodeSet>& set);
    static rt::Ref<TxmlXPathObject> XPointerNewLocationSetNodes(const rt::Ref<TxmlNode>& start,
                                                                const rt::Ref<TxmlNode>& end);
    static rt::Ref<TxmlXPathObject> XPointerNewRange(const rt::Ref<TxmlNode>& start, int32_t startIndex,
                                                     const rt::Ref<TxmlNode>& end, int32_t endIndex);
    static rt::Ref<TxmlXPathObject> XPointerNewRangeNodeObject(const rt::Ref<TxmlNode>& start,
                                                               const rt::Ref<TxmlXPathObject>& end);
    static rt::Ref<TxmlXPathObject> XPointerNewRangeNodePoint(const rt::Ref<TxmlNode>& start,
                                                              const rt::Ref<TxmlXPathObject>& end);
    static rt::Ref<TxmlXPathObject> XPointerNewRangeNodes(const rt::Ref<TxmlNode>& start,
                                                          const rt::Ref<TxmlNode>& end);
    static rt::Ref<TxmlXPathObject> XPointerNewRangePointNode(const rt::Ref<TxmlXPathObject>& start,
                                                              const rt::Ref<TxmlNode>& end);
    static rt::Ref<TxmlXPathObject> XPointerNewRangePoints(const rt::Ref<TxmlXPathObject>& start,
                                                           const rt::Ref<TxmlXPathObject>& end);
    static rt::Ref<TxmlXPathObject> XPointerWrapLocationSet(const rt::Ref<TxmlLocationSet>& set);

    int32_t getType() const;
    rt::Ref<TxmlNodeSet> getNodeSet() const;
    int32_t nodeSetIsEmpty() const;
    rt::String getStringValue() const;
    int32_t castToBoolean() const;
    double castToNumber() const;
    rt::String castToString() const;
    // The library frees the object it converts: this wrapper then holds
    // nothing, and the result is a new object.
    rt::Ref<TxmlXPathObject> convertBoolean();
    rt::Ref<TxmlXPathObject> convertNumber();
    rt::Ref<TxmlXPathObject> convertString();
    rt::Ref<TxmlXPathObject> copy() const;
    rt::Ref<TxmlNode> XPointerBuildNodeList() const;
    rt::Ref<TxmlLocationSet> XPointerLocationSetCreate() const;
    int32_t free();

    _xmlXPathObject* _xmlXPathObjectPtr = nullptr;
};

class TxmlXPathContext : public rt::Object {
public:
    explicit TxmlXPathContext(_xmlXPathContext* record) : _xmlXPathContextPtr(record) {}

    static rt::Ref<TxmlXPathContext> _create(_xmlXPathContext* record);
    // Null `here` or `origin` are passed as absent.
    static rt::Ref<TxmlXPathContext> XPointerNewContext(const rt::Ref<TxmlDoc>& doc,
                                                        const rt::Ref<TxmlNode>& here,
                                                        const rt::Ref<TxmlNode>& origin);
    // Null when the expression does not evaluate.
    rt::Ref<TxmlXPathObject> evalExpression(const rt::String& expression);
    rt::Ref<TxmlXPathObject> eval(const rt::String& expression);
    rt::Ref<TxmlDoc> getDocument() const;
    rt::Ref<TxmlNode> GetNode() const;
    // An empty URI removes the prefix.
    int32_t registerNamespace(const rt::String& prefix, const rt::String& uri);
    int32_t evalPredicate(const rt::Ref<TxmlXPathObject>& result);
    rt::Ref<TxmlXPathObject> XPointerEval(const rt::String& expression);
    int32_t countDefinedTypes() const;
    int32_t getMaxTypes() const;
    int32_t getContextSize() const;
    int32_t getProximityPosition() const;
    int32_t isXPointerContext() const;
    rt::Ref<TxmlNode> getHere() const;
    rt::Ref<TxmlNode> GetOrigin() const;
    rt::String getFunction() const;
    rt::String getFunctionURI() const;
    int32_t free();

    _xmlXPathContext* _xmlXPathContextPtr = nullptr;
};

class TxmlXPathCompExpr : public rt::Object {
public:
    explicit TxmlXPathCompExpr(_xmlXPathCompExpr* record) : _xmlXPathCompExprPtr(record) {}

    static rt::Ref<TxmlXPathCompExpr> _create(_xmlXPathCompExpr* record);
    // Null when the expression does not compile.
    static rt::Ref<TxmlXPathCompExpr> Compile(const rt::String& expression);
    rt::Ref<TxmlXPathObject> eval(const rt::Ref<TxmlXPathContext>& context);
    int32_t free();

    _xmlXPathCompExpr* _xmlXPathCompExprPtr = nullptr;
};

class TxmlLocationSet : public rt::Object {
public:
    explicit TxmlLocationSet(_xmlLocationSet* record) : _xmlLocationSetPtr(record) {}

    static rt::Ref<TxmlLocationSet> _create(_xmlLocationSet* record);
    // An empty set; Null where the library has no range support.
    static rt::Ref<TxmlLocationSet> Create();
    // The set takes the location over (and frees it when it holds it already).
    int32_t add(const rt::Ref<TxmlXPathObject>& location);
    int32_t del(const rt::Ref<TxmlXPathObject>& location);
    rt::Ref<TxmlLocationSet> merge(const rt::Ref<TxmlLocationSet>& other) const;
    int32_t remove(int32_t index);
    int32_t free();

    _xmlLocationSet* _xmlLocationSetPtr = nullptr;
};

}  // namespace xml
