// Where a stream's compressed bytes come from: a file, memory, the caller's
// file procedures, or a download ring. Read on the stream's decode thread.
#pragma once

#include "platform/audio/AudioApi.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Blocks until some bytes are there; 0 at the end (or when cancelled).
    virtual size_t read(uint8_t* buffer, size_t count) = 0;
    // Absolute offset from the stream's start; false when not seekable.
    virtual bool seek(uint64_t offset) = 0;
    // Total bytes, -1 when unknown.
    virtual int64_t size() const = 0;
};

// Opens a file; null when it cannot be opened.
std::unique_ptr<ByteSource> openFileSource(const std::string& path, uint64_t offset, uint64_t length);
std::unique_ptr<ByteSource> memorySource(const void* data, uint64_t offset, uint64_t length);
// Calls close from its destructor.
std::unique_ptr<ByteSource> userSource(const BassFileProcs& procs, void* user);

// A source with look-ahead, so a format can be sniffed before a decoder takes it.
class PeekSource {
public:
    explicit PeekSource(std::unique_ptr<ByteSource> source) : inner(std::move(source)) {}
    // Up to count bytes from the current position, without consuming them.
    const std::vector<uint8_t>& peek(size_t count);
    size_t read(uint8_t* buffer, size_t count);
    bool seek(uint64_t offset);
    int64_t size() const { return inner->size(); }
    uint64_t position() const { return consumed; }
    ByteSource& source() { return *inner; }

private:
    std::unique_ptr<ByteSource> inner;
    std::vector<uint8_t> ahead;
    uint64_t consumed = 0;
    bool ended = false;
};

}  // namespace engine
