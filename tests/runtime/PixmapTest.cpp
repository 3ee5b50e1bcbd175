// Pixmap layout, conversion to the drawing library's format and PNG decoding.

#include "runtime/Pixmap.h"
#include "runtime/RuntimeError.h"
#include "runtime/Stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tests how pixmaps lay out their rows, how each layout is converted to BGRA and how PNG data is
// decoded. Layout and conversion use pixmaps filled by hand. Decoding reads embedded fixtures,
// which must be registered first, and one test reads the same image from disk instead. Expected
// values are compared as whole rows of bytes without the padding at their ends.
void kestrune_runtime_tests_registerEmbeddedFiles();

namespace {

std::vector<uint8_t> rowBytes(const rt::Pixmap& pixmap, int32_t y)
{
    const uint8_t* row = pixmap.row(y);
    return std::vector<uint8_t>(row, row + pixmap.width() * rt::Pixmap::bytesPerPixel(pixmap.format()));
}

// Gives no bytes when the fixture does not open.
std::vector<uint8_t> fixture(const char* name)
{
    auto stream = rt::openStream(std::string("incbin::resources/") + name);
    return stream ? stream->readAll() : std::vector<uint8_t>{};
}

class PngLoading : public testing::Test {
protected:
    // Runs once, before the first test of this suite, so the "incbin::" names below can be opened.
    static void SetUpTestSuite() { kestrune_runtime_tests_registerEmbeddedFiles(); }
};

TEST(Pixmap, RowsArePaddedToFourBytes)
{
    struct Case { int32_t format; int32_t width; int32_t pitch; };
    // The pitch is the row's bytes rounded up to a multiple of four. Format 4 at width 5 needs 15
    // bytes and gets 16, format 3 at width 3 needs 9 and gets 12, and an empty row stays at 0.
    for (const Case c : {Case{1, 5, 8}, Case{12, 4, 4}, Case{3, 3, 12}, Case{4, 5, 16},
                         Case{5, 3, 12}, Case{6, 1, 4}, Case{3, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " width " << c.width);
        rt::Pixmap pixmap(c.width, 2, c.format);
        EXPECT_EQ(pixmap.pitch(), c.pitch);
    }
    // Format numbers just outside the range 1 to 12 and a negative width are refused by the
    // constructor.
    EXPECT_THROW(rt::Pixmap(1, 1, 0), rt::RuntimeError);
    EXPECT_THROW(rt::Pixmap(1, 1, 13), rt::RuntimeError);
    EXPECT_THROW(rt::Pixmap(-1, 1, 5), rt::RuntimeError);
}

TEST(Pixmap, ConvertsEveryLayoutToBgra)
{
    struct Case { int32_t format; std::vector<uint8_t> in; std::vector<uint8_t> out; };
    // Colours are multiplied by alpha on the way from RGBA: 128 at alpha 128 becomes 128 * 128 /
    // 255, about 64. BGRA input is passed on as it is, without being multiplied.
    const Case cases[] = {
        {rt::kPixmapRgb, {10, 20, 30}, {30, 20, 10, 255}},
        {rt::kPixmapBgr, {10, 20, 30}, {10, 20, 30, 255}},
        {rt::kPixmapRgba, {200, 100, 50, 255}, {50, 100, 200, 255}},
        {rt::kPixmapRgba, {255, 128, 0, 128}, {0, 64, 128, 128}},  // premultiplied
        {rt::kPixmapRgba, {90, 90, 90, 0}, {0, 0, 0, 0}},
        {rt::kPixmapBgra, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {8, {77}, {77, 77, 77, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        // Two pixels a row and two rows, so padding and row steps both count.
        rt::Pixmap source(2, 2, c.format);
        for (int32_t y = 0; y < 2; ++y)
            for (size_t x = 0; x < 2; ++x)
                std::copy(c.in.begin(), c.in.end(), source.row(y) + x * c.in.size());
        rt::Ref<rt::Pixmap> converted = source.toBgra();
        ASSERT_EQ(converted->format(), rt::kPixmapBgra);
        ASSERT_EQ(converted->pitch(), 8);
        std::vector<uint8_t> expected = c.out;
        // Each row holds the same pixel twice, so the expected pixel is appended once more.
        expected.insert(expected.end(), c.out.begin(), c.out.end());
        EXPECT_EQ(rowBytes(*converted, 0), expected);
        EXPECT_EQ(rowBytes(*converted, 1), expected);
        // The result is a separate pixmap even when the source is already BGRA.
        EXPECT_NE(converted.get(), &source);
    }
}

TEST_F(PngLoading, DecodesToStraightRgbaAndConvertsToBgra)
{
    auto stream = rt::openStream(std::string("incbin::resources/pixels.png"));
    ASSERT_TRUE(stream);
    rt::Ref<rt::Pixmap> pixmap = rt::Pixmap::loadPng(*stream);
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->width(), 3);
    EXPECT_EQ(pixmap->height(), 2);
    EXPECT_EQ(pixmap->format(), rt::kPixmapRgba);
    EXPECT_EQ(pixmap->pitch(), 12);
    EXPECT_EQ(rowBytes(*pixmap, 0),
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0}));
    EXPECT_EQ(rowBytes(*pixmap, 1),
              (std::vector<uint8_t>{10, 20, 30, 40, 200, 100, 50, 255, 255, 255, 255, 51}));

    rt::Ref<rt::Pixmap> bgra = pixmap->toBgra();
    EXPECT_EQ(rowBytes(*bgra, 0),
              (std::vector<uint8_t>{0, 0, 255, 255, 0, 128, 0, 128, 0, 0, 0, 0}));
    // Products are rounded to the nearest value. At alpha 40 the channels 30, 20 and 10 become
    // 4.7, 3.1 and 1.6, stored as 5, 3 and 2.
    EXPECT_EQ(rowBytes(*bgra, 1),
              (std::vector<uint8_t>{5, 3, 2, 40, 50, 100, 200, 255, 51, 51, 51, 51}));
}

TEST_F(PngLoading, ExpandsSixteenBitGrey)
{
    rt::MemoryStream stream(fixture("grey16.png"));
    rt::Ref<rt::Pixmap> pixmap = rt::Pixmap::loadPng(stream);
    ASSERT_TRUE(pixmap);
    // Each grey sample fills red, green and blue alike, and alpha is set to 255 throughout.
    EXPECT_EQ(rowBytes(*pixmap, 0), (std::vector<uint8_t>{18, 18, 18, 255, 255, 255, 255, 255}));
    EXPECT_EQ(rowBytes(*pixmap, 1), (std::vector<uint8_t>{171, 171, 171, 255, 128, 128, 128, 255}));
}

TEST_F(PngLoading, DamagedDataFailsCleanly)
{
    const std::vector<uint8_t> good = fixture("pixels.png");
    // The cuts below take the first 30 bytes and drop the last 20, so the file must be long enough
    // for both.
    ASSERT_GT(good.size(), 60u);
    std::vector<std::vector<uint8_t>> bad = {
        {},
        std::vector<uint8_t>(good.begin(), good.begin() + 8),   // signature only
        std::vector<uint8_t>(good.begin(), good.begin() + 30),  // inside the header
        std::vector<uint8_t>(good.begin(), good.end() - 20),    // inside the image data
        std::vector<uint8_t>(200, 'x'),
    };
    std::vector<uint8_t> corrupt = good;
    // Flipping all eight bits makes sure the byte really changes.
    corrupt[corrupt.size() / 2] ^= 0xFF;  // the checksum no longer matches
    bad.push_back(corrupt);
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        rt::MemoryStream stream(bad[i]);
        // Failure is reported as a null pixmap. An exception would fail the test.
        EXPECT_FALSE(rt::Pixmap::loadPng(stream));
    }
}

TEST(PngFromFile, LoadsThroughTheFileSystem)
{
    // Without the "incbin::" prefix the name is a path on disk, so this test needs no
    // registration.
    auto stream = rt::openStream(std::string(KESTRUNE_RUNTIME_TEST_DATA "/resources/pixels.png"));
    ASSERT_TRUE(stream);
    rt::Ref<rt::Pixmap> pixmap = rt::Pixmap::loadPng(*stream);
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->width(), 3);
}

}  // namespace
