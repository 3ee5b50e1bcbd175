#pragma once
// Byte streams over files, memory and embedded files, and the one opener that
// turns a path or an "incbin::" stream URL into a stream.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// Positions and sizes are 64-bit. A closed stream reads and writes nothing,
// reports position and size 0 and is at its end. Closing twice does nothing,
// and the last reference closes a stream that is still open.
class Stream : public Object {
public:
    // Reads up to count bytes (none when count <= 0); returns the count read,
    // 0 at the end.
    virtual int64_t read(void* buffer, int64_t count) = 0;
    // The same, never writing past the end of the buffer given.
    int64_t read(std::span<uint8_t> buffer, int64_t count);
    // Returns the count written; 0 on a read-only stream.
    virtual int64_t write(const void* data, int64_t count) = 0;
    // Moves to position, clamped to 0..size(); returns the new position.
    virtual int64_t seek(int64_t position) = 0;
    virtual int64_t position() const = 0;
    virtual int64_t size() const = 0;
    virtual bool eof() const { return position() >= size(); }
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Everything from the position to the end.
    std::vector<uint8_t> readAll();

    void Delete() override { close(); }
};

// Over bytes the stream owns; writing past the end grows it.
class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> initial) : bytes(std::move(initial)) {}

    int64_t read(void* buffer, int64_t count) override;
    using Stream::read;
    int64_t write(const void* data, int64_t count) override;
    int64_t seek(int64_t position) override;
    int64_t position() const override { return open ? cursor : 0; }
    int64_t size() const override { return open ? static_cast<int64_t>(bytes.size()) : 0; }
    void close() override;
    bool isOpen() const override { return open; }

    const std::vector<uint8_t>& data() const { return bytes; }

private:
    std::vector<uint8_t> bytes;
    int64_t cursor = 0;
    bool open = true;
};

// Read-only, over bytes that outlive the stream (an embedded file's).
class ByteViewStream : public Stream {
public:
    explicit ByteViewStream(std::span<const uint8_t> view) : bytes(view) {}

    int64_t read(void* buffer, int64_t count) override;
    using Stream::read;
    int64_t write(const void*, int64_t) override { return 0; }
    int64_t seek(int64_t position) override;
    int64_t position() const override { return open ? cursor : 0; }
    int64_t size() const override { return open ? static_cast<int64_t>(bytes.size()) : 0; }
    void close() override { open = false; }
    bool isOpen() const override { return open; }

private:
    std::span<const uint8_t> bytes;
    int64_t cursor = 0;
    bool open = true;
};

enum class FileMode { Read, Write, ReadWrite };

class FileStream : public Stream {
public:
    // Write creates or truncates; ReadWrite opens an existing file. The null
    // object when the file cannot be opened.
    static Ref<FileStream> open(const std::string& path, FileMode mode);
    ~FileStream() override;

    int64_t read(void* buffer, int64_t count) override;
    using Stream::read;
    int64_t write(const void* data, int64_t count) override;
    int64_t seek(int64_t position) override;
    int64_t position() const override;
    int64_t size() const override;
    void close() override;
    bool isOpen() const override { return fd >= 0; }

    // Takes over an open descriptor; it is closed with the stream.
    FileStream(int descriptor, FileMode mode) : fd(descriptor), writable(mode != FileMode::Read) {}

private:
    int fd;
    bool writable;
};

// "incbin::name" (the scheme in any case) opens the embedded file of that name;
// any other path is a file opened for reading. The null object when it cannot
// be opened. File paths are UTF-8 on this platform.
Ref<Stream> openStream(const std::string& path);
Ref<Stream> openStream(const String& path);

}  // namespace rt
