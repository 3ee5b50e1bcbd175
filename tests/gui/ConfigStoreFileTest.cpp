// The store's file on disk while it is saved: a process that dies between
// writing the new text and putting it in place leaves the old file whole.

#include "gui/system/StoreFile.h"
#include "gui/system/wxConfigBase.h"
#include "tests/gui/StoreHomeFixture.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr char kOldText[] =
    "[Global]\nvolume=30\nlastChannel=http://radio.test/live\n"
    "[Favourites/0]\nname=Old One\nurl=http://old.test/\n";

class ConfigStoreFile : public storetest::StoreHomeFixture {
protected:
    void TearDown() override
    {
        gui::beforeStoreFileReplaced = nullptr;
        StoreHomeFixture::TearDown();
    }

    // A store over the old file, with changes pending.
    rt::Ref<gui::wxConfigBase> changedStore()
    {
        rt::Ref<gui::wxConfigBase> config = gui::wxConfigBase::Get(1);
        EXPECT_EQ(config->ReadInt(u"/Global/volume", 0), 30);
        config->WriteInt(u"/Global/volume", 70);
        config->WriteString(u"/Favourites/0/name", u"New One");
        return config;
    }
};

TEST_F(ConfigStoreFile, DeathBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    const fs::path store = home / ".Kestrune";
    std::ofstream(store) << kOldText;
    rt::Ref<gui::wxConfigBase> config = changedStore();

    // The child has the new text written and synced beside the old file when
    // it dies, as a crash or a power loss there would leave it.
    EXPECT_EXIT(
        {
            gui::beforeStoreFileReplaced = [] { _exit(3); };
            config->Flush(0);
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(text(store), kOldText);

    // Here the changes are still pending, and saving them now replaces the file.
    EXPECT_EQ(config->Flush(0), 1);
    const std::string saved = text(store);
    EXPECT_NE(saved.find("volume=70\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("name=New One\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("url=http://old.test/\n"), std::string::npos) << saved;
}

TEST_F(ConfigStoreFile, ReplacementKeepsALinkedFileInItsPlaceWithItsPermissions)
{
    // A store kept elsewhere through a link, readable by its owner only.
    fs::create_directory(home / "dotfiles");
    const fs::path real = home / "dotfiles" / "kestrune.ini";
    std::ofstream(real) << kOldText;
    ::chmod(real.c_str(), 0600);
    fs::create_symlink(real, home / ".Kestrune");

    rt::Ref<gui::wxConfigBase> config = changedStore();
    ASSERT_EQ(config->Flush(0), 1);

    EXPECT_TRUE(fs::is_symlink(home / ".Kestrune"));
    EXPECT_NE(text(real).find("volume=70\n"), std::string::npos) << text(real);
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Nothing of the save is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(home / "dotfiles"), fs::directory_iterator()), 1);
}

}  // namespace
