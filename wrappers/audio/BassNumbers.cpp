// Checks the wrappers' copies of the audio library's numbers against it.

#include "wrappers/audio/BassNumbers.h"

#include "platform/audio/AudioApi.h"

// A mismatch between a constant in namespace audio and the library's constant of the same name
// stops the build, and nothing here runs. The assertions stay at global scope: inside namespace
// audio the unqualified name would find the wrapper's copy and compare it with itself.
static_assert(audio::BASS_FLAG_FLOAT == BASS_FLAG_FLOAT);
static_assert(audio::BASS_FLAG_AUTOFREE == BASS_FLAG_AUTOFREE);
static_assert(audio::BASS_FLAG_KEEP_STATUS == BASS_FLAG_KEEP_STATUS);
static_assert(audio::BASS_OPTION_PLAYBACK_BUFFER == BASS_OPTION_PLAYBACK_BUFFER);
static_assert(audio::BASS_OPTION_NET_BUFFER == BASS_OPTION_NET_BUFFER);
static_assert(audio::BASS_OPTION_NET_PREBUFFER == BASS_OPTION_NET_PREBUFFER);
static_assert(audio::BASS_OPTION_NET_PLAYLIST == BASS_OPTION_NET_PLAYLIST);
static_assert(audio::BASS_STATE_STOPPED == BASS_STATE_STOPPED);
static_assert(audio::BASS_STATE_PLAYING == BASS_STATE_PLAYING);
static_assert(audio::BASS_STATE_STALLED == BASS_STATE_STALLED);
static_assert(audio::BASS_STATE_PAUSED == BASS_STATE_PAUSED);
static_assert(audio::BASS_ATTRIB_VOL == BASS_ATTRIB_VOL);
static_assert(audio::BASS_FILEPOS_END == BASS_FILEPOS_END);
static_assert(audio::BASS_FILEPOS_BUFFER == BASS_FILEPOS_BUFFER);
// Sync and tag numbers overlap, so the prefix matters: 4 is META among syncs but ICY among tags,
// where META is 5.
static_assert(audio::BASS_SYNCTYPE_META == BASS_SYNCTYPE_META);
static_assert(audio::BASS_SYNCTYPE_OGG_CHANGE == BASS_SYNCTYPE_OGG_CHANGE);
static_assert(audio::BASS_TAGTYPE_HTTP == BASS_TAGTYPE_HTTP);
static_assert(audio::BASS_TAGTYPE_ICY == BASS_TAGTYPE_ICY);
static_assert(audio::BASS_TAGTYPE_META == BASS_TAGTYPE_META);
