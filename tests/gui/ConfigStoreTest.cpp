// The configuration store over the toolkit's default store, a real file in a
// temporary home folder made before the store is.

#include "gui/system/wxConfigBase.h"
#include "tests/gui/StoreHomeFixture.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/config.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Drives the gui wrapper of the configuration store over a real store file in the fixture's home
// folder. Each test gets the store with Get(1), then writes, reads or frees through the wrapper
// and compares what comes back; only the last one looks at the file's text. Several wrappers can
// share one native store through wxObjectPtr, so a switch set through one of them holds for the
// others.
class ConfigStore : public storetest::StoreHomeFixture {
protected:
    std::string fileText() const { return text(home / ".Kestrune"); }
};

TEST_F(ConfigStore, GetMakesTheDefaultStoreOnlyWhenAsked)
{
    // Has to come before the first Get(1): once a store exists, Get(0) returns it, as the lines
    // below show.
    EXPECT_FALSE(gui::wxConfigBase::Get(0));
    rt::Ref<gui::wxConfigBase> made = gui::wxConfigBase::Get(1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetAppName(), u"Kestrune");
    rt::Ref<gui::wxConfigBase> again = gui::wxConfigBase::Get(0);
    ASSERT_TRUE(again);
    // Two calls give two wrappers over one native store, so compare wxObjectPtr, not the wrappers,
    // to tell whether two stores are the same.
    EXPECT_NE(again.get(), made.get());
    EXPECT_EQ(again->wxObjectPtr, made->wxObjectPtr);
    // Releasing wrappers leaves the store alone.
    void* store = made->wxObjectPtr;
    made = {};
    again = {};
    EXPECT_EQ(gui::wxConfigBase::Get(0)->wxObjectPtr, store);
}

TEST_F(ConfigStore, FreeOfTheGlobalStoreTakesItFromTheToolkitFirst)
{
    rt::Ref<gui::wxConfigBase> store = gui::wxConfigBase::Get(1);
    store->Free();
    EXPECT_EQ(store->wxObjectPtr, nullptr);
    // Get(false) does not create a store, so null here shows that the toolkit has let go of the
    // freed one. Had it kept the pointer, later callers would get a dead object.
    EXPECT_EQ(::wxConfigBase::Get(false), nullptr);
    EXPECT_FALSE(gui::wxConfigBase::Get(0));
    store->Free();  // nothing left to free
}

TEST_F(ConfigStore, ReadsGiveDefaultsAndRecordThemOnlyWhenAsked)
{
    rt::Ref<gui::wxConfigBase> config = gui::wxConfigBase::Get(1);
    EXPECT_EQ(config->IsExpandingEnvVars(), 1);
    EXPECT_EQ(config->IsRecordingDefaults(), 0);
    EXPECT_EQ(config->ReadInt(u"/Global/volume", 50), 50);
    EXPECT_EQ(config->ReadString(u"/Global/name", u"none"), u"none");
    EXPECT_EQ(config->ReadDouble(u"/Global/ratio", 1.5), 1.5);
    // A default is normalised like a stored value: 7 comes back as 1.
    EXPECT_EQ(config->ReadBool(u"/Global/mute", 7), 1);
    // The read above gave its default of 50 but left no entry behind, because recording is still
    // off.
    EXPECT_EQ(config->HasEntry(u"/Global/volume"), 0);

    // Text that does not fit the type asked for counts as missing. "loud" is no number, and
    // 99999999999 is beyond the int32 limit of 2147483647, so the reads give their defaults 3 and
    // 4.
    config->WriteString(u"/Global/word", u"loud");
    config->WriteString(u"/Global/huge", u"99999999999");
    EXPECT_EQ(config->ReadInt(u"/Global/word", 3), 3);
    EXPECT_EQ(config->ReadInt(u"/Global/huge", 4), 4);

    config->SetRecordDefaults(1);
    EXPECT_EQ(config->ReadInt(u"/Global/volume", 50), 50);
    EXPECT_EQ(config->HasEntry(u"/Global/volume"), 1);
    // The different default matters: 50 can now come only from the entry that the previous read
    // recorded.
    EXPECT_EQ(config->ReadInt(u"/Global/volume", 0), 50);
}

TEST_F(ConfigStore, ValuesComeBackInTheirOwnAndInTextForm)
{
    rt::Ref<gui::wxConfigBase> config = gui::wxConfigBase::Get(1);
    EXPECT_EQ(config->WriteInt(u"/Global/volume", -70), 1);
    EXPECT_EQ(config->ReadInt(u"/Global/volume", 0), -70);
    // The number is also readable as text, so one entry serves both kinds of read.
    EXPECT_EQ(config->ReadString(u"/Global/volume", u""), u"-70");
    EXPECT_EQ(config->WriteDouble(u"/Global/ratio", 2.5), 1);
    EXPECT_EQ(config->ReadDouble(u"/Global/ratio", 0), 2.5);
    // Any true value is stored as 1, which is why the integer read below gives 1 and not 5.
    EXPECT_EQ(config->WriteBool(u"/Global/mute", 5), 1);
    EXPECT_EQ(config->ReadInt(u"/Global/mute", 0), 1);
    EXPECT_EQ(config->WriteString(u"/Global/name", u"Радио 电台"), 1);
    EXPECT_EQ(config->ReadString(u"/Global/name", u""), u"Радио 电台");
}

TEST_F(ConfigStore, PathsAreRelativeToTheCurrentGroupAndReadsDoNotMoveIt)
{
    rt::Ref<gui::wxConfigBase> config = gui::wxConfigBase::Get(1);
    config->WriteString(u"/Favourites/0/name", u"first");
    config->WriteString(u"/Favourites/1/name", u"second");

    config->SetPath(u"/Favourites/0");
    EXPECT_EQ(config->GetPath(), u"/Favourites/0");
    EXPECT_EQ(config->ReadString(u"name", u""), u"first");
    // From /Favourites/0 the two dots climb to /Favourites, and 1/name goes down to the sibling.
    // The GetPath below checks that such a read returns to the group it started from.
    EXPECT_EQ(config->ReadString(u"../1/name", u""), u"second");
    EXPECT_EQ(config->ReadString(u"/Favourites/1/name", u""), u"second");
    EXPECT_EQ(config->GetPath(), u"/Favourites/0");

    config->SetPath(u"/");
    // The root reads back as empty text, not as the slash it was set with.
    EXPECT_EQ(config->GetPath(), u"");
    EXPECT_EQ(config->ReadString(u"Favourites/1/name", u""), u"second");
    EXPECT_EQ(config->GetPath(), u"");
}

TEST_F(ConfigStore, GroupsWithOrWithoutTrailingSlash)
{
    rt::Ref<gui::wxConfigBase> config = gui::wxConfigBase::Get(1);
    // Deleting a group that does not exist reports 0 and does not create it.
    EXPECT_EQ(config->DeleteGroup(u"/Custom/"), 0);
    EXPECT_EQ(config->HasGroup(u"/Custom/"), 0);

    config->WriteString(u"/Custom/0/url", u"http://127.0.0.1/");
    EXPECT_EQ(config->HasGroup(u"/Custom/"), 1);
    EXPECT_EQ(config->HasGroup(u"/Custom"), 1);
    EXPECT_EQ(config->Exists(u"/Custom/0/url"), 1);
    EXPECT_EQ(config->DeleteGroup(u"/Custom/"), 1);
    EXPECT_EQ(config->HasGroup(u"/Custom"), 0);
    EXPECT_EQ(config->Exists(u"/Custom/0/url"), 0);
}

TEST_F(ConfigStore, EnumeratesGroupsAndEntriesOfTheCurrentGroup)
{
    rt::Ref<gui::wxConfigBase> config = gui::wxConfigBase::Get(1);
    // found starts at 1 so that the 0 checked below must have been written by the call.
    int32_t index = 0, found = 1;
    EXPECT_EQ(config->GetFirstGroup(index, found), u"");
    EXPECT_EQ(found, 0);

    config->WriteInt(u"/Settings/a", 1);
    config->WriteInt(u"/Settings/b", 2);
    config->WriteInt(u"/Settings/Sub/c", 3);
    config->SetPath(u"/Settings");
    EXPECT_EQ(config->GetFirstGroup(index, found), u"Sub");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(config->GetNextGroup(index, found), u"");
    EXPECT_EQ(found, 0);

    rt::String name;
    std::u16string names;
    // Entries are walked the other way round from groups: the call returns whether there was one
    // and hands the name out, while index carries the position to the next call.
    for (int32_t more = config->GetFirstEntry(name, index); more;
         more = config->GetNextEntry(name, index))
        names += name + u";";
    EXPECT_EQ(names, u"a;b;");
    // The argument asks for subgroups to be counted too: 0 sees a and b, 1 adds Sub/c and makes 3.
    EXPECT_EQ(config->GetNumberOfEntries(0), 2);
    EXPECT_EQ(config->GetNumberOfEntries(1), 3);
    EXPECT_EQ(config->GetNumberOfGroups(0), 1);

    EXPECT_EQ(config->RenameEntry(u"a", u"z"), 1);
    EXPECT_EQ(config->ReadInt(u"z", 0), 1);
    // With 1 as second argument a group goes together with its last entry. Sub held only c, so it
    // is gone afterwards.
    EXPECT_EQ(config->DeleteEntry(u"Sub/c", 1), 1);
    EXPECT_EQ(config->HasGroup(u"Sub"), 0);
}

TEST_F(ConfigStore, EnvironmentReferencesExpandUntilSwitchedOff)
{
    rt::Ref<gui::wxConfigBase> config = gui::wxConfigBase::Get(1);
    config->WriteString(u"/Custom/0/url", u"http://host/$HOME/x");
    rt::String expanded = rt::fromUtf8("http://host/" + home.string() + "/x");
    EXPECT_EQ(config->ReadString(u"/Custom/0/url", u""), expanded);
    // A default is expanded just as a stored value is.
    EXPECT_EQ(config->ReadString(u"/Custom/missing", u"$HOME"), rt::fromUtf8(home.string()));

    config->SetExpandEnvVars(0);
    EXPECT_EQ(config->IsExpandingEnvVars(), 0);
    // Every later read, through any wrapper of the store, found or default.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(config->ReadString(u"/Custom/0/url", u""), u"http://host/$HOME/x");
        EXPECT_EQ(config->ReadString(u"/Custom/missing", u"${HOME}"), u"${HOME}");
        config = gui::wxConfigBase::Get(0);
    }
}

TEST_F(ConfigStore, FlushWritesTheFileInTheHomeFolder)
{
    rt::Ref<gui::wxConfigBase> config = gui::wxConfigBase::Get(1);
    config->WriteInt(u"/Global/volume", 42);
    config->WriteString(u"/Favourites/0/name", u"Radio One");
    EXPECT_EQ(config->Flush(0), 1);
    std::string text = fileText();
    // The searched text spans the header and its first line, so the entry must stand directly
    // under its own group.
    EXPECT_NE(text.find("[Global]\nvolume=42\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Favourites/0]\nname=Radio One\n"), std::string::npos) << text;
}

}  // namespace
