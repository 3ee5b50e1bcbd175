#pragma once
// What the start-up builds once and every part of the player reads: the
// directory client, the skin, the hit rectangles, the font, the store, the
// icon, the interface language and the display window.

#include "runtime/Ref.h"
#include "runtime/String.h"

#include <array>
#include <cstdint>
#include <vector>

struct FT_FaceRec_;
namespace rt { class Pixmap; }
namespace drawing { class TCairoFontFace; class TCairoFontOptions; }
namespace gui { class wxConfigBase; class wxIcon; class wxLocale; }

namespace player {

class KSMainFrame;
class TChannelLoader;

constexpr int32_t kButtonCount = 13;
using ButtonRect = std::array<int32_t, 4>;  // x, y, width, height

// The about box's two translator credits: a name, then "(es)" / "(it)".
extern std::vector<rt::String> translators;
extern rt::Ref<TChannelLoader> loader;
extern rt::Ref<rt::Pixmap> displayPixmap;
extern std::array<ButtonRect, kButtonCount> buttonRects;
extern FT_FaceRec_* ftFace;
extern rt::Ref<drawing::TCairoFontFace> fontFace;
extern rt::Ref<drawing::TCairoFontOptions> fontOptions;
extern rt::Ref<gui::wxConfigBase> config;
extern rt::Ref<gui::wxIcon> appIcon;
extern rt::Ref<KSMainFrame> mainFrame;

// The interface language: languageId is the toolkit's code in use (-1: not
// chosen yet); languageIds and languageNames are index-aligned, one entry per
// catalog folder found.
extern rt::Ref<gui::wxLocale> locale;
extern int32_t languageId;
extern std::vector<int32_t> languageIds;
extern std::vector<rt::String> languageNames;

// The display's 13 button rectangles, in index order.
std::array<ButtonRect, kButtonCount> makeButtonRects();

}  // namespace player
