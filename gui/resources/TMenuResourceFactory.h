#pragma once
// The menu module's resource factory: registers the handler through which
// resource files build registered native menus.

#include "gui/resources/TXMLResourceFactory.h"

namespace gui {

class TMenuResourceFactory : public TXMLResourceFactory {
public:
    int32_t AddHandler() override;
};

}  // namespace gui
