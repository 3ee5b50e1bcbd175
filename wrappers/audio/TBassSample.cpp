// Samples and the sample information record.

#include "wrappers/audio/TBassSample.h"

#include "wrappers/audio/NativeRecords.h"
#include "wrappers/audio/TBassChannel.h"

#include "platform/audio/AudioApi.h"

namespace audio {

// Creates or loads samples and reads their properties through a separately owned information
// record. The static makers build a fresh wrapper and forward to the member function. The loaders
// store the handle in the receiver and return it, while Create leaves the receiver untouched and
// returns another wrapper. GetInfo has the library fill a heap record and moves it into a
// TBassSampleInfo, whose getters then read that copy without calling the library again. A sample
// stays loaded when its wrapper goes away, until Free is called on its handle.
void BassSampleInfoRecordFree::operator()(BassSampleInfoRecord* record) const noexcept { delete record; }

TBassSampleInfo::TBassSampleInfo(BassSampleInfoHandle record) : sampleinfoPtr(std::move(record)) {}

rt::Ref<TBassSampleInfo> TBassSampleInfo::_create(BassSampleInfoHandle record)
{
    if (!record)
        return {};
    return rt::make<TBassSampleInfo>(std::move(record));
}

// The getters below dereference the record unchecked; _create gives the null object for an empty
// record, so wrappers made there have one. The values are a snapshot from the time of GetInfo:
// call it again to see later changes.
int32_t TBassSampleInfo::GetFreq() const { return static_cast<int32_t>(sampleinfoPtr->info.freq); }
float TBassSampleInfo::GetVolume() const { return sampleinfoPtr->info.volume; }
float TBassSampleInfo::GetPan() const { return sampleinfoPtr->info.pan; }
int32_t TBassSampleInfo::GetFlags() const { return static_cast<int32_t>(sampleinfoPtr->info.flags); }
int32_t TBassSampleInfo::GetLength() const { return static_cast<int32_t>(sampleinfoPtr->info.length); }
int32_t TBassSampleInfo::GetMax() const { return static_cast<int32_t>(sampleinfoPtr->info.max); }
int32_t TBassSampleInfo::GetOrigRes() const { return static_cast<int32_t>(sampleinfoPtr->info.origres); }
int32_t TBassSampleInfo::GetChans() const { return static_cast<int32_t>(sampleinfoPtr->info.chans); }
int32_t TBassSampleInfo::GetMinGap() const { return static_cast<int32_t>(sampleinfoPtr->info.mingap); }
int32_t TBassSampleInfo::GetMode3D() const { return static_cast<int32_t>(sampleinfoPtr->info.mode3d); }
float TBassSampleInfo::GetMinDist() const { return sampleinfoPtr->info.mindist; }
float TBassSampleInfo::GetMaxDist() const { return sampleinfoPtr->info.maxdist; }
int32_t TBassSampleInfo::GetIAngle() const { return static_cast<int32_t>(sampleinfoPtr->info.iangle); }
int32_t TBassSampleInfo::GetOAngle() const { return static_cast<int32_t>(sampleinfoPtr->info.oangle); }
float TBassSampleInfo::GetOutVol() const { return sampleinfoPtr->info.outvol; }
int32_t TBassSampleInfo::GetVAM() const { return static_cast<int32_t>(sampleinfoPtr->info.vam); }
int32_t TBassSampleInfo::GetPriority() const { return static_cast<int32_t>(sampleinfoPtr->info.priority); }

rt::Ref<TBassSample> TBassSample::_create(int32_t handle)
{
    if (handle == 0)
        return {};
    return rt::make<TBassSample>(handle);
}

rt::Ref<TBassSample> TBassSample::SampleCreate(int32_t length, int32_t freq, int32_t chans, int32_t max,
                                               int32_t flags)
{
    // The wrapper made here only carries the call and is dropped afterwards; the caller gets the
    // one that Create builds.
    return rt::make<TBassSample>()->Create(length, freq, chans, max, flags);
}

rt::Ref<TBassSample> TBassSample::Create(int32_t length, int32_t freq, int32_t chans, int32_t max, int32_t flags)
{
    const BassHSample sample =
        BASS_SampleCreate(static_cast<BassDword>(length), static_cast<BassDword>(freq),
                          static_cast<BassDword>(chans), static_cast<BassDword>(max), static_cast<BassDword>(flags));
    // A refused creation gives handle 0, which _create turns into the null object.
    return _create(static_cast<int32_t>(sample));
}

rt::Ref<TBassSample> TBassSample::SampleFileLoad(const rt::String& file, int64_t offset, int32_t length,
                                                 int32_t max, int32_t flags)
{
    return rt::make<TBassSample>()->FileLoad(file, offset, length, max, flags);
}

rt::Ref<TBassSample> TBassSample::FileLoad(const rt::String& file, int64_t offset, int32_t length, int32_t max,
                                           int32_t flags)
{
    // The local keeps the bytes alive while the library reads the name. Because it is a byte
    // string, flags must not contain the library's Unicode flag.
    const std::string name = rt::toBytes(file);
    handle = static_cast<int32_t>(BASS_SampleLoad(0, name.c_str(), static_cast<BassQword>(offset),
                                                  static_cast<BassDword>(length), static_cast<BassDword>(max),
                                                  static_cast<BassDword>(flags)));
    if (handle == 0)
        return {};
    return rt::Ref<TBassSample>(this);
}

rt::Ref<TBassSample> TBassSample::SampleMemLoad(const void* memory, int32_t length, int32_t max, int32_t flags)
{
    return rt::make<TBassSample>()->MemLoad(memory, length, max, flags);
}

rt::Ref<TBassSample> TBassSample::MemLoad(const void* memory, int32_t length, int32_t max, int32_t flags)
{
    // The 1 selects memory as the source and the offset is fixed at 0. The length is cast to
    // unsigned, so a negative one is not rejected here: -1 arrives as 4294967295.
    handle = static_cast<int32_t>(BASS_SampleLoad(1, memory, 0, static_cast<BassDword>(length),
                                                  static_cast<BassDword>(max), static_cast<BassDword>(flags)));
    if (handle == 0)
        return {};
    return rt::Ref<TBassSample>(this);
}

int32_t TBassSample::Free() { return BASS_SampleFree(handle); }
int32_t TBassSample::Stop() { return BASS_SampleStop(handle); }

rt::Ref<TBassChannel> TBassSample::GetChannel(int32_t onlyNew)
{
    // Playback goes through a channel, not the sample handle; onlyNew is passed on unchanged to
    // decide whether the library may reuse one.
    return TBassChannel::_create(static_cast<int32_t>(BASS_SampleGetChannel(handle, onlyNew)));
}

rt::Ref<TBassSampleInfo> TBassSample::GetInfo()
{
    // The record belongs to the handle at once, so the early return below frees it when the
    // library call fails.
    BassSampleInfoHandle record(new BassSampleInfoRecord);
    if (!BASS_SampleGetInfo(handle, &record->info))
        return {};
    return TBassSampleInfo::_create(std::move(record));
}

// No size is passed in either direction, so the buffer must cover the whole sample, the byte count
// that GetInfo reports through GetLength.
int32_t TBassSample::GetData(void* buffer) { return BASS_SampleGetData(handle, buffer); }
int32_t TBassSample::SetData(const void* buffer) { return BASS_SampleSetData(handle, buffer); }

std::vector<rt::Ref<TBassSample>> TBassSample::GetChannels() { return {}; }

}  // namespace audio
