// The runtime-stream reader the toolkit's image loaders read through.

#include "gui/drawing/wxZelInputStream.h"

#include "gui/core/Guard.h"

#include <wx/stream.h>

#include <limits>

namespace gui {

namespace {

// The toolkit's raw operations come back to the wrapper, which the native
// stream does not count: the wrapper owns it and outlives it.
class ZelInputStream : public ::wxInputStream {
public:
    explicit ZelInputStream(wxZelInputStream* wrapper) : wrapper(wrapper) {}

    // Image loaders may move back after probing a format, and OnSysSeek serves those moves through
    // the wrapper.
    bool IsSeekable() const override { return true; }

    wxFileOffset GetLength() const override
    {
        return wrapper->_stream ? wrapper->_stream->size() : 0;
    }

protected:
    // Keeps reading until the buffer is full or a read brings nothing, so a short read is not
    // taken for the end. A request for 100 bytes may be met by reads of 60 and 40.
    size_t OnSysRead(void* buffer, size_t size) override
    {
        return toolkitEntry([&] {
            size_t count = 0;
            while (count < size) {
                // _sysread takes a 32-bit size, so larger requests are split: 3,000,000,000 bytes
                // start with a chunk of at most 2,147,483,647.
                const size_t chunk = std::min<size_t>(size - count, std::numeric_limits<int32_t>::max());
                const int32_t got = wxZelInputStream::_sysread(
                    wrapper, static_cast<uint8_t*>(buffer) + count, static_cast<int32_t>(chunk));
                if (got <= 0)
                    break;
                count += static_cast<size_t>(got);
            }
            // Bytes already read are reported without an end mark. The mark is set only when a
            // call delivers nothing.
            if (count == 0)
                m_lasterror = ::wxSTREAM_EOF;
            return count;
        });
    }

    wxFileOffset OnSysSeek(wxFileOffset offset, ::wxSeekMode mode) override
    {
        // The toolkit's modes for start, current and end are 0, 1 and 2, matching the cases in
        // SeekI.
        return wxZelInputStream::_sysseek(wrapper, offset, static_cast<int32_t>(mode));
    }

    wxFileOffset OnSysTell() const override { return wxZelInputStream::_systell(wrapper); }

private:
    wxZelInputStream* wrapper;
};

// Gives null for a null pointer or an object of another class, and the static entry points answer
// with a default then.
wxZelInputStream* asZel(rt::Object* wrapper)
{
    return dynamic_cast<wxZelInputStream*>(wrapper);
}

}  // namespace

// Closes the runtime stream even when the caller supplied it to Create. The native reader is
// deleted before _stream is released, because it reads through this wrapper.
void wxZelInputStream::Delete()
{
    if (_stream)
        _stream->close();
    // The pointer is untyped, so it must be cast back to ::wxStreamBase*, the type it was stored
    // as.
    delete static_cast<::wxStreamBase*>(wxStreamPtr);
    wxStreamPtr = nullptr;
    _stream = {};
    wxInputStream::Delete();
}

rt::Ref<wxZelInputStream> wxZelInputStream::CreateZelInputStream(const ImageSource& source)
{
    return rt::make<wxZelInputStream>()->Create(source);
}

rt::Ref<wxZelInputStream> wxZelInputStream::Create(const ImageSource& source)
{
    // An object that is already a stream is used directly. The path is considered only when the
    // source has no object.
    if (rt::Ref<rt::Stream> stream = rt::cast<rt::Stream>(source.object))
        _stream = stream;
    else
        _stream = rt::openStream(source.object ? rt::String() : source.path);
    // A repeated Create drops the earlier native reader; on the first call this deletes null.
    delete static_cast<::wxStreamBase*>(wxStreamPtr);
    wxStreamPtr = static_cast<::wxStreamBase*>(new ZelInputStream(this));
    return rt::Ref<wxZelInputStream>(this);
}

int32_t wxZelInputStream::CanRead()
{
    return 0;
}

int32_t wxZelInputStream::GetC()
{
    return 0;
}

int32_t wxZelInputStream::Peek()
{
    return 0;
}

// A missing stream counts as being at its end.
int32_t wxZelInputStream::Eof()
{
    return _stream && !_stream->eof() ? 0 : 1;
}

int32_t wxZelInputStream::LastRead()
{
    return _lastRead;
}

rt::Ref<wxZelInputStream> wxZelInputStream::Read(uint8_t* buffer, int32_t size)
{
    // The byte count is kept in _lastRead because Read returns the wrapper itself; LastRead and
    // _sysread pick it up from there.
    _lastRead = _stream && buffer ? static_cast<int32_t>(_stream->read(buffer, size)) : 0;
    return rt::Ref<wxZelInputStream>(this);
}

// Turns the modes into absolute positions. In a stream of 1000 bytes, mode 2 with offset -20 seeks
// to 980; at position 300, mode 1 with offset 50 seeks to 350. Another mode returns 0 without
// moving.
int64_t wxZelInputStream::SeekI(int64_t offset, int32_t mode)
{
    if (!_stream)
        return 0;
    switch (mode) {
    case 0: return _stream->seek(offset);
    case 1: return _stream->seek(_stream->position() + offset);
    case 2: return _stream->seek(_stream->size() + offset);
    default: return 0;
    }
}

int64_t wxZelInputStream::TellI()
{
    return _stream ? _stream->position() : 0;
}

int32_t wxZelInputStream::_eof(rt::Object* wrapper)
{
    wxZelInputStream* stream = asZel(wrapper);
    return stream ? stream->Eof() : 1;
}

// Returns the native stream's address, not a count, so the caller finds the number of bytes
// through LastRead.
void* wxZelInputStream::_read(rt::Object* wrapper, uint8_t* buffer, int32_t size)
{
    wxZelInputStream* stream = asZel(wrapper);
    if (!stream)
        return nullptr;
    stream->Read(buffer, size);
    return stream->wxStreamPtr;
}

int32_t wxZelInputStream::_sysread(rt::Object* wrapper, uint8_t* buffer, int32_t size)
{
    wxZelInputStream* stream = asZel(wrapper);
    if (!stream)
        return 0;
    return stream->Read(buffer, size)->_lastRead;
}

int64_t wxZelInputStream::_seeki(rt::Object* wrapper, int64_t offset, int32_t mode)
{
    wxZelInputStream* stream = asZel(wrapper);
    return stream ? stream->SeekI(offset, mode) : 0;
}

int64_t wxZelInputStream::_sysseek(rt::Object* wrapper, int64_t offset, int32_t mode)
{
    return _seeki(wrapper, offset, mode);
}

int64_t wxZelInputStream::_systell(rt::Object* wrapper)
{
    wxZelInputStream* stream = asZel(wrapper);
    return stream ? stream->TellI() : 0;
}

int64_t wxZelInputStream::_telli(rt::Object* wrapper)
{
    return _systell(wrapper);
}

}  // namespace gui
