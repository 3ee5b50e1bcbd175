#pragma once
// One channel of the audio library (a stream, a music module, a sample's
// channel or a recording) and the channel information record.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

class TBassSyncData;
class TBassFX;
class TBass3DVector;
class TBassSample;

struct BassChannelInfoRecord;
struct BassChannelInfoRecordFree { void operator()(BassChannelInfoRecord* record) const noexcept; };
using BassChannelInfoHandle = std::unique_ptr<BassChannelInfoRecord, BassChannelInfoRecordFree>;

class TBassChannelInfo : public rt::Object {
public:
    BassChannelInfoHandle channelinfoPtr;

    explicit TBassChannelInfo(BassChannelInfoHandle record);
    static rt::Ref<TBassChannelInfo> _create(BassChannelInfoHandle record);

    int32_t GetFreq() const;
    int32_t GetChannels() const;
    int32_t GetFlags() const;
    int32_t GetCType() const;
    int32_t GetOrigRes() const;
    // The sample the channel plays; the null object for none.
    rt::Ref<TBassSample> GetSample() const;
    rt::String GetFilename() const;
};

// Releasing a channel wrapper never frees the library's channel: only an
// explicit Free does (or the library, for an auto-freeing stream). Calls on a
// handle the library no longer knows fail quietly there.
class TBassChannel : public rt::Object {
public:
    int32_t handle = 0;  // the library's channel handle; 0 = none

    explicit TBassChannel(int32_t handle = 0) : handle(handle) {}
    // The null object for 0.
    static rt::Ref<TBassChannel> _create(int32_t handle);

    int32_t Play(int32_t restart);
    int32_t Pause();
    int32_t Stop();
    // 0 stopped (also a freed handle), 1 playing, 2 stalled, 3 paused.
    int32_t IsActive();
    int32_t Update(int32_t length);
    int32_t Lock(int32_t lock);
    int32_t GetDevice();
    int32_t Flags(int32_t flags, int32_t mask);

    // The library's level word: left level in the low 16 bits, right in the
    // high 16 bits. Either pointer may be null.
    int32_t GetLevel(int32_t* left = nullptr, int32_t* right = nullptr);
    // The tag block of that type as strings; empty when the channel has none.
    std::vector<rt::String> GetTags(int32_t type);

    int64_t GetLength(int32_t mode);
    int64_t GetPosition(int32_t mode);
    // Also stores the two 16-bit halves of the position's low 32 bits.
    int64_t GetPositionLowHigh(int32_t mode, int32_t* low, int32_t* high);
    int32_t SetPosition(int64_t position, int32_t mode);
    double Bytes2Seconds(int64_t bytes);
    int64_t Seconds2Bytes(double seconds);
    int32_t GetData(void* buffer, int32_t length);

    int32_t GetAttribute(int32_t attribute, float* value);
    int32_t SetAttribute(int32_t attribute, float value);
    int32_t SlideAttribute(int32_t attribute, float value, int32_t time);
    int32_t IsSliding(int32_t attribute);

    int32_t SetLink(const rt::Ref<TBassChannel>& other);
    // The null object when the library refuses the effect.
    rt::Ref<TBassFX> SetFX(int32_t type, int32_t priority);
    // The null object when the call fails.
    rt::Ref<TBassChannelInfo> GetInfo();

    // Arms a sync that raises syncData's flag on the library's thread. The
    // record may serve several syncs. Always returns 0.
    int32_t SetSync(int32_t type, int64_t parameter, const rt::Ref<TBassSyncData>& syncData);

    // A null vector passes no record, so the library leaves that value alone.
    int32_t Get3DPosition(const rt::Ref<TBass3DVector>& position,
                          const rt::Ref<TBass3DVector>& orientation,
                          const rt::Ref<TBass3DVector>& velocity);
    int32_t Set3DPosition(const rt::Ref<TBass3DVector>& position,
                          const rt::Ref<TBass3DVector>& orientation,
                          const rt::Ref<TBass3DVector>& velocity);
    int32_t Set3DAttributes(int32_t mode, float minDistance, float maxDistance,
                            int32_t insideAngle, int32_t outsideAngle, float outsideVolume);
    int32_t Get3DAttributes(int32_t* mode, float* minDistance, float* maxDistance,
                            int32_t* insideAngle, int32_t* outsideAngle, float* outsideVolume);
};

}  // namespace audio
