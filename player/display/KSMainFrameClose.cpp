// Closing the player: the one path that writes the whole state to the store
// and takes the windows down, the tray icon first so the toolkit's loop can end.

#include "player/display/KSMainFrame.h"

#include "gui/core/wxTimer.h"
#include "gui/system/wxConfigBase.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "player/PlayerGlobals.h"
#include "player/dialogs/ChannelSearchDlg.h"
#include "player/dialogs/SettingsDlg.h"
#include "player/display/VolumeSteps.h"
#include "player/store/TFavourite.h"
#include "player/store/TSettings.h"

namespace player {

int32_t KSMainFrame::OnClose(const rt::Ref<gui::wxCloseEvent>&)
{
    // Neither vetoed nor passed on: DoClose destroys the window itself.
    DoClose();
    return 0;
}

void KSMainFrame::DoClose()
{
    if (closed)
        return;
    closed = true;
    // The icon's hidden window would keep the toolkit's loop running.
    tbIcon->RemoveIcon();
    tbIcon->Free();

    config->SetPath(u"/Global");
    config->WriteInt(u"languageId", languageId);
    config->WriteInt(u"volume", volumeParts(volume, 100));
    config->WriteString(u"lastChannel", currentChannel);
    config->WriteString(u"lastChannelName", chanName);
    int32_t x = 0, y = 0;
    GetPosition(x, y);
    config->WriteInt(u"mainX", x);
    config->WriteInt(u"mainY", y);

    if (search) {
        int32_t width = 0, height = 0;
        search->GetPosition(x, y);
        search->GetSize(width, height);
        config->WriteInt(u"searchX", x);
        config->WriteInt(u"searchY", y);
        config->WriteInt(u"searchW", width);
        config->WriteInt(u"searchH", height);
        if (search->updateTimer)
            search->updateTimer->Stop();
        search->Destroy();
    }

    // Only a dialog opened during this run has a position worth keeping.
    if (setup) {
        setup->GetPosition(x, y);
        config->WriteInt(u"setupX", x);
        config->WriteInt(u"setupY", y);
        setup->Destroy();
    }

    TFavourite::SaveFavourites(favourites);
    TFavourite::SaveCustom(*customList);
    TSettings::SaveSettings(settings);

    config->SetPath(u"/");
    config->Flush(0);

    if (timer)
        timer->Stop();
    Hide();
    Destroy();
}

}  // namespace player
