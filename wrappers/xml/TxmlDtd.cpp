// Declarations of a document type.

#include "wrappers/xml/TxmlDtd.h"

#include "wrappers/xml/XmlConvert.h"

#include <libxml/tree.h>

namespace xml {

TxmlDtd::TxmlDtd(_xmlDtd* record) : TxmlBase(record), _xmlDtdPtr(record) {}

rt::Ref<TxmlDtd> TxmlDtd::_create(_xmlDtd* record)
{
    return record ? rt::make<TxmlDtd>(record) : rt::Ref<TxmlDtd>();
}

TxmlDtdAttribute::TxmlDtdAttribute(_xmlAttribute* record)
    : TxmlBase(record), _xmlDtdAttributePtr(record)
{
}

rt::Ref<TxmlDtdAttribute> TxmlDtdAttribute::_create(_xmlAttribute* record)
{
    return record ? rt::make<TxmlDtdAttribute>(record) : rt::Ref<TxmlDtdAttribute>();
}

TxmlDtdElement::TxmlDtdElement(_xmlElement* record) : TxmlBase(record), _xmlDtdElementPtr(record) {}

rt::Ref<TxmlDtdElement> TxmlDtdElement::_create(_xmlElement* record)
{
    return record ? rt::make<TxmlDtdElement>(record) : rt::Ref<TxmlDtdElement>();
}

TxmlEntity::TxmlEntity(_xmlEntity* record) : TxmlBase(record), _xmlEntityPtr(record) {}

rt::Ref<TxmlEntity> TxmlEntity::_create(_xmlEntity* record)
{
    return record ? rt::make<TxmlEntity>(record) : rt::Ref<TxmlEntity>();
}

}  // namespace xml
