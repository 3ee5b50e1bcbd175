#pragma once
// The player's application object: the start-up that needs the toolkit.

#include "gui/core/wxApp.h"

namespace player {

class MyApp : public gui::wxApp {
public:
    // 1 once the display window is up; 0 when the audio library would not
    // start (the toolkit then ends without entering its loop).
    int32_t OnInit() override;

    // Whether the toolkit started and called OnInit: without a display it
    // never does, and the program must not end as if all had gone well.
    bool toolkitStarted = false;
};

}  // namespace player
