#pragma once
// A music module of the audio library, played as a channel.

#include "wrappers/audio/TBassChannel.h"

namespace audio {

class TBassMusic : public TBassChannel {
public:
    explicit TBassMusic(int32_t handle = 0) : TBassChannel(handle) {}
    static rt::Ref<TBassMusic> _create(int32_t handle);

    // The receiver holding the loaded module, or the null object.
    static rt::Ref<TBassMusic> MusicFileLoad(const rt::String& file, int64_t offset, int32_t length,
                                             int32_t flags, int32_t freq);
    rt::Ref<TBassMusic> FileLoad(const rt::String& file, int64_t offset, int32_t length, int32_t flags,
                                 int32_t freq);
    // memory must stay valid while the module exists.
    static rt::Ref<TBassMusic> MusicMemLoad(const void* memory, int32_t length, int32_t flags, int32_t freq);
    rt::Ref<TBassMusic> MemLoad(const void* memory, int32_t length, int32_t flags, int32_t freq);

    int32_t Free();
};

}  // namespace audio
