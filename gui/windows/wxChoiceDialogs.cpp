// Choice dialogs and single-choice prompts over the toolkit's.

#include "gui/windows/wxChoiceDialogs.h"

#include "gui/core/WxString.h"
#include "gui/windows/DialogModule.h"
#include "gui/windows/NativeStyle.h"
#include "gui/windows/ZelDialog.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

#include <algorithm>

namespace gui {

// Puts the toolkit's choice dialogs behind reference-counted wrappers and offers two ready-made
// modal prompts. A wrapper's Create builds the native dialog, whose constructor binds the wrapper
// to it and whose destructor unbinds it, so the two must always use the same ::wxObject address.
// The wrapper's other methods find the native dialog again by a checked cast and answer -1, an
// empty value or 0 when there is none. The prompt functions go another way: they run a short-lived
// native dialog on the stack, with no wrapper, and return just the answer.
ZelSingleChoiceDialog::ZelSingleChoiceDialog(rt::Object* wrapper, ::wxWindow* parent,
                                             const ::wxString& message, const ::wxString& caption,
                                             const ::wxArrayString& choices, long style, int32_t x,
                                             int32_t y)
{
    // The nullptr is the client data: entries carry none, so a choice is known by its index or
    // text alone.
    Create(parent, message, caption, choices, nullptr, style, ::wxPoint(x, y));
    // Binding comes after Create, so what gets registered is a finished dialog. The Ref made from
    // the raw pointer is the registry's own hold on the wrapper.
    bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
}

// Exists because the list box is a protected member of the toolkit's class. Answering 0 without a
// list makes SetSelection below refuse every index.
unsigned ZelSingleChoiceDialog::entryCount() const
{
    return m_listbox ? m_listbox->GetCount() : 0;
}

ZelSingleChoiceDialog::~ZelSingleChoiceDialog()
{
    // Runs whoever destroys the dialog, so the registry keeps no entry for a dead address.
    unbindWrapper(static_cast<::wxObject*>(this));
}

ZelMultiChoiceDialog::ZelMultiChoiceDialog(rt::Object* wrapper, ::wxWindow* parent,
                                           const ::wxString& message, const ::wxString& caption,
                                           const ::wxArrayString& choices, long style, int32_t x,
                                           int32_t y)
{
    // The toolkit's multiple-choice Create has no client data argument, hence one argument fewer
    // than in the single-choice constructor.
    Create(parent, message, caption, choices, style, ::wxPoint(x, y));
    bindWrapper(static_cast<::wxObject*>(this), rt::Ref<rt::Object>(wrapper));
}

ZelMultiChoiceDialog::~ZelMultiChoiceDialog()
{
    unbindWrapper(static_cast<::wxObject*>(this));
}

namespace {

// The cast is checked at run time, so a null pointer and a native object of another class both
// come out as null. Callers name the class they need: the toolkit's for plain queries,
// ZelSingleChoiceDialog where entryCount is wanted.
template <class Native>
Native* choiceDialogOf(const wxDialog& wrapper)
{
    return dynamic_cast<Native*>(wrapper.nativeAs<::wxObject>());
}

}  // namespace

rt::Ref<wxSingleChoiceDialog> wxSingleChoiceDialog::CreateSingleChoiceDialog(
    const rt::Ref<wxWindow>& parent, const rt::String& message, const rt::String& caption,
    const std::vector<rt::String>& choices, int32_t style, int32_t x, int32_t y)
{
    // The reference from make lives until the end of this statement, and the one Create returns
    // takes over from it.
    return rt::make<wxSingleChoiceDialog>()->Create(parent, message, caption, choices, style, x,
                                                    y);
}

rt::Ref<wxSingleChoiceDialog> wxSingleChoiceDialog::Create(const rt::Ref<wxWindow>& parent,
                                                           const rt::String& message,
                                                           const rt::String& caption,
                                                           const std::vector<rt::String>& choices,
                                                           int32_t style, int32_t x, int32_t y)
{
    // The module set-up comes before any native dialog is built; the other Create and both prompts
    // keep this order too.
    choiceDialogModuleInit();
    // Holds the wrapper while its raw pointer goes through the native constructor, and doubles as
    // the return value.
    rt::Ref<wxSingleChoiceDialog> self(this);
    auto* native = new ZelSingleChoiceDialog(this, nativeOf(parent), toWxString(message),
                                             toWxString(caption), toWxArrayString(choices),
                                             nativeStyle(style), x, y);
    // Stored as ::wxObject*, the type choiceDialogOf reads it back as before casting down to the
    // real class.
    wxObjectPtr = static_cast<::wxObject*>(native);
    return self;
}

int32_t wxSingleChoiceDialog::GetSelection()
{
    auto* dialog = choiceDialogOf<::wxSingleChoiceDialog>(*this);
    // An entry's index counts from 0, so -1 can't be mistaken for one.
    return dialog ? dialog->GetSelection() : -1;
}

rt::String wxSingleChoiceDialog::GetStringSelection()
{
    auto* dialog = choiceDialogOf<::wxSingleChoiceDialog>(*this);
    return dialog ? fromWxString(dialog->GetStringSelection()) : rt::String();
}

// Preselects an entry. The cast asks for the class defined here, so a dialog the toolkit made
// itself is left as it is.
int32_t wxSingleChoiceDialog::SetSelection(int32_t index)
{
    // The toolkit asserts on an index without an entry.
    auto* dialog = choiceDialogOf<ZelSingleChoiceDialog>(*this);
    // With three entries, 0 to 2 pass, while 3 and -1 are dropped without a word to the caller.
    if (dialog && index >= 0 && static_cast<unsigned>(index) < dialog->entryCount())
        dialog->SetSelection(index);
    return 0;
}

rt::Ref<wxMultiChoiceDialog> wxMultiChoiceDialog::CreateSingleChoiceDialog(
    const rt::Ref<wxWindow>& parent, const rt::String& message, const rt::String& caption,
    const std::vector<rt::String>& choices, int32_t style, int32_t x, int32_t y)
{
    // Same path as the single-choice creator, ending in this class's own Create.
    return rt::make<wxMultiChoiceDialog>()->Create(parent, message, caption, choices, style, x, y);
}

rt::Ref<wxMultiChoiceDialog> wxMultiChoiceDialog::Create(const rt::Ref<wxWindow>& parent,
                                                         const rt::String& message,
                                                         const rt::String& caption,
                                                         const std::vector<rt::String>& choices,
                                                         int32_t style, int32_t x, int32_t y)
{
    choiceDialogModuleInit();
    // As in the single-choice Create, this reference must exist before the native constructor sees
    // the raw pointer.
    rt::Ref<wxMultiChoiceDialog> self(this);
    auto* native = new ZelMultiChoiceDialog(this, nativeOf(parent), toWxString(message),
                                            toWxString(caption), toWxArrayString(choices),
                                            nativeStyle(style), x, y);
    wxObjectPtr = static_cast<::wxObject*>(native);
    return self;
}

// An empty result means either that nothing is selected or that there is no native dialog.
std::vector<int32_t> wxMultiChoiceDialog::GetSelections()
{
    auto* dialog = choiceDialogOf<::wxMultiChoiceDialog>(*this);
    return dialog ? fromWxArrayInt(dialog->GetSelections()) : std::vector<int32_t>();
}

// The indexes replace the current selection instead of adding to it, so an empty vector clears it.
int32_t wxMultiChoiceDialog::SetSelections(const std::vector<int32_t>& indexes)
{
    if (auto* dialog = choiceDialogOf<::wxMultiChoiceDialog>(*this))
        dialog->SetSelections(toWxArrayInt(indexes));
    return 0;
}

namespace {

// The toolkit's own prompt functions drop the list's size they are given,
// and the list they make shows two and a half rows on GTK (its scroll bar
// squeezed below its minimum): this prompt gives the list the size asked
// for, or more when its entries need more.
class ChoicePrompt : public ::wxSingleChoiceDialog {
public:
    ChoicePrompt(const rt::String& message, const rt::String& caption,
                 const std::vector<rt::String>& choices, const rt::Ref<gui::wxWindow>& parent,
                 int32_t x, int32_t y, int32_t centre, int32_t width, int32_t height)
    {
        // Only the low byte counts as the flag: 1 centres the prompt, while 256 (0x100) leaves a
        // zero low byte and doesn't.
        const bool centred = (centre & 0xFF) != 0;
        // With wxCENTRE left in, Create would centre the dialog itself, before the list has its
        // final size and even when the caller wants x and y.
        long style = wxCHOICEDLG_STYLE & ~wxCENTRE;
        Create(gui::wxWindow::nativeOf(parent), toWxString(message), toWxString(caption),
               toWxArrayString(choices), nullptr, style, ::wxPoint(x, y));
        if (m_listbox) {
            // Each axis takes the larger value: asked for 200 by 150 with a best size of 120 by
            // 180, the list gets at least 200 by 180.
            const ::wxSize best = m_listbox->GetBestSize();
            m_listbox->SetMinSize(::wxSize(std::max(width, best.x), std::max(height, best.y)));
            // Fits the dialog again around the larger list; Create had already sized it for the
            // smaller one.
            GetSizer()->SetSizeHints(this);
        }
        // Must follow the resizing, since the centre position depends on the final size. Otherwise
        // x and y stand.
        if (centred)
            Centre(wxBOTH);
    }
};

}  // namespace

// Runs the prompt and turns its outcome into an index: confirming the third entry gives 2.
int32_t wxGetSingleChoiceIndex(const rt::String& message, const rt::String& caption,
                               const std::vector<rt::String>& choices,
                               const rt::Ref<wxWindow>& parent, int32_t x, int32_t y,
                               int32_t centre, int32_t width, int32_t height)
{
    choiceDialogModuleInit();
    if (choices.empty())
        return -1;  // the toolkit asserts on an empty list
    // Lives on the stack, so it's destroyed on return and never needs a wrapper or an entry in the
    // registry.
    ChoicePrompt prompt(message, caption, choices, parent, x, y, centre, width, height);
    // The selection is read only after OK; any other way out gives -1, even if an entry was
    // highlighted.
    return prompt.ShowModal() == wxID_OK ? prompt.GetSelection() : -1;
}

// The same prompt answered as text. A confirmed entry with empty text looks like a cancel here;
// wxGetSingleChoiceIndex tells them apart.
rt::String wxGetSingleChoice(const rt::String& message, const rt::String& caption,
                             const std::vector<rt::String>& choices,
                             const rt::Ref<wxWindow>& parent, int32_t x, int32_t y,
                             int32_t centre, int32_t width, int32_t height)
{
    choiceDialogModuleInit();
    if (choices.empty())
        return {};
    ChoicePrompt prompt(message, caption, choices, parent, x, y, centre, width, height);
    // The text is converted while the prompt still exists, as its destructor runs only after the
    // result is made.
    return prompt.ShowModal() == wxID_OK ? fromWxString(prompt.GetStringSelection())
                                         : rt::String();
}

}  // namespace gui
