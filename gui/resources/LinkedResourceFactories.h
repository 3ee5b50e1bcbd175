#pragma once
// The resources floor's side of the modules' resource links.

namespace gui {

// Makes, oldest first, the factory of every handler linked since the last
// call; each links itself in at the chain's head as it is made. GUI thread.
void makeLinkedResourceFactories();

}  // namespace gui
