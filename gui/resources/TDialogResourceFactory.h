#pragma once
// The resource factory that registers the handler through which resource
// files build registered native dialogs.

#include "gui/resources/TXMLResourceFactory.h"

namespace gui {

class TDialogResourceFactory : public TXMLResourceFactory {
public:
    int32_t AddHandler() override;
};

}  // namespace gui
