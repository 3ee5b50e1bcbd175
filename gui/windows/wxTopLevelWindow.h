#pragma once
// The common base of frames and dialogs: titles, states, default items, and
// the hook through which a window decides whether it keeps the program running.

#include "gui/windows/wxWindow.h"

namespace gui {

class wxIcon;
class wxIconBundle;
class wxRegion;

class wxTopLevelWindow : public wxWindow {
public:
    virtual int32_t CanSetTransparent();
    // Centres on the screen: the direction with the on-screen flag added.
    virtual int32_t CentreOnScreen(int32_t direction);
    virtual int32_t CenterOnScreen(int32_t direction);
    virtual int32_t EnableCloseButton(int32_t enable);  // 1 on success
    // The temporary default item when one is set, else the default item.
    virtual rt::Ref<wxWindow> GetDefaultItem();
    // New wrappers over copies of the window's icon (of default size) and icons.
    virtual rt::Ref<wxIcon> GetIcon();
    virtual rt::Ref<wxIconBundle> GetIcons();
    virtual rt::String GetTitle();
    virtual int32_t IsActive();
    virtual int32_t IsAlwaysMaximized();
    virtual int32_t Iconize(int32_t iconize);
    virtual int32_t IsFullScreen();
    virtual int32_t IsIconized();
    virtual int32_t IsMaximized();
    virtual int32_t Maximize(int32_t maximize);
    virtual int32_t RequestUserAttention(int32_t flags);
    virtual int32_t SetDefaultItem(const rt::Ref<wxWindow>& window);  // Null clears it
    // A Null icon, bundle or region (or one never created) changes nothing.
    virtual int32_t SetIcon(const rt::Ref<wxIcon>& icon);
    virtual int32_t SetIcons(const rt::Ref<wxIconBundle>& icons);
    int32_t SetMaxSize(int32_t width, int32_t height) override;
    int32_t SetMinSize(int32_t width, int32_t height) override;
    virtual int32_t SetSizeHints(int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                                 int32_t maxHeight);
    virtual int32_t SetShape(const rt::Ref<wxRegion>& region);  // 1 on success
    virtual int32_t SetTitle(const rt::String& title);
    virtual int32_t SetTransparent(int32_t alpha);  // always 0
    // Non-zero (in its low byte) keeps the program running while this window
    // exists. Asked while another window is being destroyed.
    virtual int32_t ShouldPreventAppExit();
    // The answer of a top-level window wrapper; 1 for anything else.
    static int32_t _myShouldPreventAppExit(const rt::Ref<rt::Object>& window);
    virtual int32_t ShowFullScreen(int32_t show, int32_t style);  // 1 when it changed

protected:
    ::wxTopLevelWindow* nativeTopLevel() const;
};

}  // namespace gui
