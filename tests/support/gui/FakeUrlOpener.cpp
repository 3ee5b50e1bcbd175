// The recording URL opener and its place on PATH.

#include "tests/support/gui/FakeUrlOpener.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace testsupport {

// Writes a shell script named xdg-open into a folder of its own, puts that folder first on PATH,
// and reads back the log the script appends to. The destructor restores PATH and deletes the
// folder, so the log must be read while the object lives.
FakeUrlOpener::FakeUrlOpener()
    : folder(std::filesystem::temp_directory_path() /
             ("kestrune-url-opener-" + std::to_string(::getpid())))
{
    std::filesystem::create_directories(folder);
    log = folder / "calls.log";
    std::ofstream script(folder / "xdg-open");
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log.string()
           << "'; done\n";
    // Closing flushes the script to disk before it can be run.
    script.close();
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
}

FakeUrlOpener::~FakeUrlOpener()
{
    ::setenv("PATH", oldPath.c_str(), 1);
    // With an error code, remove_all reports a failed deletion without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string FakeUrlOpener::calls() const
{
    std::ifstream in(log);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string FakeUrlOpener::callsOnceThere(std::size_t lines) const
{
    std::string text;
    // At most 300 waits of 10 ms, about three seconds.
    for (int i = 0; i < 300; ++i) {
        text = calls();
        if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
}

}  // namespace testsupport
