// The toolkit half of the start-up: store, icon, language, audio library,
// genre list, settings, the display window and the hidden search dialog.

#include "player/MyApp.h"

#include "gui/core/CloseRequests.h"
#include "gui/core/CoreFunctions.h"
#include "gui/core/ToolkitNumbers.h"
#include "gui/drawing/wxIcon.h"
#include "gui/system/wxConfigBase.h"
#include "player/DebugLog.h"
#include "player/Languages.h"
#include "player/PlayerGlobals.h"
#include "player/directory/TChannelLoader.h"
#include "player/display/KSMainFrame.h"
#include "player/store/StoredText.h"
#include "player/store/TSettings.h"
#include "wrappers/audio/BassNumbers.h"
#include "wrappers/audio/TBass.h"

namespace player {

namespace {


}  // namespace

int32_t MyApp::OnInit()
{
    toolkitStarted = true;
    // Logging out or shutting down ends a session's programs with SIGTERM
    // (and SIGHUP): that is a close like the power knob's, saving the state.
    // The request waits in the toolkit's loop, so it reaches the window once
    // the start-up is over.
    gui::closeOnTermination([] {
        if (mainFrame)
            mainFrame->DoClose();
    });
    SetAppName(u"Kestrune");
    SetVendorName(u"Kestrune Developers");
    config = gui::wxConfigBase::Get(1);
    // Station URLs and names are stored as they are: a "$" in one must not be
    // replaced by an environment variable when it is read back.
    config->SetExpandEnvVars(0);
    gui::wxInitAllImageHandlers();
    appIcon = rt::make<gui::wxIcon>();
    appIcon->LoadFile(u"incbin::resources/icon_32x32.png", gui::wxBITMAP_TYPE_PNG, -1, -1);

    InitLocale();

    if (!audio::TBass::Init(-1, 44100, 0, nullptr, nullptr)) {
        debugLog(u"Can't initialize device : " + rt::toString(static_cast<int64_t>(audio::TBass::ErrorGetCode())));
        return 0;
    }
    if (audio::TBass::PluginLoad(u"bass_aac.dll", 0) != 0)
        aacSupported = 1;
    audio::TBass::SetConfig(audio::BASS_OPTION_NET_PLAYLIST, 1);
    audio::TBass::SetConfig(audio::BASS_OPTION_NET_PREBUFFER, 0);

    loader->GetGenres();

    auto settings = rt::make<TSettings>();
    TSettings::LoadSettings(settings);

    int32_t x = config->ReadInt(u"/Global/mainX", -1);
    int32_t y = config->ReadInt(u"/Global/mainY", -1);
    auto frame = rt::make<KSMainFrame>();
    mainFrame = frame;
    int32_t style = gui::wxFRAME_NO_TASKBAR | (settings->stayOnTop ? gui::wxSTAY_ON_TOP : 0);
    frame->Create({}, -1, u"Kestrune", x, y, -1, -1, style);
    if (x == -1)
        frame->Center(gui::wxBOTH);
    frame->settings = settings;
    frame->CreateSearch();

    if (settings->rememberLastPlayed) {
        rt::String lastChannel = readStoredText(u"/Global/lastChannel");
        if (!lastChannel.empty()) {
            rt::String lastName = readStoredText(u"/Global/lastChannelName");
            frame->newTrack(lastChannel, lastName);
        }
    }
    frame->UpdateSettings();
    frame->Show(1);
    return 1;
}

}  // namespace player
