#pragma once
// The bar modules' resource factories: each registers the handler through
// which resource files build a registered native bar of its kind.

#include "gui/resources/TXMLResourceFactory.h"

namespace gui {

class TMenuBarResourceFactory : public TXMLResourceFactory {
public:
    int32_t AddHandler() override;
};

class TToolBarResourceFactory : public TXMLResourceFactory {
public:
    int32_t AddHandler() override;
};

class TStatusBarResourceFactory : public TXMLResourceFactory {
public:
    int32_t AddHandler() override;
};

}  // namespace gui
