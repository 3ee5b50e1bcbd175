// Multi transfers polled the way the directory client polls them.

#include "wrappers/transfer/TCurlMulti.h"

#include "tests/support/http/FixtureServer.h"
#include "tests/transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

using namespace transfertest;
using transfer::TCurlEasy;
using transfer::TCurlMulti;
using Clock = std::chrono::steady_clock;

// Runs transfers through a set that the caller drives by alternating a bounded wait with a perform
// step on the test's own thread. A transfer joins the set when it is created, gets its options,
// and moves only while multiPerform is called. Its outcome is then read from the message queue,
// apart from the set's own status. The remaining tests cover how long the wait may block,
// exceptions thrown in callbacks, and who keeps whom alive once a set is released or cleaned up.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// newEasy already places the transfer in the set, so multiAdd is not needed. The options still
// count because nothing is sent before the first multiPerform.
rt::Ref<TCurlEasy> addDownload(const rt::Ref<TCurlMulti>& multi, const std::string& url)
{
    rt::Ref<TCurlEasy> easy = multi->newEasy();
    easy->setOptString(kUrl, rt::fromBytes(url));
    easy->setWriteString();
    return easy;
}

// Starts the set, then polls with the one-second wait until nothing runs or
// the deadline passes; returns the last multi status.
int32_t pollToEnd(const rt::Ref<TCurlMulti>& multi, int& polls, double deadline = 10.0)
{
    int32_t running = 0;
    int32_t status;
    // -1 is libcurl's request to be called again at once, without waiting in between.
    do {
        status = multi->multiPerform(running);
    } while (status == -1);
    auto start = Clock::now();
    while (running != 0 && status == 0 && secondsSince(start) < deadline) {
        ++polls;
        // A wait that reports -1 skips the perform step. The loop condition is checked again, so
        // the deadline still ends a run of such results.
        if (multi->multiSelect(1.0) == -1)
            continue;
        do {
            status = multi->multiPerform(running);
        } while (status == -1);
    }
    return status;
}

TEST(MultiPoll, DelayedResponseCompletesAndLeavesOneMessage)
{
    testsupport::FixtureServer server;
    std::string body(3000, 'd');
    server.addSlow("/slow", body, 6000);

    rt::Ref<TCurlMulti> multi = TCurlMulti::Create();
    rt::Ref<TCurlEasy> easy = addDownload(multi, server.url("/slow"));
    ASSERT_EQ(multi->easyHandles->size(), 1u);

    int polls = 0;
    ASSERT_EQ(pollToEnd(multi, polls), 0);
    EXPECT_GT(polls, 1);  // the body took several waits to arrive

    // Starts at a value the call must overwrite, so the later 0 is proved to have been written.
    int32_t queued = -1;
    rt::Ref<transfer::TCurlMultiMsg> message = multi->multiInfoRead(queued);
    ASSERT_TRUE(message);
    // 1 is libcurl's "done" message; the result beside it is the transfer's own status.
    EXPECT_EQ(message->message, 1);
    EXPECT_EQ(message->result, 0);
    // The message must lead back to the same wrapper object, not to a new one around the same
    // handle.
    EXPECT_EQ(message->easy.get(), easy.get());
    EXPECT_EQ(queued, 0);
    EXPECT_EQ(easy->toString(), rt::fromBytes(body));

    queued = -1;
    EXPECT_TRUE(multi->multiInfoRead(queued).isNull());
    EXPECT_EQ(queued, 0);

    // A finished transfer stays in the set until removed, and libcurl wants it removed before its
    // handle is cleaned up.
    EXPECT_EQ(multi->multiRemove(easy), 0);
    EXPECT_TRUE(multi->easyHandles->empty());
    easy->cleanup();
    multi->multiCleanup();
}

TEST(MultiPoll, FailedTransferEndsWithItsStatus)
{
    rt::Ref<TCurlMulti> multi = TCurlMulti::Create();
    rt::Ref<TCurlEasy> easy = addDownload(multi, closedPortUrl());
    int polls = 0;
    // The set reports 0 although the connection failed; only the message carries the 7.
    ASSERT_EQ(pollToEnd(multi, polls), 0);
    int32_t queued = 0;
    rt::Ref<transfer::TCurlMultiMsg> message = multi->multiInfoRead(queued);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->result, 7);
    EXPECT_EQ(message->easy.get(), easy.get());
}

TEST(MultiSelect, WaitIsBoundedOnAStalledServer)
{
    testsupport::FixtureServer server;
    server.addStall("/stall", testsupport::Stall::BeforeHeaders);
    rt::Ref<TCurlMulti> multi = TCurlMulti::Create();
    // The returned reference is dropped, so the set itself has to keep the transfer alive.
    addDownload(multi, server.url("/stall"));

    // Let the request go out, so only the answer is awaited.
    int32_t running = 0;
    // Both sides need turns: the request leaves only while the set is driven. 50 rounds of up to
    // 20 ms plus 50 ms bound this to about 3.5 seconds.
    for (int i = 0; i < 50 && !server.waitForRequests(1, std::chrono::milliseconds(20)); ++i) {
        multi->multiSelect(0.05);
        multi->multiPerform(running);
    }
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(1)));
    // Handles whatever is still pending on the socket, which could otherwise end the timed wait
    // early.
    multi->multiPerform(running);
    ASSERT_EQ(running, 1);

    auto start = Clock::now();
    // Running out of time is reported as 0, not as an error.
    EXPECT_EQ(multi->multiSelect(1.0), 0);
    double waited = secondsSince(start);
    EXPECT_GE(waited, 0.9);
    EXPECT_LT(waited, 1.2);

    start = Clock::now();
    // A zero wait only looks and returns.
    EXPECT_EQ(multi->multiSelect(0.0), 0);
    EXPECT_LT(secondsSince(start), 0.05);
}

TEST(MultiCallbacks, ExceptionInProgressIsRethrownFromPerform)
{
    testsupport::FixtureServer server;
    server.addSlow("/slow", std::string(2000, 'x'), 4000);
    rt::Ref<TCurlMulti> multi = TCurlMulti::Create();
    rt::Ref<TCurlEasy> easy = addDownload(multi, server.url("/slow"));
    easy->setProgressCallback(
        [](rt::Ref<rt::Object>, double, double, double, double) -> int32_t {
            throw std::runtime_error("progress failed");
        },
        nullptr);
    int polls = 0;
    // The exception leaves through multiPerform in the middle of polling, with the message still
    // unread, so polling resumes below.
    EXPECT_THROW(pollToEnd(multi, polls), std::runtime_error);

    // The aborted transfer then ends with the progress status.
    ASSERT_EQ(pollToEnd(multi, polls), 0);
    int32_t queued = 0;
    rt::Ref<transfer::TCurlMultiMsg> message = multi->multiInfoRead(queued);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->result, 42);
}

TEST(MultiLifetime, ReleasingTheSetLeavesMembersUsable)
{
    testsupport::FixtureServer server;
    server.addDocument("/doc", "single");
    rt::Ref<TCurlEasy> easy;
    {
        rt::Ref<TCurlMulti> multi = TCurlMulti::Create();
        easy = addDownload(multi, server.url("/doc"));
    }
    // The set went out of scope without multiCleanup, yet the member keeps its handle.
    ASSERT_TRUE(easy->easyHandlePtr);
    EXPECT_EQ(easy->refCount(), 1);
    // libcurl refuses a single perform on a handle that is still in a set, so success shows it was
    // detached.
    EXPECT_EQ(easy->perform(), 0);
    EXPECT_EQ(easy->toString(), u"single");
}

TEST(MultiLifetime, MethodsAfterCleanupReturnNothing)
{
    rt::Ref<TCurlMulti> multi = TCurlMulti::Create();
    rt::Ref<TCurlEasy> member = multi->newEasy();
    multi->multiCleanup();
    EXPECT_TRUE(multi->easyHandles->empty());
    EXPECT_TRUE(member->easyHandlePtr);  // members are not cleaned up

    int32_t running = 5;
    int32_t queued = 5;
    EXPECT_TRUE(multi->newEasy().isNull());
    // As with a single transfer, 0 after cleanup does not mean success: the list stays empty.
    EXPECT_EQ(multi->multiAdd(member), 0);
    EXPECT_TRUE(multi->easyHandles->empty());
    EXPECT_EQ(multi->multiPerform(running), 0);
    EXPECT_EQ(multi->multiSelect(1.0), 0);
    EXPECT_TRUE(multi->multiInfoRead(queued).isNull());
    EXPECT_EQ(multi->multiCleanup(), 0);
}

}  // namespace
