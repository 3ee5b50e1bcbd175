// Folder listings through the system's directory stream.

#include "runtime/Folder.h"

#include <dirent.h>

#include <memory>
#include <string_view>

namespace rt {

namespace {

struct DirClose {
    void operator()(DIR* dir) const noexcept { closedir(dir); }
};

}  // namespace

std::vector<String> listFolder(const String& path)
{
    std::vector<String> names;
    std::unique_ptr<DIR, DirClose> dir(opendir(toUtf8(path).c_str()));
    // A folder that cannot be opened gives an empty list, just like one with no entries.
    if (!dir)
        return names;
    // The names come in the directory stream's order, unsorted, and include subfolders. Sort them
    // if order matters.
    while (const dirent* entry = readdir(dir.get())) {
        std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        names.push_back(fromUtf8(name));
    }
    return names;
}

}  // namespace rt
