#pragma once
// The set-up of the player's window forms: every binding module their
// controls, dialogs and frame need, run once before the first form is made.

namespace player {

void formsModuleInit();

}  // namespace player
