// Closing while the channel-search dialog exists: its place and size reach
// the store, its polling stops and it goes with the display window.

#include "tests/player/search/SearchFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class PlaybackCloseWithSearch : public searchtest::SearchFixture {};

TEST_F(PlaybackCloseWithSearch, StoresTheDialogsPlaceAndSizeAndStopsItsPolling)
{
    createSearch(false);  // the Icecast directory still loading: the poll timer runs
    rt::Ref<player::ChannelSearchDlg> search = frame->search;
    ASSERT_EQ(search->updateTimer->IsRunning(), 1);
    search->Move(30, 40);
    search->SetSize(520, 410);
    testsupport::pumpFor(50ms);
    int32_t x = 0, y = 0, width = 0, height = 0;
    search->GetPosition(x, y);
    search->GetSize(width, height);

    frame->DoClose();

    ASSERT_TRUE(testsupport::pumpUntil([&] { return !frame->wxObjectPtr && !search->wxObjectPtr; }));
    EXPECT_EQ(search->updateTimer->IsRunning(), 0);
    rt::Ref<gui::wxConfigBase> store = player::config;
    EXPECT_EQ(store->ReadInt(u"/Global/searchX", -1), x);
    EXPECT_EQ(store->ReadInt(u"/Global/searchY", -1), y);
    EXPECT_EQ(store->ReadInt(u"/Global/searchW", -1), width);
    EXPECT_EQ(store->ReadInt(u"/Global/searchH", -1), height);
}

}  // namespace
