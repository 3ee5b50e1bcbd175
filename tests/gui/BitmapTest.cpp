// Bitmaps from pixmaps and files, masks, icons and colourizing, read back
// through the toolkit.

#include "gui/core/wxColour.h"
#include "gui/drawing/PixmapBitmap.h"
#include "gui/drawing/wxBitmap.h"
#include "gui/drawing/wxIcon.h"
#include "gui/drawing/wxImage.h"
#include "gui/drawing/wxImageList.h"
#include "resources/EmbeddedResources.h"
#include "runtime/Pixmap.h"
#include "runtime/Stream.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <array>
#include <string>
#include <vector>

namespace {

using gui::wxBitmap;
using gui::wxIcon;

constexpr int32_t kPng = 15;
// Names a file built into the program; kestrune_resources_registerEmbeddedFiles has to run before
// it is loaded.
const rt::String kIcon = u"incbin::resources/icon_32x32.png";

struct Pixel {
    int32_t red, green, blue, alpha;
};

// Converts the whole bitmap for each pixel asked for, which suits only the tiny bitmaps here. The
// bitmap must be valid and x and y inside it.
Pixel readBack(const rt::Ref<wxBitmap>& bitmap, int32_t x, int32_t y)
{
    rt::Ref<gui::wxImage> image = bitmap->ConvertToImage();
    return {image->GetRed(x, y), image->GetGreen(x, y), image->GetBlue(x, y),
            image->GetAlpha(x, y)};
}

// Uses EXPECT, not ASSERT, so one wrong channel does not hide the others.
void expectPixel(Pixel got, Pixel want)
{
    EXPECT_EQ(got.red, want.red);
    EXPECT_EQ(got.green, want.green);
    EXPECT_EQ(got.blue, want.blue);
    EXPECT_EQ(got.alpha, want.alpha);
}

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct ByteCase {
    const char* name;
    int32_t format;
};

class wxBitmapFromPixmap : public testing::TestWithParam<ByteCase> {};

// Bytes 0-3 are red, green, blue and alpha whatever the format says, so the
// drawing surfaces' blue-green-red-alpha pixmaps show red and blue exchanged.
TEST_P(wxBitmapFromPixmap, ReadsBytesAsRedGreenBlueAlpha)
{
    auto pixmap = rt::make<rt::Pixmap>(2, 1, GetParam().format);
    const std::array<uint8_t, 8> bytes = {10, 20, 30, 255, 200, 0, 100, 255};
    // Eight bytes fill the row exactly: two pixels of four bytes.
    std::copy(bytes.begin(), bytes.end(), pixmap->row(0));
    rt::Ref<wxBitmap> bitmap = wxBitmap::CreateBitmapFromPixmap(pixmap);
    ASSERT_EQ(bitmap->IsOk(), 1);
    EXPECT_EQ(bitmap->GetWidth(), 2);
    // The expected values are the same for both formats, so a conversion that reordered bytes by
    // format would fail for one of them.
    expectPixel(readBack(bitmap, 0, 0), {10, 20, 30, 255});
    expectPixel(readBack(bitmap, 1, 0), {200, 0, 100, 255});
}

INSTANTIATE_TEST_SUITE_P(Formats, wxBitmapFromPixmap,
                         testing::Values(ByteCase{"BlueGreenRedAlpha", rt::kPixmapBgra},
                                         ByteCase{"RedGreenBlueAlpha", rt::kPixmapRgba}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(wxBitmapFromPixmapAlpha, AlphaByteIsKept)
{
    auto pixmap = rt::make<rt::Pixmap>(1, 1, rt::kPixmapRgba);
    const std::array<uint8_t, 4> bytes = {10, 20, 30, 40};
    std::copy(bytes.begin(), bytes.end(), pixmap->row(0));
    EXPECT_EQ(readBack(wxBitmap::CreateBitmapFromPixmap(pixmap), 0, 0).alpha, 40);
}

TEST(wxBitmapFromPixmapPitch, OnlyTheFirstWidthTimesFourBytesOfARowAreRead)
{
    // Two rows of one pixel, 12 bytes apart; the padding is marked.
    std::vector<uint8_t> rows = {1, 2, 3, 255, 99, 99, 99, 99, 99, 99, 99, 99,
                                 4, 5, 6, 255, 77, 77, 77, 77, 77, 77, 77, 77};
    ::wxImage image = gui::drawing::bitmapFromPixels(rows.data(), 1, 2, 12, rt::kPixmapRgba)
                          .ConvertToImage();
    // The image has to be valid before its pixels are read, so a failure here ends the test.
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 1);
    EXPECT_EQ(image.GetRed(0, 0), 1);
    // With a pitch of 12 the second row starts at byte 12, where red is 4. Stepping by the row's 4
    // visible bytes would land on the padding and give 99.
    EXPECT_EQ(image.GetRed(0, 1), 4);
    EXPECT_EQ(image.GetBlue(0, 1), 6);
    // A pitch shorter than a row would read past the buffer.
    EXPECT_FALSE(gui::drawing::bitmapFromPixels(rows.data(), 4, 2, 12, rt::kPixmapRgba).IsOk());
}

TEST(wxBitmapFromPixmapFormats, NarrowFormatsAreRefusedNotOverread)
{
    // A refused pixmap still gives a wrapper, not a null reference, so callers can ask IsOk
    // straight away; the null pixmap below is answered the same way.
    for (int32_t format : {1, 3, 4, 7, 12}) {
        SCOPED_TRACE(format);
        auto pixmap = rt::make<rt::Pixmap>(3, 3, format);
        EXPECT_EQ(wxBitmap::CreateBitmapFromPixmap(pixmap)->IsOk(), 0);
    }
    EXPECT_EQ(wxBitmap::CreateBitmapFromPixmap({})->IsOk(), 0);
}

class BitmapFiles : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The handlers are added only if none for PNG
    // is there yet, since other tests in the process may have added them.
    static void SetUpTestSuite()
    {
        kestrune_resources_registerEmbeddedFiles();
        if (!::wxImage::FindHandler(::wxBITMAP_TYPE_PNG))
            ::wxInitAllImageHandlers();
    }
};

TEST_F(BitmapFiles, FailedLoadsGiveTheOneSharedNullBitmap)
{
    rt::Ref<wxBitmap> first = wxBitmap::CreateFromFile(u"/no/such/file.png", kPng, -1, -1);
    rt::Ref<wxBitmap> second = wxBitmap::CreateFromFile(u"incbin::resources/none.png", kPng, -1, -1);
    // The wrappers themselves are compared: every failed load here hands out the same object.
    // Changing it in one place would therefore change it for all holders.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.get(), wxBitmap::nullBitmap().get());
    EXPECT_EQ(first->IsOk(), 0);

    rt::Ref<wxBitmap> back = wxBitmap::CreateFromFile(u"incbin::resources/back.png", kPng, -1, -1);
    EXPECT_EQ(back->IsOk(), 1);
    EXPECT_NE(back.get(), first.get());
}

TEST_F(BitmapFiles, EmptyPathLeavesTheBitmapAsItWas)
{
    auto bitmap = rt::make<wxBitmap>()->CreateEmpty(5, 6, -1);
    void* before = bitmap->wxObjectPtr;
    // The result 1 does not prove that something was loaded: the wrapper still holds the same
    // toolkit bitmap, with its height of 6.
    EXPECT_EQ(bitmap->LoadFile(u"", kPng, -1, -1), 1);
    EXPECT_EQ(bitmap->wxObjectPtr, before);
    EXPECT_EQ(bitmap->GetHeight(), 6);
}

TEST_F(BitmapFiles, IconLoadsIntoItsOwnIconOnly)
{
    // Made before the load, so that a load writing into state shared between icons would show up
    // here or in the toolkit's wxNullIcon.
    auto other = rt::make<wxIcon>()->Create();
    auto icon = rt::make<wxIcon>()->Create();
    EXPECT_EQ(icon->LoadFile(kIcon, kPng, -1, -1), 1);
    EXPECT_EQ(icon->GetWidth(), 32);
    EXPECT_EQ(icon->GetHeight(), 32);
    EXPECT_EQ(other->IsOk(), 0);
    EXPECT_FALSE(::wxNullIcon.IsOk());
    EXPECT_EQ(wxIcon::nullIcon()->IsOk(), 0);
    // CreateFromFile answers with the shared null icon, so its result can be compared by identity.
    EXPECT_EQ(wxIcon::CreateFromFile(u"", kPng, -1, -1).get(), wxIcon::nullIcon().get());
}

TEST(wxBitmapMask, GetMaskBorrowsAndSetMaskHandsOver)
{
    auto bitmap = rt::make<wxBitmap>()->CreateEmpty(4, 4, -1);
    EXPECT_FALSE(bitmap->GetMask());
    auto mask = gui::wxMask::CreateMask(bitmap, gui::wxColour::CreateColour(0, 0, 0, 255));
    // Kept now because SetMask clears the wrapper's pointer when the bitmap takes the mask over.
    void* native = mask->wxObjectPtr;
    bitmap->SetMask(mask);
    EXPECT_EQ(mask->wxObjectPtr, nullptr);
    mask = {};  // must not destroy what the bitmap now owns
    rt::Ref<gui::wxMask> seen = bitmap->GetMask();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->wxObjectPtr, native);
    // A wrapper from GetMask only borrows, so dropping it must leave the bitmap's mask in place.
    seen = {};
    // Goes through wxObject first so that the address is comparable with the one held in
    // wxObjectPtr.
    EXPECT_EQ(static_cast<void*>(static_cast<::wxObject*>(bitmap->native()->GetMask())), native);
}

TEST(wxBitmapColourize, AndsEachChannelAndKeepsAlpha)
{
    auto pixmap = rt::make<rt::Pixmap>(1, 1, rt::kPixmapRgba);
    const std::array<uint8_t, 4> bytes = {0xF0, 0x0F, 0xFF, 0x80};
    std::copy(bytes.begin(), bytes.end(), pixmap->row(0));
    auto bitmap = wxBitmap::CreateBitmapFromPixmap(pixmap);
    // ANDing with 255 keeps every bit, so white changes nothing.
    bitmap->Colourize(gui::wxColour::CreateColour(255, 255, 255, 255));
    expectPixel(readBack(bitmap, 0, 0), {0xF0, 0x0F, 0xFF, 0x80});
    // Channel by channel: 0xF0 & 0x3C = 0x30, 0x0F & 0xFF = 0x0F, 0xFF & 0x00 = 0. Alpha stays
    // 0x80 although the colour's own alpha is 255.
    bitmap->Colourize(gui::wxColour::CreateColour(0x3C, 0xFF, 0x00, 255));
    expectPixel(readBack(bitmap, 0, 0), {0x30, 0x0F, 0x00, 0x80});
    // Works on the result of the call before, as Colourize changes the bitmap in place.
    bitmap->Colourize(gui::wxColour::CreateColour(0, 0, 0, 255));
    expectPixel(readBack(bitmap, 0, 0), {0, 0, 0, 0x80});
}

}  // namespace

namespace {

TEST(wxImageList, AddsGetsAndRemovesWithinItsBounds)
{
    auto list = gui::wxImageList::CreateImageList(4, 4, 1, 1);
    EXPECT_EQ(gui::wxImageList::_create(list->wxObjectPtr)->GetImageCount(), 0);
    auto bitmap = rt::make<wxBitmap>()->CreateEmpty(4, 4, -1);
    // Add returns the index of the new image, or -1 for an invalid bitmap, which leaves the count
    // at 2.
    EXPECT_EQ(list->Add(bitmap, {}), 0);
    EXPECT_EQ(list->Add(bitmap, {}), 1);
    EXPECT_EQ(list->Add(rt::make<wxBitmap>()->Create(), {}), -1);
    EXPECT_EQ(list->GetImageCount(), 2);
    int32_t width = 0, height = 0;
    EXPECT_EQ(list->GetSize(0, width, height), 1);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(list->GetBitmap(1)->GetWidth(), 4);
    // Only indexes 0 and 1 exist. One past the end gives an invalid bitmap, not a null reference,
    // and Remove reports 0 for it.
    EXPECT_EQ(list->GetBitmap(7)->IsOk(), 0);  // no toolkit assert
    EXPECT_EQ(list->Remove(7), 0);
    // The image that was at index 1 moves down to index 0.
    EXPECT_EQ(list->Remove(0), 1);
    EXPECT_EQ(list->GetImageCount(), 1);
    // Another wrapper over the same list lets go of it without destroying it.
    gui::wxImageList::_create(list->wxObjectPtr);
    EXPECT_EQ(list->GetImageCount(), 1);
    EXPECT_EQ(list->RemoveAll(), 1);
}

TEST(wxIconBundle, GivesItsIconsAndAnEmptyOneWhenEmpty)
{
    // This test does not use the BitmapFiles fixture, so it repeats that setup to work when run
    // alone.
    kestrune_resources_registerEmbeddedFiles();
    if (!::wxImage::FindHandler(::wxBITMAP_TYPE_PNG))
        ::wxInitAllImageHandlers();
    auto icon = wxIcon::CreateFromFile(kIcon, kPng, -1, -1);
    auto bundle = gui::wxIconBundle::CreateIconBundleWithIcon(icon);
    rt::Ref<wxIcon> got = bundle->GetIcon(32, 32);
    EXPECT_EQ(got->GetWidth(), 32);
    // The bundle hands out an icon object of its own, not the one it was built from.
    EXPECT_NE(got->wxObjectPtr, icon->wxObjectPtr);
    // An invalid icon adds nothing, so the bundle is empty; GetIcon still returns a wrapper that
    // can be asked IsOk.
    auto empty = gui::wxIconBundle::CreateIconBundleWithIcon(rt::make<wxIcon>()->Create());
    EXPECT_EQ(empty->GetIcon(16, 16)->IsOk(), 0);
}

}  // namespace
