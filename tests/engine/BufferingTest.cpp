// A stream's buffering decisions on their own, where each case can be set up
// exactly; the URL stream tests drive the same decisions through real threads.
#include "platform/audio/engine/Buffering.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Buffering;
using std::chrono::milliseconds;

namespace {

constexpr uint32_t kRate = 44100;
constexpr uint32_t kKbps = 128;  // the bytes are timed at 320 kbit/s: 40 bytes a millisecond

// A ring of the smallest size (64 KiB) holding bytes from the network.
std::unique_ptr<Buffering> withRing(uint32_t prebufferPercent, size_t bytes)
{
    auto buffering = std::make_unique<Buffering>(kRate, 1000, prebufferPercent);
    buffering->openRing(kKbps);
    std::vector<uint8_t> data(bytes, 0x55);
    EXPECT_TRUE(buffering->accepts(bytes));
    buffering->write(data.data(), data.size());
    return buffering;
}

}  // namespace

TEST(Buffering, HoldLeavesTheOutputBlockAndAMarginAhead)
{
    struct Row { const char* name; uint32_t prebuffer; size_t bytes; int decoded; int block; int hold; };
    const Row rows[] = {
        {"PlentyAheadHoldsASecondAtMost", 0, 60000, 300, 93, 1000},
        {"DecodedAudioCountsWhenPlayingOn", 0, 8000, 200, 100, 250},
        {"TooLittleAheadIsNotHeld", 0, 2000, 100, 93, 0},
        {"DecodedAudioDoesNotCountWithAPrebuffer", 10, 12000, 500, 100, 150},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(withRing(row.prebuffer, row.bytes)->holdFor(milliseconds(row.decoded), milliseconds(row.block)), milliseconds(row.hold));
    }
}

TEST(Buffering, NoHoldWhileFillingUpWhenFullOrAlreadyHeld)
{
    auto filling = withRing(50, 20000);
    filling->startPlayback();
    EXPECT_EQ(filling->holdFor(milliseconds(500), milliseconds(100)), milliseconds(0));

    auto full = withRing(0, 60000);
    EXPECT_FALSE(full->accepts(16384));
    EXPECT_TRUE(full->full());
    EXPECT_EQ(full->holdFor(milliseconds(500), milliseconds(100)), milliseconds(0));
    EXPECT_FALSE(full->mayResume());  // only once half the ring is free

    auto held = withRing(0, 60000);
    held->holdUntil(Buffering::Clock::now());
    EXPECT_EQ(held->holdFor(milliseconds(500), milliseconds(100)), milliseconds(0));
}

TEST(Buffering, FullRingResumesOnceHalfOfItIsFree)
{
    auto buffering = withRing(0, 60000);
    ASSERT_FALSE(buffering->accepts(16384));
    std::vector<uint8_t> out(40000);
    bool wake = false;
    EXPECT_EQ(buffering->read(out.data(), 20000, wake), 20000u);
    EXPECT_TRUE(wake);  // the network must look at its paused transfer
    EXPECT_FALSE(buffering->mayResume());
    buffering->read(out.data(), 20000, wake);
    EXPECT_TRUE(buffering->mayResume());
    EXPECT_TRUE(buffering->accepts(16384));
    EXPECT_FALSE(buffering->full());
}

// After the opening the reader waits for the pre-buffer; later an empty ring
// sends it back to filling up only when the channel itself ran dry, and only
// once per stall.
TEST(Buffering, PrebufferIsWaitedForAtTheStartAndOnceAfterEachStall)
{
    Buffering buffering(kRate, 1000, 50);  // 32 KiB of the 64 KiB ring
    buffering.openRing(kKbps);
    std::vector<uint8_t> bytes(40000, 0x55);
    std::vector<uint8_t> out(40000);
    bool wake = false;
    buffering.startPlayback();
    ASSERT_TRUE(buffering.accepts(20000));
    buffering.write(bytes.data(), 20000);
    EXPECT_FALSE(buffering.readable(false));
    EXPECT_TRUE(buffering.readable(true)) << "the end of the download is enough";
    buffering.read(out.data(), 20000, wake);

    buffering.ranEmpty();  // a live edge while the channel plays on
    buffering.write(bytes.data(), 100);
    EXPECT_TRUE(buffering.readable(false));
    buffering.read(out.data(), 100, wake);

    buffering.ranShort(false);  // the mixer found the channel dry
    EXPECT_TRUE(buffering.stalled());
    buffering.ranEmpty();
    buffering.write(bytes.data(), 100);
    EXPECT_FALSE(buffering.readable(false)) << "a stall fills up again";
    buffering.write(bytes.data(), 33000);
    EXPECT_TRUE(buffering.readable(false));
    buffering.read(out.data(), 33100, wake);
    buffering.ranEmpty();  // still stalled: the refill for it is done
    buffering.write(bytes.data(), 100);
    EXPECT_TRUE(buffering.readable(false));
}

TEST(Buffering, StalledChannelPlaysOnAfterATenthOfASecond)
{
    Buffering buffering(kRate);
    EXPECT_TRUE(buffering.playsOn(0, false));
    buffering.ranShort(true);
    EXPECT_FALSE(buffering.stalled()) << "a finished stream runs out, it does not stall";
    buffering.ranShort(false);
    EXPECT_TRUE(buffering.stalled());
    EXPECT_FALSE(buffering.playsOn(kRate / 10 - 1, false));
    EXPECT_TRUE(buffering.stalled());
    EXPECT_TRUE(buffering.playsOn(kRate / 10, false));
    EXPECT_FALSE(buffering.stalled());
    buffering.ranShort(false);
    EXPECT_TRUE(buffering.playsOn(10, true)) << "what is left of a finished stream plays out";
}
