#pragma once
// The drawing wrapper's one-time initialisation.

// Builds the module's globals (the paper table); runs once, from any thread.
void cairoModuleInit();
