// A program run under the program stub that fails on request, so tests can see
// what the stub makes of each way a program ends.

#include "runtime/ProgramStub.h"
#include "runtime/RuntimeError.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace {

// Runs body under rt::runProgram and lets the first argument choose how it ends: a signal, an
// abort, an exception or a plain return. body takes no arguments, so main stores the choice in
// mode before starting the stub. With no argument or an unknown one, body returns 7.
const char* mode = "";

int body()
{
    std::printf("body ran\n");
    if (std::strcmp(mode, "segv") == 0)
        std::raise(SIGSEGV);
    if (std::strcmp(mode, "term") == 0)
        std::raise(SIGTERM);
    if (std::strcmp(mode, "abort") == 0)
        std::abort();
    if (std::strcmp(mode, "runtime-error") == 0)
        throw rt::RuntimeError("Station list broken");
    if (std::strcmp(mode, "other-exception") == 0)
        throw std::logic_error("not a runtime error");
    if (std::strcmp(mode, "thread-exception") == 0) {
        // An exception that leaves a thread's function goes to std::terminate; no catch around
        // body can receive it.
        std::thread worker([] { throw rt::RuntimeError("Thread failed"); });
        worker.join();
    }
    if (std::strcmp(mode, "deferred-close") == 0) {
        const int fd = rt::closeRequestPipe();
        rt::deferCloseSignals();
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        pollfd ready{fd, POLLIN, 0};
        char bytes[8];
        // Waits up to five seconds, then prints how many bytes one read took, or -1 if the pipe
        // never became readable.
        const long count = ::poll(&ready, 1, 5000) == 1 ? ::read(fd, bytes, sizeof bytes) : -1;
        std::printf("close requests=%ld\n", count);
        return 0;
    }
    if (std::strcmp(mode, "folder") == 0) {
        char cwd[4096];
        std::printf("folder=%s\ncwd=%s\n", rt::programFolder().c_str(),
                    ::getcwd(cwd, sizeof cwd) ? cwd : "?");
    }
    return 7;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        mode = argv[1];
    return rt::runProgram(argc, argv, body);
}
