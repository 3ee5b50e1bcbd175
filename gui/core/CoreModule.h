#pragma once
// The core binding module's one-time set-up: the toolkit's application
// initializer and the core and mouse event factories. Every binding module's
// initialisation runs it first; running it again does nothing.

namespace gui {

void coreModuleInit();

}  // namespace gui
