// Streams over memory, files and embedded files, and the stream opener.

#include "runtime/EmbeddedFiles.h"
#include "runtime/Stream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

// Exercises reading, seeking, writing and closing on streams over embedded bytes, memory and
// files, mostly opened through rt::openStream, which takes its source from the path. The
// EmbeddedStream fixture calls the function declared here once, before its first test, so that the
// embedded names can be found. The memory and file tests make their own data and skip that step.
void kestrune_runtime_tests_registerEmbeddedFiles();

namespace {

std::string text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class EmbeddedStream : public testing::Test {
protected:
    static void SetUpTestSuite() { kestrune_runtime_tests_registerEmbeddedFiles(); }
};

TEST_F(EmbeddedStream, ReadsAndSeeksTheRegisteredBytes)
{
    const auto bytes = rt::findEmbeddedFile("resources/hello.txt");
    ASSERT_TRUE(bytes);
    const std::string expected = "embedded hello\n";
    ASSERT_EQ(std::string(bytes->begin(), bytes->end()), expected);

    rt::Ref<rt::Stream> stream = rt::openStream(std::string("incbin::resources/hello.txt"));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->size(), static_cast<int64_t>(expected.size()));
    EXPECT_EQ(text(stream->readAll()), expected);
    EXPECT_TRUE(stream->eof());

    // Offset 9 is just past "embedded ", so five bytes reach position 14. The line feed is still
    // unread there, which is why eof() must be false.
    EXPECT_EQ(stream->seek(9), 9);
    std::array<uint8_t, 5> word{};
    EXPECT_EQ(stream->read(word.data(), 5), 5);
    EXPECT_EQ(std::string(word.begin(), word.end()), "hello");
    EXPECT_EQ(stream->position(), 14);
    EXPECT_FALSE(stream->eof());

    // Seeks clamp instead of failing: -3 lands on 0 and 1000 on the size, 15.
    EXPECT_EQ(stream->seek(-3), 0);
    EXPECT_EQ(stream->seek(1000), stream->size());
    EXPECT_EQ(stream->write("x", 1), 0);  // embedded bytes are read-only

    // The second close must change nothing, and a read after it gives 0 bytes.
    stream->close();
    stream->close();
    EXPECT_FALSE(stream->isOpen());
    EXPECT_EQ(stream->read(word.data(), 5), 0);
}

TEST_F(EmbeddedStream, OpenerTellsSchemesAndMissingNames)
{
    EXPECT_TRUE(rt::openStream(rt::String(u"INCBIN::resources/hello.txt")));
    EXPECT_FALSE(rt::openStream(std::string("incbin::resources/none.txt")));
    EXPECT_FALSE(rt::openStream(std::string("incbin::")));
    EXPECT_FALSE(rt::openStream(std::string("")));
    EXPECT_FALSE(rt::openStream(std::string("/no/such/file")));
    EXPECT_FALSE(rt::openStream(std::string("/")));  // a folder is no stream
}

TEST(Stream, ReadsClampToTheBufferAndTheEnd)
{
    rt::MemoryStream stream(std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e', 'f'});
    std::array<uint8_t, 8> guarded{};
    guarded.fill('#');
    // Asking for more than the buffer holds stops at the buffer's end.
    EXPECT_EQ(stream.read(std::span<uint8_t>(guarded.data(), 4), 100), 4);
    EXPECT_EQ(std::string(guarded.begin(), guarded.end()), "abcd####");
    // ... and at the stream's end.
    EXPECT_EQ(stream.read(std::span<uint8_t>(guarded), 100), 2);
    // Only "ef" was left, so it replaces "ab", and "cd" remains from the read before.
    EXPECT_EQ(std::string(guarded.begin(), guarded.end()), "efcd####");
    EXPECT_EQ(stream.read(std::span<uint8_t>(guarded), 100), 0);
    stream.seek(0);
    // A negative count reads nothing and leaves the position alone.
    EXPECT_EQ(stream.read(std::span<uint8_t>(guarded), -1), 0);
    EXPECT_EQ(stream.position(), 0);
}

TEST(Stream, MemoryWritesGrowAndOverwrite)
{
    auto stream = rt::make<rt::MemoryStream>();
    EXPECT_EQ(stream->write("hello", 5), 5);
    // Writing two bytes at position 1 replaces "el" in place, so the size stays 5.
    stream->seek(1);
    EXPECT_EQ(stream->write("EL", 2), 2);
    EXPECT_EQ(stream->size(), 5);
    stream->seek(0);
    EXPECT_EQ(text(stream->readAll()), "hELlo");
}

TEST(Stream, FileRoundTripWith64BitPositions)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("kestrune-stream-" + std::to_string(::getpid()));
    {
        // The inner scope drops the writer before the same path is opened for reading.
        auto out = rt::FileStream::open(path.string(), rt::FileMode::Write);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->write("0123456789", 10), 10);
        EXPECT_EQ(out->seek(100), 10);  // positions stay inside the file
    }
    auto in = rt::openStream(path.string());
    ASSERT_TRUE(in);
    EXPECT_EQ(in->size(), 10);
    EXPECT_EQ(in->write("x", 1), 0);  // opened for reading
    in->seek(7);
    EXPECT_EQ(text(in->readAll()), "789");
    EXPECT_TRUE(in->eof());
    in->close();
    EXPECT_EQ(in->size(), 0);

    // Past 4 GiB (a sparse file): sizes and positions must not be cut to 32 bits.
    const int64_t big = (int64_t{5} << 30) + 7;
    // The size is 5368709127; cut to 32 bits it would come out as 1073741831.
    std::filesystem::resize_file(path, static_cast<uintmax_t>(big));
    auto large = rt::openStream(path.string());
    ASSERT_TRUE(large);
    EXPECT_EQ(large->size(), big);
    // Starting two bytes before the end keeps readAll from loading 5 GiB.
    EXPECT_EQ(large->seek(big - 2), big - 2);
    EXPECT_EQ(large->readAll().size(), 2u);
    EXPECT_TRUE(large->eof());
    std::filesystem::remove(path);
}

}  // namespace
