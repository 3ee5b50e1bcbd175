// The calls this engine does not offer (samples, music, effects): each fails
// with the error code a caller can act on, never a silent success.
#include "platform/audio/AudioApi.h"

#include "platform/audio/engine/Entry.h"

#include <sys/stat.h>

using engine::entry;
using engine::fail;

namespace {

// Loading needs a readable file; what is in it is never supported.
[[noreturn]] void refuseLoad(BassBool mem, const void* file)
{
    // Null is refused first, whether it stands for memory or a path, because stat below needs a
    // real string.
    if (!file)
        fail(BASS_ERR_ILLPARAM);
    struct stat info{};
    // The order of the test matters: memory data must never reach stat as if it were a path. stat
    // only shows that the path exists; the file is not opened. A missing file thus gives
    // BASS_ERR_FILEOPEN, and an existing one BASS_ERR_NOTAVAIL.
    if (!mem && stat(static_cast<const char*>(file), &info) != 0)
        fail(BASS_ERR_FILEOPEN);
    fail(BASS_ERR_NOTAVAIL);
}

}  // namespace

extern "C" {

BassHSample BASS_SampleCreate(BassDword, BassDword, BassDword, BassDword, BassDword)
{
    // The stated return type gives entry a handle type to work with, although the body never
    // returns.
    return entry<BassHSample>(0, []() -> BassHSample { fail(BASS_ERR_NOTAVAIL); });
}

BassHSample BASS_SampleLoad(BassBool mem, const void* file, BassQword, BassDword, BassDword, BassDword)
{
    return entry<BassHSample>(0, [&]() -> BassHSample { refuseLoad(mem, file); });
}

// Neither sample call above ever hands out a handle, so whatever arrives here is reported as a bad
// handle, not as a missing feature.
BassBool BASS_SampleFree(BassHSample) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }
BassBool BASS_SampleStop(BassHSample) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }
BassHChannel BASS_SampleGetChannel(BassHSample, BassBool)
{
    return entry<BassHChannel>(0, []() -> BassHChannel { fail(BASS_ERR_HANDLE); });
}
BassBool BASS_SampleGetInfo(BassHSample, BassSampleInfo*) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }
BassBool BASS_SampleGetData(BassHSample, void*) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }
BassBool BASS_SampleSetData(BassHSample, const void*) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }

BassHMusic BASS_MusicLoad(BassBool mem, const void* file, BassQword, BassDword, BassDword, BassDword)
{
    // Fails by the same steps as BASS_SampleLoad, so no music handle exists for BASS_MusicFree
    // either.
    return entry<BassHMusic>(0, [&]() -> BassHMusic { refuseLoad(mem, file); });
}
BassBool BASS_MusicFree(BassHMusic) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }

// The effect calls likewise reject their handle without looking at it or at the parameter
// pointers.
BassBool BASS_FXReset(BassHFx) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }
BassBool BASS_FXSetParameters(BassHFx, const void*) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }
BassBool BASS_FXGetParameters(BassHFx, void*) { return entry<BassBool>(0, []() -> BassBool { fail(BASS_ERR_HANDLE); }); }

}  // extern "C"
