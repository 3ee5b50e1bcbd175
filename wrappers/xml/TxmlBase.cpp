// Walking libxml2's common node header.

#include "wrappers/xml/TxmlBase.h"

#include "wrappers/xml/TxmlAttribute.h"
#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlDtd.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlConvert.h"

#include <libxml/tree.h>

namespace xml {

namespace {

// Navigates libxml2 trees through the fields that documents, attributes, DTDs, declarations and
// nodes share at their start, which is why a void* can be read as an xmlNode. The navigation
// methods follow one of these pointers and hand the record to chooseCreateFromType, while
// getDocument goes straight to TxmlDoc. Wrappers are made anew each time, so two of them for one
// record are different objects with equal _basePtr. A wrapper without a record yields 0, empty or
// Null.
xmlNodePtr header(void* record) { return static_cast<xmlNodePtr>(record); }

}  // namespace

rt::Ref<TxmlBase> TxmlBase::chooseCreateFromType(void* record)
{
    if (!record)
        return {};
    // The type field has the same offset in each of these records, so it can be read before the
    // real kind is known.
    switch (header(record)->type) {
    case XML_DOCUMENT_NODE:
        return rt::make<TxmlDoc>(static_cast<xmlDocPtr>(record));
    case XML_ATTRIBUTE_NODE:
        return rt::make<TxmlAttribute>(static_cast<xmlAttrPtr>(record));
    case XML_DTD_NODE:
        return rt::make<TxmlDtd>(static_cast<xmlDtdPtr>(record));
    case XML_ENTITY_DECL:
        return rt::make<TxmlEntity>(static_cast<xmlEntityPtr>(record));
    case XML_ELEMENT_DECL:
        return rt::make<TxmlDtdElement>(static_cast<xmlElementPtr>(record));
    case XML_ATTRIBUTE_DECL:
        return rt::make<TxmlDtdAttribute>(static_cast<xmlAttributePtr>(record));
    // Elements, text, comments and the remaining types share the plain node wrapper.
    default:
        return rt::make<TxmlNode>(static_cast<xmlNodePtr>(record));
    }
}

int32_t TxmlBase::getType() const
{
    return _basePtr ? header(_basePtr)->type : 0;
}

rt::String TxmlBase::getName() const
{
    return _basePtr ? detail::readString(header(_basePtr)->name) : rt::String();
}

bool TxmlBase::isNamed(std::u16string_view name) const
{
    const xmlChar* own = _basePtr ? header(_basePtr)->name : nullptr;
    // A missing name counts as an empty one, so only an empty argument matches it.
    if (!own)
        return name.empty();
    size_t i = 0;
    for (; i < name.size(); ++i) {
        // Below 0x80 a UTF-8 byte and a UTF-16 unit have the same value, so they compare one to
        // one. Beyond that they do not line up: U+00E9 is one unit but the two bytes C3 A9.
        if (name[i] >= 0x80)
            return getName() == name;  // the rare name beyond ASCII goes the long way
        if (own[i] != name[i])
            return false;  // also where the record's name ends first
    }
    // The whole argument matched, so the record's name must end here as well: "item" against a
    // record named "items" stops at own[4], an 's', and gives false.
    return own[i] == 0;
}

rt::Ref<TxmlDoc> TxmlBase::getDocument() const
{
    return _basePtr ? TxmlDoc::_create(header(_basePtr)->doc) : rt::Ref<TxmlDoc>();
}

rt::Ref<TxmlBase> TxmlBase::nextSibling() const
{
    return _basePtr ? chooseCreateFromType(header(_basePtr)->next) : rt::Ref<TxmlBase>();
}

rt::Ref<TxmlBase> TxmlBase::nextSibling(int32_t type) const
{
    if (!_basePtr)
        return {};
    // The test runs on the raw records, so skipped siblings cost no wrapper.
    for (xmlNodePtr next = header(_basePtr)->next; next; next = next->next) {
        if (type == 0 || next->type == type)
            return chooseCreateFromType(next);
    }
    return {};
}

rt::Ref<TxmlBase> TxmlBase::previousSibling() const
{
    return _basePtr ? chooseCreateFromType(header(_basePtr)->prev) : rt::Ref<TxmlBase>();
}

rt::Ref<TxmlBase> TxmlBase::GetParent() const
{
    // The parent of a root element is the document, so the result can be a TxmlDoc.
    return _basePtr ? chooseCreateFromType(header(_basePtr)->parent) : rt::Ref<TxmlBase>();
}

TxmlBaseList TxmlBase::getChildren(int32_t type) const
{
    if (!_basePtr)
        return {};
    TxmlBaseList children;
    for (xmlNodePtr child = header(_basePtr)->children; child; child = child->next) {
        if (type != 0 && child->type != type)
            continue;
        // Created at the first match only, which keeps the result Null when no child has the type.
        if (!children)
            children = rt::make<rt::List<rt::Ref<TxmlBase>>>();
        children->addLast(chooseCreateFromType(child));
    }
    return children;
}

rt::Ref<TxmlBase> TxmlBase::getLastChild(int32_t type) const
{
    if (!_basePtr)
        return {};
    // Goes backwards from the end, so the first hit is the last match in document order.
    for (xmlNodePtr child = header(_basePtr)->last; child; child = child->prev) {
        if (type == 0 || child->type == type)
            return chooseCreateFromType(child);
    }
    return {};
}

rt::Ref<TxmlBase> TxmlBase::getFirstChild(int32_t type) const
{
    if (!_basePtr)
        return {};
    for (xmlNodePtr child = header(_basePtr)->children; child; child = child->next) {
        if (type == 0 || child->type == type)
            return chooseCreateFromType(child);
    }
    return {};
}

int32_t TxmlBase::getLineNumber() const
{
    // libxml2 itself may answer -1 when it cannot tell the line; a wrapper without a record gives
    // 0.
    return _basePtr ? static_cast<int32_t>(xmlGetLineNo(header(_basePtr))) : 0;
}

}  // namespace xml
