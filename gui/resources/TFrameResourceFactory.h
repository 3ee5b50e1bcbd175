#pragma once
// The frame module's resource factory: registers the handler through which
// resource files build registered native frames.

#include "gui/resources/TXMLResourceFactory.h"

namespace gui {

class TFrameResourceFactory : public TXMLResourceFactory {
public:
    int32_t AddHandler() override;
};

}  // namespace gui
