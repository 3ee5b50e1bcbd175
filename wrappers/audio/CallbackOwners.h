#pragma once
// Private to the audio wrappers: keeps a wrapper that the engine holds as a
// callback's user pointer alive until the engine frees that channel.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>

namespace audio {

// Keeps owner until the engine frees the channel. When the channel is already
// gone the owner is let go at once.
void holdUntilFreed(uint32_t channel, rt::Ref<rt::Object> owner);

// Keeps owner until ownerDone(channel): for a channel whose last callback comes
// after the engine's free sync (a file stream's close procedure).
void holdUntilDone(uint32_t channel, rt::Ref<rt::Object> owner);
// Called from the channel's last callback, as its very last step; from then on
// the owner may go at any moment.
void ownerDone(uint32_t channel) noexcept;

// Lets go of the owners of channels the engine has freed since the last call.
// The engine reports a free on whichever thread frees the channel; the owners
// are released here instead, on the caller's thread, so a wrapper's teardown
// (and its user data's) never runs on an engine thread.
void releaseFreedOwners();

}  // namespace audio
