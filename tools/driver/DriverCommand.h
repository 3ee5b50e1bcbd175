#pragma once
// The driver's subcommands: each source file registers one at start-up and
// prints plain lines, one fact a line, so scripts can check them.

#include <string>
#include <vector>

namespace driver {

// Runs with the arguments after the command's name; returns the exit status.
using Command = int (*)(const std::vector<std::string>& args);

struct Registration {
    Registration(const char* name, const char* usage, Command run);
};

}  // namespace driver
