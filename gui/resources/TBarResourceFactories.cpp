// Resource files' menu bars, tool bars and status bars as our native bars,
// each bound to a new wrapper before its children are made.

#include "gui/resources/TBarResourceFactories.h"

#include "gui/core/Guard.h"
#include "gui/core/Registry.h"
#include "gui/windows/ZelBars.h"
#include "gui/windows/wxMenuBar.h"
#include "gui/windows/wxStatusBar.h"
#include "gui/windows/wxToolBar.h"

#include <wx/log.h>
#include <wx/xrc/xh_menu.h>
#include <wx/xrc/xh_statbar.h>
#include <wx/xrc/xh_toolb.h>
#include <wx/xrc/xmlres.h>

#include <vector>

namespace gui {

namespace {

// Binds a bar we made to a new wrapper of its type; one already bound (an
// instance the toolkit handed over) keeps its binding.
template <auto xrcNew>
void bindMade(::wxObject* made)
{
    toolkitEntry([made] {
        if (made && !findWrapper(made))
            bindWrapper(made, xrcNew(static_cast<void*>(made)));
    });
}

// Does the whole creation itself and never calls the base DoCreateResource; only the choice of
// nodes it handles is left to the toolkit's class.
class ZelMenuBarXmlHandler : public ::wxMenuBarXmlHandler {
public:
    ::wxObject* DoCreateResource() override
    {
        ::wxMenuBar* bar = m_instance ? dynamic_cast<::wxMenuBar*>(m_instance) : nullptr;
        // Also taken when m_instance is set but is not a menu bar, since the cast then gives null.
        if (!bar)
            bar = new ZelMenuBar(GetStyle("style"));
        bindMade<&wxMenuBar::_xrcNew>(bar);
        CreateChildren(bar);
        // Only a frame takes the bar here; under another parent, or none, it is returned
        // unattached.
        if (m_parentAsWindow)
            if (auto* frame = dynamic_cast<::wxFrame*>(m_parent))
                frame->SetMenuBar(bar);
        return bar;
    }
};

class ZelToolBarXmlHandler : public ::wxToolBarXmlHandler {
public:
    ::wxObject* DoCreateResource() override
    {
        // Only the bar itself is ours; its tools and separators are the
        // toolkit's as they are.
        if (m_class == "wxToolBar" && !m_instance) {
            auto* bar = new ZelToolBar;
            // Bound before the base call below, because that one call both creates the window and
            // makes its tools.
            bindMade<&wxToolBar::_xrcNew>(bar);
            // The base handler fills a preset m_instance instead of making a plain wxToolBar.
            m_instance = bar;
        }
        return ::wxToolBarXmlHandler::DoCreateResource();
    }
};

// Maps one exact style name to its flag. Any other text, the empty string included, logs an error
// and counts as wxSB_NORMAL.
int fieldStyle(const ::wxString& name)
{
    if (name == "wxSB_NORMAL")
        return wxSB_NORMAL;
    if (name == "wxSB_FLAT")
        return wxSB_FLAT;
    if (name == "wxSB_RAISED")
        return wxSB_RAISED;
    wxLogError("%s", "Error in resource, unknown statusbar field style: " + name);
    return wxSB_NORMAL;
}

class ZelStatusBarXmlHandler : public ::wxStatusBarXmlHandler {
public:
    ::wxObject* DoCreateResource() override
    {
        ::wxStatusBar* bar = m_instance ? dynamic_cast<::wxStatusBar*>(m_instance) : nullptr;
        if (!bar)
            bar = new ZelStatusBar;
        bindMade<&wxStatusBar::_xrcNew>(bar);
        bar->Create(m_parentAsWindow, GetID(), GetStyle(), GetName());

        int fields = static_cast<int>(GetLong("fields", 1));
        // At least one field keeps the vectors below non-empty and a negative count away from the
        // size_t cast.
        if (fields < 1)
            fields = 1;
        std::vector<int> widths(static_cast<size_t>(fields), -1);
        ::wxString widthList = GetParamValue("widths");
        // With three fields and widths "100,-2" this gives 100, -2, -1: once the list runs out,
        // AfterFirst leaves an empty string that does not parse. Negative widths are shares of the
        // free space, so -2 gets twice as much as -1.
        for (int& width : widths) {
            long value = -1;
            // Reset is needed because ToLong can store the leading number of a text such as "50px"
            // and still return false.
            if (!widthList.BeforeFirst(',').ToLong(&value))
                value = -1;
            width = static_cast<int>(value);
            widthList = widthList.AfterFirst(',');
        }
        // Null widths make the toolkit size the fields equally.
        bar->SetFieldsCount(fields, HasParam("widths") ? widths.data() : nullptr);

        if (HasParam("styles")) {
            std::vector<int> styles(static_cast<size_t>(fields), wxSB_NORMAL);
            ::wxString styleList = GetParamValue("styles");
            // A list shorter than the field count logs an error for each field left over, as its
            // name is then empty.
            for (int& style : styles) {
                ::wxString name = styleList.BeforeFirst(',');
                style = fieldStyle(name);
                styleList = styleList.AfterFirst(',');
            }
            bar->SetStatusStyles(fields, styles.data());
        }

        SetupWindow(bar);
        if (m_parentAsWindow)
            if (auto* frame = dynamic_cast<::wxFrame*>(m_parent))
                frame->SetStatusBar(bar);
        return bar;
    }
};

}  // namespace

// InsertHandler puts the new handler ahead of those already registered, so it is asked before the
// toolkit's own, and the resource system takes ownership of it.
int32_t TMenuBarResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelMenuBarXmlHandler);
    return 0;
}

int32_t TToolBarResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelToolBarXmlHandler);
    return 0;
}

int32_t TStatusBarResourceFactory::AddHandler()
{
    ::wxXmlResource::Get()->InsertHandler(new ZelStatusBarXmlHandler);
    return 0;
}

}  // namespace gui
