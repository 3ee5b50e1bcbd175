// Starting and ending the program, its display and its input for a test.

#include "tests/e2e/ProgramSession.h"

#include "tests/support/directory/DirectoryDocuments.h"
#include "tests/support/http/CommandRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

// Runs the program as a child process with its own X server, home folder and HTTP proxy, and gives
// tests the means to drive and inspect it. The constructor prepares folder and display, start()
// forks the program into them, and window and input calls are shell commands aimed at that
// display. waitForExit reaps the child and keeps its status in exitStatus, which sendSignal and
// the destructor check so that a reaped pid is not signalled. Variables given to setEnvironment
// reach the program only if added before start().
std::string makeTemporaryFolder()
{
    // mkdtemp replaces the X characters in place, so the string returned is the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// Xvfb picks a free display number and writes it to the descriptor it is given.
pid_t startDisplay(std::string& display)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        // A descriptor from pipe() stays open across exec, so its number is still valid inside
        // Xvfb.
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    // With the parent's write end closed, read returns 0 as soon as Xvfb dies, instead of poll
    // running out its ten seconds.
    close(fds[1]);
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    char c = 0;
    // Ends at the newline, at end of file or after ten seconds without a byte; "99" and a newline
    // give the display ":99".
    while (poll(&waiting, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("Xvfb did not start");
    }
    display = ":" + number;
    return pid;
}

// The guard matters because kill treats 0 and negative pids as groups of processes, and -1 is the
// value of a pid not yet started. Returns only once the child has ended.
void stopProcess(pid_t pid, int signal)
{
    if (pid <= 0)
        return;
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

}  // namespace

ProgramSession::ProgramSession() : homeDir(makeTemporaryFolder())
{
    xvfb = startDisplay(display);
}

// The program goes first, while its display still exists, and the folder last, when nothing writes
// to it any more. The error code keeps remove_all from throwing out of a destructor.
ProgramSession::~ProgramSession()
{
    if (program > 0 && !exitStatus)
        stopProcess(program, SIGKILL);
    stopProcess(xvfb, SIGTERM);
    std::error_code ignored;
    std::filesystem::remove_all(homeDir, ignored);
}

void ProgramSession::writeConfig(const std::string& text) const
{
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // start() can follow.
    std::ofstream(configPath()) << text;
}

// A file that cannot be opened reads as empty text, in which iniValue finds nothing.
std::string ProgramSession::readConfig() const
{
    std::ifstream in(configPath());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ProgramSession::setEnvironment(const std::string& name, const std::string& value)
{
    environment.emplace_back(name, value);
}

// The variables are set in the child after the fork, so the test process keeps its own
// environment.
void ProgramSession::start()
{
    std::string proxy = "http://127.0.0.1:" + std::to_string(server.port());
    std::string output = homeDir + "/output.txt";
    program = fork();
    if (program == 0) {
        setenv("HOME", homeDir.c_str(), 1);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("http_proxy", proxy.c_str(), 1);
        // An exception list inherited from the caller's shell could send requests past the
        // fixture.
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Comes last and overwrites, so a test's SDL_AUDIODRIVER=disk replaces the dummy driver
        // set above.
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execl(KESTRUNE_PROGRAM, KESTRUNE_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
}

// Polls without blocking and remembers the result, so later calls return it at once. A normal exit
// gives its own code, a signal 128 plus its number: SIGKILL, 9, gives 137. After a timeout the
// program is still running and the call may be repeated.
std::optional<int> ProgramSession::waitForExit(std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exitStatus && program > 0) {
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program) {
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return exitStatus;
}

std::string ProgramSession::programOutput() const
{
    std::ifstream in(homeDir + "/output.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ProgramSession::sendSignal(int number) const
{
    if (program > 0 && !exitStatus)
        kill(program, number);
}

// The arguments pass through a shell, so callers must quote special characters. Error text is
// dropped, so a failed command shows only as missing output.
std::string ProgramSession::xdotool(const std::string& arguments)
{
    return testsupport::runCommand("DISPLAY=" + display + " xdotool " + arguments + " 2>/dev/null")
        .output;
}

std::string ProgramSession::windowProperty(const std::string& window, const std::string& property)
{
    return testsupport::runCommand("DISPLAY=" + display + " xprop -id " + window + " " + property +
                                   " 2>/dev/null")
        .output;
}

std::optional<std::string> ProgramSession::waitForWindow(const std::string& namePattern,
                                                         std::chrono::seconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        // Single quotes keep the shell away from characters such as $ in the pattern, which
        // therefore cannot hold a single quote itself.
        std::istringstream found(xdotool("search --onlyvisible --name '" + namePattern + "'"));
        std::string window;
        if (std::getline(found, window) && !window.empty())
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

// "Position: 493,452" gives x 493 and y 452. When the window is gone the output lacks these labels
// and the result is nullopt.
std::optional<WindowGeometry> ProgramSession::geometry(const std::string& window)
{
    // "Window N\n  Position: X,Y (screen: 0)\n  Geometry: WxH\n"
    std::string text = xdotool("getwindowgeometry " + window);
    WindowGeometry g;
    size_t position = text.find("Position: ");
    size_t size = text.find("Geometry: ");
    if (position == std::string::npos || size == std::string::npos ||
        std::sscanf(text.c_str() + position, "Position: %d,%d", &g.x, &g.y) != 2 ||
        std::sscanf(text.c_str() + size, "Geometry: %dx%d", &g.width, &g.height) != 2)
        return std::nullopt;
    return g;
}

void serveDirectories(testsupport::FixtureServer& server)
{
    server.addDocument("/sbin/newxml.phtml", testsupport::genreListDocument(), "text/xml");
    server.addDocument("/yp.xml", testsupport::icecastDirectoryDocument(), "text/xml");
}

void doubleClickPower(ProgramSession& session, const std::string& window)
{
    session.xdotool("mousemove --window " + window + " 266 60 click --repeat 2 --delay 120 1");
}

// done() is asked before the clock is read, so it runs at least once and once more after the last
// sleep.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

std::optional<std::string> iniValue(const std::string& ini, const std::string& group,
                                    const std::string& key)
{
    std::istringstream in(ini);
    std::string line, current;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[') {
            // For "[Global]" the bracket is at index 7, so substr(1, 6) yields "Global".
            current = line.substr(1, line.find(']') - 1);
            continue;
        }
        // Splits at the first equals sign, so a value such as a URL may contain more of them.
        size_t equals = line.find('=');
        if (current != group || equals == std::string::npos || line.substr(0, equals) != key)
            continue;
        // The store quotes a value with blanks at either end.
        std::string value = line.substr(equals + 1);
        // The size check keeps a value of one lone quote from counting as both opening and closing
        // quote.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

}  // namespace e2e
