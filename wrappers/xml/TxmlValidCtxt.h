#pragma once
// DTD validation: a context that collects the outcome of validating a
// document, its DTD or single declarations, and checks of attribute values.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

struct _xmlValidCtxt;

namespace xml {

class TxmlDoc;
class TxmlDtd;
class TxmlDtdAttribute;
class TxmlDtdElement;
class TxmlNode;

class TxmlValidCtxt : public rt::Object {
public:
    explicit TxmlValidCtxt(_xmlValidCtxt* record) : _xmlValidCtxtPtr(record) {}

    static rt::Ref<TxmlValidCtxt> _create(_xmlValidCtxt* record);
    static rt::Ref<TxmlValidCtxt> newValidCtxt();
    // 1 when the value suits the attribute type (libxml2's type numbers).
    static int32_t validateAttributeValue(int32_t type, const rt::String& value);
    static int32_t validateNameValue(const rt::String& value);
    static int32_t validateNamesValue(const rt::String& value);
    static int32_t validateNmtokenValue(const rt::String& value);
    static int32_t validateNmtokensValue(const rt::String& value);

    int32_t isValid() const;
    int32_t isFinishedDtd() const;
    rt::Ref<TxmlDoc> getDocument() const;
    // 1 when valid. An external subset is loaded from local files only.
    int32_t validateDocument(const rt::Ref<TxmlDoc>& doc);
    int32_t validateDocumentFinal(const rt::Ref<TxmlDoc>& doc);
    int32_t validateDtd(const rt::Ref<TxmlDoc>& doc, const rt::Ref<TxmlDtd>& dtd);
    int32_t validateDtdFinal(const rt::Ref<TxmlDoc>& doc);
    int32_t validateRoot(const rt::Ref<TxmlDoc>& doc);
    int32_t validateElement(const rt::Ref<TxmlDoc>& doc, const rt::Ref<TxmlNode>& element);
    int32_t validateElementDecl(const rt::Ref<TxmlDoc>& doc, const rt::Ref<TxmlDtdElement>& declaration);
    int32_t validateAttributeDecl(const rt::Ref<TxmlDoc>& doc, const rt::Ref<TxmlDtdAttribute>& declaration);
    int32_t buildContentModel(const rt::Ref<TxmlDtdElement>& declaration);
    int32_t free();

    _xmlValidCtxt* _xmlValidCtxtPtr = nullptr;
};

}  // namespace xml
