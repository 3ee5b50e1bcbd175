// Folder listings of a real temporary folder.

#include "runtime/Folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Compares rt::listFolder with what is really on disk. Each test gets its own new folder, which is
// removed with its contents afterwards.
class ListFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/kestrune-folder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(ListFolder, GivesEveryEntryButTheDotEntries)
{
    fs::create_directory(root / "es");
    fs::create_directory(root / ".hidden");
    fs::create_directory(root / u8"caf\u00e9");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the listing.
    std::ofstream(root / "notes.txt") << "x";

    std::vector<rt::String> names = rt::listFolder(rt::fromUtf8(root.string()));
    // The listing has no promised order, so it is sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<rt::String>{u".hidden", u"caf\u00e9", u"es", u"notes.txt"}));
}

TEST_F(ListFolder, FollowsTheSystemsOrder)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        fs::create_directory(root / name);
    std::vector<rt::String> expected;
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        expected.push_back(rt::fromUtf8(entry.path().filename().string()));
    // Neither side is sorted, since the order itself is being compared.
    EXPECT_EQ(rt::listFolder(rt::fromUtf8(root.string())), expected);
}

TEST_F(ListFolder, EmptyWhenThereIsNothingToRead)
{
    EXPECT_TRUE(rt::listFolder(rt::fromUtf8(root.string())).empty());
    EXPECT_TRUE(rt::listFolder(rt::fromUtf8((root / "missing").string())).empty());
    // A path that names a file gives an empty list, just like a missing folder.
    std::ofstream(root / "file") << "x";
    EXPECT_TRUE(rt::listFolder(rt::fromUtf8((root / "file").string())).empty());
}

}  // namespace
