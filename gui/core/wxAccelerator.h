#pragma once
// Accelerator entries and tables. An entry wrapper owns its heap entry; a
// table wrapper owns a heap table built from copies of the entries.

#include "gui/core/wxObject.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <vector>

class wxAcceleratorEntry;

namespace gui {

class wxAcceleratorEntry : public rt::Object {
public:
    void* wxAcceleratorPtr = nullptr;  // a heap ::wxAcceleratorEntry
    void Delete() override;

    static rt::Ref<wxAcceleratorEntry> _create(void* ptr);  // takes ownership
    // The entry's menu item stays null.
    rt::Ref<wxAcceleratorEntry> Create(int32_t flags, int32_t keyCode, int32_t command);
    int32_t GetCommand();
    int32_t GetFlags();
    int32_t GetKeyCode();
    int32_t Set(int32_t flags, int32_t keyCode, int32_t command);

    ::wxAcceleratorEntry* native() const
    {
        return static_cast<::wxAcceleratorEntry*>(wxAcceleratorPtr);
    }
};

class wxAcceleratorTable : public wxObject {
public:
    void Delete() override;

    static rt::Ref<wxAcceleratorTable> _create(void* ptr);  // takes ownership
    static rt::Ref<wxAcceleratorTable> CreateAcceleratorTable(
        const std::vector<rt::Ref<wxAcceleratorEntry>>& entries);
    // Null elements, and entries never created, add nothing to the table.
    rt::Ref<wxAcceleratorTable> Create(const std::vector<rt::Ref<wxAcceleratorEntry>>& entries);
    int32_t IsOk();

    // The native entry of entries[index]; null for a Null element or an index
    // outside the array.
    static void* _getEntry(const std::vector<rt::Ref<wxAcceleratorEntry>>& entries,
                           int32_t index);
};

}  // namespace gui
