// Splitting "scheme::name" paths.

#include "runtime/SchemePath.h"

namespace rt {

std::optional<SchemePath> splitScheme(std::u16string_view path)
{
    const size_t at = path.find(u"::");
    if (at == std::u16string_view::npos || at == 0)
        return std::nullopt;
    // The match is two characters long, so "a::" gives an empty name and substr stays in range.
    return SchemePath{toLowerAscii(path.substr(0, at)), String(path.substr(at + 2))};
}

}  // namespace rt
