#pragma once
// Runtime errors: the exceptions the system raises with its own texts, and the
// one way an error that nothing caught ends the process.

#include <exception>
#include <stdexcept>
#include <string>

namespace rt {

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const std::string& text) : std::runtime_error(text) {}
};

// Raised when a call goes through the null object.
class NullObjectError : public RuntimeError {
public:
    NullObjectError() : RuntimeError("Attempt to use the null object") {}
};

// Raised when an unset callback is called.
class NullFunctionError : public RuntimeError {
public:
    NullFunctionError() : RuntimeError("Attempt to call uninitialized function pointer") {}
};

// The text an exception carries, as it is reported when nothing catches it: a
// RuntimeError's own text, "Unhandled Memory Exception Error" for anything else.
std::string errorText(const std::exception_ptr& error);

// Writes the error's text to standard error and ends the process with status -1.
[[noreturn]] void exitOnUncaught(const std::exception_ptr& error) noexcept;

}  // namespace rt
