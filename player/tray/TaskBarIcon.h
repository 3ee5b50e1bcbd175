#pragma once
// The notification-area icon: a left click brings the display window back;
// its menu plays favourites, mutes, opens the window and quits.

#include "gui/windows/wxTaskBarIcon.h"

namespace gui { class wxCommandEvent; class wxMenu; class wxTaskBarIconEvent; }

namespace player {

class TaskBarIcon : public gui::wxTaskBarIcon {
public:
    static constexpr int32_t MENU_QUIT = 5006;
    static constexpr int32_t MENU_FAVS = 101;
    static constexpr int32_t MENU_FAVOURITE = 102;  // slots 0-6: 102-108
    static constexpr int32_t MENU_OPEN = 120;
    static constexpr int32_t MENU_MUTE = 121;
    static constexpr int32_t MENU_UNMUTE = 122;

    int32_t OnInit() override;
    // Built anew each time the menu opens.
    rt::Ref<gui::wxMenu> CreatePopupMenu() override;
    void DoShow();

    static int32_t _OnLeftDown(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnQuit(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnFavourite(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnOpen(const rt::Ref<gui::wxEvent>& event);
    static int32_t _OnMute(const rt::Ref<gui::wxEvent>& event);
    virtual int32_t OnLeftDown(const rt::Ref<gui::wxTaskBarIconEvent>& event);
    virtual int32_t OnQuit(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnFavourite(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnOpen(const rt::Ref<gui::wxCommandEvent>& event);
    virtual int32_t OnMute(const rt::Ref<gui::wxCommandEvent>& event);
};

}  // namespace player
