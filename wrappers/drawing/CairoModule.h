#pragma once
// The drawing wrapper's one-time initialisation.

namespace drawing {

// Builds the module's globals (the paper table); runs once, from any thread.
void cairoModuleInit();

}  // namespace drawing
