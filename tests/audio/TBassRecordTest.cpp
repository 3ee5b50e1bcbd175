// Recording on the engine's silence input: the procedure's answer decides
// whether the recording goes on, and the wrapper lives as long as it does.

#include "wrappers/audio/TBassRecord.h"

#include "tests/audio/AudioTest.h"

using namespace audiotest;
using namespace audio;

namespace {

constexpr int32_t kSilenceInput = 0;

// Returns keepGoing from its second call on.
TBassRecordProc counting(std::shared_ptr<std::atomic<int>> calls, int32_t keepGoing)
{
    // The shared pointer is captured by value, so the counter lives as long as the procedure does.
    // The first call returns 1 whatever keepGoing is.
    return [calls, keepGoing](rt::Ref<TBassRecord>, const void*, int32_t, rt::Ref<rt::Object>) -> int32_t {
        return ++*calls >= 2 ? keepGoing : 1;
    };
}

}  // namespace

class TBassRecordTest : public NoSoundTest {
protected:
    void SetUp() override
    {
        // The engine comes up before the recording device, and TearDown releases them in the
        // opposite order.
        NoSoundTest::SetUp();
        ASSERT_NE(TBassRecord::Init(kSilenceInput), 0) << TBass::ErrorGetCode();
    }
    void TearDown() override
    {
        TBassRecord::Free();
        NoSoundTest::TearDown();
    }
};

TEST_F(TBassRecordTest, ProcedureReturningZeroStopsTheRecording)
{
    auto calls = std::make_shared<std::atomic<int>>(0);
    rt::Ref<TBassRecord> record = TBassRecord::RecordStart(44100, 2, 0, counting(calls, 0), {});
    // RecordStart returns a wrapper even when refused, so the handle tells whether recording
    // began.
    ASSERT_NE(record->handle, 0) << TBass::ErrorGetCode();
    ASSERT_TRUE(eventually([&] { return record->IsActive() == kStopped; }));
    // Exactly two: the second call returned 0, and no further call may follow it.
    EXPECT_EQ(*calls, 2);
}

TEST_F(TBassRecordTest, RecordingOutlivesItsReleasedWrapper)
{
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto released = std::make_shared<std::atomic<bool>>(false);
    // The returned wrapper is a temporary that goes at the end of this statement. Just the handle
    // number is kept, so the engine's side must keep the wrapper and its Probe alive.
    const int32_t handle =
        TBassRecord::RecordStart(44100, 2, 0, counting(calls, 1), rt::make<Probe>(released))->handle;
    ASSERT_NE(handle, 0) << TBass::ErrorGetCode();
    EXPECT_TRUE(eventually([&] { return *calls >= 4; }));
    EXPECT_EQ(TBassChannel::_create(handle)->IsActive(), kPlaying);
    EXPECT_FALSE(*released);

    ASSERT_NE(TBassRecord::Free(), 0);
    // Checked without polling: the Probe must be gone by the time Free returns.
    EXPECT_TRUE(*released);
}
