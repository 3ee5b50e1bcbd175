#pragma once
// Tree objects of a document type declaration: the DTD itself, its element and
// attribute declarations, and entity declarations.

#include "wrappers/xml/TxmlBase.h"

struct _xmlDtd;
struct _xmlElement;
struct _xmlAttribute;
struct _xmlEntity;

namespace xml {

class TxmlDtd : public TxmlBase {
public:
    explicit TxmlDtd(_xmlDtd* record);
    static rt::Ref<TxmlDtd> _create(_xmlDtd* record);

    _xmlDtd* _xmlDtdPtr = nullptr;
};

class TxmlDtdAttribute : public TxmlBase {
public:
    explicit TxmlDtdAttribute(_xmlAttribute* record);
    static rt::Ref<TxmlDtdAttribute> _create(_xmlAttribute* record);

    _xmlAttribute* _xmlDtdAttributePtr = nullptr;
};

class TxmlDtdElement : public TxmlBase {
public:
    explicit TxmlDtdElement(_xmlElement* record);
    static rt::Ref<TxmlDtdElement> _create(_xmlElement* record);

    _xmlElement* _xmlDtdElementPtr = nullptr;
};

class TxmlEntity : public TxmlBase {
public:
    explicit TxmlEntity(_xmlEntity* record);
    static rt::Ref<TxmlEntity> _create(_xmlEntity* record);

    _xmlEntity* _xmlEntityPtr = nullptr;
};

}  // namespace xml
