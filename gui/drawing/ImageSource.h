#pragma once
// What an image, bitmap or icon loads from: a path (a file name, or a stream
// URL such as "incbin::resources/back.png"), a runtime byte stream, or a
// toolkit stream wrapper. An object of any other kind counts as the empty path.

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"

#include <utility>

namespace gui {

struct ImageSource {
    ImageSource(rt::String path) : path(std::move(path)) {}
    ImageSource(const char16_t* path) : path(path) {}
    template <class T>
    ImageSource(const rt::Ref<T>& object) : object(object)
    {
    }

    rt::String path;
    rt::Ref<rt::Object> object;
};

}  // namespace gui
