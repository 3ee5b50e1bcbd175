// The configuration store wrapper over the toolkit's global store.

#include "gui/system/wxConfigBase.h"

#include "gui/core/WxString.h"
#include "gui/system/StoreFile.h"
#include "gui/system/SystemModules.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>

namespace gui {

namespace {

// Wraps wxWidgets' configuration store for callers that use 32-bit integers as truth values and
// own string types. Set and Get reach the toolkit's global store, and Get can first install a file
// store that saves by replacing its file atomically. The other calls convert their arguments,
// forward to the store the wrapper points at, and fall back to 0, an empty string or the given
// default when it points at none. Wrappers share stores without owning them, so Free is the one
// call that ends a store's life.
int32_t truth(bool value)
{
    return value ? 1 : 0;
}

// The toolkit's groups take no trailing separator: "/Custom/" would name an
// empty group below "/Custom" and never be found.
::wxString groupName(const rt::String& name)
{
    ::wxString group = toWxString(name);
    // The length test keeps the root: "/" stays "/", while "/Custom//" loses both trailing
    // separators and becomes "/Custom".
    while (group.length() > 1 && group.EndsWith("/"))
        group.RemoveLast();
    return group;
}

// The toolkit's file store, but written so that a crash or a power loss
// while it saves leaves the old file or the new one: the toolkit's own
// save removes the old file before it renames the new one into place, and
// syncs nothing.
class SafeFileConfig : public ::wxFileConfig {
public:
    // The same store the toolkit would make by default, in the same file.
    SafeFileConfig()
        : ::wxFileConfig(wxTheApp ? wxTheApp->GetAppName() : ::wxString()),
          localPath(::wxFileConfig::GetLocalFileName(GetAppName()).utf8_string())
    {
    }

    // Saves what the toolkit's destructor would otherwise save its own way.
    ~SafeFileConfig() override { SafeFileConfig::Flush(false); }

    // Serialises the whole store into memory, compares that with the file and replaces the file
    // only when they differ. The flag is ignored, so everything is saved whatever the caller
    // passes. Because the disk text decides and not the toolkit's own pending mark, a save that
    // failed is tried again at the next Flush, although Save has already cleared that mark.
    bool Flush(bool = false) override
    {
        // Saving into memory also tells the toolkit nothing is pending, so
        // its own unsafe write never runs.
        ::wxMemoryOutputStream out;
        // Without a complete text the file is left alone, so a failed Save cannot overwrite good
        // settings with half of them.
        if (!Save(out))
            return false;
        const auto* start = static_cast<const char*>(out.GetOutputStreamBuffer()->GetBufferStart());
        // The stream buffer has no terminating zero, so the length must be passed along.
        const std::string text(start, out.GetSize());
        if (unchangedOnDisk(text))
            return true;
        if (!replaceFileAtomically(localPath, text)) {
            wxLogError(_("can't write user configuration file '%s'"), ::wxString::FromUTF8(localPath));
            return false;
        }
        return true;
    }

private:
    // Nothing to write: the file holds the text already, or there is neither
    // a file nor anything to put in one.
    bool unchangedOnDisk(const std::string& text) const
    {
        // Binary mode makes the comparison byte for byte; translated line ends could make equal
        // files look different, or different ones equal.
        std::ifstream file(localPath, std::ios::binary);
        // A file that cannot be opened counts as unchanged only when the text is empty, so a
        // program that stores nothing does not leave an empty file behind.
        if (!file)
            return text.empty();
        return std::string(std::istreambuf_iterator<char>(file), {}) == text;
    }

    // A UTF-8 path worked out once in the constructor, from the application name known at that
    // time. The destructor body still uses it, which is fine because members are destroyed after
    // that body.
    std::string localPath;
};

// The toolkit's own flag is private to it; only our wrapper switches it off.
bool createOnDemand = true;

}  // namespace

::wxConfigBase* wxConfigBase::native() const
{
    return static_cast<::wxConfigBase*>(wxObjectPtr);
}

rt::Ref<wxConfigBase> wxConfigBase::_create(void* ptr)
{
    // A null store gives a null reference, so callers test the reference itself and do not get a
    // wrapper around nothing.
    if (!ptr)
        return {};
    auto store = rt::make<wxConfigBase>();
    store->wxObjectPtr = ptr;
    return store;
}

rt::Ref<wxConfigBase> wxConfigBase::Set(const rt::Ref<wxConfigBase>& store)
{
    wxConfigBaseModuleInit();
    // The toolkit hands back the store that was global until now and does not delete it. If the
    // caller drops the returned wrapper without calling Free, that store stays in memory, since
    // wrappers do not delete what they point at.
    return _create(::wxConfigBase::Set(store ? store->native() : nullptr));
}

rt::Ref<wxConfigBase> wxConfigBase::Get(int32_t create)
{
    wxConfigBaseModuleInit();
    // Our own store has to be installed before the toolkit is asked with creation on, or the
    // toolkit would make its default one with its own way of saving. Get(false) only looks and
    // creates nothing. Just the value 1 asks for creation; 2 or -1 behaves like 0.
    if (create == 1 && createOnDemand && !::wxConfigBase::Get(false))
        ::wxConfigBase::Set(new SafeFileConfig);
    return _create(::wxConfigBase::Get(create == 1));
}

int32_t wxConfigBase::DontCreateOnDemand()
{
    // Two flags have to change together. With only ours off, Get(1) would skip our store but the
    // toolkit would still create its default; with only the toolkit's off, Get would go on
    // installing ours.
    createOnDemand = false;
    ::wxConfigBase::DontCreateOnDemand();
    return 0;
}

int32_t wxConfigBase::DeleteAll()
{
    ::wxConfigBase* store = native();
    return store ? truth(store->DeleteAll()) : 0;
}

int32_t wxConfigBase::DeleteEntry(const rt::String& key, int32_t deleteGroupIfEmpty)
{
    ::wxConfigBase* store = native();
    // Only the low byte of a flag counts, here and in the other masked flags below: 1 and -1 are
    // true, while 256 has a zero low byte and is false.
    return store ? truth(store->DeleteEntry(toWxString(key), (deleteGroupIfEmpty & 0xFF) != 0))
                 : 0;
}

int32_t wxConfigBase::DeleteGroup(const rt::String& key)
{
    ::wxConfigBase* store = native();
    return store ? truth(store->DeleteGroup(groupName(key))) : 0;
}

int32_t wxConfigBase::Exists(const rt::String& name)
{
    ::wxConfigBase* store = native();
    // The group test uses the trimmed name and the entry test the name as given, so "/Custom/" can
    // match the group "/Custom".
    return store ? truth(store->HasGroup(groupName(name)) || store->HasEntry(toWxString(name)))
                 : 0;
}

int32_t wxConfigBase::Flush(int32_t currentOnly)
{
    ::wxConfigBase* store = native();
    return store ? truth(store->Flush((currentOnly & 0xFF) != 0)) : 0;
}

rt::String wxConfigBase::GetAppName()
{
    ::wxConfigBase* store = native();
    return store ? fromWxString(store->GetAppName()) : rt::String();
}

int32_t wxConfigBase::GetEntryType(const rt::String& name)
{
    ::wxConfigBase* store = native();
    // The toolkit's enumeration value is passed on as a number; its 0 means an unknown type, the
    // same answer as for a missing store.
    return store ? static_cast<int32_t>(store->GetEntryType(toWxString(name))) : 0;
}

rt::String wxConfigBase::GetFirstGroup(int32_t& index, int32_t& found)
{
    ::wxConfigBase* store = native();
    ::wxString name;
    // The toolkit keeps its place in a long, so the caller's 32-bit index is widened for the call
    // and written back after it. The caller passes the same variable, unchanged, to GetNextGroup
    // until found reads 0.
    long cookie = index;
    found = store ? truth(store->GetFirstGroup(name, cookie)) : 0;
    index = static_cast<int32_t>(cookie);
    return found ? fromWxString(name) : rt::String();
}

rt::String wxConfigBase::GetNextGroup(int32_t& index, int32_t& found)
{
    ::wxConfigBase* store = native();
    ::wxString name;
    // Continues from the index left by the call before; a loop has to start with GetFirstGroup,
    // which sets the index itself.
    long cookie = index;
    found = store ? truth(store->GetNextGroup(name, cookie)) : 0;
    index = static_cast<int32_t>(cookie);
    return found ? fromWxString(name) : rt::String();
}

int32_t wxConfigBase::GetFirstEntry(rt::String& name, int32_t& index)
{
    ::wxConfigBase* store = native();
    ::wxString entry;
    long cookie = index;
    bool found = store && store->GetFirstEntry(entry, cookie);
    index = static_cast<int32_t>(cookie);
    // The name is overwritten even when nothing was found, so a loop that ends does not keep the
    // last entry's name.
    name = found ? fromWxString(entry) : rt::String();
    return truth(found);
}

int32_t wxConfigBase::GetNextEntry(rt::String& name, int32_t& index)
{
    ::wxConfigBase* store = native();
    ::wxString entry;
    long cookie = index;
    // The store test comes first and short-circuits; without a store the index comes back as it
    // went in.
    bool found = store && store->GetNextEntry(entry, cookie);
    index = static_cast<int32_t>(cookie);
    name = found ? fromWxString(entry) : rt::String();
    return truth(found);
}

int32_t wxConfigBase::GetNumberOfEntries(int32_t recursive)
{
    ::wxConfigBase* store = native();
    return store ? static_cast<int32_t>(store->GetNumberOfEntries((recursive & 0xFF) != 0)) : 0;
}

int32_t wxConfigBase::GetNumberOfGroups(int32_t recursive)
{
    ::wxConfigBase* store = native();
    return store ? static_cast<int32_t>(store->GetNumberOfGroups((recursive & 0xFF) != 0)) : 0;
}

rt::String wxConfigBase::GetPath()
{
    ::wxConfigBase* store = native();
    return store ? fromWxString(store->GetPath()) : rt::String();
}

rt::String wxConfigBase::GetVendorName()
{
    ::wxConfigBase* store = native();
    return store ? fromWxString(store->GetVendorName()) : rt::String();
}

int32_t wxConfigBase::HasEntry(const rt::String& name)
{
    ::wxConfigBase* store = native();
    return store ? truth(store->HasEntry(toWxString(name))) : 0;
}

int32_t wxConfigBase::HasGroup(const rt::String& name)
{
    ::wxConfigBase* store = native();
    return store ? truth(store->HasGroup(groupName(name))) : 0;
}

int32_t wxConfigBase::IsExpandingEnvVars()
{
    ::wxConfigBase* store = native();
    return store ? truth(store->IsExpandingEnvVars()) : 0;
}

int32_t wxConfigBase::IsRecordingDefaults()
{
    ::wxConfigBase* store = native();
    return store ? truth(store->IsRecordingDefaults()) : 0;
}

rt::String wxConfigBase::ReadString(const rt::String& key, const rt::String& defaultValue)
{
    ::wxConfigBase* store = native();
    if (!store)
        return defaultValue;
    // The toolkit expands the result, found or default, only while the flag is on.
    return fromWxString(store->Read(toWxString(key), toWxString(defaultValue)));
}

// Reads a number that must fit 32 bits. Where long has 64 bits, a stored 3000000000 is read
// without error but lies above 2147483647, so it is treated like a missing entry and the default
// is returned.
int32_t wxConfigBase::ReadInt(const rt::String& key, int32_t defaultValue)
{
    ::wxConfigBase* store = native();
    if (!store)
        return defaultValue;
    // Read as long: the toolkit's int reading asserts on what does not fit.
    long value = 0;
    if (!store->Read(toWxString(key), &value) || value < INT32_MIN || value > INT32_MAX) {
        // The two-argument Read knows no default and so cannot record one; it is written here by
        // hand. This also replaces a stored value that was out of range or no number, not just a
        // missing one.
        if (store->IsRecordingDefaults())
            store->Write(toWxString(key), static_cast<long>(defaultValue));
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

int32_t wxConfigBase::ReadBool(const rt::String& key, int32_t defaultValue)
{
    // Goes through ReadInt, so a stored 7 reads as 1. The default is reduced to 1 or 0 first, so
    // that a recorded default has the same form WriteBool stores.
    return ReadInt(key, defaultValue != 0 ? 1 : 0) != 0 ? 1 : 0;
}

double wxConfigBase::ReadDouble(const rt::String& key, double defaultValue)
{
    ::wxConfigBase* store = native();
    if (!store)
        return defaultValue;
    double value = defaultValue;
    // The result can be ignored because the toolkit puts the default into value on a miss, and
    // records it as well when recording is on.
    store->Read(toWxString(key), &value, defaultValue);
    return value;
}

int32_t wxConfigBase::RenameEntry(const rt::String& oldName, const rt::String& newName)
{
    ::wxConfigBase* store = native();
    return store ? truth(store->RenameEntry(toWxString(oldName), toWxString(newName))) : 0;
}

int32_t wxConfigBase::RenameGroup(const rt::String& oldName, const rt::String& newName)
{
    ::wxConfigBase* store = native();
    return store ? truth(store->RenameGroup(toWxString(oldName), toWxString(newName))) : 0;
}

int32_t wxConfigBase::SetExpandEnvVars(int32_t expand)
{
    // The setters have no way to report a missing store: they skip the call and return 0 in both
    // cases.
    if (::wxConfigBase* store = native())
        store->SetExpandEnvVars((expand & 0xFF) != 0);
    return 0;
}

int32_t wxConfigBase::SetPath(const rt::String& path)
{
    if (::wxConfigBase* store = native())
        store->SetPath(toWxString(path));
    return 0;
}

int32_t wxConfigBase::SetRecordDefaults(int32_t record)
{
    if (::wxConfigBase* store = native())
        store->SetRecordDefaults((record & 0xFF) != 0);
    return 0;
}

int32_t wxConfigBase::WriteString(const rt::String& key, const rt::String& value)
{
    ::wxConfigBase* store = native();
    // The result speaks for the store in memory. With the file store above, the value reaches the
    // disk at the next Flush or when the store is destroyed.
    return store ? truth(store->Write(toWxString(key), toWxString(value))) : 0;
}

int32_t wxConfigBase::WriteInt(const rt::String& key, int32_t value)
{
    ::wxConfigBase* store = native();
    // Written as long, the type ReadInt reads back.
    return store ? truth(store->Write(toWxString(key), static_cast<long>(value))) : 0;
}

int32_t wxConfigBase::WriteBool(const rt::String& key, int32_t value)
{
    ::wxConfigBase* store = native();
    // Stored as a number and not as a word, since ReadBool reads it back through ReadInt.
    return store ? truth(store->Write(toWxString(key), static_cast<long>(value != 0 ? 1 : 0)))
                 : 0;
}

int32_t wxConfigBase::WriteDouble(const rt::String& key, double value)
{
    ::wxConfigBase* store = native();
    return store ? truth(store->Write(toWxString(key), value)) : 0;
}

// Ends the store for good. Only this wrapper's pointer is cleared, so other wrappers of the same
// store must not be used afterwards.
int32_t wxConfigBase::Free()
{
    ::wxConfigBase* store = native();
    if (!store)
        return 0;
    // Get(false) is needed here: asking with creation on could make a new global store just to
    // compare it. A store that is not the global one leaves the global one in place.
    if (::wxConfigBase::Get(false) == store)
        ::wxConfigBase::Set(nullptr);
    wxObjectPtr = nullptr;
    // The destructor is virtual, so deleting our file store runs its last Flush and unsaved values
    // are written here.
    delete store;
    return 0;
}

}  // namespace gui
