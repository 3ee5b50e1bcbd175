#pragma once
// The sizers' resource factory: registers the sizer handler, which builds the
// toolkit's plain sizers (no wrappers).

#include "gui/resources/TXMLResourceFactory.h"

namespace gui {

class TSizerResourceFactory : public TXMLResourceFactory {
public:
    int32_t AddHandler() override;
};

}  // namespace gui
