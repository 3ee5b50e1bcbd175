// libxml2's memory and output buffers.

#include "wrappers/xml/TxmlBuffer.h"

#include "wrappers/xml/XmlConvert.h"

#include <libxml/tree.h>
#include <libxml/xmlIO.h>

#include <string_view>

namespace xml {

// Wraps libxml2's memory buffers and the output buffers that write into them. The usual path is to
// make a TxmlBuffer, put an output buffer over it, serialise, read getContent and then call free.
// The output buffer refers to the memory buffer, so it must be done with before that free.
rt::Ref<TxmlBuffer> TxmlBuffer::_create(_xmlBuffer* record)
{
    return record ? rt::make<TxmlBuffer>(record) : rt::Ref<TxmlBuffer>();
}

rt::Ref<TxmlBuffer> TxmlBuffer::newBuffer()
{
    return _create(xmlBufferCreate());
}

rt::Ref<TxmlBuffer> TxmlBuffer::CreateStatic(void* memory, int32_t size)
{
    // A negative size would turn into a huge size_t in the cast below.
    if (!memory || size < 0)
        return {};
    return _create(xmlBufferCreateStatic(memory, static_cast<size_t>(size)));
}

rt::String TxmlBuffer::getContent() const
{
    if (!_xmlBufferPtr || !xmlBufferContent(_xmlBufferPtr))
        return {};
    // A static buffer's memory need not end in a NUL: read only what it holds.
    std::string_view bytes(reinterpret_cast<const char*>(xmlBufferContent(_xmlBufferPtr)),
                           static_cast<size_t>(xmlBufferLength(_xmlBufferPtr)));
    // Without a NUL, find returns npos and substr keeps everything; the five bytes "ab\0cd" give
    // "ab".
    return rt::fromUtf8(bytes.substr(0, bytes.find('\0')));
}

int32_t TxmlBuffer::free()
{
    if (_xmlBufferPtr)
        xmlBufferFree(_xmlBufferPtr);
    // Makes createBuffer refuse this buffer from now on.
    _xmlBufferPtr = nullptr;
    return 0;
}

rt::Ref<TxmlOutputBuffer> TxmlOutputBuffer::_create(_xmlOutputBuffer* record)
{
    return record ? rt::make<TxmlOutputBuffer>(record) : rt::Ref<TxmlOutputBuffer>();
}

rt::Ref<TxmlOutputBuffer> TxmlOutputBuffer::createBuffer(const rt::Ref<TxmlBuffer>& buffer)
{
    if (!buffer || !buffer->_xmlBufferPtr)
        return {};
    return _create(xmlOutputBufferCreateBuffer(buffer->_xmlBufferPtr, nullptr));
}

}  // namespace xml
