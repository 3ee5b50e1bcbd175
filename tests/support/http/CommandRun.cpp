// Whole-process runs for tests.

#include "tests/support/http/CommandRun.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace testsupport {

bool CommandRun::has(const std::string& line) const
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

size_t CommandRun::countStarting(const std::string& prefix) const
{
    // Searching backwards from position 0 can only match at the start of the line, so this is a
    // prefix test; an empty prefix counts every line.
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

CommandRun runCommand(const std::string& command)
{
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // A shell ended by a signal has no exit code, so it gets -1, as does a failed popen.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream in(run.output);
    // A final line feed adds no empty entry: "a\nb\n" gives two lines, not three.
    for (std::string line; std::getline(in, line);)
        run.lines.push_back(line);
    return run;
}

}  // namespace testsupport
