#pragma once
// Callbacks: a std::function that raises the null-function runtime error when
// called while unset, as the runtime's null function does.

#include "runtime/RuntimeError.h"

#include <functional>
#include <utility>

namespace rt {

template <class Sig>
class Func;

template <class R, class... Args>
class Func<R(Args...)> {
public:
    Func() = default;
    Func(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Func>>>
    Func(F&& f) : fn(std::forward<F>(f)) {}

    R operator()(Args... args) const
    {
        if (!fn)
            throw NullFunctionError();
        return fn(std::forward<Args>(args)...);
    }
    explicit operator bool() const noexcept { return static_cast<bool>(fn); }
    bool isNull() const noexcept { return !fn; }

private:
    std::function<R(Args...)> fn;
};

}  // namespace rt
