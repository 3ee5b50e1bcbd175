#pragma once
// Shared by the drawing tests: the embedded fonts, a temporary folder, and
// pixel reads from a format-5 pixmap.

#include "runtime/Pixmap.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace drawingtest {

// Registers the test program's embedded files once ("incbin::fonts/...").
void registerFonts();

struct Bgra {
    uint8_t b, g, r, a;
};

inline Bgra pixelAt(const rt::Pixmap& pixmap, int32_t x, int32_t y)
{
    const uint8_t* p = pixmap.row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return folder; }
    // Creates a file (copying `from` when given, else a few bytes).
    std::filesystem::path file(const std::string& name, const std::string& from = {}) const;

private:
    std::filesystem::path folder;
};

}  // namespace drawingtest
