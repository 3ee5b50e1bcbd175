#pragma once
// An error record of libxml2. It belongs to the library: the last error is
// overwritten by the next one, and a handler's error lives for that call only.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

struct _xmlError;

namespace xml {

class TxmlNode;

class TxmlError : public rt::Object {
public:
    explicit TxmlError(_xmlError* record) : _xmlErrorPtr(record) {}

    static rt::Ref<TxmlError> _create(_xmlError* record);
    int32_t getErrorDomain() const;
    int32_t getErrorCode() const;
    rt::String getErrorMessage() const;
    int32_t getErrorLevel() const;
    rt::String getFilename() const;
    int32_t getLine() const;
    // Only the extra texts that are present, in order.
    std::vector<rt::String> getExtraText() const;
    int32_t getColumn() const;
    rt::Ref<TxmlNode> getErrorNode() const;

    _xmlError* _xmlErrorPtr = nullptr;
};

}  // namespace xml
