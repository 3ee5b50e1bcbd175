#pragma once
// The description of the program for its about box, and the function that
// shows the box. The wrapper owns its description.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <vector>

class wxAboutDialogInfo;

namespace gui {

class wxIcon;

class wxAboutDialogInfo : public rt::Object {
public:
    void* wxAboutDialogInfoPtr = nullptr;  // the owned ::wxAboutDialogInfo*

    void Delete() override;

    static rt::Ref<wxAboutDialogInfo> CreateAboutDialogInfo();
    // A new, empty description; any held before is deleted.
    virtual rt::Ref<wxAboutDialogInfo> Create();

    // Every setter returns 0. Lists grow by Add* and are replaced by Set*.
    virtual int32_t AddArtist(const rt::String& name);
    virtual int32_t AddDeveloper(const rt::String& name);
    virtual int32_t AddDocWriter(const rt::String& name);
    virtual int32_t AddTranslator(const rt::String& name);
    virtual int32_t SetArtists(const std::vector<rt::String>& names);
    virtual int32_t SetCopyright(const rt::String& copyright);
    virtual int32_t SetDescription(const rt::String& description);
    virtual int32_t SetDevelopers(const std::vector<rt::String>& names);
    virtual int32_t SetDocWriters(const std::vector<rt::String>& names);
    virtual int32_t SetIcon(const rt::Ref<wxIcon>& icon);  // shares its image; Null: nothing
    virtual int32_t SetLicence(const rt::String& licence);
    virtual int32_t SetLicense(const rt::String& licence);  // through SetLicence
    virtual int32_t SetName(const rt::String& name);
    virtual int32_t SetTranslators(const std::vector<rt::String>& names);
    virtual int32_t SetVersion(const rt::String& version);
    // An empty description stores the address in its place.
    virtual int32_t SetWebSite(const rt::String& address, const rt::String& description);

    ::wxAboutDialogInfo* native() const;
};

// Shows the about box modally and returns 0 once it is closed: a plain
// message box titled "About " and the name when the description has no web
// site, icon or licence; the toolkit's about dialog otherwise. The system's
// own about box would not wait.
int32_t wxAboutBox(const rt::Ref<wxAboutDialogInfo>& info);

}  // namespace gui
