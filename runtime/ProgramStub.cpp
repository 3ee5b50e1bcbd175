// The program's entry: crash and error reporting, the program folder, the body.

#include "runtime/ProgramStub.h"

#include "runtime/RuntimeError.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <exception>

#include <fcntl.h>
#include <malloc.h>
#include <limits.h>
#include <unistd.h>

namespace rt {

namespace {

constexpr char kSignalText[] = "Received Signal\n";

std::string folder;

// The write end of the close-request pipe, and the same end as the handler
// sees it: -1 there while termination still ends the process at once.
int closeRequestWriteFd = -1;
std::atomic<int> closeRequestFd{-1};
std::atomic<bool> closeRequested{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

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

// "signal!:" and the number, built without allocating.
void writeSignalLine(int number) noexcept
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
}

// Termination and hang-up, once deferred, only ask for the close. Every other
// signal takes the runtime-error path (text, then status -1), done with write
// and _exit alone, since a signal handler may neither throw nor allocate.
extern "C" void onSignal(int number) noexcept
{
    const int savedErrno = errno;
    writeSignalLine(number);
    const int fd = closeRequestFd.load();
    if ((number == SIGTERM || number == SIGHUP) && fd >= 0) {
        if (!closeRequested.exchange(true)) {
            const char byte = 1;
            // The pipe is empty until this one byte: the write cannot block.
            [[maybe_unused]] ssize_t written = ::write(fd, &byte, 1);
        }
        errno = savedErrno;
        return;
    }
    writeAll(STDERR_FILENO, kSignalText, sizeof kSignalText - 1);
    _exit(255);
}

struct sigaction signalAction()
{
    struct sigaction action {};
    action.sa_handler = onSignal;
    // A close request returns to the program: the system call it interrupted
    // (a read, a wait in a transfer) goes on instead of failing with EINTR.
    action.sa_flags = SA_ONSTACK | SA_RESTART;
    sigemptyset(&action.sa_mask);
    return action;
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

    struct sigaction action = signalAction();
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

void useProgramAllocator()
{
    ::mallopt(M_MXFAST, 0);
}

int runProgram(int, char**, const Func<int()>& mainBody)
{
    installHandlers();
    useProgramAllocator();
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

int closeRequestPipe()
{
    static const int readFd = [] {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
            return -1;
        closeRequestWriteFd = fds[1];
        return fds[0];
    }();
    return readFd;
}

void deferCloseSignals()
{
    if (closeRequestPipe() < 0 || closeRequestFd.load() >= 0)
        return;
    closeRequestFd.store(closeRequestWriteFd);
    struct sigaction action = signalAction();
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

const std::string& programFolder()
{
    return folder;
}

}  // namespace rt
