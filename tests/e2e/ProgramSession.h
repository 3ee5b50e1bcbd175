#pragma once
// One run of the whole program for a test: a private X display, a temporary
// home folder (the configuration file lives there), the loopback fixture as
// the proxy for every HTTP request, and pointer and key input through xdotool.

#include "tests/support/http/FixtureServer.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};

class ProgramSession {
public:
    ProgramSession();  // starts the display and the fixture; the program comes later
    ~ProgramSession();

    testsupport::FixtureServer& fixture() { return server; }
    const std::string& home() const { return homeDir; }
    const std::string& displayName() const { return display; }  // ":N", for X tools
    // The configuration file the program reads and writes.
    std::string configPath() const { return homeDir + "/.Kestrune"; }
    void writeConfig(const std::string& text) const;
    std::string readConfig() const;

    // A variable for the program's environment, set after the session's own
    // (SDL_AUDIODRIVER=disk with SDL_DISKAUDIOFILE records what it plays).
    void setEnvironment(const std::string& name, const std::string& value);
    void start();  // the program, with everything it printed kept in a file
    // The exit status, or nullopt when it had not ended by then.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    std::string programOutput() const;
    // A signal to the running program, as a session manager sends one.
    void sendSignal(int number) const;

    // The first visible window whose name matches the pattern, once it shows.
    std::optional<std::string> waitForWindow(const std::string& namePattern,
                                             std::chrono::seconds timeout);
    std::optional<WindowGeometry> geometry(const std::string& window);
    // xdotool with this session's display; returns its output.
    std::string xdotool(const std::string& arguments);
    // One property of a window as xprop prints it ("NAME(TYPE) = ...").
    std::string windowProperty(const std::string& window, const std::string& property);

private:
    testsupport::FixtureServer server;
    std::string homeDir;
    std::string display;
    std::vector<std::pair<std::string, std::string>> environment;
    pid_t xvfb = -1;
    pid_t program = -1;
    std::optional<int> exitStatus;
};

// The genre list and the Icecast directory the program asks for at start and
// from its search dialog, served by the session's fixture.
void serveDirectories(testsupport::FixtureServer& server);

// A double click on the power knob's centre: the user's way to quit.
void doubleClickPower(ProgramSession& session, const std::string& window);

// Whether done() became true within timeout, asked every 100 ms.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// The value of key in the [group] section of the store's file, unquoted, or nullopt.
std::optional<std::string> iniValue(const std::string& ini, const std::string& group,
                                    const std::string& key);

}  // namespace e2e
