// Per-thread error codes of the C interface.
#include "platform/audio/engine/Entry.h"

namespace engine {

namespace {
thread_local int threadError = 0;
}

void setError(int code) noexcept { threadError = code; }
int lastError() noexcept { return threadError; }

}  // namespace engine
