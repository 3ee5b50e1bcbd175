#pragma once
// The display window: the skinned 294 x 119 frame that plays one station,
// paints the skin, ticker, marquee and meters, answers the mouse on its knobs
// and buttons, and keeps the favourites, custom channels and settings.

#include "gui/drawing/wxBitmap.h"
#include "player/display/DisplayLook.h"
#include "player/display/TextMask.h"
#include "player/forms/KSMainFrameBase.h"
#include "player/store/TFavourite.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace gui { class wxCommandEvent; class wxMenu; class wxMenuItem; class wxTaskBarIcon; class wxTimer; class wxTimerEvent; }
namespace audio { class TBassStream; class TBassSyncData; }
namespace drawing { class TCairo; class TCairoImageSurface; }
namespace transfer { class TCurlEasy; }

namespace player {

class ChannelSearchDlg;
class SettingsDlg;
class TFloat;
class TScroller;
class TSettings;

class KSMainFrame : public KSMainFrameBase {
public:
    static constexpr int32_t MENU_SETASFAVOURITE = 1001;
    static constexpr int32_t MENU_REMOVEFAVOURITE = 1002;
    static constexpr int32_t MENU_SELECTFAVOURITE = 1003;
    static constexpr int32_t TOOLTIP_DELAY = 200;

    int32_t clickButton = -1;
    int32_t lastX = 0, lastY = 0;
    int32_t clickVolButton = 0, clickPowButton = 0;
    int32_t volButton = 0, powButton = 0;
    rt::Ref<gui::wxTimer> timer;
    int32_t playing = 0;
    int32_t makePaused = 0;
    float pausedWidth = 0;
    rt::Ref<audio::TBassSyncData> syncData;
    rt::Ref<audio::TBassStream> audioStream;
    int32_t streamStatus = 0;
    rt::Ref<ChannelSearchDlg> search;
    rt::Ref<SettingsDlg> setup;
    rt::Ref<drawing::TCairoImageSurface> defaultSurface;
    rt::Ref<drawing::TCairoImageSurface> cachedSurface;
    rt::Ref<drawing::TCairo> cairo;
    int32_t deltaX = 0, deltaY = 0;
    int32_t MouseX = 0, MouseY = 0;
    int32_t levelLeft = 0, levelRight = 0;
    float volume = 0.5f;
    int32_t muted = 0;
    float mutedWidth = 0;
    rt::String chanKbps;
    int32_t chanKbpsLength = 0;
    rt::String chanUrl;
    rt::String currentChannel;
    rt::String currentTrack;
    rt::String chanName;
    int32_t nameX = 0;
    float nameWidth = 0;
    int32_t nameHold = 0;
    rt::Ref<transfer::TCurlEasy> encoder;
    rt::Ref<gui::wxMenu> favPopup;
    int32_t favButton = 0;
    FavouriteSlots favourites;
    int32_t tooltipNo = -1;
    int32_t showingTooltip = 0;
    rt::Ref<CustomChannels> customList;
    rt::Ref<TSettings> settings;
    rt::Ref<gui::wxTaskBarIcon> tbIcon;
    rt::Ref<TScroller> scroller;

    // The favourite popup's items of the previous right click.
    std::vector<rt::Ref<gui::wxMenuItem>> favMenuItems;
    // Half the drawn width of each label, measured once per run.
    std::map<rt::String, rt::Ref<TFloat>> labelWidths;
    // The station name, drawn once per name for the marquee to move.
    TextMask nameMask;
    // The picture the panel shows, kept from paint to paint and updated in
    // place, and what it and the off-screen image show (none before the
    // first paint).
    rt::Ref<gui::wxBitmap> picture;
    std::optional<DisplayLook> drawnLook;
    // What the tick asked to have painted since the last paint: nothing,
    // some parts of the display, or all of it.
    enum class PaintAsked { Nothing, Parts, Whole };
    PaintAsked paintAsked = PaintAsked::Nothing;
    std::vector<DisplayArea> askedParts;
    // A paint that was not asked for drew something new, which may have
    // reached only part of the panel; the next tick shows all of it again.
    bool panelBehind = false;

    KSMainFrame();

    // Initialisation and input.
    int32_t OnInit() override;
    int32_t OnKeyDown(const rt::Ref<gui::wxKeyEvent>& event) override;
    int32_t OnLeftDClick(const rt::Ref<gui::wxMouseEvent>& event) override;
    int32_t OnLeftDown(const rt::Ref<gui::wxMouseEvent>& event) override;
    int32_t OnLeftUp(const rt::Ref<gui::wxMouseEvent>& event) override;
    int32_t OnMotion(const rt::Ref<gui::wxMouseEvent>& event) override;
    int32_t OnMouseWheel(const rt::Ref<gui::wxMouseEvent>& event) override;
    int32_t OnRightDown(const rt::Ref<gui::wxMouseEvent>& event) override;
    // The button index 0-12 under a panel point, or -1; sets volButton / powButton.
    int32_t GetButtonId(int32_t x, int32_t y);
    // Refreshes the search dialog's favourites page when the dialog exists.
    void UpdateFavourites();
    static int32_t _OnSetAsFavourite(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnRemoveFavourite(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnSelectFavourite(const rt::Ref<gui::wxEvent>& event);
    virtual int32_t OnSetAsFavourite(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnRemoveFavourite(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnSelectFavourite(const rt::Ref<gui::wxCommandEvent>& event);
    void ShowAbout();
    // HIDE: into the tray, or minimised where the desktop has none.
    void HideToTray();

    // Painting.
    int32_t OnPaint(const rt::Ref<gui::wxPaintEvent>& event) override;
    void DrawLabel(double x, double y, const rt::String& text);
    void DrawSpacedText(const rt::String& text);
    // One paint's step of the ticker, the marquee and the favourite tooltip,
    // and what that paint shows.
    DisplayLook StepDisplay();
    // The tick's repaint of a shown window: asked for only when the paint
    // would change a pixel; otherwise the step it would have taken is taken
    // here.
    void RefreshDisplay();

    // Playback.
    void newTrack(const rt::String& url, const rt::String& name);
    // The stopped display of a station whose stream the library refused.
    void showRefused(const rt::String& url, const rt::String& name);
    static int32_t _OnTimer(const rt::Ref<gui::wxEvent>& event);
    virtual int32_t OnTimer(const rt::Ref<gui::wxTimerEvent>& event);
    void ChangeVolume(int32_t direction);
    void ToggleMute();

    // Settings: applies stay-on-top and the buffer lengths.
    void UpdateSettings();

    // The search dialog, made once, hidden, at start-up.
    void CreateSearch();

    // Closing: the only path; saves the whole state. Runs once: a close
    // request that comes after the window went (a termination signal after
    // the power knob) finds nothing to do.
    int32_t OnClose(const rt::Ref<gui::wxCloseEvent>& event) override;
    void DoClose();

private:
    bool closed = false;
};

}  // namespace player
