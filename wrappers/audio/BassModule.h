#pragma once
// The audio wrapper module's one initialisation: everything the wrappers
// share is built here once, before the first wrapper is used.

namespace audio {

// Runs at most once per process, from the GUI thread: creates the core effect
// factory, which joins the effect-factory chain. The runtime it stands on
// builds its own state and needs no call first.
void bassModuleInit();

}  // namespace audio
