// About-box descriptions and the about box, shown modally.

#include "gui/system/wxAboutDialogInfo.h"

#include "gui/core/WxString.h"
#include "gui/drawing/wxIcon.h"
#include "gui/system/SystemModules.h"

#include <wx/aboutdlg.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/msgdlg.h>
#include <wx/weakref.h>

namespace gui {

namespace {

// Keeps a wxWidgets about-box description behind a reference-counted wrapper and shows it in a
// modal box. Create must run before the setters have any effect: they go through this helper,
// which does nothing without a description and returns 0 either way. Texts and name lists are
// converted to toolkit types on the way in. The show function then picks a plain message box or
// the toolkit's own dialog by what was stored.
template <class Change>
int32_t change(::wxAboutDialogInfo* info, Change&& doIt)
{
    if (info)
        doIt(*info);
    return 0;
}

// The message of a plain about box: name and version, copyright, then the
// description and the credits.
::wxString plainAboutText(const ::wxAboutDialogInfo& info)
{
    ::wxString text = info.GetName();
    // The line break belongs to the version, so a description without one leaves no blank first
    // line under the name.
    if (info.HasVersion())
        text << '\n' << info.GetLongVersion();
    text << "\n\n";
    if (info.HasCopyright())
        text << info.GetCopyrightToDisplay() << '\n';
    // The toolkit composes this part, so the developer, writer, artist and translator lists show
    // up in the plain box too.
    text << info.GetDescriptionAndCredits();
    return text;
}

}  // namespace

::wxAboutDialogInfo* wxAboutDialogInfo::native() const
{
    return static_cast<::wxAboutDialogInfo*>(wxAboutDialogInfoPtr);
}

// Frees the owned description before the base class does its part. Clearing the pointer turns
// later setter calls into no-ops and keeps a second Delete from freeing the same object twice.
void wxAboutDialogInfo::Delete()
{
    delete native();
    wxAboutDialogInfoPtr = nullptr;
    rt::Object::Delete();
}

rt::Ref<wxAboutDialogInfo> wxAboutDialogInfo::CreateAboutDialogInfo()
{
    // The temporary reference from make lives until the end of the statement, and by then Create
    // has returned a second one, so the object survives.
    return rt::make<wxAboutDialogInfo>()->Create();
}

rt::Ref<wxAboutDialogInfo> wxAboutDialogInfo::Create()
{
    wxAboutDialogInfoModuleInit();
    // Calling Create again starts over with an empty description; on the first call the pointer is
    // null and the delete does nothing.
    delete native();
    wxAboutDialogInfoPtr = new ::wxAboutDialogInfo;
    return rt::Ref<wxAboutDialogInfo>(this);
}

int32_t wxAboutDialogInfo::AddArtist(const rt::String& name)
{
    return change(native(), [&](::wxAboutDialogInfo& i) { i.AddArtist(toWxString(name)); });
}

int32_t wxAboutDialogInfo::AddDeveloper(const rt::String& name)
{
    return change(native(), [&](::wxAboutDialogInfo& i) { i.AddDeveloper(toWxString(name)); });
}

int32_t wxAboutDialogInfo::AddDocWriter(const rt::String& name)
{
    return change(native(), [&](::wxAboutDialogInfo& i) { i.AddDocWriter(toWxString(name)); });
}

int32_t wxAboutDialogInfo::AddTranslator(const rt::String& name)
{
    return change(native(), [&](::wxAboutDialogInfo& i) { i.AddTranslator(toWxString(name)); });
}

int32_t wxAboutDialogInfo::SetArtists(const std::vector<rt::String>& names)
{
    return change(native(), [&](::wxAboutDialogInfo& i) { i.SetArtists(toWxArrayString(names)); });
}

int32_t wxAboutDialogInfo::SetCopyright(const rt::String& copyright)
{
    return change(native(),
                  [&](::wxAboutDialogInfo& i) { i.SetCopyright(toWxString(copyright)); });
}

int32_t wxAboutDialogInfo::SetDescription(const rt::String& description)
{
    return change(native(),
                  [&](::wxAboutDialogInfo& i) { i.SetDescription(toWxString(description)); });
}

int32_t wxAboutDialogInfo::SetDevelopers(const std::vector<rt::String>& names)
{
    return change(native(),
                  [&](::wxAboutDialogInfo& i) { i.SetDevelopers(toWxArrayString(names)); });
}

int32_t wxAboutDialogInfo::SetDocWriters(const std::vector<rt::String>& names)
{
    return change(native(),
                  [&](::wxAboutDialogInfo& i) { i.SetDocWriters(toWxArrayString(names)); });
}

int32_t wxAboutDialogInfo::SetIcon(const rt::Ref<wxIcon>& icon)
{
    ::wxIcon* image = icon ? icon->nativeIcon() : nullptr;
    // A missing icon, or a wrapper without a native image, returns early, so an icon set before
    // stays in place instead of being cleared.
    if (!image)
        return 0;
    return change(native(), [&](::wxAboutDialogInfo& i) { i.SetIcon(*image); });
}

int32_t wxAboutDialogInfo::SetLicence(const rt::String& licence)
{
    return change(native(), [&](::wxAboutDialogInfo& i) { i.SetLicence(toWxString(licence)); });
}

int32_t wxAboutDialogInfo::SetLicense(const rt::String& licence)
{
    // Only a second spelling: it calls the virtual SetLicence, so an override of that one covers
    // both.
    return SetLicence(licence);
}

int32_t wxAboutDialogInfo::SetName(const rt::String& name)
{
    return change(native(), [&](::wxAboutDialogInfo& i) { i.SetName(toWxString(name)); });
}

int32_t wxAboutDialogInfo::SetTranslators(const std::vector<rt::String>& names)
{
    return change(native(),
                  [&](::wxAboutDialogInfo& i) { i.SetTranslators(toWxArrayString(names)); });
}

int32_t wxAboutDialogInfo::SetVersion(const rt::String& version)
{
    return change(native(), [&](::wxAboutDialogInfo& i) { i.SetVersion(toWxString(version)); });
}

int32_t wxAboutDialogInfo::SetWebSite(const rt::String& address, const rt::String& description)
{
    return change(native(), [&](::wxAboutDialogInfo& i) {
        // The description is the text shown for the link, so without this choice an empty one
        // would leave the link with nothing to read.
        i.SetWebSite(toWxString(address), toWxString(description.empty() ? address : description));
    });
}

int32_t wxAboutBox(const rt::Ref<wxAboutDialogInfo>& info)
{
    ::wxAboutDialogInfo* description = info ? info->native() : nullptr;
    if (!description)
        return 0;
    // IsSimple also decides what is lost: the message box can show neither icon, licence nor link,
    // so such a description must not take this branch.
    if (description->IsSimple()) {
        ::wxMessageBox(plainAboutText(*description), "About " + description->GetName(),
                       wxOK | wxCENTRE);
        return 0;
    }
    // On this toolkit the about dialog closes itself when shown without a
    // modal loop; while modal it leaves that to us.
    ::wxWeakRef<::wxGenericAboutDialog> dialog(new ::wxGenericAboutDialog(*description));
    // Blocks in a nested event loop, in which other handlers of the program may run and may even
    // destroy this dialog.
    dialog->ShowModal();
    // The weak reference turns null if the dialog was destroyed during the modal loop, and
    // IsBeingDeleted catches one already on its way out. Without both tests Destroy could be
    // called on a dead window or for a second time.
    if (dialog && !dialog->IsBeingDeleted())
        dialog->Destroy();
    return 0;
}

}  // namespace gui
