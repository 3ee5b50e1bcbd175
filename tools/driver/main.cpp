// kestrune-driver: runs one subsystem on its own from the command line.

#include "DriverCommand.h"

#include "runtime/RuntimeError.h"

#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps a table of subcommands and runs the one named by the first argument. Registration objects
// fill the table before main starts, and a missing or unknown name prints the list and returns 2.
struct Entry {
    std::string usage;
    driver::Command run;
};

// Built on first use: registrations run during static initialisation.
std::map<std::string, Entry>& commands()
{
    static std::map<std::string, Entry> table;
    return table;
}

int usage()
{
    std::fprintf(stderr, "usage:\n");
    for (const auto& [name, entry] : commands())
        std::fprintf(stderr, "  kestrune-driver %s %s\n", name.c_str(), entry.usage.c_str());
    return 2;
}

}  // namespace

driver::Registration::Registration(const char* name, const char* usage, Command run)
{
    // A second registration under the same name replaces the first.
    commands()[name] = {usage, run};
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    auto found = commands().find(argv[1]);
    if (found == commands().end())
        return usage();
    try {
        // For "draw out.png" argc is 3, so the command receives just out.png.
        return found->second.run(std::vector<std::string>(argv + 2, argv + argc));
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}
