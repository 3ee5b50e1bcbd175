#pragma once
// The single- and multiple-choice dialogs and the single-choice prompts (the
// player's first-run language chooser). Choice dialogs get no OnInit call.

#include "gui/windows/wxDialog.h"

#include <vector>

namespace gui {

class wxSingleChoiceDialog : public wxDialog {
public:
    static rt::Ref<wxSingleChoiceDialog> CreateSingleChoiceDialog(
        const rt::Ref<wxWindow>& parent, const rt::String& message, const rt::String& caption,
        const std::vector<rt::String>& choices, int32_t style, int32_t x, int32_t y);
    // Makes and registers the native dialog. Returns this wrapper.
    virtual rt::Ref<wxSingleChoiceDialog> Create(const rt::Ref<wxWindow>& parent,
                                                 const rt::String& message,
                                                 const rt::String& caption,
                                                 const std::vector<rt::String>& choices,
                                                 int32_t style, int32_t x, int32_t y);
    virtual int32_t GetSelection();
    // The chosen entry's text once the user confirmed it; "" before.
    virtual rt::String GetStringSelection();
    virtual int32_t SetSelection(int32_t index);  // an index without an entry: nothing
};

class wxMultiChoiceDialog : public wxDialog {
public:
    // The creator carries the single-choice name here too.
    static rt::Ref<wxMultiChoiceDialog> CreateSingleChoiceDialog(
        const rt::Ref<wxWindow>& parent, const rt::String& message, const rt::String& caption,
        const std::vector<rt::String>& choices, int32_t style, int32_t x, int32_t y);
    virtual rt::Ref<wxMultiChoiceDialog> Create(const rt::Ref<wxWindow>& parent,
                                                const rt::String& message,
                                                const rt::String& caption,
                                                const std::vector<rt::String>& choices,
                                                int32_t style, int32_t x, int32_t y);
    virtual std::vector<int32_t> GetSelections();
    virtual int32_t SetSelections(const std::vector<int32_t>& indexes);
};

// Modal prompts; width and height are the list's. An empty list offers
// nothing to choose: -1 or "" without a prompt. Cancelled: -1 or "".
int32_t wxGetSingleChoiceIndex(const rt::String& message, const rt::String& caption,
                               const std::vector<rt::String>& choices,
                               const rt::Ref<wxWindow>& parent, int32_t x, int32_t y,
                               int32_t centre, int32_t width, int32_t height);
rt::String wxGetSingleChoice(const rt::String& message, const rt::String& caption,
                             const std::vector<rt::String>& choices,
                             const rt::Ref<wxWindow>& parent, int32_t x, int32_t y,
                             int32_t centre, int32_t width, int32_t height);

}  // namespace gui
