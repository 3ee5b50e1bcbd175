// Streams and the callbacks the engine runs for them on its own threads.

#include "wrappers/audio/TBassStream.h"

#include "wrappers/audio/CallbackOwners.h"

#include "platform/audio/AudioApi.h"
#include "runtime/Stream.h"

#include <exception>

namespace audio {

namespace {

// Each procedure below gets its wrapper as user pointer; the wrapper is kept
// alive until the engine frees the stream, so the pointer is always good.
// Nothing may unwind into the engine's thread: an error there has no caller to
// go back to and ends the process like any error nothing caught.

BassDword _streamcallback(BassHStream, void* buffer, BassDword length, void* user) noexcept
{
    // Opens streams from several kinds of source and routes the library's callbacks back to the
    // wrapper that opened them. The static creators make a fresh wrapper and forward to the member
    // creator, which stores its callback data, passes its own address to the library where
    // callbacks are used, and keeps the handle. Procedure and download streams are then held with
    // holdUntilFreed, byte-stream ones with holdUntilDone until _fileCloseProc has run. Creators
    // that take callback data, and Free, first or last call releaseFreedOwners to drop wrappers no
    // longer needed.
    try {
        rt::Ref<TBassStream> stream(static_cast<TBassStream*>(user));
        // The cast keeps all 32 bits, so the end bit, which is the sign bit of the result,
        // survives: 512 bytes plus that bit is -2147483136 as a signed value and 2147484160 for
        // the engine.
        return static_cast<BassDword>(
            stream->callback(stream, buffer, static_cast<int32_t>(length), stream->userData));
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}

void _dlstreamcallback(const void* buffer, BassDword length, void* user) noexcept
{
    try {
        rt::Ref<TBassStream> stream(static_cast<TBassStream*>(user));
        stream->dlcallback(buffer, static_cast<int32_t>(length), stream->userData);
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}

// The engine's last call for the stream, possibly after its free sync: the
// wrapper is let go only here.
void _fileCloseProc(void* user) noexcept
{
    auto* stream = static_cast<TBassStream*>(user);
    try {
        stream->_stream->close();
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
    // This may drop the last reference and destroy the wrapper, so it comes after the close and
    // nothing may touch the wrapper behind it.
    ownerDone(static_cast<uint32_t>(stream->handle));
}

BassQword _fileLenProc(void* user) noexcept
{
    try {
        const int64_t size = static_cast<TBassStream*>(user)->_stream->size();
        // A negative size becomes 0; a plain cast would turn -1 into an enormous length.
        return size > 0 ? static_cast<BassQword>(size) : 0;
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}

BassDword _fileReadProc(void* buffer, BassDword length, void* user) noexcept
{
    try {
        const int64_t count = static_cast<TBassStream*>(user)->_stream->read(buffer, length);
        // The same guard for reads: -1 would otherwise claim 4294967295 bytes in the buffer.
        return count > 0 ? static_cast<BassDword>(count) : 0;
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}

// The whole 64-bit offset: a source past 4 GiB must not wrap to its start.
// The byte stream clamps a seek, so it succeeded only if it landed there.
BassBool _fileSeekProc(BassQword offset, void* user) noexcept
{
    try {
        // Larger offsets do not fit the signed position and would turn negative in the cast below.
        if (offset > static_cast<BassQword>(INT64_MAX))
            return 0;
        const auto target = static_cast<int64_t>(offset);
        // With a 1000-byte source, a seek to 1500 lands on 1000 and reports failure, while a seek
        // to 1000 itself succeeds.
        return static_cast<TBassStream*>(user)->_stream->seek(target) == target ? 1 : 0;
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}

// The order is fixed by the library's structure: close, length, read, seek. One table serves every
// byte-stream stream, since the user pointer tells them apart.
const BassFileProcs kFileProcs = {_fileCloseProc, _fileLenProc, _fileReadProc, _fileSeekProc};

}  // namespace

TBassStream::TBassStream(int32_t handle) : TBassChannel(handle) {}

// Kept out of the header, where rt::Stream is only declared; releasing _stream may need the
// complete type.
TBassStream::~TBassStream() = default;

rt::Ref<TBassStream> TBassStream::_create(int32_t handle)
{
    if (handle == 0)
        return {};
    return rt::make<TBassStream>(handle);
}

rt::Ref<TBassStream> TBassStream::StreamCreate(int32_t freq, int32_t chans, int32_t flags,
                                               TBassStreamProc procedure, rt::Ref<rt::Object> user)
{
    return rt::make<TBassStream>()->Create(freq, chans, flags, std::move(procedure), std::move(user));
}

rt::Ref<TBassStream> TBassStream::Create(int32_t freq, int32_t chans, int32_t flags, TBassStreamProc procedure,
                                         rt::Ref<rt::Object> user)
{
    releaseFreedOwners();
    // Set before the library call, because _streamcallback can run as soon as the stream exists.
    callback = std::move(procedure);
    userData = std::move(user);
    handle = static_cast<int32_t>(BASS_StreamCreate(static_cast<BassDword>(freq), static_cast<BassDword>(chans),
                                                    static_cast<BassDword>(flags), _streamcallback, this));
    if (handle != 0)
        holdUntilFreed(static_cast<uint32_t>(handle), rt::Ref<rt::Object>(this));
    return rt::Ref<TBassStream>(this);
}

rt::Ref<TBassStream> TBassStream::StreamCreateFile(const rt::String& file, int32_t offset, int32_t length,
                                                   int32_t flags)
{
    // Offset and length are 32-bit here and widened on the way; positions past 2147483647 need
    // CreateFile itself.
    return rt::make<TBassStream>()->CreateFile(file, offset, length, flags);
}

rt::Ref<TBassStream> TBassStream::CreateFile(const rt::String& file, int64_t offset, int64_t length, int32_t flags)
{
    const std::string name = rt::toBytes(file);
    handle = static_cast<int32_t>(BASS_StreamCreateFile(0, name.c_str(), static_cast<BassQword>(offset),
                                                        static_cast<BassQword>(length),
                                                        static_cast<BassDword>(flags)));
    if (handle == 0)
        return {};
    return rt::Ref<TBassStream>(this);
}

rt::Ref<TBassStream> TBassStream::StreamCreateMem(const void* memory, int64_t length, int32_t flags)
{
    return rt::make<TBassStream>()->CreateMem(memory, length, flags);
}

rt::Ref<TBassStream> TBassStream::CreateMem(const void* memory, int64_t length, int32_t flags)
{
    handle = static_cast<int32_t>(
        BASS_StreamCreateFile(1, memory, 0, static_cast<BassQword>(length), static_cast<BassDword>(flags)));
    if (handle == 0)
        return {};
    return rt::Ref<TBassStream>(this);
}

rt::Ref<TBassStream> TBassStream::StreamCreateFileUser() { return {}; }
rt::Ref<TBassStream> TBassStream::CreateFileUser() { return {}; }

rt::Ref<TBassStream> TBassStream::StreamCreateURL(const rt::String& url, int32_t offset, int32_t flags,
                                                  TBassDownloadProc download, rt::Ref<rt::Object> user)
{
    return rt::make<TBassStream>()->CreateURL(url, offset, flags, std::move(download), std::move(user));
}

rt::Ref<TBassStream> TBassStream::CreateURL(const rt::String& url, int32_t offset, int32_t flags,
                                            TBassDownloadProc download, rt::Ref<rt::Object> user)
{
    releaseFreedOwners();
    userData = std::move(user);
    // Noted before the move below, which may leave download empty; the answer is needed twice
    // more. A null function leaves an earlier dlcallback in place, but the library is then given
    // no procedure to reach it.
    const bool downloads = !download.isNull();
    if (downloads)
        dlcallback = std::move(download);
    const std::string address = rt::toBytes(url);
    handle = static_cast<int32_t>(BASS_StreamCreateURL(address.c_str(), static_cast<BassDword>(offset),
                                                       static_cast<BassDword>(flags),
                                                       downloads ? _dlstreamcallback : nullptr, this));
    if (handle == 0)
        return {};
    // Only a download procedure reaches the wrapper later on.
    if (downloads)
        holdUntilFreed(static_cast<uint32_t>(handle), rt::Ref<rt::Object>(this));
    return rt::Ref<TBassStream>(this);
}

rt::Ref<TBassStream> TBassStream::StreamCreateTStream(rt::Ref<rt::Stream> stream, int32_t system, int32_t flags)
{
    return rt::make<TBassStream>()->CreateTStream(std::move(stream), system, flags);
}

rt::Ref<TBassStream> TBassStream::CreateTStream(rt::Ref<rt::Stream> stream, int32_t system, int32_t flags)
{
    if (!stream)
        throw rt::NullObjectError();  // here, not later on the engine's thread
    releaseFreedOwners();
    // Must be in place first: the library already reads through the file procedures while it
    // creates the stream.
    _stream = std::move(stream);
    handle = static_cast<int32_t>(BASS_StreamCreateFileUser(static_cast<BassDword>(system),
                                                            static_cast<BassDword>(flags), &kFileProcs, this));
    if (handle == 0)
        return {};
    // Not holdUntilFreed: the close procedure can come after the free sync and still needs the
    // wrapper, so only ownerDone ends this hold.
    holdUntilDone(static_cast<uint32_t>(handle), rt::Ref<rt::Object>(this));
    return rt::Ref<TBassStream>(this);
}

int64_t TBassStream::GetFilePosition(int32_t mode)
{
    // An all-ones result from the library becomes -1.
    return static_cast<int64_t>(BASS_StreamGetFilePosition(handle, static_cast<BassDword>(mode)));
}

int32_t TBassStream::PutData(void*, int32_t) { return 0; }
int32_t TBassStream::PutFileData(void*, int32_t) { return 0; }

int32_t TBassStream::Free()
{
    // The result is saved in a local because releaseFreedOwners may let go of this very wrapper.
    const int32_t result = BASS_StreamFree(handle);
    releaseFreedOwners();
    return result;
}

}  // namespace audio
