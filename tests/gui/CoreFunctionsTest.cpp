// The key map, the stopwatch and which URLs reach the default browser.

#include "gui/core/CoreFunctions.h"
#include "tests/support/gui/FakeUrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Runs table-driven key translation, a stopwatch against a real sleep, and a browser launcher
// watched through a fake opener. The launcher is judged twice, by its 1 or 0 result and by the
// text the opener recorded. Since the record is compared whole at the end, a refused URL that
// slipped through earlier would show up there as extra text.
struct KeyCase {
    int32_t toolkit;
    int32_t runtime;
};

TEST(KeyMap, ToolkitCodesMapToRuntimeCodes)
{
    const KeyCase cases[] = {
        {8, 8},     {9, 9},     {13, 13},   {27, 27},   {32, 32},   {48, 48},   {57, 57},
        {65, 65},   {90, 90},   {91, 219},  {92, 226},  {93, 221},  {96, 192},  {127, 46},
        {305, 12},  {306, 160}, {307, 164}, {308, 162}, {310, 19},  {311, 20},  {312, 35},
        {317, 40},  {318, 41},  {322, 45},  {323, 47},  {324, 96},  {333, 105}, {340, 112},
        {345, 117}, {351, 123}, {364, 144}, {365, 145}, {366, 33},  {367, 34},  {387, 106},
        {388, 107}, {390, 109}, {392, 111}, {396, 91},
        // unlisted codes
        {0, 0},     {10, 0},    {47, 0},    {97, 0},    {309, 0},   {334, 0},   {352, 0},
        {389, 0},   {393, 0},   {-1, 0},
    };
    for (const KeyCase& c : cases) {
        // Names the toolkit code in a failure message, since the rows share one assertion.
        SCOPED_TRACE(c.toolkit);
        EXPECT_EQ(gui::mapToolkitKey(c.toolkit), c.runtime);
    }
    // The two maps are not inverses: 345 becomes 117 through mapToolkitKey, yet mapRuntimeKey
    // gives 345 back unchanged.
    EXPECT_EQ(gui::mapRuntimeKey(345), 345);
}

TEST(Stopwatch, ElapsedTimeCountsFromStartAndResets)
{
    gui::wxStartTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // sleep_for blocks for at least the time asked, so 30 is a firm lower bound. The argument 1
    // also restarts the count after reading it.
    EXPECT_GE(gui::wxGetElapsedTime(1), 30);
    EXPECT_LT(gui::wxGetElapsedTime(0), 30);  // restarted by the reset
}

// A stand-in for the desktop's URL opener that writes down its arguments.
class FakeBrowser : public testing::Test {
protected:
    testsupport::FakeUrlOpener opener;
};

TEST_F(FakeBrowser, OnlyWebUrlsAreHandedOver)
{
    const char16_t* refused[] = {
        u"",
        u"file:///etc/passwd",
        u"javascript:alert(1)",
        u"--help",
        u"http://",
        u"ftp://example.org/",
        u"http://example.org/a b",
        u"http://example.org/\n--x",
        u"https://example.org/\x7F",
        u"http://example.org/\t",
        u"/usr/bin/xterm",
    };
    for (const char16_t* url : refused) {
        SCOPED_TRACE(rt::toUtf8(url));
        EXPECT_EQ(gui::wxLaunchDefaultBrowser(url, 0), 0);
    }

    // The upper-case scheme must still be accepted. The rest holds characters a shell would act
    // on: if one ran the text, touch would create a file named x in the working directory.
    const rt::String url = u"HTTPS://example.org/listen?id=1;$(touch${IFS}x)&b='c'";
    EXPECT_EQ(gui::wxLaunchDefaultBrowser(url, 0), 1);
    ASSERT_FALSE(opener.callsOnceThere(1).empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // nothing else follows
    EXPECT_EQ(opener.calls(), rt::toUtf8(url) + "\n");  // one argument, untouched by a shell
    EXPECT_FALSE(std::filesystem::exists("x"));  // no shell ran the text
}

}  // namespace
