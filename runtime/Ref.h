#pragma once
// The owning reference to a shared object. The empty Ref is the null object:
// calling through it raises the null-object runtime error instead of crashing.

#include "runtime/Object.h"
#include "runtime/RuntimeError.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace rt {

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // Takes a counted reference to an object somebody else already counts,
    // or to a new one: counts are intrusive, so a raw pointer rebuilds a Ref.
    explicit Ref(T* raw) noexcept : ptr(raw) { if (ptr) ptr->retain(); }
    Ref(const Ref& other) noexcept : ptr(other.ptr) { if (ptr) ptr->retain(); }
    Ref(Ref&& other) noexcept : ptr(std::exchange(other.ptr, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) noexcept : ptr(other.get()) { if (ptr) ptr->retain(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& other) noexcept : ptr(other.detach()) {}
    ~Ref() { if (ptr) ptr->release(); }

    Ref& operator=(Ref other) noexcept { std::swap(ptr, other.ptr); return *this; }

    T* get() const noexcept { return ptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    explicit operator bool() const noexcept { return ptr != nullptr; }
    bool isNull() const noexcept { return ptr == nullptr; }
    void reset() noexcept { Ref().swapWith(*this); }

    // Gives up this reference without releasing it; the caller now owns the count.
    T* detach() noexcept { return std::exchange(ptr, nullptr); }

    template <class U>
    bool operator==(const Ref<U>& other) const noexcept { return ptr == other.get(); }
    bool operator==(std::nullptr_t) const noexcept { return ptr == nullptr; }

private:
    T& checked() const
    {
        if (!ptr)
            throw NullObjectError();
        return *ptr;
    }
    void swapWith(Ref& other) noexcept { std::swap(ptr, other.ptr); }

    T* ptr = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// "Is a T or a subtype": the null object when it is not.
template <class T, class U>
Ref<T> cast(const Ref<U>& from) noexcept
{
    return Ref<T>(dynamic_cast<T*>(from.get()));
}

template <class T, class U>
bool isA(const Ref<U>& from) noexcept
{
    return dynamic_cast<T*>(from.get()) != nullptr;
}

}  // namespace rt

template <class T>
struct std::hash<rt::Ref<T>> {
    size_t operator()(const rt::Ref<T>& r) const noexcept { return std::hash<T*>()(r.get()); }
};
