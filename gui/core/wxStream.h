#pragma once
// The toolkit's byte streams. Plain input and output wrappers (from _create)
// borrow a stream somebody else owns; the file streams own theirs until Free.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

class wxStreamBase;

namespace gui {

class wxStreamBase : public rt::Object {
public:
    void* wxStreamPtr = nullptr;  // the native stream as its ::wxStreamBase* address

    static rt::Ref<wxStreamBase> _create(void* ptr);  // borrows
    int64_t GetLength();
    int32_t GetLastError();
    int32_t GetSize();
    int32_t IsOk();
    int32_t IsSeekable();

    ::wxStreamBase* native() const { return static_cast<::wxStreamBase*>(wxStreamPtr); }
};

class wxInputStream : public wxStreamBase {
public:
    static rt::Ref<wxInputStream> _create(void* ptr);  // borrows
    int32_t CanRead();
    int32_t Eof();
    int32_t LastRead();
    // Reads up to `size` bytes (never more than the buffer holds) into the
    // start of `buffer`; LastRead tells how many arrived.
    rt::Ref<wxInputStream> Read(std::vector<uint8_t>& buffer, int32_t size);
    virtual int32_t Free();  // a borrowed stream is never deleted
    // Not forwarded: nothing here needs single bytes or seeking.
    int32_t GetC();
    int32_t Peek();
    int32_t SeekI(int64_t position, int32_t mode);
    int32_t TellI();
};

class wxOutputStream : public wxStreamBase {
public:
    static rt::Ref<wxOutputStream> _create(void* ptr);  // borrows
    int32_t Close();
    int32_t LastWrite();
    // Writes the first `size` bytes of `buffer` (never more than it holds).
    rt::Ref<wxOutputStream> Write(const std::vector<uint8_t>& buffer, int32_t size);
    virtual int32_t Free();
    int32_t PutC(int32_t c);
    int32_t SeekO(int64_t position, int32_t mode);
    int32_t TellO();
};

class wxFilterInputStream : public wxInputStream {};
class wxFilterOutputStream : public wxOutputStream {};

class wxFileInputStream : public wxInputStream {
public:
    void Delete() override;  // Free first
    static rt::Ref<wxFileInputStream> CreateFileInputStream(const rt::String& path);
    // A file that cannot be opened still gives a stream; IsOk tells 0.
    rt::Ref<wxFileInputStream> Create(const rt::String& path);
    int32_t IsOk();
    // Deletes the native stream; nothing once it is gone.
    int32_t Free() override;
};

class wxFileOutputStream : public wxOutputStream {
public:
    void Delete() override;
    static rt::Ref<wxFileOutputStream> CreateFileOutputStream(const rt::String& path);
    rt::Ref<wxFileOutputStream> Create(const rt::String& path);
    int32_t IsOk();
    int32_t Free() override;
};

}  // namespace gui
