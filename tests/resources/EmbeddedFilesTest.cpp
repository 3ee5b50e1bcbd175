// The five embedded files open by name, decode at their sizes, and the skin
// leaves room for what the display paints over it.

#include "tests/resources/ResourceFixtures.h"

#include "runtime/Pixmap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// Checks the embedded images and the display font, first as files and then as a background for
// painted text. Images are decoded from the embedded stream, and their raw bytes are read a second
// time to see how they are stored. The later tests share one decoded copy of the skin, convert its
// pixels to screen colours and compute their contrast with the colour painted over them. That
// calculation ignores alpha, so it relies on the separate check that the skin is opaque.
struct ImageCase { const char* name; int32_t width; int32_t height; };

// GoogleTest finds this by argument type and prints the file name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const ImageCase& c, std::ostream* out) { *out << c.name; }

class EmbeddedImage : public testing::TestWithParam<ImageCase> {};

// The way the program loads them: straight from the embedded file's stream.
rt::Ref<rt::Pixmap> loadEmbeddedPng(const std::string& name)
{
    rt::Ref<rt::Stream> stream = resourcetest::openEmbedded(name);
    // A file that does not open gives a null image, so the caller's assertion reports it.
    if (!stream)
        return {};
    return rt::Pixmap::loadPng(*stream);
}

TEST_P(EmbeddedImage, DecodesAtItsSize)
{
    rt::Ref<rt::Pixmap> image = loadEmbeddedPng(std::string("resources/") + GetParam().name);
    ASSERT_TRUE(image) << "not an embedded PNG";
    EXPECT_EQ(image->width(), GetParam().width);
    EXPECT_EQ(image->height(), GetParam().height);

    // Stored as 8-bit RGBA: the header's bit depth and colour type.
    const std::vector<uint8_t> bytes = resourcetest::embeddedBytes(std::string("resources/") + GetParam().name);
    // The PNG signature takes 8 bytes, the chunk length and type 4 each, and width and height 4
    // each, which puts the bit depth at 24 and the colour type at 25. The raw bytes are needed
    // because the decoder turns other layouts into RGBA as well.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 6);
}

INSTANTIATE_TEST_SUITE_P(Files, EmbeddedImage, testing::Values(
    ImageCase{"display.png", 294, 119},
    ImageCase{"icon_32x32.png", 32, 32},
    ImageCase{"back.png", 16, 16},
    ImageCase{"forward.png", 16, 16}),
    [](const auto& info) {
        // Test names may not contain a dot, so the name is cut at the first dot or underscore:
        // "icon_32x32.png" becomes "icon". The shortened names must stay distinct.
        std::string name = info.param.name;
        return name.substr(0, name.find_first_of("._"));
    });

TEST(EmbeddedFont, LoadsAsLiberationSansRegular)
{
    resourcetest::Face face = resourcetest::openDisplayFont();
    ASSERT_TRUE(face) << "FreeType cannot open the embedded font";
    EXPECT_STREQ(face->family_name, "Liberation Sans");
    EXPECT_STREQ(face->style_name, "Regular");
    EXPECT_TRUE(FT_IS_SCALABLE(face.get()));
}

// --- The skin as the screen shows it ---------------------------------------

// The screen shows a stored pixel with red and blue exchanged.
struct Colour { double red, green, blue; };

// Expects four bytes per pixel and a position inside the image. A stored red pixel, 255 0 0, comes
// back as blue.
Colour onScreen(const rt::Pixmap& skin, int x, int y)
{
    const uint8_t* p = skin.row(y) + x * 4;
    return {p[2] / 255.0, p[1] / 255.0, p[0] / 255.0};
}

// Relative luminance as defined for sRGB: each channel is made linear, then weighted. The weights
// add up to 1, so black gives 0 and white gives 1.
double luminance(Colour c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

// The order of the two colours does not matter. Equal colours give 1, and black against white
// gives 1.05 / 0.05 = 21, the largest value possible.
double contrast(Colour a, Colour b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Decoded on the first call and then shared. A failed load is kept too, so each test asserts that
// the image is there.
rt::Ref<rt::Pixmap> skin()
{
    static rt::Ref<rt::Pixmap> loaded = loadEmbeddedPng("resources/display.png");
    return loaded;
}

TEST(Skin, IsOpaque)
{
    rt::Ref<rt::Pixmap> image = skin();
    ASSERT_TRUE(image);
    // The loop reads alpha from the fourth byte of each pixel, which holds only for this format.
    ASSERT_EQ(image->format(), rt::kPixmapRgba);
    for (int32_t y = 0; y < image->height(); ++y)
        for (int32_t x = 0; x < image->width(); ++x)
            ASSERT_EQ(image->row(y)[x * 4 + 3], 255) << "at " << x << ", " << y;
}

constexpr Colour kWhite = {1, 1, 1};
// Given as the colour seen on the screen, so it is compared with onScreen() without another
// exchange of red and blue.
constexpr Colour kTextBlue = {99 / 255.0, 215 / 255.0, 254 / 255.0};

// Where the display paints labels and texts: every skin pixel under them must
// leave the painted colour readable (contrast 4.5 : 1 or better).
struct TextArea { const char* name; int x0, y0, x1, y1; Colour ink; };

void PrintTo(const TextArea& area, std::ostream* out) { *out << area.name; }

class SkinUnder : public testing::TestWithParam<TextArea> {};

TEST_P(SkinUnder, KeepsPaintedTextLegible)
{
    rt::Ref<rt::Pixmap> image = skin();
    ASSERT_TRUE(image);
    const TextArea& area = GetParam();
    // Starts above the largest possible contrast of 21, so the first pixel replaces it. The right
    // and bottom edges are exclusive: FindLabel covers 29 by 5 pixels.
    double worst = 100;
    int worstX = 0;
    int worstY = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const double c = contrast(area.ink, onScreen(*image, x, y));
            if (c < worst) {
                worst = c;
                worstX = x;
                worstY = y;
            }
        }
    }
    // For white ink this allows a skin luminance of at most 1.05 / 4.5 - 0.05, about 0.183.
    EXPECT_GE(worst, 4.5) << "at " << worstX << ", " << worstY;
}

INSTANTIATE_TEST_SUITE_P(Display, SkinUnder, testing::Values(
    TextArea{"FindLabel", 53, 39, 82, 44, kWhite},
    TextArea{"UrlLabel", 53, 79, 81, 84, kWhite},
    TextArea{"SetupLabel", 212, 39, 240, 44, kWhite},
    TextArea{"AboutLabel", 212, 58, 240, 63, kWhite},
    TextArea{"HideLabel", 212, 79, 240, 84, kWhite},
    TextArea{"MuteLabel", 7, 33, 49, 39, kWhite},
    TextArea{"VolumeLabel", 7, 83, 49, 89, kWhite},
    TextArea{"PauseLabel", 245, 33, 285, 39, kWhite},
    TextArea{"PowerLabel", 245, 83, 285, 89, kWhite},
    TextArea{"Ticker", 10, 10, 283, 26, kTextBlue},
    TextArea{"StationName", 86, 33, 207, 45, kTextBlue},
    TextArea{"StatusLines", 86, 43, 207, 66, kTextBlue},
    TextArea{"BitRate", 100, 69, 180, 78, kTextBlue},
    TextArea{"Meters", 193, 49, 207, 78, kTextBlue},
    TextArea{"VolumeWedge", 86, 49, 96, 78, kTextBlue}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
