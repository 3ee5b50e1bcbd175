#pragma once
// Writes the configuration store's file so that a crash or a power loss at any
// moment leaves the old file or the new one on disk, whole, never neither.

#include <string>

namespace gui {

// Replaces the file at path by bytes: a temporary file in the same folder is
// written and synced, renamed over the old one (which the rename replaces in
// one step; the old file is never removed first), and the folder is synced.
// A path that is a symbolic link replaces the file it names. A new file gets
// the old one's permissions, or the usual ones under the umask when there
// was none. Returns false, with the old file untouched, when a step fails.
bool replaceFileAtomically(const std::string& path, const std::string& bytes);

// For tests only, null otherwise: called once the new text is written and
// synced, just before it replaces the old file (a test ends the process here).
extern void (*beforeStoreFileReplaced)();

}  // namespace gui
