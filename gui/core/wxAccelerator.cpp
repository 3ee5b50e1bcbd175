// Accelerator entries and tables over heap toolkit objects.

#include "gui/core/wxAccelerator.h"

#include <wx/accel.h>

#include <vector>

namespace gui {

// Clearing the pointer makes a second call harmless, and the getters then answer 0.
void wxAcceleratorEntry::Delete()
{
    delete native();
    wxAcceleratorPtr = nullptr;
}

// The pointer must come from new, since Delete and Create release it with delete.
rt::Ref<wxAcceleratorEntry> wxAcceleratorEntry::_create(void* ptr)
{
    rt::Ref<wxAcceleratorEntry> entry = rt::make<wxAcceleratorEntry>();
    entry->wxAcceleratorPtr = ptr;
    return entry;
}

// May be called again: the entry held before is freed first. The result is this same wrapper, not
// a new one.
rt::Ref<wxAcceleratorEntry> wxAcceleratorEntry::Create(int32_t flags, int32_t keyCode,
                                                       int32_t command)
{
    delete native();
    wxAcceleratorPtr = new ::wxAcceleratorEntry(flags, keyCode, command, nullptr);
    return rt::Ref<wxAcceleratorEntry>(this);
}

// 0 also stands for a wrapper without a native entry, so it cannot be told from a command of 0.
int32_t wxAcceleratorEntry::GetCommand()
{
    ::wxAcceleratorEntry* entry = native();
    return entry ? entry->GetCommand() : 0;
}

int32_t wxAcceleratorEntry::GetFlags()
{
    ::wxAcceleratorEntry* entry = native();
    return entry ? entry->GetFlags() : 0;
}

int32_t wxAcceleratorEntry::GetKeyCode()
{
    ::wxAcceleratorEntry* entry = native();
    return entry ? entry->GetKeyCode() : 0;
}

// Changes the entry in place and does nothing before Create. Tables built earlier hold copies and
// keep the old values.
int32_t wxAcceleratorEntry::Set(int32_t flags, int32_t keyCode, int32_t command)
{
    if (::wxAcceleratorEntry* entry = native())
        entry->Set(flags, keyCode, command, nullptr);
    return 0;
}

// The pointer is nulled before the base class runs, so that wxObject::Delete cannot reach the
// freed table.
void wxAcceleratorTable::Delete()
{
    delete nativeAs<::wxAcceleratorTable>();
    wxObjectPtr = nullptr;
    wxObject::Delete();
}

// The address is stored as given, without the cast to ::wxObject* that Create makes, so the caller
// must pass it in that form.
rt::Ref<wxAcceleratorTable> wxAcceleratorTable::_create(void* ptr)
{
    rt::Ref<wxAcceleratorTable> table = rt::make<wxAcceleratorTable>();
    table->wxObjectPtr = ptr;
    return table;
}

rt::Ref<wxAcceleratorTable> wxAcceleratorTable::CreateAcceleratorTable(
    const std::vector<rt::Ref<wxAcceleratorEntry>>& entries)
{
    return rt::make<wxAcceleratorTable>()->Create(entries);
}

rt::Ref<wxAcceleratorTable> wxAcceleratorTable::Create(
    const std::vector<rt::Ref<wxAcceleratorEntry>>& entries)
{
    // The toolkit's constructor wants one contiguous array of entries, while the wrappers each
    // point to their own. Three elements with one Null among them give a table of two.
    std::vector<::wxAcceleratorEntry> copies;
    copies.reserve(entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        void* entry = _getEntry(entries, static_cast<int32_t>(index));
        if (entry)
            copies.push_back(*static_cast<::wxAcceleratorEntry*>(entry));
    }
    ::wxAcceleratorTable table(static_cast<int>(copies.size()), copies.data());
    // The new table is complete before the old one goes; the heap object made next shares its
    // reference-counted data, which outlives the local.
    delete nativeAs<::wxAcceleratorTable>();
    wxObjectPtr = static_cast<::wxObject*>(new ::wxAcceleratorTable(table));
    return rt::Ref<wxAcceleratorTable>(this);
}

int32_t wxAcceleratorTable::IsOk()
{
    auto* table = nativeAs<::wxAcceleratorTable>();
    return table && table->IsOk() ? 1 : 0;
}

void* wxAcceleratorTable::_getEntry(const std::vector<rt::Ref<wxAcceleratorEntry>>& entries,
                                    int32_t index)
{
    // The range is tested before the element is read. An entry never created passes these tests,
    // and its own null pointer is returned.
    if (index < 0 || static_cast<size_t>(index) >= entries.size() || !entries[index])
        return nullptr;
    return entries[index]->wxAcceleratorPtr;
}

}  // namespace gui
