// The player's globals, empty until the start-up fills them.

#include "player/PlayerGlobals.h"

#include "gui/drawing/wxIcon.h"
#include "gui/system/wxConfigBase.h"
#include "gui/system/wxLocale.h"
#include "player/directory/TChannelLoader.h"
#include "player/display/KSMainFrame.h"
#include "runtime/Pixmap.h"
#include "wrappers/drawing/TCairoFontFace.h"

namespace player {

std::vector<rt::String> translators;
// Created in kestruneMain before the application object, and released there before the audio
// library is freed.
rt::Ref<TChannelLoader> loader;
rt::Ref<rt::Pixmap> displayPixmap;
std::array<ButtonRect, kButtonCount> buttonRects{};
FT_FaceRec_* ftFace = nullptr;
rt::Ref<drawing::TCairoFontFace> fontFace;
rt::Ref<drawing::TCairoFontOptions> fontOptions;
rt::Ref<gui::wxConfigBase> config;
rt::Ref<gui::wxIcon> appIcon;
// Null until MyApp::OnInit has made the window, so the termination callback tests it first.
rt::Ref<KSMainFrame> mainFrame;

rt::Ref<gui::wxLocale> locale;
int32_t languageId = -1;
std::vector<int32_t> languageIds;
std::vector<rt::String> languageNames;

std::array<ButtonRect, kButtonCount> makeButtonRects()
{
    // Six buttons stand in left and right pairs at y 31, 51 and 71; the other seven form one strip
    // at y 91, where 36 + 31 = 67 starts the second.
    return {{{51, 31, 33, 20}, {210, 31, 32, 20}, {51, 51, 33, 20}, {210, 51, 32, 20},
             {51, 71, 32, 20}, {210, 71, 32, 20}, {36, 91, 31, 23}, {67, 91, 32, 23},
             {99, 91, 32, 23}, {131, 91, 32, 23}, {162, 91, 32, 23}, {194, 91, 32, 23},
             {226, 91, 31, 23}}};
}

}  // namespace player
