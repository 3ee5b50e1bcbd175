// Timers on the real event loop: where ticks go with and without an owner.

#include "gui/core/wxTimer.h"

#include "gui/core/Registry.h"
#include "gui/windows/FrameModule.h"
#include "gui/windows/wxFrame.h"
#include "tests/gui/ChainProbes.h"
#include "tests/support/gui/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/event.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using gui::wxEvtHandler;
using gui::wxTimer;

// The binding's event numbers (their header cannot sit beside the toolkit's).
constexpr int32_t kTimerNumber = 80;
constexpr int32_t kLeftDownNumber = 100;

// Counts the ticks that reach the timer itself through Notify, which happens when it has no owner
// to send events to.
class CountingTimer : public wxTimer {
public:
    int notified = 0;
    int32_t Notify() override
    {
        ++notified;
        return 0;
    }
};

// What a recorder saw: the number of events, and the id, interval and sender of the latest one.
// The interval stays as it was if the event is not a timer event.
struct Seen {
    int count = 0;
    int32_t id = 0;
    int32_t interval = 0;
    rt::Ref<gui::wxObject> object;
};

// Builds a handler that writes into the given Seen. It keeps a reference, so the Seen must outlive
// every event that can still reach the handler.
gui::EventFunction recorder(Seen& seen)
{
    return gui::EventFunction([&seen](const rt::Ref<gui::wxEvent>& event) -> int32_t {
        ++seen.count;
        seen.id = event->GetId();
        seen.object = event->GetEventObject();
        if (auto timerEvent = rt::cast<gui::wxTimerEvent>(event))
            seen.interval = timerEvent->GetInterval();
        return 0;
    });
}

// Supplies an owner for timer events and keeps a list of started timers. Timers made in a test go
// through track(), so that TearDown can stop them before the owner disappears.
class Timers : public testing::Test {
protected:
    void SetUp() override
    {
        gui::timerModuleInit();
        owner = rt::make<wxEvtHandler>()->CreateHandler();
    }
    // Native timers last for the run; only the owner's native handler goes.
    void TearDown() override
    {
        for (auto& timer : started)
            timer->Stop();
        owner->Free();
        // Free leaves the native handler in place, so it is deleted separately, and only after the
        // tracked timers have been stopped.
        delete owner->nativeAs<::wxObject>();
    }

    rt::Ref<wxTimer> track(rt::Ref<wxTimer> timer)
    {
        started.push_back(timer);
        return timer;
    }

    rt::Ref<wxEvtHandler> owner;
    std::vector<rt::Ref<wxTimer>> started;
};

TEST_F(Timers, WithoutOwnerTicksCallNotifyAndMakeNoEvent)
{
    auto timer = rt::make<CountingTimer>();
    timer->Create({}, 4242);  // the id is ignored
    track(timer);
    Seen seen;
    timer->ConnectAny(kTimerNumber, recorder(seen), {}, {});
    EXPECT_EQ(gui::findWrapper(timer->nativeAs<::wxObject>()).get(), timer.get());

    ASSERT_EQ(timer->Start(10, 0), 1);
    EXPECT_EQ(timer->IsRunning(), 1);
    EXPECT_EQ(timer->GetInterval(), 10);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return timer->notified >= 3; }));
    // The recorder is connected to the timer itself, so a count of 0 shows that ticks without an
    // owner go to Notify alone.
    EXPECT_EQ(seen.count, 0);
}

TEST_F(Timers, WithOwnerTheOwnerReceivesTimerEvents)
{
    auto timer = track(wxTimer::CreateTimer(owner, -1));
    Seen any, byId;
    owner->ConnectAny(kTimerNumber, recorder(any), {}, {});
    ASSERT_EQ(timer->Start(15, 0), 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return any.count >= 1; }));
    EXPECT_LT(any.id, 0);  // an automatic id
    EXPECT_EQ(any.interval, 15);
    EXPECT_EQ(any.object.get(), timer.get());

    // This repeating timer keeps ticking at the same owner while the test waits for id 77. The
    // sender check at the end proves that only the third timer got through to that handler.
    auto second = track(wxTimer::CreateTimer(owner, -1));
    second->Start(15, 0);
    auto third = track(wxTimer::CreateTimer(owner, 77));
    owner->Connect(77, kTimerNumber, recorder(byId), {}, {});
    third->Start(15, 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return byId.count == 1; }));
    EXPECT_EQ(byId.object.get(), third.get());
}

TEST_F(Timers, AutomaticIdsAreNegativeAndDistinct)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < 2; ++i) {
        Seen seen;
        // A handler of its own for each pass keeps the ticks of the two timers apart. It is freed
        // before the pass ends, because its recorder refers to the local Seen.
        auto quiet = rt::make<wxEvtHandler>()->CreateHandler();
        quiet->ConnectAny(kTimerNumber, recorder(seen), {}, {});
        auto timer = track(wxTimer::CreateTimer(quiet, -1));
        timer->Start(5, 1);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return seen.count == 1; }));
        // The id is taken from the event, because that is where an automatic id shows up for the
        // owner.
        ids.push_back(seen.id);
        quiet->Free();
        delete quiet->nativeAs<::wxObject>();
    }
    EXPECT_LT(ids[0], 0);
    EXPECT_LT(ids[1], 0);
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(Timers, SetOwnerWithNullKeepsOwnerAndId)
{
    auto timer = track(wxTimer::CreateTimer(owner, 55));
    // A null owner makes the whole call fail, so the id 66 is not taken over either. The next tick
    // still reaches the old owner with id 55.
    EXPECT_EQ(timer->SetOwner({}, 66), 0);
    Seen seen;
    owner->Connect(55, kTimerNumber, recorder(seen), {}, {});
    timer->Start(5, 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return seen.count == 1; }));
    EXPECT_EQ(seen.id, 55);

    auto other = rt::make<wxEvtHandler>()->CreateHandler();
    Seen moved;
    other->ConnectAny(kTimerNumber, recorder(moved), {}, {});
    timer->SetOwner(other, 56);
    timer->Start(5, 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return moved.count == 1; }));
    EXPECT_EQ(moved.id, 56);
    // After the move the old owner hears nothing more, so its count stays at the single earlier
    // tick.
    EXPECT_EQ(seen.count, 1);
    other->Free();
    delete other->nativeAs<::wxObject>();
}

TEST_F(Timers, OneShotTicksOnceAndUnconnectedOwnerIgnoresTicks)
{
    auto counting = rt::make<CountingTimer>();
    counting->Create({}, -1);
    track(counting);
    // The value is 0x101, and its low byte 1 asks for a single tick. The higher bit must not
    // matter.
    ASSERT_EQ(counting->Start(5, 1 | 0x100), 1);  // low byte is the flag
    EXPECT_EQ(counting->IsOneShot(), 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return counting->notified == 1; }));
    // Eight intervals of 5 ms pass here, enough for a timer that wrongly repeats to tick again.
    testsupport::pumpFor(40ms);
    EXPECT_EQ(counting->notified, 1);
    EXPECT_EQ(counting->IsRunning(), 0);

    auto silent = track(wxTimer::CreateTimer(owner, -1));  // nothing connected
    silent->Start(5, 0);
    testsupport::pumpFor(30ms);
    EXPECT_EQ(silent->IsRunning(), 1);
}

// Nothing here calls Stop before the check, so the timer has to stop by itself once its owner's
// native handler is gone.
TEST_F(Timers, DestroyedOwnerStopsTheTimerInsteadOfReachingIt)
{
    auto doomed = rt::make<wxEvtHandler>()->CreateHandler();
    auto timer = track(wxTimer::CreateTimer(doomed, -1));
    timer->Start(5, 0);
    doomed->Free();
    delete doomed->nativeAs<::wxObject>();
    EXPECT_TRUE(testsupport::pumpUntil([&] { return timer->IsRunning() == 0; }));
}

// Covers a window as owner, where the native side is removed by Destroy and the event loop instead
// of an explicit delete. Several ticks are awaited first, so the timer is known to repeat before
// the frame goes.
TEST_F(Timers, FrameOwnerGetsTicksAndItsDestructionStopsTheTimer)
{
    gui::frameModuleInit();
    auto frame = gui::wxFrame::CreateFrame({}, -1, u"ticks", 0, 0, 294, 119, 0x0002 | 0x8000);
    auto timer = track(wxTimer::CreateTimer(frame, -1));
    Seen seen;
    frame->ConnectAny(kTimerNumber, recorder(seen), {}, {});
    timer->Start(10, 0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return seen.count >= 3; }));
    EXPECT_EQ(seen.object.get(), timer.get());

    frame->Destroy();
    EXPECT_TRUE(testsupport::pumpUntil([&] { return timer->IsRunning() == 0; }));
    EXPECT_EQ(frame->wxObjectPtr, nullptr);
}

// The factory must answer for its own number and decline others, with a null event and type 0, so
// that another factory in the chain can take them. For its own number it makes a wxTimerEvent even
// when there is no native event.
TEST(TimerEventFactory, AnswersOnlyForTimerNumber)
{
    gui::timerModuleInit();
    auto factory =
        chaintests::onlyInChain<gui::TTimerEventFactory>(gui::TEventFactory::head());
    ASSERT_TRUE(factory);
    auto record = rt::make<gui::TEventHandler>();
    record->eventType = kLeftDownNumber;
    EXPECT_TRUE(factory->CreateEvent(nullptr, record).isNull());
    EXPECT_EQ(factory->GetEventType(kLeftDownNumber), 0);
    record->eventType = kTimerNumber;
    EXPECT_TRUE(rt::isA<gui::wxTimerEvent>(factory->CreateEvent(nullptr, record)));
    EXPECT_NE(factory->GetEventType(kTimerNumber), 0);
}

}  // namespace
