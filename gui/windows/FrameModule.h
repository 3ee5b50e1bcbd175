#pragma once
// The frame module's one-time set-up: the window module first, then the frame
// resource factory. Creating a frame runs it.

namespace gui {

void frameModuleInit();

}  // namespace gui
