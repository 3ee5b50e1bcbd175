#pragma once
// Attributes of elements, and the namespaces that names belong to.

#include "wrappers/xml/TxmlBase.h"

struct _xmlAttr;
struct _xmlNs;

namespace xml {

class TxmlNs;

class TxmlAttribute : public TxmlBase {
public:
    explicit TxmlAttribute(_xmlAttr* record);

    static rt::Ref<TxmlAttribute> _create(_xmlAttr* record);
    // The value with entities substituted; empty when there is none.
    rt::String getValue() const;
    int32_t getAttributeType() const;
    rt::Ref<TxmlNs> getNameSpace() const;

    _xmlAttr* _xmlAttrPtr = nullptr;
};

// Not a tree object: a namespace record has no node header.
class TxmlNs : public rt::Object {
public:
    explicit TxmlNs(_xmlNs* record) : _xmlNsPtr(record) {}

    static rt::Ref<TxmlNs> _create(_xmlNs* record);
    int32_t getType() const;
    rt::String getHref() const;
    rt::String getPrefix() const;
    // Frees the record; a second call does nothing.
    int32_t free();

    _xmlNs* _xmlNsPtr = nullptr;
};

}  // namespace xml
