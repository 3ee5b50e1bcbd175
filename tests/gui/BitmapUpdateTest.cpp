// The display picture's hand-over into a kept bitmap: drawn, it gives what a
// new bitmap from the same pixmap gives, and it stays the same toolkit bitmap
// from one hand-over to the next.

#include "gui/drawing/wxBitmap.h"
#include "runtime/Pixmap.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

using gui::wxBitmap;

// The bitmap drawn with its mask over a grey ground, as the display's paint
// draws its picture, read back as red, green, blue bytes.
::wxImage drawnOverGrey(const rt::Ref<wxBitmap>& bitmap, int32_t width, int32_t height)
{
    ::wxBitmap ground(width, height, 24);
    {
        ::wxMemoryDC dc(ground);
        dc.SetBackground(::wxBrush(::wxColour(90, 120, 150)));
        dc.Clear();
        dc.DrawBitmap(*bitmap->native(), 0, 0, true);
    }
    return ground.ConvertToImage();
}

// Opaque, half and barely covering, and clear pixels, in blue, green, red,
// alpha bytes as the drawing surfaces write them (colours premultiplied).
rt::Ref<rt::Pixmap> picture(uint8_t shade)
{
    auto pixmap = rt::make<rt::Pixmap>(4, 2, rt::kPixmapBgra);
    const std::array<uint8_t, 32> bytes = {
        shade, 20, 200, 255,  99, 215, 254, 255, 64, 32, 16, 128, 3, 2, 1, 9,
        0, 0, 0, 0,           255, 255, 255, 255, 10, 60, 110, 200, shade, 1, 2, 255};
    for (int32_t y = 0; y < 2; ++y)
        std::copy(bytes.begin() + 16 * y, bytes.begin() + 16 * (y + 1), pixmap->row(y));
    return pixmap;
}

void expectSameImage(const ::wxImage& got, const ::wxImage& want)
{
    ASSERT_EQ(got.GetWidth(), want.GetWidth());
    ASSERT_EQ(got.GetHeight(), want.GetHeight());
    for (int32_t y = 0; y < want.GetHeight(); ++y)
        for (int32_t x = 0; x < want.GetWidth(); ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(got.GetRed(x, y), want.GetRed(x, y));
            EXPECT_EQ(got.GetGreen(x, y), want.GetGreen(x, y));
            EXPECT_EQ(got.GetBlue(x, y), want.GetBlue(x, y));
        }
}

TEST(wxBitmapUpdateFromPixmap, DrawsAsANewBitmapFromTheSamePixmapAndStaysOneBitmap)
{
    rt::Ref<wxBitmap> kept = wxBitmap::CreateBitmap();
    for (uint8_t shade : {uint8_t{7}, uint8_t{180}, uint8_t{7}}) {
        SCOPED_TRACE("shade " + std::to_string(shade));
        const rt::Ref<rt::Pixmap> pixmap = picture(shade);
        const ::wxObjectRefData* before =
            kept->native()->IsOk() ? kept->native()->GetRefData() : nullptr;
        EXPECT_EQ(kept->UpdateFromPixmap(pixmap).get(), kept.get());
        ASSERT_EQ(kept->IsOk(), 1);
        EXPECT_EQ(kept->GetWidth(), 4);
        EXPECT_EQ(kept->GetHeight(), 2);
        if (before) {
            EXPECT_EQ(kept->native()->GetRefData(), before) << "a new toolkit bitmap was made";
        }
        expectSameImage(drawnOverGrey(kept, 4, 2),
                        drawnOverGrey(wxBitmap::CreateBitmapFromPixmap(pixmap), 4, 2));
    }
}

TEST(wxBitmapUpdateFromPixmap, AnotherSizeOrABitmapFromElsewhereIsMadeAnew)
{
    rt::Ref<wxBitmap> kept = wxBitmap::CreateBitmap();
    kept->UpdateFromPixmap(picture(1));
    auto wider = rt::make<rt::Pixmap>(6, 3, rt::kPixmapRgba);
    kept->UpdateFromPixmap(wider);
    EXPECT_EQ(kept->GetWidth(), 6);
    EXPECT_EQ(kept->GetHeight(), 3);

    // A bitmap the toolkit made for the screen from an image, drawn once.
    rt::Ref<wxBitmap> loaded = wxBitmap::CreateBitmapFromPixmap(picture(50));
    drawnOverGrey(loaded, 4, 2);
    loaded->UpdateFromPixmap(picture(180));
    expectSameImage(drawnOverGrey(loaded, 4, 2),
                    drawnOverGrey(wxBitmap::CreateBitmapFromPixmap(picture(180)), 4, 2));

    // What CreateFromPixmap refuses gives the invalid bitmap here too.
    EXPECT_EQ(kept->UpdateFromPixmap(rt::make<rt::Pixmap>(3, 3, 3))->IsOk(), 0);
    EXPECT_EQ(kept->UpdateFromPixmap({})->IsOk(), 0);
}

// Rows wider than the blocks the opaque rows are copied in, with one pixel
// that is not opaque inside a block, in the row's tail, or nowhere; handed
// over whole and in a part that starts inside a block.
TEST(wxBitmapUpdateFromPixmap, WideRowsGiveWhatANewBitmapGivesWholeAndInPart)
{
    static constexpr int32_t kWidth = 21;
    static constexpr int32_t kHeight = 3;
    const auto wide = [](uint8_t shade) {
        auto pixmap = rt::make<rt::Pixmap>(kWidth, kHeight, rt::kPixmapBgra);
        for (int32_t y = 0; y < kHeight; ++y) {
            uint8_t* row = pixmap->row(y);
            for (int32_t x = 0; x < kWidth; ++x) {
                const uint8_t alpha = (y == 1 && x == 3)            ? 128
                                      : (y == 2 && x == kWidth - 1) ? 9
                                                                    : 255;
                const auto colour = [alpha](int value) {
                    return static_cast<uint8_t>(std::min<int>(value, alpha));
                };
                const uint8_t bytes[4] = {colour(shade + 11 * x), colour(7 * x),
                                          colour(250 - 9 * x), alpha};
                std::copy(bytes, bytes + 4, row + 4 * x);
            }
        }
        return pixmap;
    };
    rt::Ref<wxBitmap> kept = wxBitmap::CreateBitmap();
    kept->UpdateFromPixmap(wide(5));
    expectSameImage(drawnOverGrey(kept, kWidth, kHeight),
                    drawnOverGrey(wxBitmap::CreateBitmapFromPixmap(wide(5)), kWidth, kHeight));
    kept->UpdatePartFromPixmap(wide(60), 3, 0, 17, kHeight);
    kept->UpdatePartFromPixmap(wide(60), 0, 0, 3, kHeight);
    kept->UpdatePartFromPixmap(wide(60), 20, 0, 1, kHeight);
    expectSameImage(drawnOverGrey(kept, kWidth, kHeight),
                    drawnOverGrey(wxBitmap::CreateBitmapFromPixmap(wide(60)), kWidth, kHeight));
}

}  // namespace
