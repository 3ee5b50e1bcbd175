// Declarations of a document type.

#include "wrappers/xml/TxmlDtd.h"

#include "wrappers/xml/XmlConvert.h"

#include <libxml/tree.h>
#include <libxml/valid.h>

namespace xml {

using detail::OptArg;
using detail::Utf8Arg;

// Gives read access to a DTD and the declarations found in it, each through a thin wrapper over a
// libxml2 record. A lookup on TxmlDtd passes the record it finds to the matching _create, which
// turns a null record into Null, and getters then read fields straight from that record. No
// wrapper here releases its record when it goes away; only TxmlDtd::free does so, on request.
// Found declarations belong to the DTD, so their wrappers must not be used once it is freed.
TxmlDtd::TxmlDtd(_xmlDtd* record) : TxmlBase(record), _xmlDtdPtr(record) {}

rt::Ref<TxmlDtd> TxmlDtd::_create(_xmlDtd* record)
{
    return record ? rt::make<TxmlDtd>(record) : rt::Ref<TxmlDtd>();
}

TxmlDtdAttribute::TxmlDtdAttribute(_xmlAttribute* record)
    : TxmlBase(record), _xmlDtdAttributePtr(record)
{
}

rt::String TxmlDtd::getExternalID() const
{
    return _xmlDtdPtr ? detail::readString(_xmlDtdPtr->ExternalID) : rt::String();
}

rt::String TxmlDtd::getSystemID() const
{
    return _xmlDtdPtr ? detail::readString(_xmlDtdPtr->SystemID) : rt::String();
}

rt::Ref<TxmlDtd> TxmlDtd::copyDtd() const
{
    // The copy belongs to no document, so it has to be released through its own free.
    return _xmlDtdPtr ? _create(xmlCopyDtd(_xmlDtdPtr)) : rt::Ref<TxmlDtd>();
}

rt::Ref<TxmlDtdAttribute> TxmlDtd::getAttrDesc(const rt::String& element, const rt::String& name) const
{
    if (!_xmlDtdPtr)
        return {};
    // Names may be qualified: libxml2 splits "p:a" into prefix and local part before searching.
    return TxmlDtdAttribute::_create(xmlGetDtdAttrDesc(_xmlDtdPtr, Utf8Arg(element), Utf8Arg(name)));
}

rt::Ref<TxmlDtdElement> TxmlDtd::getElementDesc(const rt::String& name) const
{
    return _xmlDtdPtr ? TxmlDtdElement::_create(xmlGetDtdElementDesc(_xmlDtdPtr, Utf8Arg(name)))
                      : rt::Ref<TxmlDtdElement>();
}

rt::Ref<TxmlNotation> TxmlDtd::getNotationDesc(const rt::String& name) const
{
    return _xmlDtdPtr ? TxmlNotation::_create(xmlGetDtdNotationDesc(_xmlDtdPtr, Utf8Arg(name)))
                      : rt::Ref<TxmlNotation>();
}

rt::Ref<TxmlDtdAttribute> TxmlDtd::getQAttrDesc(const rt::String& element, const rt::String& name,
                                                const rt::String& prefix) const
{
    if (!_xmlDtdPtr)
        return {};
    // The prefix is given apart from the attribute's name here, so the name is the local part
    // alone.
    return TxmlDtdAttribute::_create(
        xmlGetDtdQAttrDesc(_xmlDtdPtr, Utf8Arg(element), Utf8Arg(name), OptArg(prefix)));
}

rt::Ref<TxmlDtdElement> TxmlDtd::getQElementDesc(const rt::String& name, const rt::String& prefix) const
{
    if (!_xmlDtdPtr)
        return {};
    return TxmlDtdElement::_create(xmlGetDtdQElementDesc(_xmlDtdPtr, Utf8Arg(name), OptArg(prefix)));
}

// The declarations go with the DTD. Both pointers to the record are cleared, since the base holds
// a copy of its own.
int32_t TxmlDtd::free()
{
    if (_xmlDtdPtr)
        xmlFreeDtd(_xmlDtdPtr);
    _xmlDtdPtr = nullptr;
    _basePtr = nullptr;
    return 0;
}

rt::Ref<TxmlDtdAttribute> TxmlDtdAttribute::_create(_xmlAttribute* record)
{
    return record ? rt::make<TxmlDtdAttribute>(record) : rt::Ref<TxmlDtdAttribute>();
}

rt::String TxmlDtdAttribute::getDefaultValue() const
{
    // An attribute declared #REQUIRED or #IMPLIED has no default, so the field is null.
    return _xmlDtdAttributePtr ? detail::readString(_xmlDtdAttributePtr->defaultValue) : rt::String();
}

TxmlDtdElement::TxmlDtdElement(_xmlElement* record) : TxmlBase(record), _xmlDtdElementPtr(record) {}

rt::Ref<TxmlDtdElement> TxmlDtdElement::_create(_xmlElement* record)
{
    return record ? rt::make<TxmlDtdElement>(record) : rt::Ref<TxmlDtdElement>();
}

int32_t TxmlDtdElement::getElementType() const
{
    // The 0 of a cleared wrapper equals libxml2's value for an undefined element type.
    return _xmlDtdElementPtr ? _xmlDtdElementPtr->etype : 0;
}

rt::String TxmlDtdElement::getPrefix() const
{
    return _xmlDtdElementPtr ? detail::readString(_xmlDtdElementPtr->prefix) : rt::String();
}

TxmlEntity::TxmlEntity(_xmlEntity* record) : TxmlBase(record), _xmlEntityPtr(record) {}

rt::Ref<TxmlEntity> TxmlEntity::_create(_xmlEntity* record)
{
    return record ? rt::make<TxmlEntity>(record) : rt::Ref<TxmlEntity>();
}

// A notation's record lacks the header that libxml2 tree nodes share, so it cannot be treated as a
// node.
rt::Ref<TxmlNotation> TxmlNotation::_create(_xmlNotation* record)
{
    return record ? rt::make<TxmlNotation>(record) : rt::Ref<TxmlNotation>();
}

rt::String TxmlNotation::getName() const
{
    return _xmlNotationPtr ? detail::readString(_xmlNotationPtr->name) : rt::String();
}

rt::String TxmlNotation::getPublicID() const
{
    return _xmlNotationPtr ? detail::readString(_xmlNotationPtr->PublicID) : rt::String();
}

rt::String TxmlNotation::getSystemID() const
{
    return _xmlNotationPtr ? detail::readString(_xmlNotationPtr->SystemID) : rt::String();
}

rt::Ref<TxmlElementContent> TxmlElementContent::_create(_xmlElementContent* record)
{
    return record ? rt::make<TxmlElementContent>(record) : rt::Ref<TxmlElementContent>();
}

// TxmlDoc::freeDocElementContent clears this pointer, so the test matters after a free. libxml2's
// types start at 1, which leaves 0 to mean no record.
int32_t TxmlElementContent::getType() const
{
    return _xmlElementContentPtr ? _xmlElementContentPtr->type : 0;
}

int32_t TxmlElementContent::getOccur() const
{
    // Occurrence values start at 1 too, so 0 is never a real one.
    return _xmlElementContentPtr ? _xmlElementContentPtr->ocur : 0;
}

rt::String TxmlElementContent::getName() const
{
    // Sequence, choice and #PCDATA nodes carry a null name.
    return _xmlElementContentPtr ? detail::readString(_xmlElementContentPtr->name) : rt::String();
}

rt::String TxmlElementContent::getPrefix() const
{
    return _xmlElementContentPtr ? detail::readString(_xmlElementContentPtr->prefix) : rt::String();
}

}  // namespace xml
