// The font finder and the FreeType loader behind the drawing wrapper's text.

#include "wrappers/drawing/TCustomCairoFont.h"

#include "runtime/SchemePath.h"
#include "runtime/Stream.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace drawing {

namespace {

// Finds font files by name and opens them as FreeType faces. getFont joins the configured folder
// with the system folders, turns the name into a list of alternatives and lets getFontPath probe
// the disk. loadFreeTypeFace takes such a path, opening a plain one directly and one with a scheme
// through a stream. The mutex guards the FreeType handle and the font folder, which all callers
// share. An empty path means that no font was found, and a null face that loading failed.
std::mutex fontMutex;
FT_Library freeType = nullptr;      // made on first use, kept for the process
rt::String fontFolder = u".";

FT_Library library()
{
    // The lock covers both the test and the creation, so two threads cannot each make a library.
    std::lock_guard lock(fontMutex);
    if (!freeType && FT_Init_FreeType(&freeType) != 0)
        freeType = nullptr;  // the next call tries again
    return freeType;
}

FT_Face loadFromStream(FT_Library lib, const rt::String& path)
{
    rt::Ref<rt::Stream> stream = rt::openStream(path);
    if (!stream)
        return nullptr;
    std::vector<uint8_t> bytes = stream->readAll();
    stream->close();
    if (bytes.empty())
        return nullptr;
    // FreeType reads the block for the face's whole life, which is the process's.
    auto* block = new FT_Byte[bytes.size()];
    std::memcpy(block, bytes.data(), bytes.size());
    FT_Face face = nullptr;
    // FreeType does not copy the block, so it is freed only when no face was made from it. Index 0
    // picks the first face in the file.
    if (FT_New_Memory_Face(lib, block, static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
        delete[] block;
        return nullptr;
    }
    return face;
}

bool isFile(const rt::String& path)
{
    std::error_code error;
    // With an error code, a missing file or unreadable folder gives false instead of an exception,
    // so the search simply goes on. A directory gives false as well.
    return std::filesystem::is_regular_file(rt::toUtf8(path), error);
}

}  // namespace

FT_FaceRec_* loadFreeTypeFace(const rt::String& path)
{
    FT_Library lib = library();
    if (!lib)
        return nullptr;
    // FT_New_Face opens only file system paths, so a path with a scheme has to be read into memory
    // first.
    if (rt::splitScheme(path))
        return loadFromStream(lib, path);
    FT_Face face = nullptr;
    if (FT_New_Face(lib, rt::toUtf8(path).c_str(), 0, &face) != 0)
        return nullptr;
    return face;
}

rt::String utf8Encode(const rt::String& text)
{
    return rt::fromBytes(rt::toUtf8(text));
}

rt::String TCustomCairoFont::fontDir()
{
    std::lock_guard lock(fontMutex);
    // The copy is made while the lock is held, so a setFontDir on another thread cannot change the
    // string halfway through.
    return fontFolder;
}

void TCustomCairoFont::setFontDir(const rt::String& folder)
{
    std::lock_guard lock(fontMutex);
    fontFolder = folder;
}

rt::String TCustomCairoFont::systemFontFolders()
{
    rt::String folders =
        u"/usr/share/fonts/truetype/liberation2;/usr/share/fonts/truetype/liberation;"
        u"/usr/share/fonts/truetype/dejavu;/usr/share/fonts/truetype/msttcorefonts;"
        u"/usr/local/share/fonts";
    // Without a usable HOME the user's folder is left out, as the path would otherwise start at
    // the root.
    if (const char* home = std::getenv("HOME"); home && *home)
        folders += u";" + rt::fromUtf8(home) + u"/.local/share/fonts";
    return folders;
}

rt::String TCustomCairoFont::getFont(const rt::String& name)
{
    rt::String folder = fontDir();
    // The configured folder goes first and so wins over the system folders for the same name. Its
    // initial value makes the search begin in the working directory.
    rt::String folders = folder.empty() ? systemFontFolders() : folder + u";" + systemFontFolders();
    rt::String names = alternateFontList(name);
    if (names.empty())
        names = name;
    return getFontPath(folders, names);
}

namespace {

// The part before the first separator, when that separator is not the first character.
bool cutBefore(const rt::String& text, char16_t separator, rt::String& base)
{
    size_t at = text.find(separator);
    if (at == rt::String::npos || at == 0)
        return false;
    base = text.substr(0, at);
    return true;
}

}  // namespace

rt::String TCustomCairoFont::alternateFontList(const rt::String& name)
{
    const rt::String n = rt::toLowerAscii(name);
    rt::String base;
    // The underscore is tried only when the hyphen gave no cut. So "arial_bold" has the base
    // "arial" and gets the plain Arial list, because only the hyphenated spelling is matched as a
    // whole name.
    if (!cutBefore(n, u'-', base) && !cutBefore(n, u'_', base))
        base = n;

    // Whole names come before bases: "arial-bold" has the base "arial".
    if (n == u"times-bold" || base == u"timesbd" || base == u"timesb")
        return u"timesbd;Timesbd;TIMESBD;timesb;Timesb;TIMESB;VeraSeBd;Times";
    if (n == u"times-italic" || base == u"timesi")
        return u"timesi;Timesi;TIMESI;VeraIt;Times";
    if (n == u"timesnewroman" || n == u"timesnew" || n == u"timesroman" || base == u"times")
        return u"times;Times;TIMES;VeraSe";
    if (n == u"arial-bold" || base == u"arialb" || base == u"arialbd")
        return u"arialb;Arialb;ARIALB;arialbd;Arialbd;ARIALBD;VeraBd;Helvetica";
    if (n == u"arial-italic" || base == u"ariali")
        return u"ariali;Ariali;ARIALI;VeraIt;Helvetica";
    if (n == u"arial-bold-italic" || base == u"arialbi")
        return u"arialbi;Arialbi;ARIALBI;VeraBI;Helvetica";
    if (base == u"helvetica")
        return u"helvetica;Helvetica;HELVETICA;arial;Arial;ARIAL;Vera";
    if (base == u"arial")
        return u"arial;Arial;ARIAL;Vera;helvetica;Helvetica;HELVETICA";
    if (base == u"courier")
        return u"courier;Courier;COURIER;cour;VeraMono";
    // With no entry here, getFont searches for the name as it was given, in its original case.
    return {};
}

rt::String TCustomCairoFont::getFontPath(const rt::String& folders, const rt::String& names)
{
    static const char16_t* const extensions[] = {u".ttf", u".pfa", u".pfb", u".dfont"};
    const std::vector<rt::String> folderList = rt::split(folders, u";");
    // Names form the outer loop, so a better name in a late folder beats a substitute in an early
    // one: for "times;VeraSe", times.ttf in the second folder is taken before VeraSe.ttf in the
    // first.
    for (const rt::String& name : rt::split(names, u";")) {
        const bool hasExtension = rt::find(name, u".", 1) >= 1;
        for (const rt::String& folder : folderList) {
            const rt::String candidate = folder + u"/" + name;
            // A name such as "arial.ttf" is looked up exactly as it stands, while "arial" is tried
            // with each extension in turn.
            if (hasExtension) {
                if (isFile(candidate))
                    return candidate;
                continue;
            }
            // All extensions are tried before the next folder, so arial.dfont in the first folder
            // wins over arial.ttf in the second.
            for (const char16_t* extension : extensions) {
                if (isFile(candidate + extension))
                    return candidate + extension;
            }
        }
    }
    return {};
}

}  // namespace drawing
