// Resource files' standard button sizers as our registered native sizers.

#include "gui/resources/TStdDialogButtonSizerResourceFactory.h"

#include <wx/button.h>
#include <wx/log.h>
#include <wx/xrc/xh_sizer.h>
#include <wx/xrc/xmlres.h>

#include "gui/core/Guard.h"
#include "gui/windows/ZelDialog.h"
#include "gui/windows/wxStdDialogButtonSizer.h"

namespace gui {

namespace {

// The toolkit's handler keeps the sizer it fills to itself and makes its own
// class; this one does the same work with ours. Inside a sizer it handles the
// "button" entries, each of which must make a button.
class ZelStdDialogButtonSizerXmlHandler : public ::wxStdDialogButtonSizerXmlHandler {
public:
    bool CanHandle(::wxXmlNode* node) override
    {
        return filling ? IsOfClass(node, "button") : IsOfClass(node, "wxStdDialogButtonSizer");
    }

    ::wxObject* DoCreateResource() override
    {
        if (m_class == "wxStdDialogButtonSizer")
            return createSizer();
        addButton();
        return nullptr;
    }

private:
    ::wxObject* createSizer()
    {
        auto* sizer = new ZelStdDialogButtonSizer;
        ::wxObject* made = static_cast<::wxObject*>(sizer);
        toolkitEntry([&] { sizer->bind(wxStdDialogButtonSizer::_xrcNew(made).get()); });
        ZelStdDialogButtonSizer* outer = filling;
        filling = sizer;
        CreateChildren(m_parent, true);
        sizer->Realize();
        filling = outer;
        return made;
    }

    void addButton()
    {
        ::wxXmlNode* node = GetParamNode("object");
        if (!node)
            node = GetParamNode("object_ref");
        if (!node) {
            wxLogError("Error in resource: no button within wxStdDialogButtonSizer.");
            return;
        }
        ::wxObject* item = CreateResFromNode(node, m_parent, nullptr);
        // Not the toolkit's cast macro: it downcasts before it checks the class,
        // which is undefined for the other controls a file may name here.
        if (auto* button = dynamic_cast<::wxButton*>(item))
            filling->AddButton(button);
        else
            wxLogError("Error in resource - expected button.");
    }

    ZelStdDialogButtonSizer* filling = nullptr;  // while its children are made
};

}  // namespace

int32_t TStdDialogButtonSizerResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelStdDialogButtonSizerXmlHandler);
    return 0;
}

}  // namespace gui
