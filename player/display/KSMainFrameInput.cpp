// The display window's mouse and key input: button clicks, dragging the
// window, the volume and power knobs, the favourite menu and the about box.

#include "player/display/KSMainFrame.h"

// The settings dialog's control types are complete here so SETUP can make one.
#include "gui/controls/wxButton.h"
#include "gui/controls/wxCheckBox.h"
#include "gui/controls/wxControlWithItems.h"
#include "gui/controls/wxPanel.h"
#include "gui/controls/wxSpinButton.h"
#include "gui/controls/wxStaticText.h"
#include "gui/core/CoreEvents.h"
#include "gui/core/CoreFunctions.h"
#include "gui/core/ToolkitNumbers.h"
#include "gui/core/wxMouseEvent.h"
#include "gui/system/wxAboutDialogInfo.h"
#include "gui/system/wxConfigBase.h"
#include "gui/windows/wxMenu.h"
#include "gui/windows/wxSizer.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "player/PlayerGlobals.h"
#include "player/Translate.h"
#include "player/dialogs/ChannelSearchDlg.h"
#include "player/dialogs/SettingsDlg.h"
#include "player/display/FavouriteLabel.h"
#include "player/store/TSettings.h"

namespace player {

namespace {

constexpr int32_t kFind = 0;
constexpr int32_t kSetup = 1;
constexpr int32_t kAbout = 3;
constexpr int32_t kUrl = 4;
constexpr int32_t kHide = 5;
constexpr int32_t kFirstFavouriteButton = 6;
constexpr int32_t kSetupStyle = gui::wxCAPTION | gui::wxSYSTEM_MENU | gui::wxCLOSE_BOX;

// Stations often give their home page without a scheme ("www.example.org"),
// and the browser is handed web addresses only: such a page is an http one.
rt::String homePageAddress(const rt::String& url)
{
    return url.find(u"://") == rt::String::npos ? u"http://" + url : url;
}

// A favourite named like the station shown is that station, unless the
// library refused its stream: then the favourite is the way to try it again.
bool isPlayingNow(const KSMainFrame& frame, const TFavourite& slot)
{
    return slot.name == frame.chanName && frame.audioStream;
}

rt::Ref<KSMainFrame> frameOf(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<KSMainFrame>(event->sink);
}

}  // namespace

int32_t KSMainFrame::OnLeftDown(const rt::Ref<gui::wxMouseEvent>& event)
{
    pnlMain->CaptureMouse();
    MouseX = event->GetX();
    MouseY = event->GetY();
    clickButton = GetButtonId(MouseX, MouseY);
    clickVolButton = volButton;
    clickPowButton = powButton;

    // Where the grab point sits in the window, so a drag keeps it under the mouse.
    int32_t screenX = MouseX, screenY = MouseY;
    ClientToScreen(screenX, screenY);
    int32_t frameX = 0, frameY = 0;
    GetPosition(frameX, frameY);
    deltaX = screenX - frameX;
    deltaY = screenY - frameY;

    lastX = MouseX;
    lastY = MouseY;
    return 0;
}

int32_t KSMainFrame::OnMotion(const rt::Ref<gui::wxMouseEvent>& event)
{
    MouseX = event->GetX();
    MouseY = event->GetY();
    // Only a press on empty skin or on the volume knob drags anything.
    if (pnlMain->HasCapture() && event->Dragging() && event->LeftIsDown() && clickButton < 0 &&
        clickPowButton == 0) {
        if (clickVolButton == 0) {
            int32_t screenX = MouseX, screenY = MouseY;
            ClientToScreen(screenX, screenY);
            Move(screenX - deltaX, screenY - deltaY);
        } else if (MouseX < lastX || MouseY > lastY) {
            ChangeVolume(-1);
        } else if (MouseX > lastX || MouseY < lastY) {
            ChangeVolume(1);
        }
    }
    lastX = MouseX;
    lastY = MouseY;
    return 0;
}

int32_t KSMainFrame::OnLeftUp(const rt::Ref<gui::wxMouseEvent>& event)
{
    // The second release of a double click comes without a press, so without
    // the capture, and the toolkit asserts on releasing one it does not hold.
    if (pnlMain->HasCapture())
        pnlMain->ReleaseMouse();
    MouseX = event->GetX();
    MouseY = event->GetY();
    const int32_t id = GetButtonId(MouseX, MouseY);

    if (clickButton >= 0 && id == clickButton) {
        switch (id) {
        case kFind:
            // The search dialog exists from start-up on.
            if (search)
                search->Show(1);
            break;
        case kSetup:
            if (!setup) {
                setup = rt::make<SettingsDlg>();
                setup->Create_({}, -1, u"Setup", -1, -1, -1, -1, kSetupStyle);
                const int32_t x = config->ReadInt(u"/Global/setupX", -1);
                const int32_t y = config->ReadInt(u"/Global/setupY", -1);
                if (x == -1)
                    setup->Center(gui::wxBOTH);
                else
                    setup->SetPosition(x, y);
            }
            setup->InitSettings(settings);
            setup->Show(1);
            break;
        case kAbout:
            ShowAbout();
            break;
        case kUrl:
            if (!chanUrl.empty())
                gui::wxLaunchDefaultBrowser(homePageAddress(chanUrl), 0);
            break;
        case kHide:
            HideToTray();
            break;
        default:
            if (id >= kFirstFavouriteButton && id < kButtonCount) {
                rt::Ref<TFavourite> slot = favourites[id - kFirstFavouriteButton];
                if (slot && !isPlayingNow(*this, *slot) && !slot->url.empty())
                    newTrack(slot->url, slot->name);
            }
            break;
        }
    } else if (clickPowButton != 0 && powButton != 0) {
        makePaused = makePaused ? 0 : 1;
    }
    clickButton = -1;
    return 0;
}

int32_t KSMainFrame::OnLeftDClick(const rt::Ref<gui::wxMouseEvent>& event)
{
    MouseX = event->GetX();
    MouseY = event->GetY();
    GetButtonId(MouseX, MouseY);
    if (volButton)
        ToggleMute();
    else if (powButton)
        DoClose();
    return 0;
}

int32_t KSMainFrame::OnMouseWheel(const rt::Ref<gui::wxMouseEvent>& event)
{
    MouseX = event->GetX();
    MouseY = event->GetY();
    GetButtonId(MouseX, MouseY);
    if (volButton)
        ChangeVolume(event->GetWheelRotation());
    return 0;
}

int32_t KSMainFrame::OnKeyDown(const rt::Ref<gui::wxKeyEvent>& event)
{
    return event->Skip(1);
}

int32_t KSMainFrame::OnRightDown(const rt::Ref<gui::wxMouseEvent>& event)
{
    MouseX = event->GetX();
    MouseY = event->GetY();
    const int32_t id = GetButtonId(MouseX, MouseY);
    if (id < kFirstFavouriteButton)
        return 0;
    favButton = id - kFirstFavouriteButton;

    if (!favPopup) {
        favPopup = gui::wxMenu::CreateMenu(u"", 0);
    } else {
        for (const rt::Ref<gui::wxMenuItem>& item : favMenuItems)
            favPopup->DestroyItem(item);
        favMenuItems.clear();
    }

    rt::Ref<TFavourite> slot = favourites[favButton];
    rt::Ref<gui::wxMenuItem> first;
    if (!slot) {
        first = favPopup->Append(-1, tr(u"Empty"), u"", 0);
        first->Enable(0);
    } else {
        first = favPopup->Append(MENU_SELECTFAVOURITE, favouriteLabel(slot->name), u"", 0);
    }
    rt::Ref<gui::wxMenuItem> separator = favPopup->AppendSeparator();
    rt::Ref<gui::wxMenuItem> set =
        favPopup->Append(MENU_SETASFAVOURITE, tr(u"Set As Favourite"), u"", 0);
    favMenuItems = {first, separator, set};
    if (slot) {
        // The station playing now is already this favourite.
        if (slot->name == chanName) {
            first->Enable(0);
            set->Enable(0);
        }
        favMenuItems.push_back(
            favPopup->Append(MENU_REMOVEFAVOURITE, tr(u"Remove from Favourite"), u"", 0));
    }
    PopupMenu(favPopup, -1, -1);
    return 0;
}

int32_t KSMainFrame::_OnSetAsFavourite(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnSetAsFavourite(rt::cast<gui::wxCommandEvent>(event));
}

int32_t KSMainFrame::_OnRemoveFavourite(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnRemoveFavourite(rt::cast<gui::wxCommandEvent>(event));
}

int32_t KSMainFrame::_OnSelectFavourite(const rt::Ref<gui::wxEvent>& event)
{
    return frameOf(event)->OnSelectFavourite(rt::cast<gui::wxCommandEvent>(event));
}

int32_t KSMainFrame::OnSetAsFavourite(const rt::Ref<gui::wxCommandEvent>&)
{
    auto favourite = rt::make<TFavourite>();
    favourite->url = currentChannel;
    favourite->name = chanName;
    favourites[favButton] = favourite;
    UpdateFavourites();
    return 0;
}

int32_t KSMainFrame::OnRemoveFavourite(const rt::Ref<gui::wxCommandEvent>&)
{
    if (favourites[favButton])
        favourites[favButton] = {};
    UpdateFavourites();
    return 0;
}

int32_t KSMainFrame::OnSelectFavourite(const rt::Ref<gui::wxCommandEvent>&)
{
    rt::Ref<TFavourite> slot = favourites[favButton];
    if (slot && !slot->url.empty())
        newTrack(slot->url, slot->name);
    return 0;
}

void KSMainFrame::HideToTray()
{
    if (gui::wxTaskBarIcon::IsAvailable()) {
        Hide();
        return;
    }
    // No notification area to come back from: the window is minimised
    // instead, and it needs a task-bar button for the way back.
    SetWindowStyleFlag(GetWindowStyleFlag() & ~gui::wxFRAME_NO_TASKBAR);
    Iconize(1);
}

void KSMainFrame::ShowAbout()
{
    rt::Ref<gui::wxAboutDialogInfo> info = gui::wxAboutDialogInfo::CreateAboutDialogInfo();
    info->SetName(u"Kestrune");
    info->SetVersion(u"0.11 beta");
    info->SetDescription(rt::join({u"Internet Radio - Just for fun!", u"", u"- wxWidgets -",
                                   u"libcurl - libxml - BASS - Cairo - Growl"},
                                  u"\n"));
    info->SetCopyright(u"Copyright (C) 2026 the Kestrune developers");
    info->SetTranslators(translators);
    gui::wxAboutBox(info);
}

}  // namespace player
