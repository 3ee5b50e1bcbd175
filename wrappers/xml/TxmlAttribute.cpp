// Attribute and namespace records.

#include "wrappers/xml/TxmlAttribute.h"

#include "wrappers/xml/XmlConvert.h"

#include <libxml/tree.h>

namespace xml {

// Reads attributes and namespaces through borrowed libxml2 records. The factories turn a null
// record into Null, and the getters give 0, empty or Null without a record. An attribute leads to
// its namespace through getNameSpace, which makes a new wrapper on each call.
TxmlAttribute::TxmlAttribute(_xmlAttr* record) : TxmlBase(record), _xmlAttrPtr(record) {}

rt::Ref<TxmlAttribute> TxmlAttribute::_create(_xmlAttr* record)
{
    return record ? rt::make<TxmlAttribute>(record) : rt::Ref<TxmlAttribute>();
}

rt::String TxmlAttribute::getValue() const
{
    if (!_xmlAttrPtr)
        return {};
    // The value is stored as a list of child nodes. libxml2 joins them into a newly allocated
    // string, hence takeString here and readString for text the record keeps.
    return detail::takeString(xmlNodeListGetString(_xmlAttrPtr->doc, _xmlAttrPtr->children, 1));
}

int32_t TxmlAttribute::getAttributeType() const
{
    return _xmlAttrPtr ? _xmlAttrPtr->atype : 0;
}

rt::Ref<TxmlNs> TxmlAttribute::getNameSpace() const
{
    return _xmlAttrPtr ? TxmlNs::_create(_xmlAttrPtr->ns) : rt::Ref<TxmlNs>();
}

rt::Ref<TxmlNs> TxmlNs::_create(_xmlNs* record)
{
    return record ? rt::make<TxmlNs>(record) : rt::Ref<TxmlNs>();
}

int32_t TxmlNs::getType() const
{
    return _xmlNsPtr ? _xmlNsPtr->type : 0;
}

rt::String TxmlNs::getHref() const
{
    return _xmlNsPtr ? detail::readString(_xmlNsPtr->href) : rt::String();
}

rt::String TxmlNs::getPrefix() const
{
    return _xmlNsPtr ? detail::readString(_xmlNsPtr->prefix) : rt::String();
}

int32_t TxmlNs::free()
{
    if (_xmlNsPtr)
        xmlFreeNs(_xmlNsPtr);
    // Only this wrapper forgets the record; another wrapper of the same namespace must not be used
    // afterwards.
    _xmlNsPtr = nullptr;
    return 0;
}

}  // namespace xml
