#pragma once
// The sizer resource handler (native side): resource files' box, grid, flexible
// grid, grid-bag and static-box sizers as our native sizers, each bound to a
// new wrapper of its type.

class wxXmlResourceHandler;

namespace gui {

::wxXmlResourceHandler* newSizerXmlHandler();

}  // namespace gui
