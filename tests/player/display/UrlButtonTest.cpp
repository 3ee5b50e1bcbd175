// The URL button hands the station's home page to the desktop's URL opener,
// here a stand-in on the PATH that writes down its arguments.

#include "tests/player/display/PanelInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using displaytest::DisplayInput;

constexpr int kUrlX = 65, kUrlY = 80;

class DisplayUrlButton : public DisplayInput {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("kestrune-url-button-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        log = folder / "calls.log";
        std::ofstream script(folder / "xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log.string()
               << "'; done\n";
        script.close();
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
        DisplayInput::SetUp();
    }

    void TearDown() override
    {
        DisplayInput::TearDown();
        ::setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(folder);
    }

    // The opener's arguments so far, once it has written `lines` of them.
    std::string callsOnceThere(size_t lines) const
    {
        std::string text;
        for (int i = 0; i < 300; ++i) {
            std::ifstream in(log);
            text.assign(std::istreambuf_iterator<char>(in), {});
            if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }

    std::filesystem::path folder;
    std::filesystem::path log;
    std::string oldPath;
};

TEST_F(DisplayUrlButton, OpensTheHomePageAsAWebAddress)
{
    frame->chanUrl = u"http://example.org/home";
    click(kUrlX, kUrlY);
    EXPECT_EQ(callsOnceThere(1), "http://example.org/home\n");

    // Stations often leave the scheme out; the address is still a web one.
    frame->chanUrl = u"www.example.org/radio";
    click(kUrlX, kUrlY);
    EXPECT_EQ(callsOnceThere(2), "http://example.org/home\nhttp://www.example.org/radio\n");
}

}  // namespace
