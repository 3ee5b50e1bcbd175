// Images, the image-source rule, the runtime-stream reader and the shared
// format handlers, through the real toolkit and the embedded program files.

#include "gui/core/wxStream.h"
#include "gui/drawing/wxImage.h"
#include "gui/drawing/wxImageHandler.h"
#include "gui/drawing/wxZelInputStream.h"
#include "resources/EmbeddedResources.h"
#include "runtime/Stream.h"
#include "runtime/String.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using gui::wxImage;
using gui::wxZelInputStream;

constexpr int32_t kPng = 15;
constexpr int32_t kAnyType = 50;
const rt::String kIcon = u"incbin::resources/icon_32x32.png";

class ImageTest : public testing::Test {
protected:
    // Runs once for each suite, so again for `ImagePathRule`, which derives from this fixture. The
    // handler check keeps the toolkit's handlers from being installed a second time.
    static void SetUpTestSuite()
    {
        // Has to come before a test opens `kIcon`, which names one of the embedded files.
        kestrune_resources_registerEmbeddedFiles();
        if (!::wxImage::FindHandler(::wxBITMAP_TYPE_PNG))
            ::wxInitAllImageHandlers();
    }

    // The icon's PNG bytes in a file of the test's own.
    std::string writeIconFile()
    {
        rt::Ref<rt::Stream> embedded = rt::openStream(kIcon);
        std::vector<uint8_t> bytes = embedded->readAll();
        // The process number keeps test processes that run side by side from writing the same
        // file. Removing the file is left to the caller.
        std::string path = ::testing::TempDir() + "icon-" + std::to_string(::getpid()) + ".png";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

TEST_F(ImageTest, EmbeddedIconLoadsAt32x32AndItsStreamIsClosed)
{
    // Opened here and not by the image, so that the test still holds the stream and can see that
    // loading closed it.
    rt::Ref<rt::Stream> stream = rt::openStream(kIcon);
    ASSERT_TRUE(stream);
    auto image = wxImage::CreateFromFile(stream, kPng, -1);
    EXPECT_EQ(image->IsOk(), 1);
    EXPECT_EQ(image->GetWidth(), 32);
    EXPECT_EQ(image->GetHeight(), 32);
    EXPECT_FALSE(stream->isOpen());

    auto byPath = wxImage::CreateFromFile(kIcon, kPng, -1);
    EXPECT_EQ(byPath->GetWidth(), 32);
}

TEST_F(ImageTest, RuntimeStreamIsClosedEvenWhenItHoldsNoImage)
{
    // Seven bytes of plain text match no image format, so the load fails; the stream must be
    // closed on that way out too.
    auto junk = rt::make<rt::MemoryStream>(std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    auto image = wxImage::CreateFromFile(rt::Ref<rt::Stream>(junk), kAnyType, -1);
    EXPECT_EQ(image->IsOk(), 0);
    EXPECT_FALSE(junk->isOpen());
}

TEST_F(ImageTest, StreamWrapperIsReadAndLeftOpen)
{
    // A stream wrapper stays its caller's, unlike the bare runtime stream in the tests above: the
    // image reads it but doesn't close it.
    auto reader = wxZelInputStream::CreateZelInputStream(kIcon);
    auto image = wxImage::CreateFromFile(rt::Ref<gui::wxInputStream>(reader), kPng, -1);
    EXPECT_EQ(image->GetWidth(), 32);
    ASSERT_TRUE(reader->_stream);
    EXPECT_TRUE(reader->_stream->isOpen());
    // Dropping the last reference is what closes the runtime stream, as
    // `NativeReadsReachTheRuntimeStreamAndEndWithEof` checks.
    reader = {};
}

struct PathCase {
    const char* name;
    std::string prefix;  // put before the real file's path
    bool loads;
};

// Takes the fixture's set-up and icon file along with the case parameter.
class ImagePathRule : public ImageTest, public testing::WithParamInterface<PathCase> {};

TEST_P(ImagePathRule, OnlyASeparatorPastTheStartGoesToTheStreamOpener)
{
    const std::string file = writeIconFile();
    const PathCase& c = GetParam();
    // The place of "::" decides the way: with no prefix there is none, with "::" it is at position
    // 0, and with "nosuch::" it is at position 6, past the start, so only that text goes to the
    // stream opener.
    auto image = wxImage::CreateFromFile(rt::fromUtf8(c.prefix + file), kPng, -1);
    EXPECT_EQ(image->IsOk(), c.loads ? 1 : 0);
    std::remove(file.c_str());
}

// The function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImagePathRule,
    testing::Values(PathCase{"PlainFile", "", true},
                    // A leading "::" is no stream URL: the toolkit gets the
                    // whole text as a file name, which names no file.
                    PathCase{"LeadingSeparator", "::", false},
                    // Anything else before "::" goes to the opener, whose
                    // unknown scheme opens nothing.
                    PathCase{"UnknownScheme", "nosuch::", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, MissingStreamUrlAndEmptyPathGiveAnEmptyImage)
{
    EXPECT_EQ(wxImage::CreateFromFile(u"incbin::resources/none.png", kPng, -1)->IsOk(), 0);
    EXPECT_EQ(wxImage::CreateFromFile(u"", kPng, -1)->IsOk(), 0);
    // No source at all still gives an image object, one that isn't OK, so callers can ask `IsOk`
    // without checking for null first.
    EXPECT_EQ(wxImage::CreateFromFile(rt::Ref<rt::Object>(), kPng, -1)->IsOk(), 0);
}

struct SeekCase {
    const char* name;
    int64_t start, offset;
    int32_t mode;
    // Both the value `SeekI` returns and, for the modes 0 to 2, the position afterwards.
    int64_t want;
};

class wxZelInputStreamSeek : public testing::TestWithParam<SeekCase> {};

TEST_P(wxZelInputStreamSeek, MovesByModeAndRefusesUnknownModes)
{
    const SeekCase& c = GetParam();
    // Twenty bytes, so mode 2 counts from 20: offset -4 gives 16. Mode 1 adds to the start: 3 + 5
    // = 8.
    auto bytes = rt::make<rt::MemoryStream>(std::vector<uint8_t>(20, 7));
    auto reader = wxZelInputStream::CreateZelInputStream(rt::Ref<rt::Stream>(bytes));
    // Moves the runtime stream directly, behind the reader's back; the reader must take its
    // position from there and not from a count of its own.
    bytes->seek(c.start);
    EXPECT_EQ(reader->SeekI(c.offset, c.mode), c.want);
    // An unknown mode returns 0 and leaves the position at 3, so that 0 doesn't mean a move to the
    // start.
    EXPECT_EQ(reader->TellI(), c.mode > 2 ? c.start : c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, wxZelInputStreamSeek,
                         testing::Values(SeekCase{"FromStart", 3, 5, 0, 5},
                                         SeekCase{"FromCurrent", 3, 5, 1, 8},
                                         SeekCase{"EndItself", 3, 0, 2, 20},
                                         SeekCase{"BeforeEnd", 3, -4, 2, 16},
                                         SeekCase{"UnknownMode", 3, 5, 7, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(wxZelInputStream, NativeReadsReachTheRuntimeStreamAndEndWithEof)
{
    auto bytes = rt::make<rt::MemoryStream>(std::vector<uint8_t>{1, 2, 3, 4, 5});
    auto reader = wxZelInputStream::CreateZelInputStream(rt::Ref<rt::Stream>(bytes));
    // Goes through the toolkit's own interface from here on, to show that its virtual calls arrive
    // at the runtime stream.
    auto* native = dynamic_cast<::wxInputStream*>(reader->native());
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->IsSeekable());
    EXPECT_EQ(native->GetLength(), 5);
    uint8_t buffer[8] = {};
    EXPECT_EQ(native->Read(buffer, 3).LastRead(), 3u);
    EXPECT_EQ(buffer[2], 3);
    EXPECT_EQ(native->TellI(), 3);
    EXPECT_EQ(native->SeekI(1, ::wxFromStart), 1);
    // From position 1, four of the five bytes remain, so a request for eight gets 4.
    EXPECT_EQ(native->Read(buffer, 8).LastRead(), 4u);
    // Nothing is left to read, and this empty read is what the end-of-file check below relies on.
    EXPECT_EQ(native->Read(buffer, 8).LastRead(), 0u);
    EXPECT_TRUE(native->Eof());
    reader = {};
    EXPECT_FALSE(bytes->isOpen());  // the reader closes what it read
}

TEST_F(ImageTest, PngHandlerWrappersShareOneToolkitHandler)
{
    // Take the start-up PNG handler out of the list for the time of the test.
    ::wxImageHandler* startUp = ::wxImage::FindHandler(::wxBITMAP_TYPE_PNG);
    // Must be held before the next line takes it off the list. That removal doesn't delete the
    // handler, so the test can add the same object back later.
    ASSERT_NE(startUp, nullptr);
    ::wxImage::GetHandlers().DeleteObject(startUp);

    auto first = rt::make<gui::wxPNGHandler>();
    auto second = rt::make<gui::wxPNGHandler>();
    // Two wrappers, one native handler behind them.
    EXPECT_EQ(first->wxObjectPtr, second->wxObjectPtr);
    wxImage::AddHandler(first);
    wxImage::AddHandler(second);  // the toolkit would delete a duplicate
    // The third attempt to install the same native handler, this time at the front; the count
    // below must still be 1.
    wxImage::InsertHandler(second);
    size_t pngHandlers = 0;
    // Walks the toolkit's list itself, since a lookup by type would stop at the first match and
    // miss a duplicate.
    for (auto* node = ::wxImage::GetHandlers().GetFirst(); node; node = node->GetNext())
        pngHandlers += static_cast<::wxImageHandler*>(node->GetData())->GetType() == ::wxBITMAP_TYPE_PNG;
    EXPECT_EQ(pngHandlers, 1u);
    EXPECT_EQ(wxImage::CreateFromFile(kIcon, kPng, -1)->GetWidth(), 32);

    // Removing ours only detaches it: both wrappers still reach it.
    EXPECT_EQ(wxImage::RemoveHandler(u"PNG file"), 1);
    EXPECT_FALSE(wxImage::FindHandlerByType(kPng));
    // Reads through the wrapper after the removal; if the toolkit had deleted the handler, this
    // would touch freed memory.
    EXPECT_EQ(first->GetExtension(), u"png");
    EXPECT_EQ(second->GetMimeType(), u"image/png");

    ::wxImage::AddHandler(startUp);
    // Both wrappers are let go first, so the lookup below has to find the start-up handler by way
    // of the toolkit's list.
    first = {};
    second = {};
    rt::Ref<gui::wxImageHandler> found = wxImage::FindHandlerByType(kPng);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->wxObjectPtr, static_cast<::wxObject*>(startUp));
    EXPECT_EQ(found->GetExtension(), u"png");
    EXPECT_EQ(found->GetType(), kPng);
    // After the start-up installation, adding ours changes nothing.
    wxImage::AddHandler(rt::make<gui::wxPNGHandler>());
    // The lookup must still give the start-up object, not the shared one from our wrapper.
    EXPECT_EQ(::wxImage::FindHandler(::wxBITMAP_TYPE_PNG), startUp);
}

TEST_F(ImageTest, DerivedImagesAreNewAndTheReceiverStays)
{
    auto image = wxImage::CreateEmptyImage(4, 2);
    image->SetRGB(0, 0, 200, 100, 50);
    // A quarter turn swaps the sides: 4 x 2 becomes 2 x 4 in a new image, and the original keeps
    // its width and pixels.
    rt::Ref<wxImage> turned = image->Rotate90(1);
    EXPECT_NE(turned.get(), image.get());
    EXPECT_EQ(turned->GetWidth(), 2);
    EXPECT_EQ(image->GetWidth(), 4);
    EXPECT_EQ(image->GetRed(0, 0), 200);
    EXPECT_EQ(image->GetRed(9, 9), 0);  // outside: no toolkit assert
    // `Rescale` works the other way from `Rotate90`: it changes the image it is called on.
    image->Rescale(8, 4, 0);
    EXPECT_EQ(image->GetWidth(), 8);
}

}  // namespace
