// Playing one station: opening its stream (or showing that it cannot be
// opened), reading its name, home page and bit rate from the response
// headers, following its titles through the metadata sync, the 50 ms tick
// that pauses, resumes and reads the levels, and the volume and mute.

#include "player/display/KSMainFrame.h"

#include "gui/core/wxTimer.h"
#include "gui/windows/wxTaskBarIcon.h"
#include "player/ByteText.h"
#include "player/PlayerGlobals.h"
#include "player/Translate.h"
#include "player/display/TScroller.h"
#include "wrappers/audio/BassNumbers.h"
#include "wrappers/audio/TBassStream.h"
#include "wrappers/audio/TBassSyncData.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace player {

namespace {

// The flags a station's stream is opened with.
constexpr int32_t kStreamFlags =
    audio::BASS_FLAG_KEEP_STATUS | audio::BASS_FLAG_AUTOFREE | audio::BASS_FLAG_FLOAT;
constexpr int32_t kNoStream = -1;

constexpr float kVolumeStep = 0.025f;
constexpr int32_t kNameStartX = 121;

// The ticker's text when a station cannot be opened (a catalog key).
constexpr char16_t kRefusedNotice[] = u"Station unavailable";

// What follows the key and its colon; a line that is only the key (a server
// that left out the colon) has no value.
rt::String valueAfter(const rt::String& line, std::u16string_view keyWithColon)
{
    return line.size() > keyWithColon.size() ? line.substr(keyWithColon.size()) : rt::String();
}

// The title of a metadata tag StreamTitle='<title>';StreamUrl='...'. A tag
// without "='" before its first "';" has no title: it gives the empty one.
rt::String titleOf(const rt::String& tag)
{
    std::vector<rt::String> fields = rt::split(tag, u"';");
    std::vector<rt::String> parts = rt::split(fields.front(), u"='");
    return parts.size() > 1 ? parts[1] : rt::String();
}

}  // namespace

void KSMainFrame::newTrack(const rt::String& url, const rt::String& name)
{
    playing = 0;
    if (audioStream)
        audioStream->Free();
    // The engine is asked for the URL's UTF-8 bytes, as a server wrote them.
    audioStream = audio::TBassStream::StreamCreateURL(utf8ByteText(url), 0, kStreamFlags, {}, {});

    // From here on the display shows the station asked for, whether it
    // opened or not: never the texts of the one before it.
    chanName.clear();
    chanUrl.clear();
    chanKbps.clear();
    chanKbpsLength = 0;
    nameWidth = 0;
    nameX = kNameStartX;
    nameHold = 0;

    if (!audioStream) {
        showRefused(url, name);
        return;
    }

    if (volume < 0)
        audioStream->GetAttribute(audio::BASS_ATTRIB_VOL, &volume);  // the library's own
    // Muted, the new stream starts silent, as the display's MUTE says.
    audioStream->SetAttribute(audio::BASS_ATTRIB_VOL, muted ? 0.0f : volume);
    // A refused open's notice is no title: it does not stay with a station
    // that plays.
    if (currentTrack == tr(kRefusedNotice))
        currentTrack.clear();

    std::vector<rt::String> lines = audioStream->GetTags(audio::BASS_TAGTYPE_ICY);
    if (lines.empty())
        lines = audioStream->GetTags(audio::BASS_TAGTYPE_HTTP);
    for (const rt::String& bytes : lines) {
        const rt::String line = fromByteText(bytes);
        rt::String key = line.substr(0, line.find(u':'));
        if (key == u"icy-name")
            chanName = valueAfter(line, u"icy-name:");
        else if (key == u"icy-url")
            chanUrl = rt::trim(valueAfter(line, u"icy-url:"));
        else if (key == u"icy-br")
            chanKbps = valueAfter(line, u"icy-br:");
    }
    if (chanName.empty())
        chanName = name;
    if (chanKbps.empty())
        chanKbps = u"---";

    scroller->UpdateText(chanName);  // until the first title arrives
    currentChannel = url;

    audioStream->SetSync(audio::BASS_SYNCTYPE_META, 0, syncData);
    audioStream->SetSync(audio::BASS_SYNCTYPE_OGG_CHANGE, 0, syncData);
    if (audioStream->Play(0) != 0)
        playing = 1;
}

// Nothing plays: a stopped display with the name the caller gave, no bit
// rate, no home page, and the notice in the ticker (also after a favourite
// tooltip, which returns to currentTrack). The URL stays current, so the
// same preset or the next start tries the station again.
void KSMainFrame::showRefused(const rt::String& url, const rt::String& name)
{
    chanName = name;
    chanKbps = u"---";
    currentChannel = url;
    streamStatus = kNoStream;
    levelLeft = 0;
    levelRight = 0;
    currentTrack = tr(kRefusedNotice);
    scroller->UpdateText(currentTrack);
    tbIcon->SetIcon(appIcon, u"Kestrune");  // the last title was another station's
}

int32_t KSMainFrame::_OnTimer(const rt::Ref<gui::wxEvent>& event)
{
    return rt::cast<KSMainFrame>(event->sink)->OnTimer(rt::cast<gui::wxTimerEvent>(event));
}

int32_t KSMainFrame::OnTimer(const rt::Ref<gui::wxTimerEvent>&)
{
    levelLeft = 0;
    levelRight = 0;
    streamStatus = audioStream ? audioStream->IsActive() : kNoStream;

    if (playing == 1 && audioStream) {
        if (streamStatus == audio::BASS_STATE_PLAYING) {
            if (makePaused)
                audioStream->Pause();
            if (syncData->isSet()) {
                // Empty after an Ogg stream's new logical stream: the title stays.
                for (const rt::String& tag : audioStream->GetTags(audio::BASS_TAGTYPE_META)) {
                    currentTrack = fromByteText(titleOf(tag));
                    if (showingTooltip == 0)
                        scroller->UpdateText(currentTrack);
                    tbIcon->SetIcon(appIcon, u"Kestrune - " + currentTrack);
                }
            }
            audioStream->GetLevel(&levelLeft, &levelRight);
        } else if (streamStatus == audio::BASS_STATE_PAUSED && !makePaused) {
            audioStream->Play(1);
        }
    }

    // Each repaint advances the ticker, the marquee and the favourite tooltip;
    // one that would change no pixel is not asked for, its step is taken
    // here. A minimised window shows nothing, like a hidden one.
    if (IsShown() && !IsIconized())
        RefreshDisplay();
    return 0;
}

void KSMainFrame::ChangeVolume(int32_t direction)
{
    if (audioStream) {
        float before = volume;
        if (direction < 0)
            volume = std::max(volume - kVolumeStep, 0.0f);
        else if (direction > 0)
            volume = std::min(volume + kVolumeStep, 1.0f);
        if (volume != before || muted == 1)
            audioStream->SetAttribute(audio::BASS_ATTRIB_VOL, volume);
    }
    muted = 0;  // any volume step ends the mute, with or without a stream
}

void KSMainFrame::ToggleMute()
{
    muted = muted ? 0 : 1;
    if (audioStream)
        audioStream->SetAttribute(audio::BASS_ATTRIB_VOL, muted ? 0.0f : volume);
}

}  // namespace player
