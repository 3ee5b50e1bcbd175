#pragma once
// The dialog wrapper: the base of the player's settings and channel-search
// dialogs. A dialog made through its wrapper is registered, so the wrapper
// lives until the toolkit destroys the dialog.

#include "gui/windows/wxTopLevelWindow.h"

class wxDialog;  // the toolkit's

namespace gui {

class wxSizer;
class wxStdDialogButtonSizer;

class wxDialog : public wxTopLevelWindow {
public:
    // Free() first: a wrapper made by _create over a live dialog destroys it.
    // One that _find made for a dialog it did not find registered leaves the
    // dialog to its owner, as a window wrapper does.
    void Delete() override;

    static rt::Ref<wxDialog> _create(void* ptr);  // the null object for null
    static rt::Ref<wxDialog> _find(void* ptr);
    static rt::Ref<wxDialog> _xrcNew(void* ptr);
    static rt::Ref<wxDialog> CreateDialog(const rt::Ref<wxWindow>& parent, int32_t id,
                                          const rt::String& title, int32_t x, int32_t y,
                                          int32_t width, int32_t height, int32_t style);
    // Makes and registers the native dialog (Null parent: none), then OnInit().
    // Returns this wrapper.
    virtual rt::Ref<wxDialog> Create_(const rt::Ref<wxWindow>& parent, int32_t id,
                                      const rt::String& title, int32_t x, int32_t y,
                                      int32_t width, int32_t height, int32_t style);

    // Button sizers for the toolkit's button flags (wxOK, wxCANCEL ...); the
    // standard one comes as a new, unregistered wrapper.
    virtual rt::Ref<wxSizer> CreateButtonSizer(int32_t flags);
    virtual rt::Ref<wxSizer> CreateSeparatedButtonSizer(int32_t flags);
    virtual rt::Ref<wxStdDialogButtonSizer> CreateStdDialogButtonSizer(int32_t flags);
    virtual int32_t EndModal(int32_t returnCode);
    virtual int32_t GetAffirmativeId();
    virtual int32_t GetEscapeId();
    virtual int32_t GetReturnCode();
    virtual int32_t IsModal();
    virtual int32_t SetAffirmativeId(int32_t id);
    virtual int32_t SetEscapeId(int32_t id);
    virtual int32_t SetModal(int32_t modal);  // does nothing
    virtual int32_t SetReturnCode(int32_t returnCode);
    // The code given to EndModal.
    virtual int32_t ShowModal();

    // Destroys a live native dialog at once. Once the dialog is gone (its
    // destruction unbinds the wrapper through here), the wrapper drops its
    // client data and connection records, which would otherwise keep it
    // alive for good. Returns 0.
    int32_t Free() override;

protected:
    ::wxDialog* nativeDialog() const;

private:
    bool releaseDestroys = true;
};

}  // namespace gui
