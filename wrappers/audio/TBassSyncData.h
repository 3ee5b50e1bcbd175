#pragma once
// The record a sync fills on the audio library's thread and the GUI thread
// polls: the only way the library's threads reach the rest of the program.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <atomic>
#include <cstdint>

namespace audio {

// The native side of a sync record; never freed, because the library may keep
// it as a sync's user pointer after the wrapper is gone.
struct BassSyncRecord;

class TBassSyncData : public rt::Object {
public:
    BassSyncRecord* const dataPtr;  // handed to the library as the sync's user pointer
    // The values of the last sync and its flag. They live in the native record,
    // so the library's thread never writes into a released wrapper.
    std::atomic<int32_t>& channel;
    std::atomic<int32_t>& data;
    std::atomic<int32_t>& set;
    rt::Ref<rt::Object> user;  // free for the caller

    TBassSyncData();

    // 1 when a sync fired since the last call, which it consumes; raises
    // that came before one poll count as one.
    int32_t isSet();

private:
    friend class TBassChannel;
    void armed(uint32_t sync);  // the sync handle of the last SetSync made with this record
};

}  // namespace audio
