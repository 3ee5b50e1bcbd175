#pragma once
// The one shell the binding's code runs in where the toolkit calls it (event
// thunks, native virtual overrides and destructors, resource handlers,
// comparators): no exception unwinds through the toolkit's and GTK's C frames.

#include "runtime/RuntimeError.h"

#include <exception>

namespace gui {

// Runs body and returns what it returns. An error that body lets out is one
// nothing handled: it is reported and ends the process (rt::exitOnUncaught), so
// the toolkit never sees a made-up result.
template <class Body>
auto toolkitEntry(Body&& body) noexcept -> decltype(body())
{
    try {
        return body();
    } catch (...) {
        rt::exitOnUncaught(std::current_exception());
    }
}

// For a callback of a toolkit call our wrapper made (a sort's comparator): the
// first error body raises is kept in `error` for the wrapper to raise again
// once the toolkit's call has returned; that call and every later one in it
// answer failValue without running body.
template <class T, class Body>
T deferredEntry(std::exception_ptr& error, T failValue, Body&& body) noexcept
{
    if (error)
        return failValue;
    try {
        return body();
    } catch (...) {
        error = std::current_exception();
        return failValue;
    }
}

}  // namespace gui
