// The display window's construction and set-up, and the hit test that maps a
// panel point to a knob or a button.

#include "player/display/KSMainFrame.h"

#include "gui/controls/wxPanel.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/EventNumbers.h"
#include "gui/core/ToolkitNumbers.h"
#include "gui/core/wxTimer.h"
#include "gui/system/wxConfigBase.h"
#include "gui/windows/WindowEvents.h"
#include "gui/windows/wxMenu.h"
#include "player/PlayerGlobals.h"
#include "player/dialogs/ChannelSearchDlg.h"
#include "player/dialogs/SettingsDlg.h"
#include "player/display/TFloat.h"
#include "player/display/TScroller.h"
#include "player/store/TSettings.h"
#include "player/tray/TaskBarIcon.h"
#include "wrappers/audio/TBassStream.h"
#include "wrappers/audio/TBassSyncData.h"
#include "wrappers/drawing/CairoNumbers.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoFontFace.h"
#include "wrappers/drawing/TCairoSurface.h"
#include "runtime/Pixmap.h"
#include "wrappers/transfer/TCurlEasy.h"

namespace player {

namespace {

constexpr int32_t kDisplayWidth = 294;
constexpr int32_t kDisplayHeight = 119;
constexpr int32_t kTimerInterval = 50;

struct KnobArea {
    int32_t left, right, top, bottom;

    bool holds(int32_t x, int32_t y) const
    {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

constexpr KnobArea kVolumeKnob{6, 49, 39, 84};
constexpr KnobArea kPowerKnob{244, 287, 39, 84};

}  // namespace

KSMainFrame::KSMainFrame()
    : syncData(rt::make<audio::TBassSyncData>()),
      encoder(transfer::TCurlEasy::Create()),
      customList(rt::make<CustomChannels>()),
      scroller(rt::make<TScroller>())
{
}

int32_t KSMainFrame::OnInit()
{
    KSMainFrameBase::OnInit();

    tbIcon = rt::make<TaskBarIcon>();
    tbIcon->Create();
    tbIcon->SetIcon(appIcon, u"Kestrune");

    volume = static_cast<float>(config->ReadInt(u"/Global/volume", 50) / 100.0);
    TFavourite::LoadFavourites(favourites);
    TFavourite::LoadCustom(*customList);

    // The panel covers the frame's whole client area, so neither is erased:
    // the toolkit would build a drawing context for the frame on every paint.
    SetBackgroundStyle(gui::wxBG_STYLE_PAINT);
    pnlMain->SetBackgroundStyle(gui::wxBG_STYLE_PAINT);

    defaultSurface = drawing::TCairoImageSurface::CreateFromPixmap(displayPixmap);
    cairo = drawing::TCairo::Create(drawing::TCairoImageSurface::CreateForPixmap(
        kDisplayWidth, kDisplayHeight, rt::kPixmapBgra, rt::kPixmapRowAlignment));
    cairo->SetSourceRGB(1, 1, 1);
    cairo->SetFontFace(fontFace);
    fontOptions->SetHintStyle(drawing::CAIRO_HINT_STYLE_FULL);
    cairo->SetFontOptions(fontOptions);

    scroller->Init(TScroller::banner);

    // The toolkit follows each tick with an idle pass over every window, the
    // hidden search dialog's included; the player handles no idle or
    // update-UI event, so no window is sent them.
    gui::wxIdleEvent::SetMode(gui::wxIDLE_PROCESS_SPECIFIED);
    gui::wxUpdateUIEvent::SetMode(gui::wxUPDATE_UI_PROCESS_SPECIFIED);

    timer = gui::wxTimer::CreateTimer(rt::Ref<gui::wxEvtHandler>(this), -1);
    ConnectNoId(gui::wxEVT_TIMER, &KSMainFrame::_OnTimer, {});
    timer->Start(kTimerInterval, 0);

    Connect(MENU_SETASFAVOURITE, gui::wxEVT_COMMAND_MENU_SELECTED,
            &KSMainFrame::_OnSetAsFavourite, {}, {});
    Connect(MENU_REMOVEFAVOURITE, gui::wxEVT_COMMAND_MENU_SELECTED,
            &KSMainFrame::_OnRemoveFavourite, {}, {});
    Connect(MENU_SELECTFAVOURITE, gui::wxEVT_COMMAND_MENU_SELECTED,
            &KSMainFrame::_OnSelectFavourite, {}, {});
    return 0;
}

int32_t KSMainFrame::GetButtonId(int32_t x, int32_t y)
{
    volButton = 0;
    powButton = 0;
    if (kVolumeKnob.holds(x, y)) {
        volButton = 1;
        return -1;
    }
    if (kPowerKnob.holds(x, y)) {
        powButton = 1;
        return -1;
    }
    // Edges are inclusive, so neighbours share a line; the lower index wins it.
    for (int32_t index = 0; index < kButtonCount; ++index) {
        const ButtonRect& rect = buttonRects[index];
        if (x >= rect[0] && x <= rect[0] + rect[2] && y >= rect[1] && y <= rect[1] + rect[3])
            return index;
    }
    return -1;
}

void KSMainFrame::UpdateFavourites()
{
    if (search)
        search->UpdateFavourites();
}

}  // namespace player
