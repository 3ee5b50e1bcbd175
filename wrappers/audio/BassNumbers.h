#pragma once
// The audio library's flags, options, tags, syncs and states that callers of
// the audio wrappers pass or read, under the library's names. The wrappers hand
// them to the library as they are (checked in BassNumbers.cpp).

#include <cstdint>

namespace audio {

// Stream flags (TBassStream::StreamCreateURL).
inline constexpr int32_t BASS_FLAG_FLOAT = 0x100;
inline constexpr int32_t BASS_FLAG_AUTOFREE = 0x40000;
inline constexpr int32_t BASS_FLAG_KEEP_STATUS = 0x800000;

// Configuration options (TBass::SetConfig).
inline constexpr int32_t BASS_OPTION_PLAYBACK_BUFFER = 0;
inline constexpr int32_t BASS_OPTION_NET_BUFFER = 12;
inline constexpr int32_t BASS_OPTION_NET_PREBUFFER = 15;
inline constexpr int32_t BASS_OPTION_NET_PLAYLIST = 21;

// Channel states (IsActive).
inline constexpr int32_t BASS_STATE_STOPPED = 0;
inline constexpr int32_t BASS_STATE_PLAYING = 1;
inline constexpr int32_t BASS_STATE_STALLED = 2;
inline constexpr int32_t BASS_STATE_PAUSED = 3;

// Channel attributes, file positions, syncs and tags.
inline constexpr int32_t BASS_ATTRIB_VOL = 2;
inline constexpr int32_t BASS_FILEPOS_END = 2;
inline constexpr int32_t BASS_FILEPOS_BUFFER = 5;
inline constexpr int32_t BASS_SYNCTYPE_META = 4;
inline constexpr int32_t BASS_SYNCTYPE_OGG_CHANGE = 12;
inline constexpr int32_t BASS_TAGTYPE_HTTP = 3;
inline constexpr int32_t BASS_TAGTYPE_ICY = 4;
inline constexpr int32_t BASS_TAGTYPE_META = 5;

}  // namespace audio
