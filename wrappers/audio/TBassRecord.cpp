// Recording: the recording channel, its procedure and the library's recording calls.

#include "wrappers/audio/TBassRecord.h"

#include "wrappers/audio/CallbackOwners.h"
#include "wrappers/audio/NativeRecords.h"

#include "platform/audio/AudioApi.h"

#include <exception>

namespace audio {

namespace {

// Runs on the engine's recording thread; the wrapper is kept alive until the
// recording is freed. An error has no caller to go back to, so it ends the
// process like any error nothing caught.
BassBool _proc(BassHRecord, const void* buffer, BassDword length, void* user) noexcept
{
    // Starts recordings and passes each captured block to a runtime callback, beside thin calls on
    // the recording device. Start stores the procedure and user object in the wrapper and gives
    // the wrapper's address to the library; _proc turns that address back into a reference and
    // calls the stored procedure. A started recording is registered with holdUntilFreed, so the
    // wrapper outlives the caller's own references. Start and Free also call releaseFreedOwners to
    // let go of wrappers whose recordings have ended.
    try {
        rt::Ref<TBassRecord> record(static_cast<TBassRecord*>(user));
        return record->callback(record, buffer, static_cast<int32_t>(length), record->userData);
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}

}  // namespace

// Defined here because the header only declares the record type; delete needs the complete type
// from NativeRecords.h.
void BassRecordInfoRecordFree::operator()(BassRecordInfoRecord* record) const noexcept { delete record; }

TBassRecordInfo::TBassRecordInfo(BassRecordInfoHandle record) : recordInfoPtr(std::move(record)) {}

rt::Ref<TBassRecordInfo> TBassRecordInfo::_create(BassRecordInfoHandle record)
{
    if (!record)
        return {};
    return rt::make<TBassRecordInfo>(std::move(record));
}

// The getters read the record without a check, relying on _create to turn an empty record into the
// null object.
int32_t TBassRecordInfo::GetFlags() const { return static_cast<int32_t>(recordInfoPtr->info.flags); }
int32_t TBassRecordInfo::GetFormats() const { return static_cast<int32_t>(recordInfoPtr->info.formats); }
int32_t TBassRecordInfo::GetInputs() const { return static_cast<int32_t>(recordInfoPtr->info.inputs); }
int32_t TBassRecordInfo::IsSingleIn() const { return recordInfoPtr->info.singlein; }
int32_t TBassRecordInfo::GetFreq() const { return static_cast<int32_t>(recordInfoPtr->info.freq); }

TBassRecord::TBassRecord(int32_t handle) : TBassChannel(handle) {}

TBassRecord::~TBassRecord() = default;

rt::Ref<TBassRecord> TBassRecord::_create(int32_t handle)
{
    if (handle == 0)
        return {};
    return rt::make<TBassRecord>(handle);
}

rt::Ref<TBassRecord> TBassRecord::RecordStart(int32_t freq, int32_t chans, int32_t flags, TBassRecordProc procedure,
                                              rt::Ref<rt::Object> user)
{
    return rt::make<TBassRecord>()->Start(freq, chans, flags, std::move(procedure), std::move(user));
}

rt::Ref<TBassRecord> TBassRecord::Start(int32_t freq, int32_t chans, int32_t flags, TBassRecordProc procedure,
                                        rt::Ref<rt::Object> user)
{
    releaseFreedOwners();
    // Both members must be set before the library call, since the recording thread may run _proc
    // before BASS_RecordStart has returned.
    callback = std::move(procedure);
    userData = std::move(user);
    handle = static_cast<int32_t>(BASS_RecordStart(static_cast<BassDword>(freq), static_cast<BassDword>(chans),
                                                   static_cast<BassDword>(flags), _proc, this));
    if (handle != 0)
        holdUntilFreed(static_cast<uint32_t>(handle), rt::Ref<rt::Object>(this));
    return rt::Ref<TBassRecord>(this);
}

int32_t TBassRecord::Free()
{
    const int32_t result = BASS_RecordFree();
    // Must follow the library call: only then do the recordings it ended count as freed.
    releaseFreedOwners();
    return result;
}

// An unsigned 0xFFFFFFFF from the library reaches the caller as -1.
int32_t TBassRecord::GetRecordDevice() { return static_cast<int32_t>(BASS_RecordGetDevice()); }
int32_t TBassRecord::Init(int32_t device) { return BASS_RecordInit(device); }
int32_t TBassRecord::SetDevice(int32_t device) { return BASS_RecordSetDevice(static_cast<BassDword>(device)); }

int32_t TBassRecord::SetInput(int32_t input, int32_t flags, float volume)
{
    return BASS_RecordSetInput(input, static_cast<BassDword>(flags), volume);
}

int32_t TBassRecord::GetInput(int32_t input, float* volume)
{
    return static_cast<int32_t>(BASS_RecordGetInput(input, volume));
}

rt::String TBassRecord::GetInputName(int32_t input)
{
    const char* name = BASS_RecordGetInputName(input);
    return name ? rt::fromBytes(name) : rt::String();
}

rt::Ref<TBassRecordInfo> TBassRecord::GetRecordInfo()
{
    // The handle owns the record from the start, so a failed call frees it on return.
    BassRecordInfoHandle record(new BassRecordInfoRecord);
    if (!BASS_RecordGetInfo(&record->info))
        return {};
    return TBassRecordInfo::_create(std::move(record));
}

}  // namespace audio
