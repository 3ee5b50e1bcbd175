#pragma once
// The native menu bar, tool bar and status bar (native side only: includes
// the toolkit). Each one made with its wrapper binds itself; the forms for
// frames and resource files bind nothing (the frame's wrapper side or the
// resource handler binds them afterwards). Every destructor unbinds first.

#include "gui/core/Registry.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <vector>

namespace gui {

class ZelMenuBar : public ::wxMenuBar {
public:
    ZelMenuBar(rt::Object* wrapper, long style);
    explicit ZelMenuBar(long style) : ::wxMenuBar(style) {}  // for resource files
    ~ZelMenuBar() override;
};

class ZelToolBar : public ::wxToolBar {
public:
    ZelToolBar(rt::Object* wrapper, ::wxWindow* parent, int id, int x, int y, int width,
               int height, long style);
    ZelToolBar(::wxFrame* frame, long style, int id, const ::wxString& name);
    ZelToolBar() = default;  // for resource files
    ~ZelToolBar() override;
};

class ZelStatusBar : public ::wxStatusBar {
public:
    ZelStatusBar(rt::Object* wrapper, ::wxWindow* parent, int id, long style);
    ZelStatusBar(::wxFrame* frame, long style, int id, const ::wxString& name);
    ZelStatusBar() = default;  // for resource files
    ~ZelStatusBar() override;

    void SetFieldsCount(int number = 1, const int* widths = nullptr) override;

    // The toolkit asserts on a pop with nothing pushed and tells nobody how
    // deep a field's stack is, so the bar counts its pushes itself.
    void push(int field, const ::wxString& text);
    void pop(int field);

private:
    std::vector<int> pushes;  // per field
};

}  // namespace gui
