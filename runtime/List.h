#pragma once
// A shared doubly linked list: added to and taken from at either end, enumerated
// in order. Used where a result may be Null (no list) as well as empty.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace rt {

template <class T>
class List : public Object {
public:
    List() = default;
    List(std::initializer_list<T> init) : items(init) {}

    void addFirst(T value) { items.push_front(std::move(value)); }
    void addLast(T value) { items.push_back(std::move(value)); }
    // Empty optional when the list is empty.
    std::optional<T> removeFirst()
    {
        if (items.empty())
            return std::nullopt;
        T v = std::move(items.front());
        items.pop_front();
        return v;
    }
    std::optional<T> removeLast()
    {
        if (items.empty())
            return std::nullopt;
        T v = std::move(items.back());
        items.pop_back();
        return v;
    }
    void clear() { items.clear(); }

    size_t size() const noexcept { return items.size(); }
    int32_t count() const noexcept { return static_cast<int32_t>(items.size()); }
    bool empty() const noexcept { return items.empty(); }
    const T& operator[](size_t i) const { return items.at(i); }
    T& operator[](size_t i) { return items.at(i); }

    auto begin() noexcept { return items.begin(); }
    auto end() noexcept { return items.end(); }
    auto begin() const noexcept { return items.begin(); }
    auto end() const noexcept { return items.end(); }

private:
    std::deque<T> items;
};

template <class T>
using ListRef = Ref<List<T>>;

}  // namespace rt
