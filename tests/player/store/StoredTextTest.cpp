// Names and URLs in the configuration file: what earlier runs stored one
// character per byte reads in its real characters, and names typed with
// accents come back as they were typed.

#include "gui/system/wxConfigBase.h"
#include "player/ByteText.h"
#include "player/PlayerGlobals.h"
#include "player/store/TFavourite.h"
#include "tests/player/store/StoreHome.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using player::config;

// Checks the text of names and URLs in both directions. StoredText writes raw text into config as
// an earlier run left it, reopens, and expects both LoadFavourites and LoadCustom to give the real
// characters; TypedText saves records and expects them back unchanged. The cases fix the rule for
// old text: it is decoded when its characters all fit in a byte and together form valid UTF-8, and
// otherwise kept. Where sameEngineBytes is set, utf8ByteText must turn the loaded URL back into
// exactly the stored one.
struct StoredCase {
    const char* name;
    std::u16string stored;  // as an earlier run wrote it
    std::u16string read;
    bool sameEngineBytes;   // the engine is asked for the bytes it was asked for before
};
// CTest lists a case by its name, not by its bytes.
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

// StoreHome already derives from testing::Test, so only the parameter interface is added.
// testing::TestWithParam would bring in a second Test base and make its members ambiguous.
class StoredText : public storetest::StoreHome, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredText, ReadsInItsRealCharacters)
{
    const StoredCase& c = GetParam();
    // Written past the save methods, so the stored text is exactly the case's and no conversion on
    // saving can hide a fault in loading.
    config->WriteString(u"/Favourites/0/name", c.stored);
    config->WriteString(u"/Favourites/0/url", u"http://old.invalid/" + c.stored);
    config->WriteString(u"/Custom/0/name", c.stored);
    config->WriteString(u"/Custom/0/url", u"http://old.invalid/" + c.stored);
    reopen();

    player::FavouriteSlots slots;
    player::TFavourite::LoadFavourites(slots);
    player::CustomChannels custom;
    player::TFavourite::LoadCustom(custom);

    ASSERT_TRUE(slots[0]);
    ASSERT_EQ(custom.count(), 1);
    for (const auto& record : {slots[0], rt::cast<player::TFavourite>(custom[0])}) {
        EXPECT_EQ(record->name, c.read);
        EXPECT_EQ(record->url, u"http://old.invalid/" + c.read);
        // For the stored pair C3 A9 the URL now holds E9, and its UTF-8 bytes are C3 A9 again. The
        // Latin1 case is left out because its E9 was stored as one character and would come back
        // as two.
        if (c.sameEngineBytes) {
            EXPECT_EQ(player::utf8ByteText(record->url), u"http://old.invalid/" + c.stored);
        }
    }
}

// In the second case C3 A9 becomes E9, and in the third four bytes become one character, a
// surrogate pair in UTF-16. In Latin1 the E9 is followed by a space, which cannot continue a UTF-8
// sequence, so the text stays. In the last case U+0141 does not fit in a byte, so even the valid
// pair C3 A9 is left alone. The names become part of the test names and may hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Texts, StoredText, testing::Values(
    StoredCase{"Ascii", u"Jazz FM", u"Jazz FM", true},
    StoredCase{"Utf8ReadByteByByte", u"Caf\u00C3\u00A9 M\u00C3\u00BCller", u"Caf\u00E9 M\u00FCller", true},
    StoredCase{"FourBytesReadByteByByte", u"\u00F0\u009F\u008E\u00B5", u"\U0001F3B5", true},
    StoredCase{"Latin1", u"Caf\u00E9 M\u00FCller", u"Caf\u00E9 M\u00FCller", false},
    StoredCase{"AboveLatin1StaysAsItIs", u"\u0141\u00F3d\u017A \u00C3\u00A9", u"\u0141\u00F3d\u017A \u00C3\u00A9",
               false}),
    [](const auto& info) { return std::string(info.param.name); });

class TypedText : public storetest::StoreHome {};

TEST_F(TypedText, AccentedNamesRoundTripThroughTheStore)
{
    const std::vector<rt::String> typed = {u"Caf\u00E9 M\u00FCller", u"\u00DCn\u00EFc\u00F6d\u00E9 FM",
                                           u"\u0141\u00F3d\u017A \u20AC", u"Note \U0001F3B5"};
    player::FavouriteSlots slots;
    player::CustomChannels custom;
    for (size_t i = 0; i < typed.size(); ++i) {
        auto record = rt::make<player::TFavourite>();
        record->name = typed[i];
        record->url = u"http://typed.invalid/" + typed[i];
        // The index is also the slot number, so the list of texts must not grow beyond
        // kFavouriteSlots.
        slots[i] = record;
        custom.addLast(record);
    }
    player::TFavourite::SaveFavourites(slots);
    player::TFavourite::SaveCustom(custom);
    reopen();
    // The round trip alone would also pass if saving and loading made the same mistake in opposite
    // directions, so the bytes in the file are checked too.
    EXPECT_NE(fileText().find("Caf\xC3\xA9 M\xC3\xBCller"), std::string::npos);  // the file holds UTF-8

    player::FavouriteSlots loaded;
    player::TFavourite::LoadFavourites(loaded);
    player::CustomChannels loadedCustom;
    player::TFavourite::LoadCustom(loadedCustom);

    ASSERT_EQ(loadedCustom.count(), static_cast<int32_t>(typed.size()));
    for (size_t i = 0; i < typed.size(); ++i) {
        SCOPED_TRACE(rt::toUtf8(typed[i]));
        ASSERT_TRUE(loaded[i]);
        EXPECT_EQ(loaded[i]->name, typed[i]);
        EXPECT_EQ(loaded[i]->url, u"http://typed.invalid/" + typed[i]);
        auto channel = rt::cast<player::TFavourite>(loadedCustom[static_cast<int32_t>(i)]);
        EXPECT_EQ(channel->name, typed[i]);
        EXPECT_EQ(channel->url, u"http://typed.invalid/" + typed[i]);
    }
}

}  // namespace
