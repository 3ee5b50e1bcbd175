// Applying the settings to the display window and the audio library.

#include "player/display/KSMainFrame.h"

#include "player/store/TSettings.h"
#include "wrappers/audio/TBass.h"
#include "wrappers/audio/TBassStream.h"

namespace player {

namespace {

constexpr int32_t kStayOnTop = 0x8000;
constexpr int32_t kConfigBuffer = 0;
constexpr int32_t kConfigNetBuffer = 12;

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
    SetWindowStyleFlag(settings->stayOnTop ? (style | kStayOnTop) : (style & ~kStayOnTop));
    Refresh(1);

    bool changed = applyBuffer(kConfigBuffer, settings->playbackBuffer);
    changed = applyBuffer(kConfigNetBuffer, settings->streamBuffer) || changed;
    // The library applies buffer lengths only to streams opened afterwards.
    // Copies: newTrack replaces the very fields it is given.
    if (changed && audioStream) {
        rt::String url = currentChannel;
        rt::String name = chanName;
        newTrack(url, name);
    }
}

}  // namespace player
