#pragma once
// The controls' resource factories: each registers the handler through which
// resource files build that control as our native subclass, bound to a new
// wrapper.

#include "gui/resources/TXMLResourceFactory.h"

namespace gui {

#define KESTRUNE_RESOURCE_FACTORY(Name)       \
    class Name : public TXMLResourceFactory { \
    public:                                   \
        int32_t AddHandler() override;        \
    }

KESTRUNE_RESOURCE_FACTORY(TButtonResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TBitmapButtonResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TCheckBoxResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TGaugeResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TSpinButtonResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TPanelResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TStaticBoxResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TStaticTextResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TChoiceResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TListBoxResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TTextCtrlResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TListCtrlResourceFactory);
KESTRUNE_RESOURCE_FACTORY(TNotebookResourceFactory);

#undef KESTRUNE_RESOURCE_FACTORY

}  // namespace gui
