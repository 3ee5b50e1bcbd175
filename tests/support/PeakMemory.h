#pragma once
// The process's own memory counters: how far the resident set rose above where
// it stood while a piece of work ran.

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace testsupport {

// Reads one "Name:   1234 kB" line of /proc/self/status; -1 when absent.
inline int64_t procStatusKilobytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0)
            return std::stoll(line.substr(name.size() + 1));
    }
    return -1;
}

// Started before the work; `riseBytes` after it gives how far the peak
// resident set went above the resident set at the start. Resets the kernel's
// peak mark so that an earlier, larger peak of the process cannot hide the
// work's own; where that is not allowed, falls back on the growth of the
// lifetime peak, which misses a rise that stays under an earlier peak.
class PeakMemory {
public:
    PeakMemory()
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.flush();
        resetWorked = static_cast<bool>(clear);
        startKilobytes = procStatusKilobytes("VmRSS");
        if (!resetWorked) {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            startKilobytes = usage.ru_maxrss;
        }
    }

    int64_t riseBytes() const
    {
        int64_t peak = procStatusKilobytes("VmHWM");
        if (!resetWorked) {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            peak = usage.ru_maxrss;
        }
        return (peak - startKilobytes) * 1024;
    }

private:
    bool resetWorked = false;
    int64_t startKilobytes = 0;
};

}  // namespace testsupport
