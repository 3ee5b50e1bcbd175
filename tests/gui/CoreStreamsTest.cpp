// File and text streams over real files in a temporary folder.

#include "gui/core/wxStream.h"
#include "gui/core/wxTextStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using gui::wxFileInputStream;
using gui::wxFileOutputStream;
using gui::wxTextInputStream;
using gui::wxTextOutputStream;

// Writes and reads small files through the byte streams and the text streams layered on them,
// using plain standard streams as the independent other side. Each test gets its own folder, made
// before the body and removed after it. Written bytes are compared only once the streams have been
// freed or dropped.
class StreamFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart and the test name keeps tests of one process
        // apart, so none sees another's files.
        folder = std::filesystem::temp_directory_path() /
                 ("kestrune-streams-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    rt::String path(const char* name) const { return rt::fromUtf8((folder / name).string()); }

    std::string contents(const char* name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        // The empty braces are the end iterator. A file that cannot be opened gives an empty
        // string, not an error.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder;
};

TEST_F(StreamFiles, NativeLineEndModeIsDos)
{
    auto file = wxFileOutputStream::CreateFileOutputStream(path("out.txt"));
    ASSERT_EQ(file->IsOk(), 1);
    auto text = wxTextOutputStream::CreateTextOutputStream(file, 0);
    // Mode 0 is a request, not a state: it reads back as 3, both from creation and from SetMode.
    EXPECT_EQ(text->GetMode(), 3);
    text->SetMode(1);
    EXPECT_EQ(text->GetMode(), 1);
    text->SetMode(0);
    EXPECT_EQ(text->GetMode(), 3);

    text->WriteString(u"one\ntwo\n");
    // The value is written as unsigned 32 bits, so -1 comes out as 4294967295.
    text->Write32(-1);
    text->Free();
    file->Free();
    EXPECT_EQ(contents("out.txt"), "one\r\ntwo\r\n4294967295");
}

TEST_F(StreamFiles, TextReadsBackWordsNumbersAndLines)
{
    {
        // The inner scope closes the file, so its bytes are on disk before the input stream opens
        // it.
        std::ofstream out(folder / "in.txt", std::ios::binary);
        out << "7f -12 42;3.5\n\xD0\x9F\xD1\x80\xD0\xB8 line\nlast";
    }
    auto file = wxFileInputStream::CreateFileInputStream(path("in.txt"));
    ASSERT_EQ(file->IsOk(), 1);
    // With the semicolon among the separators, "42;3.5" is read as two numbers.
    auto text = wxTextInputStream::CreateTextInputStream(file, u" \t;");
    EXPECT_EQ(text->Read8(16), 0x7F);
    EXPECT_EQ(text->Read32S(10), -12);
    EXPECT_EQ(text->Read16(10), 42);
    EXPECT_DOUBLE_EQ(text->ReadDouble(), 3.5);
    // This gives the second line, not an empty one, so reading 3.5 must also have consumed the
    // line end after it.
    EXPECT_EQ(text->ReadLine(), u"\u041F\u0440\u0438 line");
    EXPECT_EQ(text->ReadWord(), u"last");
}

TEST_F(StreamFiles, TextStreamKeepsItsByteStreamAlive)
{
    // Declared outside the block so that it outlives the local reference to the byte stream.
    rt::Ref<wxTextOutputStream> text;
    {
        auto file = wxFileOutputStream::CreateFileOutputStream(path("kept.txt"));
        text = wxTextOutputStream::CreateTextOutputStream(file, 1);
    }
    text->WriteString(u"still here");
    text.reset();
    EXPECT_EQ(contents("kept.txt"), "still here");
}

TEST_F(StreamFiles, ReadAndWriteNeverPassTheBufferGiven)
{
    auto out = wxFileOutputStream::CreateFileOutputStream(path("bytes.bin"));
    std::vector<uint8_t> bytes{'a', 'b', 'c'};
    // The count is cut to the three bytes held, and a negative count below writes nothing. With
    // the final two bytes the file holds "abc" and then "ab".
    out->Write(bytes, 1000);
    EXPECT_EQ(out->LastWrite(), 3);
    out->Write(bytes, -5);
    EXPECT_EQ(out->LastWrite(), 0);
    out->Write(bytes, 2);
    out->Free();
    EXPECT_EQ(contents("bytes.bin"), "abcab");

    auto in = wxFileInputStream::CreateFileInputStream(path("bytes.bin"));
    std::vector<uint8_t> small(2, 0);
    in->Read(small, 1000);
    EXPECT_EQ(in->LastRead(), 2);
    EXPECT_EQ(small, (std::vector<uint8_t>{'a', 'b'}));
    std::vector<uint8_t> rest(10, 0);
    // Reading goes on where the last call stopped: two of five bytes are gone, so three arrive
    // although ten were asked for.
    in->Read(rest, 10);
    EXPECT_EQ(in->LastRead(), 3);
}

TEST_F(StreamFiles, MissingFileGivesAStreamThatIsNotOk)
{
    auto in = wxFileInputStream::CreateFileInputStream(path("absent/none.txt"));
    EXPECT_EQ(in->IsOk(), 0);
    in->Free();
    in->Free();  // a second Free finds nothing to delete
    EXPECT_EQ(in->wxStreamPtr, nullptr);
    EXPECT_EQ(in->IsOk(), 0);
}

}  // namespace
