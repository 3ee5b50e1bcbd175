// The URL button hands the station's home page to the desktop's URL opener,
// here a stand-in on the PATH that writes down its arguments.

#include "tests/player/display/PanelInput.h"
#include "tests/support/gui/FakeUrlOpener.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using displaytest::DisplayInput;

constexpr int kUrlX = 65, kUrlY = 80;

class DisplayUrlButton : public DisplayInput {
protected:
    void SetUp() override
    {
        opener.emplace();
        DisplayInput::SetUp();
    }

    void TearDown() override
    {
        DisplayInput::TearDown();
        opener.reset();
    }

    std::optional<testsupport::FakeUrlOpener> opener;
};

TEST_F(DisplayUrlButton, OpensTheHomePageAsAWebAddress)
{
    frame->chanUrl = u"http://example.org/home";
    click(kUrlX, kUrlY);
    EXPECT_EQ(opener->callsOnceThere(1), "http://example.org/home\n");

    // Stations often leave the scheme out; the address is still a web one.
    frame->chanUrl = u"www.example.org/radio";
    click(kUrlX, kUrlY);
    EXPECT_EQ(opener->callsOnceThere(2), "http://example.org/home\nhttp://www.example.org/radio\n");
}

// A home page read from UTF-8 headers holds real characters; the opener gets
// them as their UTF-8 bytes.
TEST_F(DisplayUrlButton, HandsAnAccentedAddressOverAsUtf8)
{
    frame->chanUrl = u"http://example.org/caf\u00E9";
    click(kUrlX, kUrlY);
    EXPECT_EQ(opener->callsOnceThere(1), "http://example.org/caf\xC3\xA9\n");
}

}  // namespace
