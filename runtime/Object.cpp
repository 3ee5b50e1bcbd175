// Reference release with the Delete() hook and its resurrection guard.

#include "runtime/Object.h"

#include "runtime/RuntimeError.h"

#include <exception>

namespace rt {

void Object::release() const noexcept
{
    if (refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    auto* self = const_cast<Object*>(this);
    uint8_t expected = kAlive;
    if (state.compare_exchange_strong(expected, kDeleting, std::memory_order_acq_rel)) {
        // Hold one count through Delete(): references it makes and drops
        // must not bring the count to zero again while it runs.
        refs.store(1, std::memory_order_release);
        try {
            self->Delete();
        } catch (...) {
            exitOnUncaught(std::current_exception());
        }
        state.store(kDeleted, std::memory_order_release);
        release();
        return;
    }
    if (expected == kDeleted)
        delete self;
}

}  // namespace rt
