#pragma once
// The sizers' one-time set-up, part of the window module's: the sizer
// resource factory, and the toolkit's item-flag checks switched off.

namespace gui {

void sizerModuleInit();

}  // namespace gui
