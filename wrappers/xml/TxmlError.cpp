// Reading libxml2's error records.

#include "wrappers/xml/TxmlError.h"

#include "wrappers/xml/TxmlNode.h"
#include "wrappers/xml/XmlConvert.h"

#include <libxml/xmlerror.h>

namespace xml {

// Exposes a libxml2 error record through getters that read its fields at the time of the call.
// Nothing is cached or freed here, so a record that libxml2 reuses shows its latest content, and
// the record must outlive the wrapper's use. Without a record, getters give 0, an empty result or
// Null.
rt::Ref<TxmlError> TxmlError::_create(_xmlError* record)
{
    return record ? rt::make<TxmlError>(record) : rt::Ref<TxmlError>();
}

int32_t TxmlError::getErrorDomain() const { return _xmlErrorPtr ? _xmlErrorPtr->domain : 0; }
int32_t TxmlError::getErrorCode() const { return _xmlErrorPtr ? _xmlErrorPtr->code : 0; }
int32_t TxmlError::getErrorLevel() const { return _xmlErrorPtr ? _xmlErrorPtr->level : 0; }
int32_t TxmlError::getLine() const { return _xmlErrorPtr ? _xmlErrorPtr->line : 0; }
// libxml2 keeps the column in its general integer field int2.
int32_t TxmlError::getColumn() const { return _xmlErrorPtr ? _xmlErrorPtr->int2 : 0; }

rt::String TxmlError::getErrorMessage() const
{
    return _xmlErrorPtr ? detail::readString(BAD_CAST _xmlErrorPtr->message) : rt::String();
}

rt::String TxmlError::getFilename() const
{
    return _xmlErrorPtr ? detail::readString(BAD_CAST _xmlErrorPtr->file) : rt::String();
}

std::vector<rt::String> TxmlError::getExtraText() const
{
    std::vector<rt::String> texts;
    if (!_xmlErrorPtr)
        return texts;
    // Null entries are skipped, so an index does not tell which field a text came from: with only
    // str2 set, it is at index 0.
    for (const char* text : {_xmlErrorPtr->str1, _xmlErrorPtr->str2, _xmlErrorPtr->str3}) {
        if (text)
            texts.push_back(detail::readString(BAD_CAST text));
    }
    return texts;
}

rt::Ref<TxmlNode> TxmlError::getErrorNode() const
{
    return _xmlErrorPtr ? TxmlNode::_create(static_cast<xmlNodePtr>(_xmlErrorPtr->node))
                        : rt::Ref<TxmlNode>();
}

}  // namespace xml
