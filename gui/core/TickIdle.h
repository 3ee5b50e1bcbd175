#pragma once
// The idle pass the toolkit wakes after every timer tick, let go while no
// top-level window is on the screen (native side of the core module).

namespace gui {

// A timer's tick has run its handlers; the toolkit wakes its idle pass next.
void tickEnded();

// Whether the wake-up of the idle pass now asked for is the one that follows
// a tick and may be let go: no top-level window is shown and not minimised,
// so the pass would only walk windows nobody sees, and no destroyed window
// waits for the pass to delete it (the toolkit asks for no wake-up of its own
// then). A window that comes back on the screen brings window-system events,
// which wake the pass as ever; wake-ups a handler asked for itself (posted
// events) come before the tick ends and are never let go. GUI thread only.
bool takeTickWake();

}  // namespace gui
