// Resource files' sizers as our registered native sizers. The toolkit's
// handler reads the items, flags and growables; only making the sizer itself
// is ours.

#include "gui/resources/ZelSizerXmlHandler.h"

#include <wx/xrc/xh_sizer.h>
#include <wx/xrc/xmlres.h>

#include "gui/controls/wxStaticBox.h"
#include "gui/core/Guard.h"
#include "gui/windows/ZelSizers.h"
#include "gui/windows/wxSizer.h"

namespace gui {

namespace {

// A resource file's static-box sizer makes its box in the parent from the
// label, as the toolkit's does.
class ZelStaticBoxSizer : public ZelSizer<::wxStaticBoxSizer> {
public:
    ZelStaticBoxSizer(int orientation, ::wxWindow* parent, const ::wxString& label)
        : ZelSizer(Unbound{}, orientation, parent, label)
    {
    }
};

template <class Wrapper, class Zel>
::wxSizer* bound(Zel* sizer)
{
    toolkitEntry([sizer] { sizer->bind(Wrapper::_xrcNew(static_cast<::wxObject*>(sizer)).get()); });
    return sizer;
}

class ZelSizerXmlHandler : public ::wxSizerXmlHandler {
protected:
    ::wxSizer* DoCreateSizer(const ::wxString& name) override
    {
        if (name == "wxBoxSizer")
            return bound<wxBoxSizer>(new ZelBoxSizer(GetStyle("orient", wxHORIZONTAL)));
        if (name == "wxGridSizer")
            return bound<wxGridSizer>(new ZelGridSizer(GetLong("rows"), GetLong("cols"),
                                                       GetDimension("vgap"),
                                                       GetDimension("hgap")));
        if (name == "wxFlexGridSizer")
            return bound<wxFlexGridSizer>(new ZelFlexGridSizer(GetLong("rows"), GetLong("cols"),
                                                               GetDimension("vgap"),
                                                               GetDimension("hgap")));
        if (name == "wxGridBagSizer")
            return bound<wxGridBagSizer>(
                new ZelGridBagSizer(GetDimension("vgap"), GetDimension("hgap")));
        if (name == "wxStaticBoxSizer" && !HasParam("windowlabel"))
            return bound<wxStaticBoxSizer>(new ZelStaticBoxSizer(
                GetStyle("orient", wxHORIZONTAL), m_parentAsWindow, GetText("label")));
        // A box labelled by a window, a wrap sizer or an error: the toolkit's.
        return ::wxSizerXmlHandler::DoCreateSizer(name);
    }
};

}  // namespace

::wxXmlResourceHandler* newSizerXmlHandler()
{
    return new ZelSizerXmlHandler;
}

}  // namespace gui
