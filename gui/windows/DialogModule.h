#pragma once
// The dialog modules' one-time set-ups. The button sizer's runs the simple
// controls' (for its buttons) and links its resource factory; the dialog's
// runs the frame module's (top-level windows) and the button sizer's and
// links its factory; the choice dialogs' runs the dialog's.

namespace gui {

void stdDialogButtonSizerModuleInit();
void dialogModuleInit();
void choiceDialogModuleInit();

}  // namespace gui
