// The message catalogs as the build lays them out: every catalog holds exactly
// the listed interface texts in key form, Spanish and Italian translate them
// all, the display's labels still fit their buttons in every language, and the
// toolkit finds the Spanish catalog.

#include "tests/resources/ResourceFixtures.h"

#include "runtime/String.h"

#include <cairo.h>
#include <wx/init.h>
#include <wx/translation.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Compares the compiled message catalogs with the plain list of interface texts, which acts as the
// reference for the keys. The list comes from the source folder and each catalog from the build
// folder, where a small parser turns the binary file into a map from key to translation. Most
// checks then compare list and map in both directions. The label checks go further and measure
// each translation in the display font against the pixel range it may cover. The last check leaves
// the parser aside and lets wxWidgets find and load the Spanish file from the same build folder.
const std::filesystem::path kSources = KESTRUNE_LOCALE_SOURCES;
const std::filesystem::path kBuilt = KESTRUNE_LOCALE_BUILT;

// Blank lines and lines that begin with '#' are dropped, and the rest are kept as they stand, in
// file order and with repeats. A file that cannot be opened gives an empty list.
std::vector<std::string> listedTexts()
{
    std::vector<std::string> texts;
    std::ifstream in(kSources / "texts.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            texts.push_back(line);
    return texts;
}

using Catalog = std::map<std::string, std::string>;

// Copies four bytes in the machine's own byte order, with memcpy because the position need not be
// aligned. A position past the end reads as 0, so a truncated file yields zeros rather than a read
// outside the buffer.
uint32_t word(const std::vector<char>& bytes, size_t at)
{
    uint32_t value = 0;
    if (at + 4 <= bytes.size())
        std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// A string table holds eight bytes per string, the length first and then the offset from the start
// of the file. With a table at 28, string 2 has its length at 44 and its offset at 48.
std::string entry(const std::vector<char>& bytes, size_t table, uint32_t index)
{
    const uint32_t length = word(bytes, table + 8 * index);
    const uint32_t offset = word(bytes, table + 8 * index + 4);
    // The cast makes the sum as wide as size_t, so a large offset plus length does not wrap at 32
    // bits where size_t is wider. A string that ends exactly at the end of the file is accepted.
    if (static_cast<size_t>(offset) + length > bytes.size())
        return "<out of range>";
    return std::string(bytes.data() + offset, length);
}

// Reads a compiled catalog (little-endian, as msgfmt writes it here); the
// header entry is left out. Empty when the file is missing or no catalog.
Catalog readCompiled(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Catalog catalog;
    // An empty or very short file also ends here, because word() then returns 0.
    if (word(bytes, 0) != 0x950412DEu)
        return catalog;
    // The count stands at byte 8, the position of the key table at 12 and that of the translation
    // table at 16. The same index in both tables belongs to one text.
    const uint32_t count = word(bytes, 8);
    for (uint32_t i = 0; i < count; ++i) {
        std::string key = entry(bytes, word(bytes, 12), i);
        // The header entry has the empty key. An index whose table slot lies past the end of the
        // file reads as length 0 and offset 0, so it is skipped here too.
        if (!key.empty())
            catalog[key] = entry(bytes, word(bytes, 16), i);
    }
    return catalog;
}

Catalog compiledCatalog(const std::string& language)
{
    return readCompiled(kBuilt / language / "Kestrune.mo");
}

TEST(TextList, IsInCatalogKeyForm)
{
    const std::vector<std::string> texts = listedTexts();
    // Without this, an unreadable list would pass, since the loop below would have nothing to
    // check.
    ASSERT_FALSE(texts.empty());
    std::set<std::string> seen;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(seen.insert(text).second) << "listed twice";
        EXPECT_EQ(text.find_first_of("\t\r\n\""), std::string::npos) << "unescaped character";
        // Each escape is a tilde and one more character, so the search moves on by two. In "~~n"
        // the pair "~~" is taken first and the 'n' is then plain text. The length check must come
        // before strchr, which also matches the terminating zero and would accept a tilde at the
        // very end.
        for (size_t at = text.find('~'); at != std::string::npos; at = text.find('~', at + 2))
            EXPECT_TRUE(at + 1 < text.size() && std::strchr("~tnrq", text[at + 1]))
                << "lone tilde at " << at;
    }
}

TEST(Catalogs, EverySourceIsBuiltBesideTheProgram)
{
    int languages = 0;
    for (const auto& folder : std::filesystem::directory_iterator(kSources)) {
        // Entries without a catalog source are passed over, among them texts.txt, which lies in
        // the same folder.
        if (!std::filesystem::exists(folder.path() / "Kestrune.po"))
            continue;
        ++languages;
        const std::string language = folder.path().filename().string();
        EXPECT_FALSE(compiledCatalog(language).empty()) << language << " is not built";
    }
    // Guards against a loop that found no sources at all. Three is the number of languages the
    // other tests name: en, es and it.
    EXPECT_GE(languages, 3);
}

class TranslatedCatalog : public testing::TestWithParam<const char*> {};

// The loop shows that each listed text has an entry, and the size check after it shows that there
// are no others. Both are needed for the two sets of keys to be equal.
TEST_P(TranslatedCatalog, TranslatesExactlyTheListedTexts)
{
    const Catalog catalog = compiledCatalog(GetParam());
    const std::vector<std::string> texts = listedTexts();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Must be an assertion that stops the test, because at() below throws for a missing key.
        ASSERT_TRUE(catalog.contains(text)) << "no entry";
        const std::string& translation = catalog.at(text);
        EXPECT_FALSE(translation.empty());
        // Translations are stored as shown: real line feeds, no key escapes.
        EXPECT_EQ(translation.find("~n"), std::string::npos);
        // A key with a "~n" break must keep at least one break in its translation, though the
        // number of breaks may differ.
        if (text.find("~n") != std::string::npos) {
            EXPECT_NE(translation.find('\n'), std::string::npos) << translation;
        }
    }
    // The set removes repeats from the list, so a text listed twice does not upset this count.
    EXPECT_EQ(catalog.size(), std::set<std::string>(texts.begin(), texts.end()).size())
        << "the catalog holds texts that are not listed";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedCatalog, testing::Values("es", "it"));

// Here the translation is the key itself, escapes included, so a "~n" stays as two characters,
// unlike in the Spanish and Italian catalogs. The size is compared with the raw list, so a
// repeated text fails here as well.
TEST(EnglishCatalog, TranslatesEveryListedTextToItsKey)
{
    const Catalog catalog = compiledCatalog("en");
    const std::vector<std::string> texts = listedTexts();
    EXPECT_EQ(catalog.size(), texts.size());
    for (const std::string& text : texts) {
        ASSERT_TRUE(catalog.contains(text)) << text;
        EXPECT_EQ(catalog.at(text), text);
    }
}

// --- Display labels in every language ---------------------------------------

struct LabelPlace {
    const char* key;
    // Horizontal pixel position the text is centred on, in the same coordinates as left and right.
    double centre;
    double size;
    double left, right;   // what the text may cover
    bool spaced;          // drawn one letter at a time, 1 pixel apart
    // When not empty, this must contain a '%', since the first one is replaced by the translation.
    // Later ones stay: with BUFFERING the measured text is ">>  BUFFERING... 100%  <<".
    const char* around;   // text drawn with the translation in its middle
};

// Knob labels keep to their knob's column, button labels to their button,
// status lines to the screen between the two button columns.
constexpr LabelPlace kPlaces[] = {
    {"MUTE", 28, 7, 6, 49, true, ""},
    {"VOLUME", 28, 7, 6, 49, true, ""},
    {"PAUSE", 264, 7, 244, 287, true, ""},
    {"POWER", 264, 7, 244, 287, true, ""},
    {"FIND", 67, 7, 51, 84, true, ""},
    {"URL", 67, 7, 51, 83, true, ""},
    {"SETUP", 226, 7, 210, 242, true, ""},
    {"ABOUT", 226, 7, 210, 242, true, ""},
    {"HIDE", 226, 7, 210, 242, true, ""},
    {"BUFFERING", 145, 8.5, 84, 210, false, ">>  %... 100%  <<"},
    {">>  PAUSED  <<", 145, 8, 84, 210, false, ""},
    {">>  MUTE  <<", 145, 8, 84, 210, false, ""},
};

// Half the width of the inked part of the text, in pixels. Nothing is drawn, so a surface of one
// pixel is enough to get a measuring context.
double halfWidth(const std::string& text, double size, bool spaced)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, resourcetest::displayFontFace());
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting can change glyph widths, so it is set here instead of being left to the default.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (!spaced)
        return extents.width / 2;
    // Adds one pixel for each gap between letters, which for the four letters of MUTE makes (width
    // + 3) / 2. The letters are counted after conversion from UTF-8, so an accented letter is not
    // counted once per byte. The cast keeps the subtraction from wrapping for an empty text.
    return (extents.width + static_cast<double>(rt::fromUtf8(text).size()) - 1) / 2;
}

class DisplayLabels : public testing::TestWithParam<const char*> {};

TEST_P(DisplayLabels, FitTheirPlaces)
{
    ASSERT_NE(resourcetest::displayFontFace(), nullptr);
    const Catalog catalog = compiledCatalog(GetParam());
    for (const LabelPlace& place : kPlaces) {
        ASSERT_TRUE(catalog.contains(place.key)) << place.key;
        const std::string& translation = catalog.at(place.key);
        std::string shown = place.around;
        if (shown.empty())
            shown = translation;
        else
            shown.replace(shown.find('%'), 1, translation);
        const double half = halfWidth(shown, place.size, place.spaced);
        // The nearer edge decides how wide a text may be. FIND is centred on 67 between 51 and 84,
        // which leaves 16 on the left and 17 on the right, so it may be 32 pixels wide.
        EXPECT_GE(place.centre - half, place.left) << shown;
        EXPECT_LE(place.centre + half, place.right) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DisplayLabels, testing::Values("en", "es", "it"));

// --- The toolkit's own lookup ------------------------------------------------

TEST(ToolkitTranslations, LoadTheSpanishCatalogFromTheLocaleFolder)
{
    // Keeps the toolkit initialised until the end of the test, so it is declared before anything
    // that uses it.
    wxInitializer toolkit;
    ASSERT_TRUE(toolkit.IsOk());
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);  // the toolkit owns it from here
    // The search folder and the language must both be set before AddCatalog, which looks for the
    // file at once.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(kBuilt.string()));
    translations->SetLanguage("es");
    ASSERT_TRUE(translations->AddCatalog("Kestrune"));

    EXPECT_EQ(wxGetTranslation("Mute Audio").utf8_string(), "Silenciar el sonido");
    // The key keeps its escape; the translation comes back with a real line feed.
    EXPECT_EQ(wxGetTranslation("Do you really want to replace the favourite~nwith the current track?")
                  .utf8_string(),
              "\xC2\xBFSeguro que desea sustituir el favorito\npor lo que suena ahora?");
    // A text without an entry comes back unchanged.
    EXPECT_EQ(wxGetTranslation("Not a listed text").utf8_string(), "Not a listed text");
    // Deletes the translations object while the toolkit is still initialised and leaves none
    // behind for later tests.
    wxTranslations::Set(nullptr);
}

}  // namespace
