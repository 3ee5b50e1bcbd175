#pragma once
// The window module's one-time set-up: the core and menu modules first, then
// the window event factory. Every creating method of a window runs it.

namespace gui {

void windowModuleInit();

}  // namespace gui
