#pragma once
// One stream of the audio library, opened from a URL, a file, memory, a user
// procedure or a runtime byte stream, and the callbacks the library runs for it.

#include "wrappers/audio/TBassChannel.h"

#include "runtime/Func.h"

namespace rt { class Stream; }

namespace audio {

class TBassStream;

// Fills buffer with up to length bytes of samples and returns the count
// written (with the library's end bit when the stream is over). Runs on the
// library's thread.
using TBassStreamProc =
    rt::Func<int32_t(rt::Ref<TBassStream> stream, void* buffer, int32_t length, rt::Ref<rt::Object> user)>;
// Receives the bytes of a URL stream as they are downloaded; the result is
// not used. Runs on the library's thread.
using TBassDownloadProc = rt::Func<int32_t(const void* buffer, int32_t length, rt::Ref<rt::Object> user)>;

// A stream that hands itself to the library as callback data (a user stream,
// a URL stream with a download procedure, a byte-stream stream) keeps itself
// alive until the library frees the stream, so no callback can reach a
// released wrapper. The callbacks run on the library's threads without any
// lock: what they touch must tolerate that.
class TBassStream : public TBassChannel {
public:
    rt::Ref<rt::Stream> _stream;   // source of a byte-stream stream
    TBassStreamProc callback;      // the user procedure of a user stream
    rt::Ref<rt::Object> userData;  // handed back to the callbacks
    TBassDownloadProc dlcallback;  // download procedure of a URL stream

    explicit TBassStream(int32_t handle = 0);
    ~TBassStream() override;

    static rt::Ref<TBassStream> _create(int32_t handle);

    // The wrapper even when the library refuses (handle 0).
    static rt::Ref<TBassStream> StreamCreate(int32_t freq, int32_t chans, int32_t flags,
                                             TBassStreamProc procedure, rt::Ref<rt::Object> user);
    rt::Ref<TBassStream> Create(int32_t freq, int32_t chans, int32_t flags,
                                TBassStreamProc procedure, rt::Ref<rt::Object> user);

    // The creators below give the receiver, or the null object when the
    // library refuses; TBass::ErrorGetCode tells why.
    static rt::Ref<TBassStream> StreamCreateFile(const rt::String& file, int32_t offset, int32_t length,
                                                 int32_t flags);
    rt::Ref<TBassStream> CreateFile(const rt::String& file, int64_t offset, int64_t length, int32_t flags);

    // memory must stay valid while the stream exists.
    static rt::Ref<TBassStream> StreamCreateMem(const void* memory, int64_t length, int32_t flags);
    rt::Ref<TBassStream> CreateMem(const void* memory, int64_t length, int32_t flags);

    // Not offered: always the null object.
    static rt::Ref<TBassStream> StreamCreateFileUser();
    rt::Ref<TBassStream> CreateFileUser();

    // Blocks while the library connects and reads the headers. With the null
    // function as download procedure none is passed to the library.
    static rt::Ref<TBassStream> StreamCreateURL(const rt::String& url, int32_t offset, int32_t flags,
                                                TBassDownloadProc download, rt::Ref<rt::Object> user);
    rt::Ref<TBassStream> CreateURL(const rt::String& url, int32_t offset, int32_t flags,
                                   TBassDownloadProc download, rt::Ref<rt::Object> user);

    // The library reads the byte stream on its own thread.
    static rt::Ref<TBassStream> StreamCreateTStream(rt::Ref<rt::Stream> stream, int32_t system, int32_t flags);
    rt::Ref<TBassStream> CreateTStream(rt::Ref<rt::Stream> stream, int32_t system, int32_t flags);

    int64_t GetFilePosition(int32_t mode);
    // Not offered: always 0.
    int32_t PutData(void* buffer, int32_t length);
    int32_t PutFileData(void* buffer, int32_t length);
    int32_t Free();
};

}  // namespace audio
