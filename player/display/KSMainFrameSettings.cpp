// Applying the settings to the display window and the audio library.

#include "player/display/KSMainFrame.h"

#include "gui/core/ToolkitNumbers.h"
#include "player/store/TSettings.h"
#include "wrappers/audio/BassNumbers.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"

namespace player {

namespace {


// A length of 0 or less leaves the library's own. True when it changed.
bool applyBuffer(int32_t option, int32_t length)
{
    if (length <= 0 || length == audio::TBass::GetConfig(option))
        return false;
    audio::TBass::SetConfig(option, length);
    return true;
}

}  // namespace

void KSMainFrame::UpdateSettings()
{
    int32_t style = GetWindowStyleFlag();
    SetWindowStyleFlag(settings->stayOnTop ? (style | gui::wxSTAY_ON_TOP)
                                           : (style & ~gui::wxSTAY_ON_TOP));
    Refresh(1);

    bool changed = applyBuffer(audio::BASS_OPTION_PLAYBACK_BUFFER, settings->playbackBuffer);
    changed = applyBuffer(audio::BASS_OPTION_NET_BUFFER, settings->streamBuffer) || changed;
    // The library applies buffer lengths only to streams opened afterwards.
    // Copies: newTrack replaces the very fields it is given.
    if (changed && audioStream) {
        rt::String url = currentChannel;
        rt::String name = chanName;
        newTrack(url, name);
    }
}

}  // namespace player
