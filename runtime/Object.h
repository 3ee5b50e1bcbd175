#pragma once
// The root of every shared object: an intrusive, thread-safe reference count and
// the Delete() hook that lets teardown reach an override before the object goes.

#include <atomic>
#include <cstdint>

namespace rt {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Runs once, when the last reference goes, while the object is still whole.
    // References taken inside it do not bring the count back to a second Delete();
    // one kept past it delays the `delete` until it too is released.
    virtual void Delete() {}

    void retain() const noexcept { refs.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept;
    int32_t refCount() const noexcept { return refs.load(std::memory_order_acquire); }

private:
    enum : uint8_t { kAlive, kDeleting, kDeleted };
    mutable std::atomic<int32_t> refs{0};
    mutable std::atomic<uint8_t> state{kAlive};
};

}  // namespace rt
