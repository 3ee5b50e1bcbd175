#pragma once
// Listing a folder's entries, as the program's catalog folders are found.

#include "runtime/String.h"

#include <vector>

namespace rt {

// The names of the entries in `path` (UTF-8 on disk), in the order the system
// lists them, without "." and "..". Empty when the folder cannot be read.
std::vector<String> listFolder(const String& path);

}  // namespace rt
