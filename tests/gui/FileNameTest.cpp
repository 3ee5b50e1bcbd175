// File names: the toolkit's rows as the wrapper gives them, and questions to
// the file system about a real temporary folder.

#include "gui/system/wxFileName.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

using Name = rt::Ref<gui::wxFileName>;

// Each row starts from /srv/radio/list.pls, changes the name with `act` and reads the result with
// `read` as one text. A row that changes nothing has an empty `act`.
TEST(FileNames, Rows)
{
    struct Row {
        const char* what;
        std::function<void(Name&)> act;
        std::function<rt::String(Name&)> read;
        rt::String expected;
    };
    // Turns a number into text so one row can check several answers at once: time -1, size -1 and
    // exists 0 join to "-1-10".
    auto num = [](int64_t value) { return rt::fromUtf8(std::to_string(value)); };
    // In the folders row, srv/radio grows to srv/radio/z, then a/srv/radio/z; removing index 1
    // leaves a/radio/z, and removing index 9, past the end, changes nothing. In the absolute row,
    // /base/a/../b folds to /base/b.
    const Row rows[] = {
        {"full path", [](Name&) {}, [](Name& n) { return n->GetFullPath(0); }, u"/srv/radio/list.pls"},
        {"parts", [](Name&) {},
         [](Name& n) { return n->GetName() + u"|" + n->GetExt() + u"|" + rt::join(n->GetDirs(), u"/"); },
         u"list|pls|srv/radio"},
        {"path with separator", [](Name&) {}, [](Name& n) { return n->GetPathWithSep(0); }, u"/srv/radio/"},
        {"empty extension is none", [](Name& n) { n->SetExt(u""); },
         [&](Name& n) { return num(n->HasExt()) + u"|" + n->GetFullName(); }, u"0|list"},
        {"set empty extension keeps the dot", [](Name& n) { n->SetEmptyExt(); },
         [&](Name& n) { return num(n->HasExt()) + u"|" + n->GetFullName(); }, u"1|list."},
        {"clear extension", [](Name& n) { n->ClearExt(); },
         [&](Name& n) { return num(n->HasExt()) + u"|" + n->GetFullName(); }, u"0|list"},
        {"clear is relative and empty", [](Name& n) { n->Clear(); },
         [&](Name& n) {
             // The digits of "0110" in order: not a usable name, counts as a folder, relative, no
             // extension.
             return num(n->IsOk()) + num(n->IsDir()) + num(n->IsRelative(0)) + num(n->HasExt());
         },
         u"0110"},
        {"make absolute folds dots", [](Name& n) { n->Create(u"a/../b", u"c.txt", 0); n->MakeAbsolute(u"/base", 0); },
         [](Name& n) { return n->GetFullPath(0); }, u"/base/b/c.txt"},
        {"relative to", [](Name& n) { n->MakeRelativeTo(u"/srv", 0); },
         [](Name& n) { return n->GetFullPath(0); }, u"radio/list.pls"},
        {"folders in and out", [](Name& n) { n->AppendDir(u"z"); n->InsertDir(0, u"a"); n->RemoveDir(1); n->RemoveDir(9); },
         [](Name& n) { return n->GetPath(0, 0); }, u"/a/radio/z"},
        {"last folder, then none left", [](Name& n) { n->Create(u"", u"x", 0); n->RemoveLastDir(); },
         [&](Name& n) { return num(n->GetDirCount()) + n->GetFullName(); }, u"0x"},
        {"windows form", [](Name& n) { n->Create(u"C:\\radio", u"list.pls", 3); },
         [](Name& n) { return n->GetVolume() + u"|" + n->GetFullPath(3); }, u"C|C:\\radio\\list.pls"},
        {"missing file: time and size", [](Name& n) { n->Create(u"/no/such", u"file", 0); },
         [&](Name& n) { return num(n->GetModificationTime()) + num(n->GetSize()) + num(n->FileExists()); },
         u"-1-10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new name for each row, since most of the `act` functions change the object and would
        // otherwise spoil the next row.
        Name name = gui::wxFileName::CreateFileName(u"/srv/radio", u"list.pls", 0);
        row.act(name);
        EXPECT_EQ(row.read(name), row.expected);
    }
}

// The last argument is the path format. The checks here show 1 as the Unix form, 3 as the Windows
// form and 0 as the native one.
TEST(FileNames, SeparatorsAndCaseByFormat)
{
    EXPECT_EQ(gui::wxFileName::GetPathSeparator(3), u"\\");
    EXPECT_EQ(gui::wxFileName::GetPathSeparator(1), u"/");
    EXPECT_EQ(gui::wxFileName::IsPathSeparator(u"/", 1), 1);
    EXPECT_EQ(gui::wxFileName::IsPathSeparator(u"\\", 1), 0);
    // Empty text has no first character to compare, and the answer must be a plain no.
    EXPECT_EQ(gui::wxFileName::IsPathSeparator(u"", 1), 0);
    EXPECT_EQ(gui::wxFileName::IsCaseSensitive(1), 1);
    EXPECT_EQ(gui::wxFileName::IsCaseSensitive(3), 0);
    EXPECT_EQ(gui::wxFileName::GetFormat(0), 1);  // native here is Unix
    // `DirName` takes the whole text as folders, so srv and radio count as two; `FileName` below
    // splits off the last part as the file.
    EXPECT_EQ(gui::wxFileName::DirName(u"/srv/radio", 0)->GetDirCount(), 2);
    EXPECT_EQ(gui::wxFileName::FileName(u"/srv/list.pls", 0)->GetExt(), u"pls");
    EXPECT_EQ(gui::wxFileName::CreateFileName(u"/a", u"b", 0)->SameAs(
                  gui::wxFileName::FileName(u"/a/./b", 0), 0), 1);
    // An empty reference is a valid question and equals no name.
    EXPECT_EQ(gui::wxFileName::CreateFileName(u"/a", u"b", 0)->SameAs({}, 0), 0);
    // A negative size, which is what a missing file gives, yields the caller's text in place of a
    // number. The last argument is the count of decimals: 2048 / 1024 gives "2.0 KB" with 1, and 5
    // bytes give "5 B" further down.
    EXPECT_EQ(gui::wxFileName::FGetHumanReadableSize(-1, u"unknown", 1), u"unknown");
    EXPECT_EQ(gui::wxFileName::FGetHumanReadableSize(2048, u"", 1), u"2.0 KB");
}

TEST(FileNames, FileSystemQuestions)
{
    // An array and not a pointer to a literal, because `mkdtemp` writes the folder's real name
    // over the X's.
    char pattern[] = "/tmp/kestrune-names-XXXXXX";
    // Fatal, since everything after it writes into this folder.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    fs::path folder = pattern;
    rt::String dir = rt::fromUtf8(folder.string());
    // The temporary stream closes at the end of the statement, so the five bytes are in the file
    // before its size is asked for.
    std::ofstream(folder / "five.txt") << "12345";
    rt::String file = dir + u"/five.txt";

    Name name = gui::wxFileName::FileName(file, 0);
    EXPECT_EQ(name->FileExists(), 1);
    EXPECT_EQ(name->GetSize(), 5);
    EXPECT_EQ(gui::wxFileName::FGetSize(file), 5);
    EXPECT_EQ(gui::wxFileName::FGetSize(dir + u"/none"), -1);
    // Compared with a few seconds of slack, which also shows that the time is in seconds since the
    // epoch.
    EXPECT_LE(std::abs(name->GetModificationTime() - static_cast<int64_t>(std::time(nullptr))), 5);
    EXPECT_EQ(name->GetHumanReadableSize(u"?", 0), u"5 B");
    EXPECT_EQ(name->IsFileReadable(), 1);
    EXPECT_EQ(name->IsFileExecutable(), 0);
    EXPECT_EQ(name->IsDirWritable(), 1);
    EXPECT_EQ(gui::wxFileName::FIsFileReadable(dir + u"/none"), 0);
    // The path names a file, so the answer is 0 even though the file itself can be written.
    EXPECT_EQ(gui::wxFileName::FIsDirWritable(file), 0);
    EXPECT_EQ(gui::wxFileName::FIsDirReadable(dir), 1);
    EXPECT_EQ(gui::wxFileName::FFileExists(file), 1);
    EXPECT_EQ(gui::wxFileName::DirExists(file), 0);

    // With an empty file name the path a/b is itself the folder to make.
    Name made = gui::wxFileName::CreateFileName(dir + u"/a/b", u"", 0);
    EXPECT_EQ(made->Mkdir(0755, 0), 0);  // the parent is missing
    EXPECT_EQ(made->Mkdir(0755, 1), 1);  // with every parent
    EXPECT_EQ(gui::wxFileName::DirExists(dir + u"/a/b"), 1);
    // Removes b alone. That leaves a empty, which the next call needs, as a folder with something
    // in it can't be removed.
    EXPECT_EQ(made->Rmdir(), 1);
    EXPECT_EQ(gui::wxFileName::FRmdir(dir + u"/a"), 1);
    EXPECT_EQ(gui::wxFileName::FMkdir(dir + u"/c", 0755, 0), 1);

    EXPECT_EQ(name->Touch(), 1);
    EXPECT_EQ(gui::wxFileName::CreateFileName(dir, u"none", 0)->Touch(), 0);  // makes no file
    // Takes c and the text file along. The EXPECT checks above don't end the test when they fail,
    // so the folder is still removed.
    fs::remove_all(folder);
}

}  // namespace
