#pragma once
// One-time set-up of the system modules: each runs the core's first and then
// nothing more of its own (their types are known through RTTI). Making a store
// wrapper, a locale, a file name or an about-box description runs its module's.

namespace gui {

void wxConfigBaseModuleInit();
void wxLocaleModuleInit();
void wxFileNameModuleInit();
void wxAboutDialogInfoModuleInit();  // with the icon module's
void wxSystemOptionsModuleInit();

}  // namespace gui
