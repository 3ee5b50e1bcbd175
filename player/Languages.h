#pragma once
// The interface language: the catalog folders beside the program, the
// first-run chooser and the locale with the player's catalog.

namespace player {

// Runs before the audio library starts; asks for a language on the first run.
void InitLocale();
// Fills languageIds and languageNames from the sub-folders of "locale".
void LoadLanguages();
void ChooseLanguage();

}  // namespace player
