#pragma once
// A sample of the audio library (sound data played through its own
// channels) and the sample information record.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

class TBassChannel;

struct BassSampleInfoRecord;
struct BassSampleInfoRecordFree { void operator()(BassSampleInfoRecord* record) const noexcept; };
using BassSampleInfoHandle = std::unique_ptr<BassSampleInfoRecord, BassSampleInfoRecordFree>;

class TBassSampleInfo : public rt::Object {
public:
    BassSampleInfoHandle sampleinfoPtr;

    explicit TBassSampleInfo(BassSampleInfoHandle record);
    static rt::Ref<TBassSampleInfo> _create(BassSampleInfoHandle record);

    int32_t GetFreq() const;
    float GetVolume() const;
    float GetPan() const;
    int32_t GetFlags() const;
    int32_t GetLength() const;
    int32_t GetMax() const;
    int32_t GetOrigRes() const;
    int32_t GetChans() const;
    int32_t GetMinGap() const;
    int32_t GetMode3D() const;
    float GetMinDist() const;
    float GetMaxDist() const;
    int32_t GetIAngle() const;
    int32_t GetOAngle() const;
    float GetOutVol() const;
    int32_t GetVAM() const;
    int32_t GetPriority() const;
};

// Releasing the wrapper never frees the library's sample; Free does.
class TBassSample : public rt::Object {
public:
    int32_t handle = 0;  // the library's sample handle; 0 = none

    explicit TBassSample(int32_t handle = 0) : handle(handle) {}
    static rt::Ref<TBassSample> _create(int32_t handle);

    // A new wrapper for the new sample (not the receiver); null when refused.
    static rt::Ref<TBassSample> SampleCreate(int32_t length, int32_t freq, int32_t chans, int32_t max,
                                             int32_t flags);
    rt::Ref<TBassSample> Create(int32_t length, int32_t freq, int32_t chans, int32_t max, int32_t flags);

    // The receiver holding the loaded sample, or the null object.
    static rt::Ref<TBassSample> SampleFileLoad(const rt::String& file, int64_t offset, int32_t length,
                                               int32_t max, int32_t flags);
    rt::Ref<TBassSample> FileLoad(const rt::String& file, int64_t offset, int32_t length, int32_t max,
                                  int32_t flags);
    static rt::Ref<TBassSample> SampleMemLoad(const void* memory, int32_t length, int32_t max, int32_t flags);
    rt::Ref<TBassSample> MemLoad(const void* memory, int32_t length, int32_t max, int32_t flags);

    int32_t Free();
    int32_t Stop();
    rt::Ref<TBassChannel> GetChannel(int32_t onlyNew);
    rt::Ref<TBassSampleInfo> GetInfo();
    int32_t GetData(void* buffer);
    int32_t SetData(const void* buffer);
    // Not offered: always empty.
    std::vector<rt::Ref<TBassSample>> GetChannels();
};

}  // namespace audio
