// The tray icon's connections, its menu, rebuilt at every opening from the
// favourites, the mute flag and the display window's visibility, and the
// handlers that pass the choices on to the display window.

#include "player/tray/TaskBarIcon.h"

#include "gui/core/CoreEvents.h"
#include "gui/core/EventNumbers.h"
#include "gui/windows/wxMenu.h"
#include "player/PlayerGlobals.h"
#include "player/Translate.h"
#include "player/display/FavouriteLabel.h"
#include "player/display/KSMainFrame.h"
#include "player/store/TFavourite.h"

namespace player {

int32_t TaskBarIcon::OnInit()
{
    ConnectNoId(gui::wxEVT_TASKBAR_LEFT_DOWN, &TaskBarIcon::_OnLeftDown, {});
    Connect(MENU_QUIT, gui::wxEVT_COMMAND_MENU_SELECTED, &TaskBarIcon::_OnQuit, {}, {});
    // Both ends of the range are included: 102 + 7 - 1 = 108, so one handler serves all the slots
    // and works out which was chosen from the id. More than 18 slots would run into MENU_OPEN at
    // 120.
    ConnectRange(MENU_FAVOURITE, MENU_FAVOURITE + kFavouriteSlots - 1,
                 gui::wxEVT_COMMAND_MENU_SELECTED, &TaskBarIcon::_OnFavourite, {}, {});
    Connect(MENU_OPEN, gui::wxEVT_COMMAND_MENU_SELECTED, &TaskBarIcon::_OnOpen, {}, {});
    Connect(MENU_MUTE, gui::wxEVT_COMMAND_MENU_SELECTED, &TaskBarIcon::_OnMute, {}, {});
    // Both mute items share a handler because it toggles; the id chosen makes no difference.
    Connect(MENU_UNMUTE, gui::wxEVT_COMMAND_MENU_SELECTED, &TaskBarIcon::_OnMute, {}, {});
    return 0;
}

// Reads the display window's state at the moment of opening, so nothing has to update the menu
// when a favourite, the mute flag or the window's visibility changes.
rt::Ref<gui::wxMenu> TaskBarIcon::CreatePopupMenu()
{
    // The toolkit deletes the menu once it closes, so each opening needs a new one.
    rt::Ref<gui::wxMenu> menu = gui::wxMenu::CreateMenu(u"", 0);
    rt::Ref<gui::wxMenu> favouritesMenu = gui::wxMenu::CreateMenu(u"", 0);
    for (int32_t slot = 0; slot < kFavouriteSlots; ++slot) {
        const rt::Ref<TFavourite>& favourite = mainFrame->favourites[slot];
        int32_t id = MENU_FAVOURITE + slot;
        // Unlike the display's popup, the current station stays enabled here.
        favouritesMenu->Append(id, favourite ? favouriteLabel(favourite->name) : tr(u"Empty"), u"", 0);
        // An empty slot keeps its place as a disabled item, so an item's position and id always
        // match its slot number.
        if (!favourite)
            favouritesMenu->Enable(id, 0);
    }
    menu->AppendMenu(MENU_FAVS, tr(u"Favourites"), favouritesMenu, u"");
    if (mainFrame->muted)
        menu->Append(MENU_UNMUTE, tr(u"Enable Audio"), u"", 0);
    else
        menu->Append(MENU_MUTE, tr(u"Mute Audio"), u"", 0);
    if (!mainFrame->IsShown())
        menu->Append(MENU_OPEN, tr(u"Open Kestrune"), u"", 0);
    menu->AppendSeparator();
    menu->Append(MENU_QUIT, tr(u"Quit"), u"", 0);
    return menu;
}

void TaskBarIcon::DoShow()
{
    if (!mainFrame->IsShown())
        mainFrame->Show(1);
}

// The static handlers have no object of their own: the sink stored in the event is the icon that
// made the connection. Each casts the event to the type its connection delivers and calls the
// virtual method, so an override in a derived class is reached.
int32_t TaskBarIcon::_OnLeftDown(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<TaskBarIcon>(event->sink)->OnLeftDown(rt::cast<gui::wxTaskBarIconEvent>(event));
}

int32_t TaskBarIcon::_OnQuit(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<TaskBarIcon>(event->sink)->OnQuit(rt::cast<gui::wxCommandEvent>(event));
}

int32_t TaskBarIcon::_OnFavourite(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<TaskBarIcon>(event->sink)->OnFavourite(rt::cast<gui::wxCommandEvent>(event));
}

int32_t TaskBarIcon::_OnOpen(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<TaskBarIcon>(event->sink)->OnOpen(rt::cast<gui::wxCommandEvent>(event));
}

int32_t TaskBarIcon::_OnMute(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<TaskBarIcon>(event->sink)->OnMute(rt::cast<gui::wxCommandEvent>(event));
}

int32_t TaskBarIcon::OnLeftDown(const rt::Ref<gui::wxTaskBarIconEvent>&)
{
    // Shows the window before raising it, since raising a hidden window would not make it visible.
    // OnOpen does only the first step.
    DoShow();
    mainFrame->Raise();
    return 0;
}

int32_t TaskBarIcon::OnQuit(const rt::Ref<gui::wxCommandEvent>&)
{
    mainFrame->DoClose();
    return 0;
}

int32_t TaskBarIcon::OnFavourite(const rt::Ref<gui::wxCommandEvent>& event)
{
    // The inverse of the numbering in CreatePopupMenu: id 105 gives slot 3. The check below keeps
    // the index within 0 to 6.
    int32_t slot = event->GetId() - MENU_FAVOURITE;
    if (slot < 0 || slot >= kFavouriteSlots)
        return 0;
    // Held by value, not as a reference to the slot, so the call below keeps working on this
    // favourite even if the slot is changed meanwhile.
    rt::Ref<TFavourite> favourite = mainFrame->favourites[slot];
    if (favourite && !favourite->url.empty())
        mainFrame->newTrack(favourite->url, favourite->name);
    return 0;
}

int32_t TaskBarIcon::OnOpen(const rt::Ref<gui::wxCommandEvent>&)
{
    DoShow();
    return 0;
}

int32_t TaskBarIcon::OnMute(const rt::Ref<gui::wxCommandEvent>&)
{
    mainFrame->ToggleMute();
    return 0;
}

}  // namespace player
