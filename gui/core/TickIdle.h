#pragma once
// The idle pass the toolkit wakes after every timer tick, let go when it would
// do nothing anybody can see (native side of the core module).

namespace gui {

// A timer's tick has run its handlers; the toolkit wakes its idle pass next.
void tickEnded();

// Whether the wake-up of the idle pass now asked for is the one that follows
// a tick and may be let go. Never while a destroyed window waits for the pass
// to delete it (the toolkit asks for no wake-up of its own then). Otherwise
// when no top-level window is shown and not minimised, so the pass would only
// walk windows nobody sees; or, with windows on the screen, when the pass
// would send no idle or update-UI event (the toolkit's modes send them only
// to windows that ask, none asks, the application handles no idle event) and
// no shown top-level holds a window kind with layout work of its own in the
// pass (a list control laid out again after its rows changed). A window that
// comes on the screen brings window-system events, which wake the pass as
// ever; wake-ups a handler asked for itself (posted events, children added)
// come before the tick ends and are never let go. GUI thread only.
bool takeTickWake();

// Something may have changed whether the pass after a tick has work: a
// connection made, a window's extra style set, a window shown or hidden, the
// toolkit's idle or update-UI mode set. Any thread.
void idleWorkMayHaveChanged();

}  // namespace gui
