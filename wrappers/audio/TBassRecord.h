#pragma once
// Recording through the audio library: the recording channel with its
// procedure, the library's recording calls and the recording device record.

#include "wrappers/audio/TBassChannel.h"

#include "runtime/Func.h"

namespace audio {

class TBassRecord;

struct BassRecordInfoRecord;
struct BassRecordInfoRecordFree { void operator()(BassRecordInfoRecord* record) const noexcept; };
using BassRecordInfoHandle = std::unique_ptr<BassRecordInfoRecord, BassRecordInfoRecordFree>;

class TBassRecordInfo : public rt::Object {
public:
    BassRecordInfoHandle recordInfoPtr;

    explicit TBassRecordInfo(BassRecordInfoHandle record);
    static rt::Ref<TBassRecordInfo> _create(BassRecordInfoHandle record);

    int32_t GetFlags() const;
    int32_t GetFormats() const;
    int32_t GetInputs() const;
    int32_t IsSingleIn() const;
    int32_t GetFreq() const;
};

// Receives each block of recorded samples on the library's recording thread;
// returning 0 stops the recording.
using TBassRecordProc =
    rt::Func<int32_t(rt::Ref<TBassRecord> record, const void* buffer, int32_t length, rt::Ref<rt::Object> user)>;

// A recording keeps its wrapper alive until the library frees the recording,
// so the procedure never reaches a released wrapper.
class TBassRecord : public TBassChannel {
public:
    TBassRecordProc callback;
    rt::Ref<rt::Object> userData;

    explicit TBassRecord(int32_t handle = 0);
    ~TBassRecord() override;
    static rt::Ref<TBassRecord> _create(int32_t handle);

    // The wrapper even when the library refuses (handle 0).
    static rt::Ref<TBassRecord> RecordStart(int32_t freq, int32_t chans, int32_t flags,
                                            TBassRecordProc procedure, rt::Ref<rt::Object> user);
    rt::Ref<TBassRecord> Start(int32_t freq, int32_t chans, int32_t flags, TBassRecordProc procedure,
                               rt::Ref<rt::Object> user);

    static int32_t Free();
    static int32_t GetRecordDevice();
    static int32_t Init(int32_t device);
    static int32_t SetDevice(int32_t device);
    static int32_t SetInput(int32_t input, int32_t flags, float volume);
    static int32_t GetInput(int32_t input, float* volume);
    // Empty when the input does not exist.
    static rt::String GetInputName(int32_t input);
    // The null object when the call fails.
    static rt::Ref<TBassRecordInfo> GetRecordInfo();
};

}  // namespace audio
