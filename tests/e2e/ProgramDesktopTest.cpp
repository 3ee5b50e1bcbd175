// The program on desktops and hosts that are less than kind: no tray to hide
// into, a directory host that never answers, the first-run chooser, and
// station URLs that look like shell variables.

#include "tests/e2e/ProgramSession.h"

#include "tests/support/directory/DirectoryDocuments.h"
#include "tests/support/http/CommandRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr int kDisplayWidth = 294;

// A stored language, so no chooser comes first.
constexpr const char* kKnownUser = "[Global]\nlanguageId=0\n";

// A desktop program on the session's display for the life of the object:
// the window manager, or a notification area.
class DesktopHelper {
public:
    DesktopHelper(const ProgramSession& session, std::vector<std::string> command,
                  const std::function<bool()>& ready)
    {
        pid = fork();
        if (pid == 0) {
            setenv("DISPLAY", session.displayName().c_str(), 1);
            setenv("HOME", session.home().c_str(), 1);
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& word : command)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        running = eventually(ready, 10s);
    }
    ~DesktopHelper()
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    DesktopHelper(const DesktopHelper&) = delete;
    DesktopHelper& operator=(const DesktopHelper&) = delete;

    bool running = false;

private:
    pid_t pid = -1;
};

// Minimising needs a window manager, and a desktop without a tray still has
// one. This one keeps no notification area.
std::unique_ptr<DesktopHelper> windowManager(ProgramSession& session)
{
    std::string display = session.displayName();
    return std::make_unique<DesktopHelper>(
        session, std::vector<std::string>{"openbox", "--sm-disable"}, [display] {
            return testsupport::runCommand("DISPLAY=" + display +
                                           " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null")
                       .output.find("window id") != std::string::npos;
        });
}

// Every visible window of the program, display window and tray icon alike
// (the search ignores case).
std::vector<std::string> programWindows(ProgramSession& session)
{
    std::istringstream found(session.xdotool("search --onlyvisible --name '^Kestrune$'"));
    std::vector<std::string> windows;
    for (std::string window; std::getline(found, window);)
        if (!window.empty())
            windows.push_back(window);
    return windows;
}

// Without a notification area, HIDE minimises the window, with a task-bar
// button to bring it back, instead of leaving nothing to click.
TEST(ProgramDesktop, HideWithoutATrayMinimisesToTheTaskBar)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    session.writeConfig(kKnownUser);
    auto manager = windowManager(session);
    ASSERT_TRUE(manager->running) << "openbox did not start";
    session.start();

    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    auto state = [&](const std::string& property) { return session.windowProperty(*display, property); };
    // The press and the release on HIDE.
    session.xdotool("mousemove --window " + *display + " 226 81 click 1");
    EXPECT_TRUE(eventually([&] { return state("WM_STATE").find("Iconic") != std::string::npos; }, 10s))
        << state("WM_STATE");
    std::string netState = state("_NET_WM_STATE");
    EXPECT_NE(netState.find("_NET_WM_STATE_HIDDEN"), std::string::npos) << netState;
    EXPECT_EQ(netState.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << netState;

    // What a click on the task-bar button asks of the window manager.
    session.xdotool("windowactivate " + *display);
    EXPECT_TRUE(eventually([&] { return state("WM_STATE").find("Normal") != std::string::npos; }, 10s))
        << state("WM_STATE");
    ASSERT_TRUE(session.waitForWindow("^Kestrune$", 10s));

    doubleClickPower(session, *display);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    EXPECT_EQ(iniValue(session.readConfig(), "Global", "volume"), "50");
}

// The first window waits for the genre list; a host that takes the request
// and never answers holds it back only a few seconds.
TEST(ProgramDesktop, WindowShowsSoonWhenTheDirectoryNeverAnswers)
{
    ProgramSession session;
    session.fixture().addStall("/sbin/newxml.phtml", testsupport::Stall::BeforeHeaders);
    session.fixture().addStall("/yp.xml", testsupport::Stall::BeforeHeaders);
    session.writeConfig(kKnownUser);

    const auto start = std::chrono::steady_clock::now();
    session.start();
    auto display = session.waitForWindow("^Kestrune$", 30s);
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(display) << session.programOutput();
    EXPECT_LT(waited, 6s);

    doubleClickPower(session, *display);
    EXPECT_EQ(session.waitForExit(20s), 0) << session.programOutput();
}

// With a notification area HIDE is what it always was: the window goes into
// the tray, and a click on the icon brings it back.
TEST(ProgramDesktop, HideWithATrayGoesToTheTrayAndComesBackOnAClick)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    session.writeConfig(kKnownUser);
    DesktopHelper tray(session,
                       {"trayer", "--edge", "top", "--align", "right", "--width", "10",
                        "--height", "32"},
                       [&] { return !session.xdotool("search --onlyvisible --class '^trayer$'").empty(); });
    ASSERT_TRUE(tray.running) << "trayer did not start";
    session.start();

    // The display window and its icon in the tray, told apart by their size.
    std::optional<std::string> display;
    std::string icon;
    ASSERT_TRUE(eventually(
        [&] {
            for (const std::string& window : programWindows(session)) {
                auto g = session.geometry(window);
                if (g && g->width == kDisplayWidth)
                    display = window;
                else if (g)
                    icon = window;
            }
            return display && !icon.empty();
        },
        30s))
        << session.programOutput();

    session.xdotool("mousemove --window " + *display + " 226 81 click 1");
    EXPECT_TRUE(eventually([&] { return programWindows(session) == std::vector<std::string>{icon}; }, 10s))
        << testing::PrintToString(programWindows(session)) << " icon " << icon << " display " << *display;
    EXPECT_EQ(session.windowProperty(*display, "WM_STATE").find("Iconic"), std::string::npos);

    session.xdotool("mousemove --window " + icon + " 5 5 click 1");
    EXPECT_TRUE(eventually([&] { return programWindows(session).size() == 2; }, 10s));

    doubleClickPower(session, *display);
    EXPECT_EQ(session.waitForExit(20s), 0) << session.programOutput();
}

// The chooser's list is tall enough for every language: no scroll bar
// squeezed below its size, which the toolkit reports as critical.
TEST(ProgramDesktop, FirstRunChooserShowsWithoutToolkitWarnings)
{
    ProgramSession session;
    serveDirectories(session.fixture());
    session.start();

    auto chooser = session.waitForWindow("^Language$", 30s);
    ASSERT_TRUE(chooser) << session.programOutput();
    std::this_thread::sleep_for(500ms);  // laid out and drawn
    session.xdotool("windowfocus --sync " + *chooser);
    session.xdotool("key Escape");
    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    doubleClickPower(session, *display);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    EXPECT_EQ(session.programOutput().find("Gtk-CRITICAL"), std::string::npos)
        << session.programOutput();
}

// The store reads values as written: a "$" in a station URL is the station's,
// not a variable of the user's environment.
TEST(ProgramDesktop, DollarsInAFavouriteStayAsWritten)
{
    const std::string url = "http://radio.test/$HOME/${X}/live";
    ProgramSession session;
    serveDirectories(session.fixture());
    testsupport::StreamOptions station;
    station.name = "Dollar Radio";
    station.realTime = true;
    session.fixture().addStream("/$HOME/${X}/live", station);
    session.writeConfig(std::string(kKnownUser) +
                        "[Favourites/0]\n"
                        "name=$HOME ${X}\n"
                        "url=" + url + "\n");
    // Both would expand to something else if the store expanded them.
    setenv("X", "expanded", 1);
    session.start();
    unsetenv("X");

    auto display = session.waitForWindow("^Kestrune$", 30s);
    ASSERT_TRUE(display) << session.programOutput();
    // The first preset, pressed and released.
    session.xdotool("mousemove --window " + *display + " 51 102 click 1");
    EXPECT_TRUE(eventually(
        [&] {
            auto requests = session.fixture().requests();
            return std::any_of(requests.begin(), requests.end(), [&](const testsupport::Request& r) {
                return r.host == "radio.test" && r.path == "/$HOME/${X}/live";
            });
        },
        10s));

    doubleClickPower(session, *display);
    ASSERT_EQ(session.waitForExit(20s), 0) << session.programOutput();
    std::string config = session.readConfig();
    EXPECT_EQ(iniValue(config, "Favourites/0", "url"), url) << config;
    EXPECT_EQ(iniValue(config, "Favourites/0", "name"), "$HOME ${X}") << config;
    EXPECT_EQ(iniValue(config, "Global", "lastChannel"), url) << config;
}

}  // namespace
}  // namespace e2e
