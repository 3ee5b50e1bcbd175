#pragma once
// Paths of the form "scheme::name" ("incbin::resources/display.png"), which
// name a file by where it is kept instead of by a folder. Every opener reads
// them with this one rule.

#include "runtime/String.h"

#include <optional>
#include <string_view>

namespace rt {

struct SchemePath {
    String scheme;  // in ASCII lower case: "InCbin::a" has the scheme "incbin"
    String name;    // all after the first "::", as written

    // The files built into the program (EmbeddedFiles.h).
    bool isEmbedded() const { return scheme == u"incbin"; }
};

// Empty for a plain path: one with no "::", or with nothing before the first.
std::optional<SchemePath> splitScheme(std::u16string_view path);

}  // namespace rt
