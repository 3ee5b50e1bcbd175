#pragma once
// The resource factory that registers the handler through which resource
// files build registered native standard button sizers.

#include "gui/resources/TXMLResourceFactory.h"

namespace gui {

class TStdDialogButtonSizerResourceFactory : public TXMLResourceFactory {
public:
    int32_t AddHandler() override;
};

}  // namespace gui
