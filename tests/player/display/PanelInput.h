#pragma once
// Input for the display window's tests: mouse events made as the toolkit
// makes them and handed to the skin panel, points on the skin's knobs and
// buttons, favourites, and the audio library on its no-sound device.

#include "tests/player/display/DisplayFixture.h"

#include "gui/controls/wxPanel.h"
#include "player/store/TFavourite.h"
#include "wrappers/audio/BassModule.h"
#include "wrappers/audio/TBass.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/window.h>

#include <string>

namespace displaytest {

// Points on the skin: each knob, each kind of button, empty skin.
constexpr int kEmptyX = 150, kEmptyY = 20;
constexpr int kVolumeX = 28, kVolumeY = 60;
constexpr int kPowerX = 265, kPowerY = 60;
constexpr int kFindX = 65, kFindY = 40;
constexpr int kSetupX = 225, kSetupY = 40;
constexpr int kAboutX = 225, kAboutY = 60;
constexpr int kHideX = 225, kHideY = 80;

inline rt::Ref<player::TFavourite> favourite(const char16_t* name, const std::string& url)
{
    auto made = rt::make<player::TFavourite>();
    made->name = name;
    made->url = rt::fromUtf8(url);
    return made;
}

// One mouse event on the display's skin panel, as the toolkit delivers it.
// Returns whether a handler took it (a skipped event counts as not taken).
inline bool panelMouse(const rt::Ref<player::KSMainFrame>& frame, wxEventType type, int x, int y,
                       bool leftDown = false, int rotation = 0)
{
    ::wxWindow* panel = frame->pnlMain->nativeWindow();
    ::wxMouseEvent event(type);
    event.SetEventObject(panel);
    event.SetId(panel->GetId());
    event.SetPosition(::wxPoint(x, y));
    event.SetLeftDown(leftDown);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    return panel->GetEventHandler()->ProcessEvent(event);
}

// A left click: press and release at one point.
inline void panelClick(const rt::Ref<player::KSMainFrame>& frame, int x, int y)
{
    panelMouse(frame, wxEVT_LEFT_DOWN, x, y, true);
    panelMouse(frame, wxEVT_LEFT_UP, x, y);
}

class DisplayInput : public DisplayFixture {
protected:
    ::wxWindow* panel() const { return frame->pnlMain->nativeWindow(); }

    bool mouse(wxEventType type, int x, int y, bool leftDown = false, int rotation = 0)
    {
        return panelMouse(frame, type, x, y, leftDown, rotation);
    }

    void press(int x, int y) { mouse(wxEVT_LEFT_DOWN, x, y, true); }
    void drag(int x, int y) { mouse(wxEVT_MOTION, x, y, true); }
    void release(int x, int y) { mouse(wxEVT_LEFT_UP, x, y); }
    void click(int x, int y) { panelClick(frame, x, y); }

    void framePosition(int32_t& x, int32_t& y) { frame->GetPosition(x, y); }
};

// The audio library on its no-sound device while the object lives; a test
// process may have started it already, and then it stays as it was.
class NoSoundEngine {
public:
    static constexpr int32_t kNoSoundDevice = 0;
    static constexpr int32_t kAlreadyInitialised = 14;

    void start()
    {
        audio::bassModuleInit();
        if (audio::TBass::Init(kNoSoundDevice, 44100, 0, nullptr, nullptr))
            owned = true;
        else
            ASSERT_EQ(audio::TBass::ErrorGetCode(), kAlreadyInitialised);
    }
    ~NoSoundEngine()
    {
        if (owned)
            audio::TBass::Free();
    }

private:
    bool owned = false;
};

}  // namespace displaytest
