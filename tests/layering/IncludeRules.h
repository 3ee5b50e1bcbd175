#pragma once
// Reads every #include of the program's sources and names each one that breaks
// the layering: a floor reaching one above it, the wrappers and the binding
// reaching each other, or the player reaching a library header.

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct Refusal {
    std::string file;      // relative to the scanned root, '/'-separated
    int line = 0;
    std::string included;  // as written between the quotes or brackets
    std::string reason;
};

// Scans runtime/, platform/audio/, wrappers/, gui/ and player/ under root (a
// missing folder is skipped). An empty answer means the tree keeps the rules.
std::vector<Refusal> checkTree(const std::filesystem::path& root);

std::string describe(const Refusal& refusal);  // "file:line: "included": reason"

}  // namespace layering
