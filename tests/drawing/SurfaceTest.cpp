// Image surfaces over pixmaps, PDF and PostScript files, patterns, matrices
// and paper sizes.

#include "DrawingFixture.h"

#include "wrappers/drawing/CairoModule.h"
#include "wrappers/drawing/TCairo.h"
#include "wrappers/drawing/TCairoMatrix.h"
#include "wrappers/drawing/TCairoPaperSize.h"
#include "wrappers/drawing/TCairoPattern.h"
#include "wrappers/drawing/TCairoSurface.h"

#include "runtime/Image.h"
#include "runtime/Stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace drawing;

namespace {

using drawingtest::pixelAt;

// The 3 and 1 passed for format and pitch do not decide the result. The pixmap comes out as format
// 5 with 294 * 4 = 1176 bytes a row.
TEST(CairoImageSurface, ForPixmapIsAlwaysFormatFiveWithFourByteRows)
{
    auto surface = TCairoImageSurface::CreateForPixmap(294, 119, 3, 1);
    rt::Ref<rt::Pixmap> pixmap = surface->Pixmap();
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->format(), 5);
    EXPECT_EQ(pixmap->width(), 294);
    EXPECT_EQ(pixmap->height(), 119);
    EXPECT_EQ(pixmap->pitch(), 1176);
    EXPECT_EQ(surface->GetStride(), 1176);
    // This is the library's own numbering, where 0 is ARGB32. It is separate from the pixmap's
    // format 5, though both describe the same four-byte pixels.
    EXPECT_EQ(surface->getFormat(), 0);
    EXPECT_EQ(surface->GetData(), pixmap->pixels());
    surface->Destroy();
}

TEST(CairoImageSurface, OtherFormatsDrawIntoAConvertedCopy)
{
    auto rgb = rt::make<rt::Pixmap>(3, 2, rt::kPixmapRgb);
    rgb->row(0)[0] = 200;  // pixel (0, 0): red 200, green 10, blue 30
    rgb->row(0)[1] = 10;
    rgb->row(0)[2] = 30;
    // Both rows are saved whole, pitch included, so the last check catches a write anywhere in the
    // source pixmap.
    const std::vector<uint8_t> before(rgb->pixels(), rgb->pixels() + rgb->pitch() * 2);

    auto surface = TCairoImageSurface::CreateFromPixmap(rgb);
    rt::Ref<rt::Pixmap> copy = surface->Pixmap();
    ASSERT_NE(copy.get(), rgb.get());
    EXPECT_EQ(copy->format(), 5);
    const drawingtest::Bgra converted = pixelAt(*copy, 0, 0);
    EXPECT_EQ(converted.b, 30);
    EXPECT_EQ(converted.g, 10);
    EXPECT_EQ(converted.r, 200);
    EXPECT_EQ(converted.a, 255);

    auto cairo = TCairo::Create(surface);
    cairo->SetSourceRGB(0, 0, 1);
    // The rectangle covers pixel (2, 1) exactly, so no edge is blended and blue can be expected at
    // a full 255.
    cairo->Rectangle(2, 1, 1, 1);
    cairo->Fill();
    cairo->Destroy();
    // The library may hold drawing back, so a surface has to be flushed before its pixels are read
    // directly.
    surface->Flush();
    EXPECT_EQ(pixelAt(*copy, 2, 1).b, 255);
    EXPECT_EQ(std::vector<uint8_t>(rgb->pixels(), rgb->pixels() + rgb->pitch() * 2), before);
}

TEST(CairoImageSurface, FromImageDrawsIntoTheImagesOwnFirstFrame)
{
    // No pixmap yet: one of the image's size is made and kept by the image.
    auto empty = rt::make<rt::Image>(5, 4);
    auto surface = TCairoImageSurface::CreateFromImage(empty);
    // The assertion stops the test here if no frame was made, before the lines below use it.
    ASSERT_TRUE(empty->frames.front());
    EXPECT_EQ(surface->Pixmap().get(), empty->frames.front().get());
    EXPECT_EQ(surface->GetWidth(), 5);
    EXPECT_EQ(surface->GetHeight(), 4);
    surface->Destroy();

    // Another format: the converted copy replaces it, so drawing reaches the image.
    auto image = rt::make<rt::Image>(3, 2);
    image->frames.front() = rt::make<rt::Pixmap>(3, 2, rt::kPixmapRgba);
    image->frames.push_back(rt::make<rt::Pixmap>(3, 2, rt::kPixmapRgba));
    auto drawn = TCairoImageSurface::CreateFromImage(image);
    auto cairo = TCairo::Create(drawn);
    cairo->SetSourceRGB(0, 1, 0);
    cairo->Rectangle(1, 1, 1, 1);
    cairo->Fill();
    cairo->Destroy();
    drawn->Flush();
    // The frame is fetched from the image again because CreateFromImage replaced it. A reference
    // taken before the call would still name the old RGBA pixmap.
    ASSERT_EQ(image->frames.front()->format(), 5);
    EXPECT_EQ(pixelAt(*image->frames.front(), 1, 1).g, 255);
    EXPECT_EQ(image->frames.back()->format(), rt::kPixmapRgba);  // later frames untouched

    EXPECT_FALSE(TCairoImageSurface::CreateFromImage(nullptr));
}

TEST(CairoImageSurface, FormatFivePixmapIsDrawnInPlaceAndReadAsSource)
{
    auto skin = rt::make<rt::Pixmap>(8, 8, rt::kPixmapBgra);
    {
        // The context takes the surface's creation reference with it when released.
        auto drawn = TCairoImageSurface::CreateFromPixmap(skin);
        EXPECT_EQ(drawn->Pixmap().get(), skin.get());
        auto paint = TCairo::Create(drawn);
        paint->SetSourceRGB(0, 1, 0);
        paint->Paint();
        paint->Destroy();
    }
    EXPECT_EQ(pixelAt(*skin, 4, 4).g, 255);

    // The skin as the source of another surface, as a display paints its background.
    auto skinSurface = TCairoImageSurface::CreateFromPixmap(skin);
    auto target = TCairoImageSurface::CreateForPixmap(8, 8, 5, 4);
    auto cairo = TCairo::Create(target);
    // With offset (0, 0) the skin's pixels land on the same coordinates, so target pixel (7, 7)
    // shows skin pixel (7, 7).
    cairo->SetSourceSurface(skinSurface, 0, 0);
    cairo->Paint();
    cairo->Destroy();
    target->Flush();
    EXPECT_EQ(pixelAt(*target->Pixmap(), 7, 7).g, 255);
    skinSurface->Destroy();
}

TEST(CairoImageSurface, PixelsLiveAsLongAsTheLibrarySurfaceDoes)
{
    auto skin = rt::make<rt::Pixmap>(4, 4, rt::kPixmapBgra);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            skin->row(y)[x * 4 + 0] = skin->row(y)[x * 4 + 3] = 255;  // opaque blue
    rt::Ref<TCairoPattern> pattern;
    {
        auto surface = TCairoImageSurface::CreateFromPixmap(skin);
        // The pattern takes its own library reference to the surface, which is why Destroy on the
        // next line does not end the surface or free its pixels.
        pattern = TCairoPattern::CreateForSurface(surface);
        surface->Destroy();
    }
    // The wrapper is gone, but the pattern still reads the pixels through the surface.
    EXPECT_EQ(skin->refCount(), 2);

    auto target = TCairoImageSurface::CreateForPixmap(4, 4, 5, 4);
    auto cairo = TCairo::Create(target);
    cairo->SetSource(pattern);
    cairo->Paint();
    // The context goes first because it also holds the pattern as its source. Only when both have
    // let go does the surface end and the count on skin drop to 1.
    cairo->Destroy();
    pattern->Destroy();
    EXPECT_EQ(skin->refCount(), 1);
    target->Flush();
    EXPECT_EQ(pixelAt(*target->Pixmap(), 2, 2).b, 255);
}

TEST(CairoImageSurface, PngWrittenFromASurfaceReadsBack)
{
    drawingtest::TempFolder folder;
    const std::string file = (folder.path() / "out.png").string();
    auto surface = TCairoImageSurface::CreateForPixmap(5, 4, 5, 4);
    auto cairo = TCairo::Create(surface);
    cairo->SetSourceRGB(1, 0, 0);
    cairo->Paint();
    cairo->Destroy();
    EXPECT_EQ(surface->WriteToPNG(rt::fromUtf8(file)), 0);

    auto read = TCairoImageSurface::CreateFromPNG(rt::fromUtf8(file));
    EXPECT_EQ(read->Status(), 0);
    EXPECT_EQ(read->GetWidth(), 5);
    EXPECT_EQ(read->GetHeight(), 4);
    // The file is read a second time with the runtime's own PNG loader, so the check does not rest
    // on the library agreeing with itself.
    rt::Ref<rt::Stream> stream = rt::openStream(file);
    ASSERT_TRUE(stream);
    rt::Ref<rt::Pixmap> png = rt::Pixmap::loadPng(*stream);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->row(3)[0], 255);  // format 6: red first
    read->Destroy();
}

// Returns at most count bytes from the start of the file. A missing file gives an empty string, so
// a comparison with a signature fails instead of crashing.
std::string fileStart(const std::string& path, size_t count)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // Cuts the buffer to what was really read: a 3-byte file asked for 5 bytes gives a string of
    // 3, without padding zeros.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

TEST(CairoDocumentSurface, PdfAndPostScriptWriteRealFiles)
{
    drawingtest::TempFolder folder;
    const std::string pdf = (folder.path() / "page.pdf").string();
    const std::string ps = (folder.path() / "page.ps").string();
    // The paper table is filled by this call, so it has to come before the lookup of entry 4,
    // which is A4.
    cairoModuleInit();
    const auto& a4 = cairoPaperSizes()[4].size;
    std::vector<rt::Ref<TCairoSurface>> surfaces = {
        TCairoPDFSurface::CreateForPDF(rt::fromUtf8(pdf), a4->width, a4->height),
        TCairoPSSurface::CreateForPS(rt::fromUtf8(ps), a4->width, a4->height)};
    for (auto& surface : surfaces) {
        EXPECT_EQ(surface->Status(), 0);
        auto cairo = TCairo::Create(surface);
        // Units are points, 72 to the inch, so this is a two-inch square one inch in from the
        // page's edges.
        cairo->Rectangle(72, 72, 144, 144);
        cairo->Fill();
        cairo->ShowPage();
        cairo->Destroy();
        // Finish writes out the rest of the document and closes the file. The signatures below are
        // read only after that.
        surface->Finish();
    }
    surfaces.clear();  // the contexts are gone; releasing them gave the surfaces back
    EXPECT_EQ(fileStart(pdf, 5), "%PDF-");
    EXPECT_EQ(fileStart(ps, 4), "%!PS");
}

TEST(CairoDocumentSurface, UnwritableFileStillGivesAWrapperWithTheError)
{
    auto surface = TCairoPDFSurface::CreateForPDF(u"/nonexistent-folder/x.pdf", 100, 100);
    ASSERT_TRUE(surface);
    // A failure is reported through the status, not through a null result, so callers have to
    // check Status after creating a document surface.
    EXPECT_NE(surface->Status(), 0);
    surface->Destroy();
}

TEST(CairoPattern, LinearGradientRunsBetweenItsStops)
{
    auto surface = TCairoImageSurface::CreateForPixmap(100, 1, 5, 4);
    auto cairo = TCairo::Create(surface);
    auto gradient = TCairoPattern::CreateLinear(0, 0, 100, 0);
    gradient->AddColorStopRGB(0, 0, 0, 0);
    gradient->AddColorStopRGB(1, 1, 1, 1);
    cairo->SetSource(gradient);
    cairo->Paint();
    // Compares the library pointers, so the check holds whether or not GetSource returns the same
    // wrapper object.
    EXPECT_EQ(cairo->GetSource()->patternPtr, gradient->patternPtr);
    cairo->Destroy();
    gradient->Destroy();
    surface->Flush();
    const rt::Pixmap& pixmap = *surface->Pixmap();
    // Colour is sampled at pixel centres: pixel 2 lies at 2.5 of 100, about 6 of 255; pixel 50 at
    // 50.5, about 129; pixel 97 at 97.5, about 249.
    EXPECT_LT(pixelAt(pixmap, 2, 0).r, 10);
    EXPECT_NEAR(pixelAt(pixmap, 50, 0).r, 128, 4);
    EXPECT_GT(pixelAt(pixmap, 97, 0).r, 245);
    surface->Destroy();
}

TEST(CairoMatrix, RotateIsInDegreesAndMultiplyKeepsTheLibraryOrder)
{
    double x = 1, y = 0;
    TCairoMatrix::CreateRotate(90)->TransformPoint(x, y);
    // The point is changed in place. A tolerance is needed because the cosine of 90 degrees does
    // not come out as exactly 0 in floating point.
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, 1, 1e-6);

    // a then b: scale by 2, then translate by 10.
    auto m = TCairoMatrix::Multiply(TCairoMatrix::CreateScale(2, 2),
                                    TCairoMatrix::CreateTranslate(10, 0));
    x = 1, y = 1;
    m->TransformPoint(x, y);
    // (1, 1) is scaled to (2, 2), then moved to (12, 2). The opposite order would give x = (1 +
    // 10) * 2 = 22.
    EXPECT_DOUBLE_EQ(x, 12);
    EXPECT_DOUBLE_EQ(y, 2);
    double dx = 1, dy = 1;
    m->TransformDistance(dx, dy);
    // A distance ignores the translation, so only the factor 2 applies.
    EXPECT_DOUBLE_EQ(dx, 2);

    auto singular = TCairoMatrix::CreateScale(0, 1);
    // A zero x scale makes the determinant 0, so there is no inverse. Invert returns an error and
    // leaves the matrix as it was.
    EXPECT_NE(singular->Invert(), 0);
    EXPECT_EQ(singular->matrix->xx, 0);
    EXPECT_EQ(m->Invert(), 0);
    // x and y still hold (12, 2) from above, and the inverse takes them back: (12 - 10) / 2 = 1
    // and 2 / 2 = 1.
    m->TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
}

TEST(CairoMatrix, SharesTheValuesRecordItWasMadeWith)
{
    auto values = rt::make<TCairoMatrixStruct>();
    auto m = TCairoMatrix::_create(values);
    m->InitTranslate(3, 4);
    // The translation set through the matrix shows up in the caller's record, and xx becomes 1
    // because InitTranslate starts from the identity.
    EXPECT_EQ(values->x0, 3);
    EXPECT_EQ(values->y0, 4);
    EXPECT_EQ(values->xx, 1);
    auto fresh = rt::make<TCairoMatrix>();
    ASSERT_TRUE(fresh->matrix);
    // A matrix made without a record gets one of its own, filled with zeros and not with the
    // identity, so it needs an Init call before it can transform anything usefully.
    EXPECT_EQ(fresh->matrix->xx, 0);
}

TEST(CairoPaper, MillimetresRoundUpToWholePoints)
{
    struct Case { double w, h, points_w, points_h; };
    // Points are millimetres * 72 / 25.4, rounded up: 210 gives 595.28, so 596. 254 mm is ten
    // inches, 720 points, but the expected value is 721, so a change to the conversion factor can
    // break this case. Zero stays 0.
    for (const Case& c : {Case{210, 297, 596, 842}, Case{254, 254, 721, 721},
                          Case{841, 1189, 2384, 3371}, Case{0, 1, 0, 3}}) {
        SCOPED_TRACE(c.w);
        auto paper = TCairoPaperDimension::Set(c.w, c.h);
        EXPECT_EQ(paper->width, c.points_w);
        EXPECT_EQ(paper->height, c.points_h);
    }
}

TEST(CairoPaper, ModuleTableHoldsTheFiftyFourSizesInOrder)
{
    cairoModuleInit();
    // The second call must leave the table alone; if it added the sizes again, the count below
    // would not be 54.
    cairoModuleInit();
    const auto& table = cairoPaperSizes();
    ASSERT_EQ(table.size(), 54u);
    EXPECT_EQ(table[0].name, u"A0");
    EXPECT_EQ(table[4].size->width, 596);   // A4
    // Each series runs from 0 to 10 and takes eleven entries, so A starts at 0, B at 11 and C at
    // 22, and C10 is entry 32.
    EXPECT_EQ(table[11].name, u"B0");
    EXPECT_EQ(table[22].name, u"C0");
    EXPECT_EQ(table[32].size->width, 80);   // C10: 28 mm
    EXPECT_EQ(table[33].size->width, 307);  // 108 by 178 mm
    // The last entry: 305 mm is 864.57 points, rounded up to 865, and 457 mm is 1295.43, rounded
    // up to 1296.
    EXPECT_EQ(table[53].size->width, 865);  // 305 by 457 mm
    EXPECT_EQ(table[53].size->height, 1296);
}

}  // namespace
