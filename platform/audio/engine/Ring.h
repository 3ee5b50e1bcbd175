// Single-producer, single-consumer ring of trivially copyable items between
// two engine threads; the indices are the only shared state.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {

template <class T>
class Ring {
public:
    explicit Ring(size_t capacity) : items(capacity + 1) {}

    size_t capacity() const { return items.size() - 1; }
    size_t available() const  // items readable; either side may ask
    {
        size_t w = writeIndex.load(std::memory_order_acquire);
        size_t r = readIndex.load(std::memory_order_acquire);
        return w >= r ? w - r : items.size() - r + w;
    }
    size_t space() const { return capacity() - available(); }

    // Writer side.
    size_t write(const T* source, size_t count)
    {
        size_t w = writeIndex.load(std::memory_order_relaxed);
        size_t r = readIndex.load(std::memory_order_acquire);
        size_t free = (r > w ? r - w : items.size() - w + r) - 1;
        count = std::min(count, free);
        size_t first = std::min(count, items.size() - w);
        std::memcpy(&items[w], source, first * sizeof(T));
        std::memcpy(&items[0], source + first, (count - first) * sizeof(T));
        writeIndex.store((w + count) % items.size(), std::memory_order_release);
        return count;
    }

    // Reader side.
    size_t read(T* target, size_t count)
    {
        size_t r = readIndex.load(std::memory_order_relaxed);
        size_t w = writeIndex.load(std::memory_order_acquire);
        size_t have = w >= r ? w - r : items.size() - r + w;
        count = std::min(count, have);
        size_t first = std::min(count, items.size() - r);
        std::memcpy(target, &items[r], first * sizeof(T));
        std::memcpy(target + first, &items[0], (count - first) * sizeof(T));
        readIndex.store((r + count) % items.size(), std::memory_order_release);
        return count;
    }

    // Reader side: hands the next count items (at most what is there) to
    // visit(items, n, offset) where they lie, in at most two runs, and only
    // then gives their room back to the writer.
    template <class Visit>
    size_t readInPlace(size_t count, Visit&& visit)
    {
        size_t r = readIndex.load(std::memory_order_relaxed);
        size_t w = writeIndex.load(std::memory_order_acquire);
        size_t have = w >= r ? w - r : items.size() - r + w;
        count = std::min(count, have);
        size_t first = std::min(count, items.size() - r);
        if (first > 0)
            visit(&items[r], first, size_t{0});
        if (count > first)
            visit(&items[0], count - first, first);
        readIndex.store((r + count) % items.size(), std::memory_order_release);
        return count;
    }

    // Reader side: drops everything written so far.
    void discard() { readIndex.store(writeIndex.load(std::memory_order_acquire), std::memory_order_release); }

private:
    std::vector<T> items;
    std::atomic<size_t> writeIndex{0};
    std::atomic<size_t> readIndex{0};
};

}  // namespace engine
