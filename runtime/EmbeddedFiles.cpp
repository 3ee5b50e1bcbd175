// The registry of files built into the program.

#include "runtime/EmbeddedFiles.h"

#include <map>
#include <mutex>

namespace rt {

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, std::span<const uint8_t>, std::less<>> files;
};

Registry& registry()
{
    static Registry instance;  // built on first use: registration may run from static initialisers
    return instance;
}

}  // namespace

void registerEmbeddedFile(std::string name, const void* data, size_t size)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    r.files[std::move(name)] = std::span<const uint8_t>(static_cast<const uint8_t*>(data), size);
}

std::optional<std::span<const uint8_t>> findEmbeddedFile(std::string_view name)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    const auto found = r.files.find(name);
    if (found == r.files.end())
        return std::nullopt;
    return found->second;
}

}  // namespace rt
