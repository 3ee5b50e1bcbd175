// Byte streams over files, memory and embedded files.

#include "runtime/Stream.h"

#include "runtime/EmbeddedFiles.h"
#include "runtime/SchemePath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

// Seeking before the start lands on 0 and past the end lands on the size, so a later write leaves
// no gap.
int64_t clampPosition(int64_t position, int64_t size)
{
    return std::clamp<int64_t>(position, 0, size);
}

// Copies what is left of bytes from cursor on, at most count.
int64_t readFrom(std::span<const uint8_t> bytes, int64_t& cursor, void* buffer, int64_t count)
{
    const int64_t left = static_cast<int64_t>(bytes.size()) - cursor;
    // With 10 bytes and the cursor at 8, a request for 5 copies 2. A negative count or a cursor at
    // the end gives 0.
    const int64_t n = std::min(count, left);
    if (n <= 0)
        return 0;
    std::memcpy(buffer, bytes.data() + cursor, static_cast<size_t>(n));
    cursor += n;
    return n;
}

}  // namespace

int64_t Stream::read(std::span<uint8_t> buffer, int64_t count)
{
    return read(buffer.data(), std::min<int64_t>(count, static_cast<int64_t>(buffer.size())));
}

std::vector<uint8_t> Stream::readAll()
{
    std::vector<uint8_t> bytes;
    // Only a hint for the reservation. The loop runs until a read returns nothing, so a stream
    // that reports too small a size is still read whole.
    const int64_t expected = size() - position();
    if (expected > 0)
        bytes.reserve(static_cast<size_t>(expected));
    uint8_t chunk[16384];
    for (;;) {
        const int64_t n = read(chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

int64_t MemoryStream::read(void* buffer, int64_t count)
{
    if (!open)
        return 0;
    return readFrom(bytes, cursor, buffer, count);
}

int64_t MemoryStream::write(const void* data, int64_t count)
{
    if (!open || count <= 0)
        return 0;
    // Writing replaces bytes from the cursor on and grows the buffer only past its end: 5 bytes
    // written at 8 of 10 make it 13 long.
    const size_t end = static_cast<size_t>(cursor + count);
    if (end > bytes.size())
        bytes.resize(end);
    std::memcpy(bytes.data() + cursor, data, static_cast<size_t>(count));
    cursor += count;
    return count;
}

int64_t MemoryStream::seek(int64_t position)
{
    if (!open)
        return 0;
    cursor = clampPosition(position, static_cast<int64_t>(bytes.size()));
    return cursor;
}

void MemoryStream::close()
{
    open = false;
    bytes = {};
    cursor = 0;
}

int64_t ByteViewStream::read(void* buffer, int64_t count)
{
    if (!open)
        return 0;
    return readFrom(bytes, cursor, buffer, count);
}

int64_t ByteViewStream::seek(int64_t position)
{
    if (!open)
        return 0;
    cursor = clampPosition(position, static_cast<int64_t>(bytes.size()));
    return cursor;
}

Ref<FileStream> FileStream::open(const std::string& path, FileMode mode)
{
    int flags = O_RDONLY;
    // Write creates the file or empties an existing one, while ReadWrite needs the file to exist
    // and keeps its content.
    if (mode == FileMode::Write)
        flags = O_WRONLY | O_CREAT | O_TRUNC;
    else if (mode == FileMode::ReadWrite)
        flags = O_RDWR;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        return {};
    struct stat info {};
    // A folder can be opened for reading, so it is turned away here. The descriptor has no owner
    // yet and must be closed by hand.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return {};
    }
    return make<FileStream>(fd, mode);
}

namespace {

// Repeats a read or write until `count` bytes have moved or the descriptor
// reports its end or an error (an interrupted call is retried); returns the
// bytes moved.
template <class Call>
int64_t transferAll(int64_t count, Call call)
{
    int64_t done = 0;
    while (done < count) {
        // The callback gets the offset reached and the bytes left: if 4 of 10 have moved, the next
        // call gets 4 and 6. An error after that ends the loop with 4 returned, so callers notice
        // failure only as a short count.
        const ssize_t n = call(done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

}  // namespace

FileStream::~FileStream()
{
    // Does nothing when the stream was closed before, as the descriptor is then -1.
    close();
}

int64_t FileStream::read(void* buffer, int64_t count)
{
    if (fd < 0 || count <= 0)
        return 0;
    return transferAll(count, [&](int64_t done, size_t n) {
        return ::read(fd, static_cast<uint8_t*>(buffer) + done, n);
    });
}

int64_t FileStream::write(const void* data, int64_t count)
{
    if (fd < 0 || !writable || count <= 0)
        return 0;
    return transferAll(count, [&](int64_t done, size_t n) {
        return ::write(fd, static_cast<const uint8_t*>(data) + done, n);
    });
}

int64_t FileStream::seek(int64_t position)
{
    if (fd < 0)
        return 0;
    // lseek itself would accept a position past the end, so the clamp keeps files in step with the
    // memory streams. The size is asked for anew on each seek, so growth of the file counts.
    const off_t at = ::lseek(fd, static_cast<off_t>(clampPosition(position, size())), SEEK_SET);
    // A descriptor that cannot seek reports where it stands. `this->` is needed because the
    // parameter hides the method.
    return at < 0 ? this->position() : static_cast<int64_t>(at);
}

int64_t FileStream::position() const
{
    if (fd < 0)
        return 0;
    // Moving by 0 from the current place asks the system for its offset, so no separate cursor has
    // to be kept in step with reads and writes.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    return at < 0 ? 0 : static_cast<int64_t>(at);
}

int64_t FileStream::size() const
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return 0;
    return static_cast<int64_t>(info.st_size);
}

void FileStream::close()
{
    if (fd >= 0)
        ::close(fd);
    // Marks the stream closed for the other methods, and keeps a second close from hitting a
    // descriptor number the system has since handed out again.
    fd = -1;
}

Ref<Stream> openStream(const std::string& path)
{
    // Only the embedded scheme is handled here; a path with another scheme goes on to be opened as
    // an ordinary file name.
    if (const auto parts = splitScheme(fromUtf8(path)); parts && parts->isEmbedded()) {
        const auto bytes = findEmbeddedFile(toUtf8(parts->name));
        if (!bytes)
            return {};
        return make<ByteViewStream>(*bytes);
    }
    if (path.empty())
        return {};
    return FileStream::open(path, FileMode::Read);
}

Ref<Stream> openStream(const String& path)
{
    return openStream(toUtf8(path));
}

}  // namespace rt
