#pragma once
// The menu module's one-time set-up: the core module, then the menu event and
// resource factories. Creating a menu or an item runs it.

namespace gui {

void menuModuleInit();

}  // namespace gui
