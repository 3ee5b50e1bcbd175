// The program's entry: crash and error reporting, the program folder, the body.

#include "runtime/ProgramStub.h"

#include "runtime/RuntimeError.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <limits.h>
#include <unistd.h>

namespace rt {

namespace {

constexpr char kSignalText[] = "Received Signal\n";

std::string folder;

void writeAll(int fd, const char* text, size_t length) noexcept
{
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n <= 0)
            return;
        text += n;
        length -= static_cast<size_t>(n);
    }
}

// A signal handler may neither throw nor allocate, so the runtime-error path
// (text, then status -1) is done here with write and _exit alone.
extern "C" void onSignal(int number) noexcept
{
    char line[32] = "signal!:";
    size_t length = sizeof "signal!:" - 1;
    char digits[12];
    size_t count = 0;
    unsigned value = static_cast<unsigned>(number);
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < sizeof digits);
    while (count > 0)
        line[length++] = digits[--count];
    line[length++] = '\n';
    writeAll(STDOUT_FILENO, line, length);
    writeAll(STDERR_FILENO, kSignalText, sizeof kSignalText - 1);
    _exit(255);
}

// std::terminate without an exception in flight (a joinable thread destroyed,
// a direct call) is reported as an unhandled exception too.
[[noreturn]] void onTerminate() noexcept
{
    std::exception_ptr error = std::current_exception();
    if (!error)
        error = std::make_exception_ptr(std::bad_exception());
    exitOnUncaught(error);
}

void installHandlers()
{
    // The segment-violation handler must run when the stack itself overflowed.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int number : {SIGILL, SIGSEGV, SIGABRT, SIGTERM})
        ::sigaction(number, &action, nullptr);
    std::set_terminate(onTerminate);
}

std::string findProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

}  // namespace

int runProgram(int, char**, const Func<int()>& mainBody)
{
    installHandlers();
    try {
        folder = findProgramFolder();
        // A folder that cannot be entered leaves the current one; what is
        // looked up by absolute path from programFolder() is still found.
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
        }
        const int status = mainBody();
        std::fflush(stdout);
        return status;
    } catch (...) {
        exitOnUncaught(std::current_exception());
    }
}

const std::string& programFolder()
{
    return folder;
}

}  // namespace rt
