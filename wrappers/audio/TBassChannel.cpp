// Channel calls, the tag reader and the channel information record.

#include "wrappers/audio/TBassChannel.h"

#include "wrappers/audio/NativeRecords.h"
#include "wrappers/audio/TBass3DVector.h"
#include "wrappers/audio/TBassFX.h"
#include "wrappers/audio/TBassSample.h"
#include "wrappers/audio/TBassSyncData.h"

#include "platform/audio/AudioApi.h"

#include <cstring>
#include <string_view>

namespace audio {

// Drives one engine channel through its numeric handle. The plain methods forward their arguments
// and return the engine's result, while others reshape it: packed words are split, tag blocks
// become strings, and channel information is copied into a record that a wrapper owns.
// Notifications travel the other way: SetSync hands the engine a sync record, and syncProc later
// stores into its atomics on an engine thread for another thread to pick up.
void BassChannelInfoRecordFree::operator()(BassChannelInfoRecord* record) const noexcept { delete record; }

TBassChannelInfo::TBassChannelInfo(BassChannelInfoHandle record) : channelinfoPtr(std::move(record)) {}

rt::Ref<TBassChannelInfo> TBassChannelInfo::_create(BassChannelInfoHandle record)
{
    if (!record)
        return {};
    return rt::make<TBassChannelInfo>(std::move(record));
}

int32_t TBassChannelInfo::GetFreq() const { return static_cast<int32_t>(channelinfoPtr->info.freq); }
int32_t TBassChannelInfo::GetChannels() const { return static_cast<int32_t>(channelinfoPtr->info.chans); }
int32_t TBassChannelInfo::GetFlags() const { return static_cast<int32_t>(channelinfoPtr->info.flags); }
int32_t TBassChannelInfo::GetCType() const { return static_cast<int32_t>(channelinfoPtr->info.ctype); }
int32_t TBassChannelInfo::GetOrigRes() const { return static_cast<int32_t>(channelinfoPtr->info.origres); }

rt::Ref<TBassSample> TBassChannelInfo::GetSample() const
{
    return TBassSample::_create(static_cast<int32_t>(channelinfoPtr->info.sample));
}

rt::String TBassChannelInfo::GetFilename() const { return rt::fromBytes(channelinfoPtr->filename); }

namespace {

// The sync procedure: runs on the engine's thread and only stores.
void syncProc(BassHSync, BassDword channel, BassDword data, void* user) noexcept
{
    // user is the record that SetSync registered, so it has to outlive every sync still armed with
    // it.
    auto* record = static_cast<BassSyncRecord*>(user);
    // Relaxed order is enough for these two because the release store below orders them for a
    // reader that loads set with acquire. A second firing before the first is read overwrites both
    // values.
    record->channel.store(static_cast<int32_t>(channel), std::memory_order_relaxed);
    record->data.store(static_cast<int32_t>(data), std::memory_order_relaxed);
    record->set.store(1, std::memory_order_release);  // publishes channel and data to isSet
}

rt::String tagField(const char* tag, std::size_t offset, std::size_t width)
{
    // An ID3v1 field that fills its width has no terminator; without the bound, a 30-character
    // title would run on into the artist field.
    return rt::fromBytes(std::string_view(tag + offset, strnlen(tag + offset, width)));
}

std::vector<rt::String> id3v1Fields(const char* tag)
{
    // Read as unsigned so that the byte 0xFF becomes "255" and not "-1". It is the last of the 128
    // bytes: 3 + 30 + 30 + 30 + 4 + 30 come before it.
    const auto genre = static_cast<unsigned char>(tag[127]);
    return {tagField(tag, 0, 3),   tagField(tag, 3, 30),  tagField(tag, 33, 30), tagField(tag, 63, 30),
            tagField(tag, 93, 4),  tagField(tag, 97, 30), rt::toString(static_cast<int64_t>(genre))};
}

bool isSingleText(int32_t type)
{
    // Decides how GetTags walks the block. A type listed here holds one terminated text; reading
    // it as a list would go past its terminator in search of a second zero.
    switch (type) {
    case 5: case 9: case 10: case 0x10000: case 0x10001:
        return true;
    default:
        return false;
    }
}

}  // namespace

rt::Ref<TBassChannel> TBassChannel::_create(int32_t handle)
{
    if (handle == 0)
        return {};
    return rt::make<TBassChannel>(handle);
}

int32_t TBassChannel::Play(int32_t restart) { return BASS_ChannelPlay(handle, restart); }
int32_t TBassChannel::Pause() { return BASS_ChannelPause(handle); }
int32_t TBassChannel::Stop() { return BASS_ChannelStop(handle); }
int32_t TBassChannel::IsActive() { return static_cast<int32_t>(BASS_ChannelIsActive(handle)); }
int32_t TBassChannel::Update(int32_t length) { return BASS_ChannelUpdate(handle, static_cast<BassDword>(length)); }
// Each non-zero call needs a matching call with 0 on the same thread, because BASS cannot update
// the channel's buffer while it is locked.
int32_t TBassChannel::Lock(int32_t lock) { return BASS_ChannelLock(handle, lock); }
int32_t TBassChannel::GetDevice() { return static_cast<int32_t>(BASS_ChannelGetDevice(handle)); }

int32_t TBassChannel::Flags(int32_t flags, int32_t mask)
{
    // Only bits set in mask change: flags 4 with mask 4 sets that bit, flags 0 with mask 4 clears
    // it, and mask 0 just reads the current flags.
    return static_cast<int32_t>(
        BASS_ChannelFlags(handle, static_cast<BassDword>(flags), static_cast<BassDword>(mask)));
}

int32_t TBassChannel::GetLevel(int32_t* left, int32_t* right)
{
    // A word of 0x40002000 gives left 8192 and right 16384. BASS reports failure as 0xFFFFFFFF,
    // which returns -1 but also stores 65535 in both halves, so check the result before using
    // them.
    const BassDword level = BASS_ChannelGetLevel(handle);
    if (left)
        *left = static_cast<int32_t>(level & 0xFFFF);
    if (right)
        *right = static_cast<int32_t>(level >> 16);
    return static_cast<int32_t>(level);
}

std::vector<rt::String> TBassChannel::GetTags(int32_t type)
{
    // The block belongs to the engine, so every path below copies the text into strings before
    // returning.
    const char* tag = BASS_ChannelGetTags(handle, static_cast<BassDword>(type));
    if (!tag)
        return {};
    if (type == 0)
        return id3v1Fields(tag);
    if (isSingleText(type))
        return {rt::fromBytes(tag)};
    std::vector<rt::String> lines;
    // The list is a run of terminated texts closed by an empty one. For "TITLE=A", "ARTIST=B" the
    // first step is 7 + 1 = 8 bytes and lands on the second text. An empty list gives an empty
    // vector, just like a missing block.
    for (const char* line = tag; *line; line += std::strlen(line) + 1)
        lines.push_back(rt::fromBytes(line));
    return lines;
}

int64_t TBassChannel::GetLength(int32_t mode)
{
    return static_cast<int64_t>(BASS_ChannelGetLength(handle, static_cast<BassDword>(mode)));
}

int64_t TBassChannel::GetPosition(int32_t mode)
{
    return static_cast<int64_t>(BASS_ChannelGetPosition(handle, static_cast<BassDword>(mode)));
}

int64_t TBassChannel::GetPositionLowHigh(int32_t mode, int32_t* low, int32_t* high)
{
    const BassQword position = BASS_ChannelGetPosition(handle, static_cast<BassDword>(mode));
    // Position 0x123456789 leaves 0x23456789 here, so low becomes 26505 and high 9029; the leading
    // 1 survives only in the return value.
    const auto low32 = static_cast<uint32_t>(position);
    if (low)
        *low = static_cast<int32_t>(low32 & 0xFFFF);
    if (high)
        *high = static_cast<int32_t>(low32 >> 16);
    return static_cast<int64_t>(position);
}

int32_t TBassChannel::SetPosition(int64_t position, int32_t mode)
{
    return BASS_ChannelSetPosition(handle, static_cast<BassQword>(position), static_cast<BassDword>(mode));
}

double TBassChannel::Bytes2Seconds(int64_t bytes)
{
    // The conversion depends on this channel's format: at 44100 Hz, 16-bit stereo, 176400 bytes
    // are one second.
    return BASS_ChannelBytes2Seconds(handle, static_cast<BassQword>(bytes));
}

int64_t TBassChannel::Seconds2Bytes(double seconds)
{
    return static_cast<int64_t>(BASS_ChannelSeconds2Bytes(handle, seconds));
}

int32_t TBassChannel::GetData(void* buffer, int32_t length)
{
    // length may carry a BASS FFT flag in place of a byte count, and the buffer must then fit that
    // request: BASS_DATA_FFT256 writes 128 floats, 512 bytes.
    return static_cast<int32_t>(BASS_ChannelGetData(handle, buffer, static_cast<BassDword>(length)));
}

int32_t TBassChannel::GetAttribute(int32_t attribute, float* value)
{
    return BASS_ChannelGetAttribute(handle, static_cast<BassDword>(attribute), value);
}

int32_t TBassChannel::SetAttribute(int32_t attribute, float value)
{
    return BASS_ChannelSetAttribute(handle, static_cast<BassDword>(attribute), value);
}

int32_t TBassChannel::SlideAttribute(int32_t attribute, float value, int32_t time)
{
    // Returns at once while the engine carries out the slide over time milliseconds; IsSliding
    // tells whether it is still running.
    return BASS_ChannelSlideAttribute(handle, static_cast<BassDword>(attribute), value,
                                      static_cast<BassDword>(time));
}

int32_t TBassChannel::IsSliding(int32_t attribute)
{
    return BASS_ChannelIsSliding(handle, static_cast<BassDword>(attribute));
}

int32_t TBassChannel::SetLink(const rt::Ref<TBassChannel>& other)
{
    // other must not be null, as its handle is read directly. The link works one way: starting
    // this channel starts other, not the reverse.
    return BASS_ChannelSetLink(handle, other->handle);
}

rt::Ref<TBassFX> TBassChannel::SetFX(int32_t type, int32_t priority)
{
    const BassHFx fx = BASS_ChannelSetFX(handle, static_cast<BassDword>(type), priority);
    // type travels with the handle because GetParameters later uses it to ask the effect factories
    // for a parameter block.
    return TBassFX::_create(static_cast<int32_t>(fx), type);
}

rt::Ref<TBassChannelInfo> TBassChannel::GetInfo()
{
    BassChannelInfoHandle record(new BassChannelInfoRecord);
    if (!BASS_ChannelGetInfo(handle, &record->info))
        return {};
    // The engine's file name lasts only as long as the channel.
    record->filename = record->info.filename ? record->info.filename : "";
    // Points the engine's field at the record's own copy, so nothing in the record refers to the
    // channel's memory once the channel is freed.
    record->info.filename = record->filename.c_str();
    return TBassChannelInfo::_create(std::move(record));
}

int32_t TBassChannel::SetSync(int32_t type, int64_t parameter, const rt::Ref<TBassSyncData>& syncData)
{
    BassSyncRecord* record = syncData->dataPtr;
    const BassHSync sync = BASS_ChannelSetSync(handle, static_cast<BassDword>(type),
                                               static_cast<BassQword>(parameter), syncProc, record);
    // The engine already has the record, so a sync may fire before this line runs. A refused sync
    // arrives here as handle 0, and since the method returns 0 either way, the return value does
    // not show the failure.
    syncData->armed(sync);
    return 0;
}

int32_t TBassChannel::Get3DPosition(const rt::Ref<TBass3DVector>& position,
                                    const rt::Ref<TBass3DVector>& orientation,
                                    const rt::Ref<TBass3DVector>& velocity)
{
    // The engine writes straight into the vectors' records, so their getters show the new values
    // on return.
    return BASS_ChannelGet3DPosition(handle, vectorOf(position.get()), vectorOf(orientation.get()),
                                     vectorOf(velocity.get()));
}

int32_t TBassChannel::Set3DPosition(const rt::Ref<TBass3DVector>& position,
                                    const rt::Ref<TBass3DVector>& orientation,
                                    const rt::Ref<TBass3DVector>& velocity)
{
    return BASS_ChannelSet3DPosition(handle, vectorOf(position.get()), vectorOf(orientation.get()),
                                     vectorOf(velocity.get()));
}

int32_t TBassChannel::Set3DAttributes(int32_t mode, float minDistance, float maxDistance, int32_t insideAngle,
                                      int32_t outsideAngle, float outsideVolume)
{
    // BASS leaves an attribute as it is when given -1 for it, and applies the others at the next
    // Apply3D.
    return BASS_ChannelSet3DAttributes(handle, mode, minDistance, maxDistance, insideAngle, outsideAngle,
                                       outsideVolume);
}

int32_t TBassChannel::Get3DAttributes(int32_t* mode, float* minDistance, float* maxDistance,
                                      int32_t* insideAngle, int32_t* outsideAngle, float* outsideVolume)
{
    // The casts let the engine write its 32-bit words directly into the caller's integers.
    return BASS_ChannelGet3DAttributes(handle, reinterpret_cast<BassDword*>(mode), minDistance, maxDistance,
                                       reinterpret_cast<BassDword*>(insideAngle),
                                       reinterpret_cast<BassDword*>(outsideAngle), outsideVolume);
}

}  // namespace audio
