// Byte stream wrappers over the toolkit's streams.

#include "gui/core/wxStream.h"

#include "gui/core/WxString.h"

#include <wx/stream.h>
#include <wx/wfstream.h>

#include <algorithm>

namespace gui {

namespace {

// An unchecked downcast from the stream root, so the wrapper's class must match the native stream
// it was given. Null stays null, which the callers test.
template <class T>
T* streamAs(const wxStreamBase& wrapper)
{
    return static_cast<T*>(wrapper.native());
}

// Never more than the buffer holds, and nothing for a negative size.
size_t clampedSize(size_t capacity, int32_t size)
{
    // The sign is tested before the cast, because -1 as size_t is huge and would select the full
    // capacity. With capacity 16, size -1 gives 0, 10 gives 10 and 100 gives 16.
    return size <= 0 ? 0 : std::min(capacity, static_cast<size_t>(size));
}

// Builds a wrapper that does not own its stream. A null `ptr` still gives a wrapper, whose queries
// then answer 0.
template <class W>
rt::Ref<W> borrowing(void* ptr)
{
    rt::Ref<W> wrapper = rt::make<W>();
    wrapper->wxStreamPtr = ptr;
    return wrapper;
}

}  // namespace

rt::Ref<wxStreamBase> wxStreamBase::_create(void* ptr)
{
    return borrowing<wxStreamBase>(ptr);
}

int64_t wxStreamBase::GetLength()
{
    // Kept at 64 bits, while GetSize narrows to 32. The toolkit answers -1 when the length is
    // unknown, which differs from the 0 for no stream.
    return native() ? native()->GetLength() : 0;
}

int32_t wxStreamBase::GetLastError()
{
    // 0 is also the toolkit's code for no error, so IsOk is the way to notice a missing stream.
    return native() ? native()->GetLastError() : 0;
}

int32_t wxStreamBase::GetSize()
{
    return native() ? static_cast<int32_t>(native()->GetSize()) : 0;
}

int32_t wxStreamBase::IsOk()
{
    return native() && native()->IsOk() ? 1 : 0;
}

int32_t wxStreamBase::IsSeekable()
{
    return native() && native()->IsSeekable() ? 1 : 0;
}

rt::Ref<wxInputStream> wxInputStream::_create(void* ptr)
{
    return borrowing<wxInputStream>(ptr);
}

int32_t wxInputStream::CanRead()
{
    auto* stream = streamAs<::wxInputStream>(*this);
    return stream && stream->CanRead() ? 1 : 0;
}

int32_t wxInputStream::Eof()
{
    auto* stream = streamAs<::wxInputStream>(*this);
    // Turns 1 once a read has tried to go past the end, not when the last byte is taken. It stays
    // 0 without a stream, so a read loop needs another stop condition too.
    return stream && stream->Eof() ? 1 : 0;
}

int32_t wxInputStream::LastRead()
{
    auto* stream = streamAs<::wxInputStream>(*this);
    return stream ? static_cast<int32_t>(stream->LastRead()) : 0;
}

rt::Ref<wxInputStream> wxInputStream::Read(std::vector<uint8_t>& buffer, int32_t size)
{
    // The limit is the vector's current size, and the vector is not resized, so the caller must
    // size it first. Without a stream the buffer is left untouched.
    if (auto* stream = streamAs<::wxInputStream>(*this))
        stream->Read(buffer.data(), clampedSize(buffer.size(), size));
    // Returning the wrapper lets a caller chain, as in Read(buffer, 100)->LastRead().
    return rt::Ref<wxInputStream>(this);
}

// Does nothing for a borrowed stream; the file wrapper overrides it to delete the stream it owns.
int32_t wxInputStream::Free() { return 0; }
int32_t wxInputStream::GetC() { return 0; }
int32_t wxInputStream::Peek() { return 0; }
int32_t wxInputStream::SeekI(int64_t, int32_t) { return 0; }
int32_t wxInputStream::TellI() { return 0; }

rt::Ref<wxOutputStream> wxOutputStream::_create(void* ptr)
{
    return borrowing<wxOutputStream>(ptr);
}

int32_t wxOutputStream::Close()
{
    auto* stream = streamAs<::wxOutputStream>(*this);
    // The native stream is closed but not deleted and the pointer stays set; an owning wrapper
    // still needs Free.
    return stream && stream->Close() ? 1 : 0;
}

int32_t wxOutputStream::LastWrite()
{
    auto* stream = streamAs<::wxOutputStream>(*this);
    // Compare this with the size asked for to detect a short write.
    return stream ? static_cast<int32_t>(stream->LastWrite()) : 0;
}

rt::Ref<wxOutputStream> wxOutputStream::Write(const std::vector<uint8_t>& buffer, int32_t size)
{
    if (auto* stream = streamAs<::wxOutputStream>(*this))
        stream->Write(buffer.data(), clampedSize(buffer.size(), size));
    return rt::Ref<wxOutputStream>(this);
}

int32_t wxOutputStream::Free() { return 0; }
// Answers 0 and writes nothing; Write is the way to send bytes.
int32_t wxOutputStream::PutC(int32_t) { return 0; }
int32_t wxOutputStream::SeekO(int64_t, int32_t) { return 0; }
int32_t wxOutputStream::TellO() { return 0; }

void wxFileInputStream::Delete()
{
    // Closes the file before the base class's teardown. An earlier Free has left a null pointer,
    // so this one then deletes nothing.
    Free();
    wxInputStream::Delete();
}

rt::Ref<wxFileInputStream> wxFileInputStream::CreateFileInputStream(const rt::String& path)
{
    return rt::make<wxFileInputStream>()->Create(path);
}

rt::Ref<wxFileInputStream> wxFileInputStream::Create(const rt::String& path)
{
    // Releases the stream of an earlier Create first, so its file is closed before the new one is
    // opened, even for the same path.
    Free();
    // Converted to the root type before it becomes a void pointer, because native() reads it back
    // as exactly that type.
    wxStreamPtr = static_cast<::wxStreamBase*>(new ::wxFileInputStream(toWxString(path)));
    return rt::Ref<wxFileInputStream>(this);
}

// Hides the base IsOk without overriding it, so a call through a base reference runs the base
// version.
int32_t wxFileInputStream::IsOk()
{
    auto* stream = streamAs<::wxFileInputStream>(*this);
    return stream && stream->IsOk() ? 1 : 0;
}

int32_t wxFileInputStream::Free()
{
    delete streamAs<::wxFileInputStream>(*this);
    // Cleared so that later queries answer 0 and a second Free has nothing to delete.
    wxStreamPtr = nullptr;
    return 0;
}

void wxFileOutputStream::Delete()
{
    Free();
    wxOutputStream::Delete();
}

rt::Ref<wxFileOutputStream> wxFileOutputStream::CreateFileOutputStream(const rt::String& path)
{
    return rt::make<wxFileOutputStream>()->Create(path);
}

rt::Ref<wxFileOutputStream> wxFileOutputStream::Create(const rt::String& path)
{
    Free();
    // Opening for writing empties a file that already exists.
    wxStreamPtr = static_cast<::wxStreamBase*>(new ::wxFileOutputStream(toWxString(path)));
    return rt::Ref<wxFileOutputStream>(this);
}

int32_t wxFileOutputStream::IsOk()
{
    auto* stream = streamAs<::wxFileOutputStream>(*this);
    return stream && stream->IsOk() ? 1 : 0;
}

int32_t wxFileOutputStream::Free()
{
    // Deleting the native stream closes its file; callers who need the result of closing should
    // call Close first.
    delete streamAs<::wxFileOutputStream>(*this);
    wxStreamPtr = nullptr;
    return 0;
}

}  // namespace gui
