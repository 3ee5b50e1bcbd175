// The shell every C entry point runs in: no exception leaves the engine, and
// the calling thread's error code is set on every return.
#pragma once

#include <exception>
#include <new>

namespace engine {

// An error with the code the calling thread will read from BASS_ErrorGetCode.
struct Failure {
    int code;
};

void setError(int code) noexcept;
int lastError() noexcept;

[[noreturn]] inline void fail(int code) { throw Failure{code}; }

// Runs body; on success clears the error, on a Failure (or anything else)
// sets the error and returns failValue.
template <class T, class Body>
T entry(T failValue, Body&& body) noexcept
{
    try {
        T result = body();
        setError(0);
        return result;
    } catch (const Failure& failure) {
        setError(failure.code);
    } catch (const std::bad_alloc&) {
        setError(1);
    } catch (...) {
        setError(-1);
    }
    return failValue;
}

}  // namespace engine
