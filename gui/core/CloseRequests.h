#pragma once
// Termination turned into the application's own close, run on the GUI thread
// from the toolkit's loop.

#include "runtime/Func.h"

#include <cstdint>

namespace gui {

// From now on SIGTERM and SIGHUP no longer end the process: the first of them
// calls close once, on the GUI thread, from the toolkit's loop. A request that
// comes while a modal dialog runs waits until the last one has returned, so
// no window is taken down under a dialog's own loop. Needs the toolkit's
// application object: call it from OnInit. Returns 1, or 0 when the signals
// could not be deferred (they then end the process as before).
int32_t closeOnTermination(rt::Func<void()> close);

}  // namespace gui
