// File, memory and file-procedure byte sources.
#include "platform/audio/engine/ByteSource.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Stateless deleter for unique_ptr. It needs no null check because unique_ptr calls its deleter
// only for a non-null pointer.
struct FileClose {
    void operator()(FILE* file) const noexcept { std::fclose(file); }
};

class FileSource : public ByteSource {
public:
    // Takes ownership of file, which must already stand at start: read never seeks, so position 0
    // has to match the handle's place.
    FileSource(FILE* file, uint64_t start, uint64_t length) : file(file), start(start), length(length) {}
    size_t read(uint8_t* buffer, size_t count) override
    {
        // Keeps reads inside the window: with length 100 and position 90, a request for 64 becomes
        // 10. The subtraction can't wrap because position never passes length.
        count = std::min<uint64_t>(count, length - position);
        size_t got = std::fread(buffer, 1, count, file.get());
        position += got;
        return got;
    }
    bool seek(uint64_t offset) override
    {
        // Offsets count from the window, not the file: start 1000 and offset 20 land on byte 1020.
        // An offset equal to length is accepted, and the next read returns 0. On failure position
        // stays as it was.
        if (offset > length || fseeko(file.get(), static_cast<off_t>(start + offset), SEEK_SET) != 0)
            return false;
        position = offset;
        return true;
    }
    int64_t size() const override { return static_cast<int64_t>(length); }

private:
    std::unique_ptr<FILE, FileClose> file;
    uint64_t start;
    uint64_t length;
    uint64_t position = 0;
};

class MemorySource : public ByteSource {
public:
    // Borrows the bytes without copying them, so they must outlive the source.
    MemorySource(const uint8_t* data, uint64_t length) : data(data), length(length) {}
    size_t read(uint8_t* buffer, size_t count) override
    {
        count = std::min<uint64_t>(count, length - position);
        std::memcpy(buffer, data + position, count);
        position += count;
        return count;
    }
    bool seek(uint64_t offset) override
    {
        if (offset > length)
            return false;
        position = offset;
        return true;
    }
    int64_t size() const override { return static_cast<int64_t>(length); }

private:
    const uint8_t* data;
    uint64_t length;
    uint64_t position = 0;
};

class UserSource : public ByteSource {
public:
    UserSource(const BassFileProcs& procs, void* user) : procs(procs), user(user) {}
    ~UserSource() override
    {
        if (procs.close)
            procs.close(user);
    }
    size_t read(uint8_t* buffer, size_t count) override
    {
        if (!procs.read)
            return 0;
        BassDword got = procs.read(buffer, static_cast<BassDword>(count), user);
        // An all-ones result becomes 0, which readers take as the end. Other results are capped at
        // count, so a procedure that reports too much can't lead the caller past its buffer.
        return got == static_cast<BassDword>(-1) ? 0 : std::min<size_t>(got, count);
    }
    bool seek(uint64_t offset) override { return procs.seek && procs.seek(offset, user); }
    int64_t size() const override
    {
        if (!procs.length)
            return -1;
        BassQword length = procs.length(user);
        // A reported length of 0 is passed on as unknown, not as an empty stream.
        return length == 0 ? -1 : static_cast<int64_t>(length);
    }

private:
    BassFileProcs procs;
    void* user;
};

}  // namespace

std::unique_ptr<ByteSource> openFileSource(const std::string& path, uint64_t offset, uint64_t length)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    // Closes the file on each early return below.
    std::unique_ptr<FILE, FileClose> guard(file);
    if (fseeko(file, 0, SEEK_END) != 0)
        return nullptr;
    uint64_t total = static_cast<uint64_t>(ftello(file));
    if (offset > total)
        return nullptr;
    uint64_t available = total - offset;
    // Length 0 means up to the end, and a longer request is cut: 1000 bytes with offset 200 and
    // length 900 give 800.
    if (length == 0 || length > available)
        length = available;
    if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0)
        return nullptr;
    return std::make_unique<FileSource>(guard.release(), offset, length);
}

std::unique_ptr<ByteSource> memorySource(const void* data, uint64_t offset, uint64_t length)
{
    // The offset is folded into the pointer, so length counts from there. Unlike openFileSource, 0
    // here means no bytes at all.
    return std::make_unique<MemorySource>(static_cast<const uint8_t*>(data) + offset, length);
}

std::unique_ptr<ByteSource> userSource(const BassFileProcs& procs, void* user)
{
    return std::make_unique<UserSource>(procs, user);
}

const std::vector<uint8_t>& PeekSource::peek(size_t count)
{
    // One read may bring less than asked, so this repeats until count bytes are held or a read
    // returns 0. The result can be shorter than count at the end, or longer after a bigger earlier
    // peek.
    while (ahead.size() < count && !ended) {
        size_t have = ahead.size();
        ahead.resize(count);
        size_t got = inner->read(ahead.data() + have, count - have);
        ahead.resize(have + got);
        if (got == 0)
            ended = true;
    }
    return ahead;
}

size_t PeekSource::read(uint8_t* buffer, size_t count)
{
    // Held bytes go out first and alone: after a peek of 10, a read of 64 returns 10. Callers must
    // loop and not take a short count for the end.
    size_t fromAhead = std::min(count, ahead.size());
    if (fromAhead > 0) {
        std::memcpy(buffer, ahead.data(), fromAhead);
        ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(fromAhead));
        consumed += fromAhead;
        return fromAhead;
    }
    size_t got = inner->read(buffer, count);
    consumed += got;
    return got;
}

bool PeekSource::seek(uint64_t offset)
{
    if (!inner->seek(offset))
        return false;
    // Dropped only once the inner source has moved, so a failed seek keeps both look-ahead and
    // position. Clearing ended lets peek read again after a seek back from the end.
    ahead.clear();
    ended = false;
    consumed = offset;
    return true;
}

}  // namespace engine
