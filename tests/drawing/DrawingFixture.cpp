// The drawing tests' shared helpers.

#include "DrawingFixture.h"

#include <cstdlib>
#include <fstream>
#include <mutex>

void kestrune_drawing_tests_registerEmbeddedFiles();

namespace drawingtest {

void registerFonts()
{
    static std::once_flag once;
    std::call_once(once, [] { kestrune_drawing_tests_registerEmbeddedFiles(); });
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-drawing-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    folder = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path TempFolder::file(const std::string& name, const std::string& from) const
{
    std::filesystem::path target = folder / name;
    std::filesystem::create_directories(target.parent_path());
    if (!from.empty()) {
        std::filesystem::copy_file(from, target, std::filesystem::copy_options::overwrite_existing);
    } else {
        std::ofstream(target) << "x";
    }
    return target;
}

}  // namespace drawingtest

// Fontconfig keeps its configuration and the patterns of faces the library chose
// for the life of the process; the leak check would report them at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
