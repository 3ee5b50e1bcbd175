#pragma once
// The program's entry: crash and error reporting, the allocator's settings,
// the program folder, then the program's main body.

#include "runtime/Func.h"

#include <string>

namespace rt {

// Installs the handlers for SIGILL, SIGSEGV, SIGABRT and SIGTERM and for
// unhandled exceptions, applies useProgramAllocator, makes the program folder the current folder and runs
// the body; returns the body's result. A signal writes "signal!:" and its number
// to standard output and ends as the runtime error "Received Signal" does. An
// error that escapes the body or reaches std::terminate writes its text to
// standard error ("Unhandled Memory Exception Error" for anything that is not a
// RuntimeError) and ends the process with status 255.
int runProgram(int argc, char** argv, const Func<int()>& mainBody);

// The program's settings of the C library's allocator, applied by runProgram;
// a benchmark of the program's code applies them too. Freed small blocks go
// back to the heap at once instead of waiting in the per-size lists that the
// allocator sorts out in one pass at its next large request: a station
// directory's rows and document are tens of thousands of small blocks, and
// that pass over them took a third of reading the next directory.
void useProgramAllocator();

// The read end of the pipe through which SIGTERM and SIGHUP ask for an
// orderly close once deferCloseSignals has run: the first of them makes it
// readable (one byte; later signals add nothing, as a session's end sends
// both). The same descriptor on every call; -1 when no pipe could be made.
int closeRequestPipe();

// From this call on SIGTERM and SIGHUP only ask for the close: each still
// writes its "signal!:" line to standard output, then the handler returns
// and the process goes on. Call it once the pipe is watched; does nothing
// when closeRequestPipe has no pipe to give.
void deferCloseSignals();

// The folder of the executable, without a trailing slash; empty before
// runProgram has run.
const std::string& programFolder();

}  // namespace rt
