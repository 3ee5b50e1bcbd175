#pragma once
// A stand-in for the desktop's URL opener (xdg-open) that writes down each
// argument it is given, one a line, so tests see what reached the browser
// without starting one. While alive it stands first on PATH.

#include <cstddef>
#include <filesystem>
#include <string>

namespace testsupport {

class FakeUrlOpener {
public:
    FakeUrlOpener();
    ~FakeUrlOpener();
    FakeUrlOpener(const FakeUrlOpener&) = delete;
    FakeUrlOpener& operator=(const FakeUrlOpener&) = delete;

    // Every argument so far, each followed by a line feed.
    std::string calls() const;
    // The arguments once at least `lines` of them are there, or what there is
    // after a few seconds (the opener runs in a process of its own).
    std::string callsOnceThere(std::size_t lines) const;

private:
    std::filesystem::path folder;
    std::filesystem::path log;
    std::string oldPath;
};

}  // namespace testsupport
