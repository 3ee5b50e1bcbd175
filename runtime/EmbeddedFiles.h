#pragma once
// The registry of files built into the program, by name ("resources/display.png").
// The build turns files into bytes with kestrune_embed_files (cmake/Embed.cmake),
// whose generated <target>_registerEmbeddedFiles() fills this registry.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rt {

// The bytes must live as long as the program (static data). Registering a name
// again replaces its bytes. Safe from any thread.
void registerEmbeddedFile(std::string name, const void* data, size_t size);

// Empty when no file of that name (compared exactly) is registered.
std::optional<std::span<const uint8_t>> findEmbeddedFile(std::string_view name);

}  // namespace rt
