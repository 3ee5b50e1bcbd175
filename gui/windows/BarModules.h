#pragma once
// The one-time set-up of the menu-bar, tool-bar and status-bar modules: their
// factories, linked at the heads of their chains. Each runs the window
// module's first; running one again does nothing.

namespace gui {

void menuBarModuleInit();
void toolBarModuleInit();
void statusBarModuleInit();

}  // namespace gui
