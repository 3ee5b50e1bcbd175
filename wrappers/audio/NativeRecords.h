#pragma once
// Private to the audio wrappers: the native records behind the information
// wrappers, each the engine's record plus copies of the texts it points to,
// so a wrapper never reads engine memory that may be gone.

#include "platform/audio/AudioApi.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace audio {

struct BassInfoRecord {
    BassInfo info{};
};

struct BassDeviceInfoRecord {
    BassDeviceInfo info{};
    std::string name;
    std::string driver;
};

struct BassChannelInfoRecord {
    BassChannelInfo info{};
    std::string filename;
};

struct BassSampleInfoRecord {
    BassSampleInfo info{};
};

struct BassRecordInfoRecord {
    BassRecordInfo info{};
};

struct Bass3DVectorRecord {
    Bass3DVector vector{};
};

// A sync record: the last sync handle armed with it, then what the engine's
// thread stores when a sync fires.
struct BassSyncRecord {
    std::atomic<uint32_t> sync{0};
    std::atomic<int32_t> channel{0};
    std::atomic<int32_t> data{0};
    std::atomic<int32_t> set{0};
};

// The record's vector, or none for the null object.
class TBass3DVector;
Bass3DVector* vectorOf(TBass3DVector* vector) noexcept;

}  // namespace audio
