#pragma once
// Static boxes, the frames drawn around groups of a dialog's controls, and
// the sizer that lays out its items inside one.

#include "gui/windows/wxControl.h"
#include "gui/windows/wxSizer.h"

namespace gui {

class wxStaticBox : public wxControl {
public:
    static rt::Ref<wxStaticBox> _create(void* ptr);
    static rt::Ref<wxStaticBox> _find(void* ptr);
    static rt::Ref<wxStaticBox> _xrcNew(void* ptr);
    static rt::Ref<wxStaticBox> CreateStaticBox(const rt::Ref<wxWindow>& parent, int32_t id,
                                                const rt::String& label, int32_t x, int32_t y,
                                                int32_t width, int32_t height, int32_t style);
    virtual rt::Ref<wxStaticBox> Create(const rt::Ref<wxWindow>& parent, int32_t id,
                                        const rt::String& label, int32_t x, int32_t y,
                                        int32_t width, int32_t height, int32_t style);
};

// Neither creating form calls OnInit. Orientation first with a label (the box
// is made in the parent and belongs to it), box first with an existing box.
class wxStaticBoxSizer : public wxBoxSizer {
public:
    static rt::Ref<wxStaticBoxSizer> _create(void* ptr);  // unbound; Null for null
    static rt::Ref<wxStaticBoxSizer> _xrcNew(void* ptr);
    static rt::Ref<wxStaticBoxSizer> CreateStaticBoxSizer(int32_t orientation,
                                                          const rt::Ref<wxWindow>& parent,
                                                          const rt::String& label);
    static rt::Ref<wxStaticBoxSizer> CreateStaticBoxSizerWithBox(const rt::Ref<wxStaticBox>& box,
                                                                 int32_t orientation);
    virtual rt::Ref<wxStaticBoxSizer> CreateSizer(int32_t orientation,
                                                  const rt::Ref<wxWindow>& parent,
                                                  const rt::String& label);
    virtual rt::Ref<wxStaticBoxSizer> CreateSizerWithBox(const rt::Ref<wxStaticBox>& box,
                                                         int32_t orientation);
    // The box's registered wrapper, else a new one.
    virtual rt::Ref<wxStaticBox> GetStaticBox();
};

}  // namespace gui
