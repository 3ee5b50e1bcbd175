#pragma once
// Runs a program through the shell and keeps what it printed and how it ended,
// for tests that check a whole process (drivers, demos, application runs).

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

struct CommandRun {
    int status = -1;                 // exit status; -1 when it did not start or did not exit
    std::string output;              // standard output (add 2>&1 to the command for both)
    std::vector<std::string> lines;  // the output split at line feeds

    bool has(const std::string& line) const;
    size_t countStarting(const std::string& prefix) const;
};

CommandRun runCommand(const std::string& command);

}  // namespace testsupport
