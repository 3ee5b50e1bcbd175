// The embedded files and the display font for the resource tests.

#include "tests/resources/ResourceFixtures.h"

#include "resources/EmbeddedResources.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

namespace resourcetest {

// Opens embedded files by name and builds the display font from one of them. Registration runs
// once, before the first stream is opened. The font passes from bytes to a FreeType face to a
// cairo face, and each stage is kept in a static because the next one goes on using it.
rt::Ref<rt::Stream> openEmbedded(const std::string& name)
{
    static std::once_flag registered;
    std::call_once(registered, [] { kestrune_resources_registerEmbeddedFiles(); });
    return rt::openStream("incbin::" + name);
}

std::vector<uint8_t> embeddedBytes(const std::string& name)
{
    rt::Ref<rt::Stream> stream = openEmbedded(name);
    if (!stream)
        return {};
    return stream->readAll();
}

void FaceFree::operator()(FT_FaceRec_* face) const noexcept
{
    FT_Done_Face(face);
}

namespace {

FT_Library freeType()
{
    static FT_Library library = [] {
        FT_Library made = nullptr;
        // A failed start is remembered as null, and openDisplayFont() then returns an empty face.
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

// FreeType reads the face's bytes for as long as the face lives.
const std::vector<uint8_t>& fontBytes()
{
    static const std::vector<uint8_t> bytes = embeddedBytes("resources/arial.ttf");
    return bytes;
}

}  // namespace

Face openDisplayFont()
{
    const std::vector<uint8_t>& bytes = fontBytes();
    FT_Face face = nullptr;
    if (!freeType() || bytes.empty() ||
        FT_New_Memory_Face(freeType(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        return {};
    return Face(face);
}

cairo_font_face_t* displayFontFace()
{
    // The cairo face refers to this FreeType face without owning it, so the face must be created
    // first and kept.
    static Face face = openDisplayFont();
    static cairo_font_face_t* font =
        face ? cairo_ft_font_face_create_for_ft_face(face.get(), 0) : nullptr;
    return font;
}

}  // namespace resourcetest
