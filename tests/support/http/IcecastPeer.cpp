// Drives the icecast-peer script from a test: one run folder per peer, the
// settings read back from the env file the script writes once the mounts are up.

#include "tests/support/http/IcecastPeer.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Ties one server to one temporary folder: the constructor makes the folder, runs the script's
// start command, then reads the port, name and genre from the env file left in it. Title updates
// and the final stop are further runs of the same script, given the same folder. Each run is
// waited for, so its exit status decides whether the call succeeded.
extern char** environ;

namespace testsupport {

namespace {

// Runs the script with these arguments (no shell in between, so a title is
// passed as it stands); returns its exit status, -1 when it could not run.
int runScript(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"bash", KESTRUNE_ICECAST_PEER});
    std::vector<char*> argv;
    // argv points into the strings of arguments, so that vector must stay unchanged until the
    // spawn is done.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "bash", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // A signal can interrupt the wait; retrying on EINTR keeps the exit status and leaves no
    // zombie.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Cuts each line at its first '=' and drops one pair of enclosing single quotes, so A='b=c' gives
// b=c. An unreadable file gives an empty map.
std::map<std::string, std::string> readEnvFile(const std::string& path)
{
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string value = line.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
            value = value.substr(1, value.size() - 2);
        values[line.substr(0, equals)] = value;
    }
    return values;
}

}  // namespace

IcecastPeer::IcecastPeer()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-peer-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("icecast peer: cannot make a run folder");
    folder = pattern;
    if (runScript({"start", folder, std::to_string(getpid())}) != 0) {
        // A constructor that throws gets no destructor call, so each failure path cleans up
        // itself.
        std::filesystem::remove_all(folder);
        throw std::runtime_error("icecast peer: the server did not start (see the script's messages above)");
    }
    std::map<std::string, std::string> values = readEnvFile(folder + "/env");
    // A missing key reads as an empty string, which atoi turns into 0 and the range check rejects.
    int port = std::atoi(values["ICECAST_PORT"].c_str());
    if (port <= 0 || port > 65535) {
        runScript({"stop", folder});
        std::filesystem::remove_all(folder);
        throw std::runtime_error("icecast peer: no port in the env file");
    }
    portNumber = static_cast<uint16_t>(port);
    streamName = values["ICECAST_NAME"];
    streamGenre = values["ICECAST_GENRE"];
}

IcecastPeer::~IcecastPeer()
{
    runScript({"stop", folder});
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string IcecastPeer::url(const std::string& mount) const
{
    return "http://127.0.0.1:" + std::to_string(portNumber) + mount;
}

void IcecastPeer::setTitle(const std::string& mount, const std::string& title)
{
    if (runScript({"title", folder, mount, title}) != 0)
        throw std::runtime_error("icecast peer: title update on " + mount + " failed");
}

std::unique_ptr<IcecastPeer> startIcecastPeer(std::string& error)
{
    try {
        return std::make_unique<IcecastPeer>();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace testsupport
