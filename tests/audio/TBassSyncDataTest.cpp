// Sync records: raised on the engine's thread, consumed by one poll, safe to
// release while their syncs are still armed.

#include "wrappers/audio/TBassSyncData.h"

#include "wrappers/audio/TBassStream.h"

#include "tests/audio/AudioTest.h"

#include <cstring>

using namespace audiotest;
using namespace audio;

namespace {

constexpr int32_t kSyncPosition = 0;

TBassStreamProc silence()
{
    return [](rt::Ref<TBassStream>, void* buffer, int32_t length, rt::Ref<rt::Object>) -> int32_t {
        std::memset(buffer, 0, static_cast<size_t>(length));
        return length;
    };
}

}  // namespace

TEST(TBassSyncData, NewRecordIsNotSet)
{
    rt::Ref<TBassSyncData> sync = rt::make<TBassSyncData>();
    EXPECT_EQ(sync->isSet(), 0);
    EXPECT_EQ(sync->channel.load(), 0);
}

// Position syncs fire in order on one thread, so once the witness (armed at
// the later position) is raised, both syncs of the record have fired.
TEST_F(NoSoundTest, SeveralSyncsBeforeOnePollCountAsOne)
{
    rt::Ref<TBassStream> stream = TBassStream::StreamCreate(44100, 2, kFloatSamples, silence(), {});
    ASSERT_NE(stream->handle, 0);
    rt::Ref<TBassSyncData> sync = rt::make<TBassSyncData>();
    rt::Ref<TBassSyncData> witness = rt::make<TBassSyncData>();
    EXPECT_EQ(stream->SetSync(kSyncPosition, 800, sync), 0);
    EXPECT_EQ(stream->SetSync(kSyncPosition, 8000, sync), 0);
    stream->SetSync(kSyncPosition, 8000, witness);
    ASSERT_NE(stream->Play(0), 0);
    ASSERT_TRUE(eventually([&] { return witness->set.load() != 0; }));
    EXPECT_EQ(sync->channel.load(), stream->handle);
    EXPECT_EQ(sync->isSet(), 1);
    EXPECT_EQ(sync->isSet(), 0);
}

// The engine keeps the record as the sync's user pointer after the wrapper is
// gone; under the sanitizer build a write into a released wrapper shows here.
TEST_F(NoSoundTest, SyncFiringAfterItsWrapperIsReleased)
{
    rt::Ref<TBassStream> stream = TBassStream::StreamCreate(44100, 2, kFloatSamples, silence(), {});
    ASSERT_NE(stream->handle, 0);
    stream->SetSync(kSyncPosition, 4000, rt::make<TBassSyncData>());  // released right after the call
    rt::Ref<TBassSyncData> witness = rt::make<TBassSyncData>();
    stream->SetSync(kSyncPosition, 8000, witness);
    ASSERT_NE(stream->Play(0), 0);
    EXPECT_TRUE(eventually([&] { return witness->isSet() == 1; }));
}
