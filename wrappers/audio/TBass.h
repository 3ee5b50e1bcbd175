#pragma once
// The audio library's library-wide calls (set-up, release, error code,
// configuration, plug-ins, devices, 3D and EAX factors) and the two
// information records they hand back.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <memory>

namespace audio {

// The engine's output record and device record; defined where the engine
// header is included, so no wrapper header depends on it.
struct BassInfoRecord;
struct BassInfoRecordFree { void operator()(BassInfoRecord* record) const noexcept; };
using BassInfoHandle = std::unique_ptr<BassInfoRecord, BassInfoRecordFree>;

struct BassDeviceInfoRecord;
struct BassDeviceInfoRecordFree { void operator()(BassDeviceInfoRecord* record) const noexcept; };
using BassDeviceInfoHandle = std::unique_ptr<BassDeviceInfoRecord, BassDeviceInfoRecordFree>;

// What the library reports about its output once it is initialised.
class TBassInfo : public rt::Object {
public:
    BassInfoHandle bassInfoPtr;

    explicit TBassInfo(BassInfoHandle record);
    // Takes ownership; the null object for no record.
    static rt::Ref<TBassInfo> _create(BassInfoHandle record);

    int32_t GetFlags() const;
    int32_t GetHWSize() const;
    int32_t GetHWFree() const;
    int32_t GetFreeSam() const;
    int32_t GetFree3d() const;
    int32_t GetMinRate() const;
    int32_t GetMaxRate() const;
    int32_t GetEAX() const;
    int32_t GetMinBuf() const;
    int32_t GetDSVer() const;
    int32_t GetLatency() const;
    int32_t GetInitFlags() const;
    int32_t GetSpeakers() const;
    int32_t GetFreq() const;
};

// One output device as the library lists it.
class TBassDeviceInfo : public rt::Object {
public:
    BassDeviceInfoHandle deviceinfoPtr;

    explicit TBassDeviceInfo(BassDeviceInfoHandle record);
    static rt::Ref<TBassDeviceInfo> _create(BassDeviceInfoHandle record);

    rt::String GetName() const;
    rt::String GetDriver() const;
    int32_t GetFlags() const;
};

// Library-wide calls; each returns the library's result unchanged unless its
// comment says otherwise. GUI thread only.
class TBass {
public:
    TBass() = delete;

    // Non-zero on success. window and classId are passed through untouched.
    static int32_t Init(int32_t device, int32_t freq, int32_t flags, void* window, void* classId);
    // Releases the library and every stream, sample and recording it holds.
    static int32_t Free();
    static int32_t ErrorGetCode();
    static float GetVolume();
    static int32_t SetVolume(float volume);
    static int32_t SetDevice(int32_t device);
    static int32_t GetDevice();
    static float GetCPU();
    static int32_t Pause();
    static int32_t GetVersion();
    static int32_t Update(int32_t length);
    // The null object when the call fails or the device is not enabled (flags 0).
    static rt::Ref<TBassDeviceInfo> GetDeviceInfo(int32_t device);
    static int32_t GetConfig(int32_t option);
    static int32_t SetConfig(int32_t option, int32_t value);
    // Always 0: the library's call returns nothing.
    static int32_t Apply3D();
    static int32_t GetEAXParameters(int32_t* env, float* vol, float* decay, float* damp);
    static int32_t SetEAXParameters(int32_t env, float vol, float decay, float damp);
    static int32_t Get3DFactors(float* distf, float* rollf, float* doppf);
    static int32_t Set3DFactors(float distf, float rollf, float doppf);
    // The null object when the library is not initialised.
    static rt::Ref<TBassInfo> GetInfo();
    // The plug-in's handle, 0 on failure (the error code tells why).
    static int32_t PluginLoad(const rt::String& file, int32_t flags);
};

}  // namespace audio
