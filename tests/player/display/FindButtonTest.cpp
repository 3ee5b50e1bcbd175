// The display window's FIND button over the real channel-search dialog, made
// as the start-up makes it.

#include "tests/player/display/PanelInput.h"
#include "tests/player/search/SearchFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace displaytest;

class DisplayFindButton : public searchtest::SearchFixture {};

TEST_F(DisplayFindButton, ShowsTheHiddenSearchDialogOnlyWhenClickedOnIt)
{
    createSearch();
    ASSERT_EQ(dialog()->IsShown(), 0);

    panelMouse(frame, wxEVT_LEFT_DOWN, kFindX, kFindY, true);
    panelMouse(frame, wxEVT_LEFT_UP, kSetupX, kSetupY);
    EXPECT_EQ(dialog()->IsShown(), 0);
    EXPECT_FALSE(frame->setup);

    panelClick(frame, kFindX, kFindY);
    EXPECT_EQ(dialog()->IsShown(), 1);
}

}  // namespace
