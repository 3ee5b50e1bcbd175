#pragma once
// Tree objects of a document type declaration: the DTD itself, its element and
// attribute declarations, and entity declarations.

#include "wrappers/xml/TxmlBase.h"

#include "runtime/Object.h"

struct _xmlDtd;
struct _xmlElement;
struct _xmlAttribute;
struct _xmlEntity;
struct _xmlNotation;
struct _xmlElementContent;

namespace xml {

class TxmlDtdAttribute;
class TxmlDtdElement;
class TxmlNotation;

class TxmlDtd : public TxmlBase {
public:
    explicit TxmlDtd(_xmlDtd* record);
    static rt::Ref<TxmlDtd> _create(_xmlDtd* record);

    rt::String getExternalID() const;
    rt::String getSystemID() const;
    rt::Ref<TxmlDtd> copyDtd() const;
    // Declarations by name; Null when the DTD declares none.
    rt::Ref<TxmlDtdAttribute> getAttrDesc(const rt::String& element, const rt::String& name) const;
    rt::Ref<TxmlDtdElement> getElementDesc(const rt::String& name) const;
    rt::Ref<TxmlNotation> getNotationDesc(const rt::String& name) const;
    rt::Ref<TxmlDtdAttribute> getQAttrDesc(const rt::String& element, const rt::String& name,
                                           const rt::String& prefix) const;
    rt::Ref<TxmlDtdElement> getQElementDesc(const rt::String& name, const rt::String& prefix) const;
    // Frees a DTD that no document holds; a second call does nothing.
    int32_t free();

    _xmlDtd* _xmlDtdPtr = nullptr;
};

class TxmlDtdAttribute : public TxmlBase {
public:
    explicit TxmlDtdAttribute(_xmlAttribute* record);
    static rt::Ref<TxmlDtdAttribute> _create(_xmlAttribute* record);
    rt::String getDefaultValue() const;

    _xmlAttribute* _xmlDtdAttributePtr = nullptr;
};

class TxmlDtdElement : public TxmlBase {
public:
    explicit TxmlDtdElement(_xmlElement* record);
    static rt::Ref<TxmlDtdElement> _create(_xmlElement* record);
    int32_t getElementType() const;
    rt::String getPrefix() const;

    _xmlElement* _xmlDtdElementPtr = nullptr;
};

class TxmlEntity : public TxmlBase {
public:
    explicit TxmlEntity(_xmlEntity* record);
    static rt::Ref<TxmlEntity> _create(_xmlEntity* record);

    _xmlEntity* _xmlEntityPtr = nullptr;
};

// A notation declared in a DTD.
class TxmlNotation : public rt::Object {
public:
    explicit TxmlNotation(_xmlNotation* record) : _xmlNotationPtr(record) {}
    static rt::Ref<TxmlNotation> _create(_xmlNotation* record);
    rt::String getName() const;
    rt::String getPublicID() const;
    rt::String getSystemID() const;

    _xmlNotation* _xmlNotationPtr = nullptr;
};

// One node of an element declaration's content model.
class TxmlElementContent : public rt::Object {
public:
    explicit TxmlElementContent(_xmlElementContent* record) : _xmlElementContentPtr(record) {}
    static rt::Ref<TxmlElementContent> _create(_xmlElementContent* record);
    int32_t getType() const;
    int32_t getOccur() const;
    rt::String getName() const;
    rt::String getPrefix() const;

    _xmlElementContent* _xmlElementContentPtr = nullptr;
};

}  // namespace xml
