// Sync records: allocated once each and kept for the life of the process.

#include "wrappers/audio/TBassSyncData.h"

#include "wrappers/audio/NativeRecords.h"

#include <deque>
#include <mutex>

namespace audio {

namespace {

// Every record ever made stays here (a deque never moves its elements), so the
// engine may fire a sync into one after its wrapper is gone.
BassSyncRecord& newRecord()
{
    static std::mutex lock;
    static auto* records = new std::deque<BassSyncRecord>;
    std::lock_guard<std::mutex> guard(lock);
    return records->emplace_back();
}

}  // namespace

TBassSyncData::TBassSyncData()
    : dataPtr(&newRecord()), channel(dataPtr->channel), data(dataPtr->data), set(dataPtr->set)
{
}

int32_t TBassSyncData::isSet()
{
    return set.exchange(0, std::memory_order_acquire) != 0 ? 1 : 0;
}

void TBassSyncData::armed(uint32_t sync)
{
    dataPtr->sync.store(sync, std::memory_order_relaxed);
}

}  // namespace audio
