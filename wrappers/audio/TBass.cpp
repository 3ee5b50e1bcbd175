// The library-wide calls and the output and device records.

#include "wrappers/audio/TBass.h"

#include "wrappers/audio/CallbackOwners.h"
#include "wrappers/audio/NativeRecords.h"

#include "platform/audio/AudioApi.h"

namespace audio {

// Passes library-wide calls to BASS, recasting between signed 32-bit integers and the engine's
// unsigned words, and hands the results back as plain values. The two information queries take a
// longer path: the engine fills a new record, whose handle then moves into a wrapper with getters
// that read only that snapshot, so seeing a later change takes a new query. Free is also where
// owners parked by channel free syncs are let go. The record deleters sit here because deleting
// needs the complete record types.
void BassInfoRecordFree::operator()(BassInfoRecord* record) const noexcept { delete record; }
void BassDeviceInfoRecordFree::operator()(BassDeviceInfoRecord* record) const noexcept { delete record; }

// Stores the handle unchecked although the getters dereference it, so construction should go
// through _create, which turns an empty handle into the null object.
TBassInfo::TBassInfo(BassInfoHandle record) : bassInfoPtr(std::move(record)) {}

rt::Ref<TBassInfo> TBassInfo::_create(BassInfoHandle record)
{
    if (!record)
        return {};
    return rt::make<TBassInfo>(std::move(record));
}

// The casts in these getters keep the bits, so an engine word of 0x80000000 or more reads as a
// negative number.
int32_t TBassInfo::GetFlags() const { return static_cast<int32_t>(bassInfoPtr->info.flags); }
int32_t TBassInfo::GetHWSize() const { return static_cast<int32_t>(bassInfoPtr->info.hwsize); }
int32_t TBassInfo::GetHWFree() const { return static_cast<int32_t>(bassInfoPtr->info.hwfree); }
int32_t TBassInfo::GetFreeSam() const { return static_cast<int32_t>(bassInfoPtr->info.freesam); }
int32_t TBassInfo::GetFree3d() const { return static_cast<int32_t>(bassInfoPtr->info.free3d); }
int32_t TBassInfo::GetMinRate() const { return static_cast<int32_t>(bassInfoPtr->info.minrate); }
int32_t TBassInfo::GetMaxRate() const { return static_cast<int32_t>(bassInfoPtr->info.maxrate); }
int32_t TBassInfo::GetEAX() const { return static_cast<int32_t>(bassInfoPtr->info.eax); }
int32_t TBassInfo::GetMinBuf() const { return static_cast<int32_t>(bassInfoPtr->info.minbuf); }
int32_t TBassInfo::GetDSVer() const { return static_cast<int32_t>(bassInfoPtr->info.dsver); }
int32_t TBassInfo::GetLatency() const { return static_cast<int32_t>(bassInfoPtr->info.latency); }
int32_t TBassInfo::GetInitFlags() const { return static_cast<int32_t>(bassInfoPtr->info.initflags); }
int32_t TBassInfo::GetSpeakers() const { return static_cast<int32_t>(bassInfoPtr->info.speakers); }
int32_t TBassInfo::GetFreq() const { return static_cast<int32_t>(bassInfoPtr->info.freq); }

TBassDeviceInfo::TBassDeviceInfo(BassDeviceInfoHandle record) : deviceinfoPtr(std::move(record)) {}

rt::Ref<TBassDeviceInfo> TBassDeviceInfo::_create(BassDeviceInfoHandle record)
{
    if (!record)
        return {};
    return rt::make<TBassDeviceInfo>(std::move(record));
}

rt::String TBassDeviceInfo::GetName() const { return rt::fromBytes(deviceinfoPtr->name); }
rt::String TBassDeviceInfo::GetDriver() const { return rt::fromBytes(deviceinfoPtr->driver); }
int32_t TBassDeviceInfo::GetFlags() const { return static_cast<int32_t>(deviceinfoPtr->info.flags); }

int32_t TBass::Init(int32_t device, int32_t freq, int32_t flags, void* window, void* classId)
{
    return BASS_Init(device, static_cast<BassDword>(freq), static_cast<BassDword>(flags), window, classId);
}

int32_t TBass::Free()
{
    // Has to come before releaseFreedOwners, which drops only owners that a free sync or ownerDone
    // has already moved across; the free syncs of channels still alive run during this call.
    int32_t result = BASS_Free();
    // Every channel is gone now, so are the callbacks that held wrappers.
    releaseFreedOwners();
    return result;
}

// BASS keeps one code per thread and the next BASS call there overwrites it, so ask right after
// the failing call.
int32_t TBass::ErrorGetCode() { return BASS_ErrorGetCode(); }
float TBass::GetVolume() { return BASS_GetVolume(); }
int32_t TBass::SetVolume(float volume) { return BASS_SetVolume(volume); }
int32_t TBass::SetDevice(int32_t device) { return BASS_SetDevice(static_cast<BassDword>(device)); }
int32_t TBass::GetDevice() { return static_cast<int32_t>(BASS_GetDevice()); }
float TBass::GetCPU() { return BASS_GetCPU(); }
int32_t TBass::Pause() { return BASS_Pause(); }
int32_t TBass::GetVersion() { return static_cast<int32_t>(BASS_GetVersion()); }
int32_t TBass::Update(int32_t length) { return BASS_Update(static_cast<BassDword>(length)); }

rt::Ref<TBassDeviceInfo> TBass::GetDeviceInfo(int32_t device)
{
    BassDeviceInfoHandle record(new BassDeviceInfoRecord);
    // flags is read only after the call succeeds. A listed device with flags 0 also gives the null
    // object, so null alone does not mark the end of the device list.
    if (!BASS_GetDeviceInfo(static_cast<BassDword>(device), &record->info) || record->info.flags == 0)
        return {};
    // The engine's texts last only until BASS_Free; the record outlives that.
    record->name = record->info.name ? record->info.name : "";
    record->driver = record->info.driver ? record->info.driver : "";
    // Both texts are in place before their addresses are taken, since assigning to a string may
    // move its characters. The record stays at one heap address while its handle moves, so these
    // pointers last as long as the record; a copy of the record would still point into this one.
    record->info.name = record->name.c_str();
    record->info.driver = record->driver.c_str();
    return TBassDeviceInfo::_create(std::move(record));
}

int32_t TBass::GetConfig(int32_t option)
{
    return static_cast<int32_t>(BASS_GetConfig(static_cast<BassDword>(option)));
}

int32_t TBass::SetConfig(int32_t option, int32_t value)
{
    // A negative value crosses as its two's complement word, so -1 is sent as 0xFFFFFFFF; the cast
    // in GetConfig reverses this.
    return BASS_SetConfig(static_cast<BassDword>(option), static_cast<BassDword>(value));
}

int32_t TBass::Apply3D()
{
    // BASS holds back changes to 3D factors, positions and attributes until this call, so one call
    // can follow a whole batch.
    BASS_Apply3D();
    return 0;
}

int32_t TBass::GetEAXParameters(int32_t* env, float* vol, float* decay, float* damp)
{
    return BASS_GetEAXParameters(reinterpret_cast<BassDword*>(env), vol, decay, damp);
}

int32_t TBass::SetEAXParameters(int32_t env, float vol, float decay, float damp)
{
    return BASS_SetEAXParameters(env, vol, decay, damp);
}

int32_t TBass::Get3DFactors(float* distf, float* rollf, float* doppf)
{
    return BASS_Get3DFactors(distf, rollf, doppf);
}

int32_t TBass::Set3DFactors(float distf, float rollf, float doppf)
{
    return BASS_Set3DFactors(distf, rollf, doppf);
}

rt::Ref<TBassInfo> TBass::GetInfo()
{
    BassInfoHandle record(new BassInfoRecord);
    if (!BASS_GetInfo(&record->info))
        return {};
    return TBassInfo::_create(std::move(record));
}

int32_t TBass::PluginLoad(const rt::String& file, int32_t flags)
{
    const std::string name = rt::toBytes(file);  // released when the call returns
    // The name is a byte string, so flags must not contain BASS_UNICODE, which makes BASS read
    // 16-bit characters.
    return static_cast<int32_t>(BASS_PluginLoad(name.c_str(), static_cast<BassDword>(flags)));
}

}  // namespace audio
