// DTD validation contexts.

#include "wrappers/xml/TxmlValidCtxt.h"

#include "wrappers/xml/TxmlDoc.h"
#include "wrappers/xml/TxmlDtd.h"
#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlConvert.h"
#include "wrappers/xml/XmlParse.h"

#include <libxml/valid.h>

namespace xml {

using detail::Utf8Arg;

namespace {

// Runs libxml2's DTD validation through a context wrapper, from whole documents down to single
// declarations, and offers static value checks that need no context. Wrapped arguments are reduced
// to raw pointers, with null standing for a missing one, and libxml2's integer status is returned
// unchanged. A context that has been freed answers 0, which reads the same as "not valid".
// Piecewise validation of elements has to be followed by the final document step, because
// references between elements can only be settled once they have been seen.
xmlDocPtr docOf(const rt::Ref<TxmlDoc>& doc) { return doc ? doc->_xmlDocPtr : nullptr; }

}  // namespace

rt::Ref<TxmlValidCtxt> TxmlValidCtxt::_create(_xmlValidCtxt* record)
{
    return record ? rt::make<TxmlValidCtxt>(record) : rt::Ref<TxmlValidCtxt>();
}

rt::Ref<TxmlValidCtxt> TxmlValidCtxt::newValidCtxt()
{
    return _create(xmlNewValidCtxt());
}

int32_t TxmlValidCtxt::validateAttributeValue(int32_t type, const rt::String& value)
{
    // The number is cast without a range check, so it must be one of libxml2's attribute type
    // values.
    return xmlValidateAttributeValue(static_cast<xmlAttributeType>(type), Utf8Arg(value));
}

int32_t TxmlValidCtxt::validateNameValue(const rt::String& value)
{
    // A name cannot start with a digit: "a1" gives 1, "1a" gives 0.
    return xmlValidateNameValue(Utf8Arg(value));
}

int32_t TxmlValidCtxt::validateNamesValue(const rt::String& value)
{
    return xmlValidateNamesValue(Utf8Arg(value));
}

int32_t TxmlValidCtxt::validateNmtokenValue(const rt::String& value)
{
    // Name tokens may start with a digit, so "1a" passes here, but "1a 2b" passes only as a list
    // in validateNmtokensValue.
    return xmlValidateNmtokenValue(Utf8Arg(value));
}

int32_t TxmlValidCtxt::validateNmtokensValue(const rt::String& value)
{
    return xmlValidateNmtokensValue(Utf8Arg(value));
}

int32_t TxmlValidCtxt::isValid() const
{
    // Reads the flag left by earlier work on this context; it runs no validation.
    return _xmlValidCtxtPtr ? _xmlValidCtxtPtr->valid : 0;
}

int32_t TxmlValidCtxt::isFinishedDtd() const
{
    return _xmlValidCtxtPtr ? static_cast<int32_t>(_xmlValidCtxtPtr->finishDtd) : 0;
}

rt::Ref<TxmlDoc> TxmlValidCtxt::getDocument() const
{
    // The context only refers to the document, and freeing the context leaves the document alive.
    return _xmlValidCtxtPtr ? TxmlDoc::_create(_xmlValidCtxtPtr->doc) : rt::Ref<TxmlDoc>();
}

int32_t TxmlValidCtxt::validateDocument(const rt::Ref<TxmlDoc>& doc)
{
    if (!_xmlValidCtxtPtr)
        return 0;
    // The guard has to outlive the validation call, since the subset is loaded inside it.
    detail::NoNetworkLoader guard;  // the document may name an external subset
    return xmlValidateDocument(_xmlValidCtxtPtr, docOf(doc));
}

int32_t TxmlValidCtxt::validateDocumentFinal(const rt::Ref<TxmlDoc>& doc)
{
    // Checks what needs the complete document, such as IDREF values that must match an ID found
    // somewhere in it.
    return _xmlValidCtxtPtr ? xmlValidateDocumentFinal(_xmlValidCtxtPtr, docOf(doc)) : 0;
}

int32_t TxmlValidCtxt::validateDtd(const rt::Ref<TxmlDoc>& doc, const rt::Ref<TxmlDtd>& dtd)
{
    if (!_xmlValidCtxtPtr)
        return 0;
    // libxml2 puts this DTD in place of the document's own subsets during the call and restores
    // them afterwards, so the document must not be used elsewhere meanwhile.
    return xmlValidateDtd(_xmlValidCtxtPtr, docOf(doc), dtd ? dtd->_xmlDtdPtr : nullptr);
}

int32_t TxmlValidCtxt::validateDtdFinal(const rt::Ref<TxmlDoc>& doc)
{
    // Covers rules that need the complete DTD, such as notations that must be declared when
    // attributes or entities name them.
    return _xmlValidCtxtPtr ? xmlValidateDtdFinal(_xmlValidCtxtPtr, docOf(doc)) : 0;
}

int32_t TxmlValidCtxt::validateRoot(const rt::Ref<TxmlDoc>& doc)
{
    // Compares the root element's name with the one given in the document type declaration.
    return _xmlValidCtxtPtr ? xmlValidateRoot(_xmlValidCtxtPtr, docOf(doc)) : 0;
}

int32_t TxmlValidCtxt::validateElement(const rt::Ref<TxmlDoc>& doc, const rt::Ref<TxmlNode>& element)
{
    if (!_xmlValidCtxtPtr)
        return 0;
    // Descends into the element's children as well, but leaves IDREF matching to
    // validateDocumentFinal.
    return xmlValidateElement(_xmlValidCtxtPtr, docOf(doc), element ? element->_xmlNodePtr : nullptr);
}

int32_t TxmlValidCtxt::validateElementDecl(const rt::Ref<TxmlDoc>& doc,
                                           const rt::Ref<TxmlDtdElement>& declaration)
{
    if (!_xmlValidCtxtPtr)
        return 0;
    return xmlValidateElementDecl(_xmlValidCtxtPtr, docOf(doc),
                                  declaration ? declaration->_xmlDtdElementPtr : nullptr);
}

int32_t TxmlValidCtxt::validateAttributeDecl(const rt::Ref<TxmlDoc>& doc,
                                             const rt::Ref<TxmlDtdAttribute>& declaration)
{
    if (!_xmlValidCtxtPtr)
        return 0;
    // Includes checking that a declared default value fits the attribute's type.
    return xmlValidateAttributeDecl(_xmlValidCtxtPtr, docOf(doc),
                                    declaration ? declaration->_xmlDtdAttributePtr : nullptr);
}

int32_t TxmlValidCtxt::buildContentModel(const rt::Ref<TxmlDtdElement>& declaration)
{
    // A null declaration is stopped here, as its pointer is read directly below.
    if (!_xmlValidCtxtPtr || !declaration)
        return 0;
    // The compiled model is stored on the declaration and reused by later calls. The result is 0
    // when the content is not deterministic: in ((a,b)|(a,c)) an "a" does not tell which branch
    // applies.
    return xmlValidBuildContentModel(_xmlValidCtxtPtr, declaration->_xmlDtdElementPtr);
}

int32_t TxmlValidCtxt::free()
{
    if (_xmlValidCtxtPtr)
        xmlFreeValidCtxt(_xmlValidCtxtPtr);
    // Cleared so that later calls take the no-context path and a repeated free does nothing.
    _xmlValidCtxtPtr = nullptr;
    return 0;
}

}  // namespace xml
