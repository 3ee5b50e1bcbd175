#pragma once
// Application objects kept in the toolkit's untyped item slots (list-box and
// choice items, list-control rows). A slot that holds an object owns exactly
// one reference to it; an empty slot (the null object) owns none.

#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gui {

// Takes the slot's reference before the slot is written, so storing the object
// a slot already holds never lets it reach zero in between.
inline void* holdItemData(const rt::Ref<rt::Object>& data)
{
    if (data)
        data->retain();
    return static_cast<void*>(data.get());
}

// Gives back a slot's reference; the object may be freed here.
inline void releaseItemData(void* slot)
{
    if (slot)
        static_cast<rt::Object*>(slot)->release();
}

// Reading a slot takes no reference of the slot's; the caller's Ref counts.
inline rt::Ref<rt::Object> itemDataOf(void* slot)
{
    return rt::Ref<rt::Object>(static_cast<rt::Object*>(slot));
}

}  // namespace gui
