// Music modules.

#include "wrappers/audio/TBassMusic.h"

#include "platform/audio/AudioApi.h"

namespace audio {

// Loads music modules from a file or from memory and wraps the library's handle. The static
// loaders make a fresh wrapper and call the member loader on it, which stores the handle and
// returns a reference to that same object. On refusal the stored handle is 0 and the null object
// comes back, so a wrapper made by a static loader goes away with its temporary.
rt::Ref<TBassMusic> TBassMusic::_create(int32_t handle)
{
    if (handle == 0)
        return {};
    return rt::make<TBassMusic>(handle);
}

rt::Ref<TBassMusic> TBassMusic::MusicFileLoad(const rt::String& file, int64_t offset, int32_t length,
                                              int32_t flags, int32_t freq)
{
    return rt::make<TBassMusic>()->FileLoad(file, offset, length, flags, freq);
}

rt::Ref<TBassMusic> TBassMusic::FileLoad(const rt::String& file, int64_t offset, int32_t length, int32_t flags,
                                         int32_t freq)
{
    const std::string name = rt::toBytes(file);
    handle = static_cast<int32_t>(BASS_MusicLoad(0, name.c_str(), static_cast<BassQword>(offset),
                                                 static_cast<BassDword>(length), static_cast<BassDword>(flags),
                                                 static_cast<BassDword>(freq)));
    if (handle == 0)
        return {};
    return rt::Ref<TBassMusic>(this);
}

rt::Ref<TBassMusic> TBassMusic::MusicMemLoad(const void* memory, int32_t length, int32_t flags, int32_t freq)
{
    return rt::make<TBassMusic>()->MemLoad(memory, length, flags, freq);
}

rt::Ref<TBassMusic> TBassMusic::MemLoad(const void* memory, int32_t length, int32_t flags, int32_t freq)
{
    // The 1 marks the source as memory. The offset is fixed at 0, so a caller skips leading bytes
    // by advancing the pointer.
    handle = static_cast<int32_t>(BASS_MusicLoad(1, memory, 0, static_cast<BassDword>(length),
                                                 static_cast<BassDword>(flags), static_cast<BassDword>(freq)));
    if (handle == 0)
        return {};
    return rt::Ref<TBassMusic>(this);
}

int32_t TBassMusic::Free() { return BASS_MusicFree(handle); }

}  // namespace audio
