// Reporting of errors that nothing caught.

#include "runtime/RuntimeError.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

std::string errorText(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const RuntimeError& e) {
        return e.what();
    } catch (...) {  // the library's own exceptions (bad_alloc, out_of_range ...) included
        return "Unhandled Memory Exception Error";
    }
    return {};
}

void exitOnUncaught(const std::exception_ptr& error) noexcept
{
    std::string text;
    try {
        text = errorText(error);
    } catch (...) {
        text = "Unhandled Memory Exception Error";
    }
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::_Exit(255);
}

}  // namespace rt
