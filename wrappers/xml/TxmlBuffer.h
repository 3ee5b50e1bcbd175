#pragma once
// Memory buffers and the output buffers that serialise into them.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>

struct _xmlBuffer;
struct _xmlOutputBuffer;

namespace xml {

class TxmlBuffer : public rt::Object {
public:
    explicit TxmlBuffer(_xmlBuffer* record) : _xmlBufferPtr(record) {}

    static rt::Ref<TxmlBuffer> _create(_xmlBuffer* record);
    static rt::Ref<TxmlBuffer> newBuffer();
    // Over memory the caller keeps alive and unchanged.
    static rt::Ref<TxmlBuffer> CreateStatic(void* memory, int32_t size);
    // The content, decoded; the buffer keeps it.
    rt::String getContent() const;
    // A second call does nothing.
    int32_t free();

    _xmlBuffer* _xmlBufferPtr = nullptr;
};

class TxmlOutputBuffer : public rt::Object {
public:
    explicit TxmlOutputBuffer(_xmlOutputBuffer* record) : _xmlOutputBufferPtr(record) {}

    static rt::Ref<TxmlOutputBuffer> _create(_xmlOutputBuffer* record);
    // Writes into the memory buffer with no character encoder.
    static rt::Ref<TxmlOutputBuffer> createBuffer(const rt::Ref<TxmlBuffer>& buffer);

    _xmlOutputBuffer* _xmlOutputBufferPtr = nullptr;
};

}  // namespace xml
