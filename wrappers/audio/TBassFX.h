#pragma once
// Channel effects: the effect handle, its parameter blocks and the chain of
// factories that knows which parameter block belongs to which effect type.

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace audio {

// A zeroed native parameter block, owned by the wrapper.
class TBassFXType : public rt::Object {
public:
    std::unique_ptr<std::byte[]> fxPtr;

    explicit TBassFXType(std::size_t size);
};

class TBassDX8Chorus : public TBassFXType {
public:
    TBassDX8Chorus();
};

class TBassFXFactory;

// Releasing the wrapper never removes the effect from its channel.
class TBassFX : public rt::Object {
public:
    int32_t handle = 0;  // the library's effect handle; 0 = none
    int32_t fxType = 0;  // the effect type it was made with

    TBassFX(int32_t handle, int32_t type) : handle(handle), fxType(type) {}
    // The null object for handle 0.
    static rt::Ref<TBassFX> _create(int32_t handle, int32_t type);

    int32_t Reset();
    int32_t SetParameters(const rt::Ref<TBassFXType>& parameters);
    // The parameter block the newest factory that knows fxType makes; the
    // null object when none does.
    rt::Ref<TBassFXType> GetParameters();
};

// One link of the module-wide effect-factory chain. Creating a factory puts it
// in front of the chain, which keeps it for the rest of the process. GUI
// thread only.
class TBassFXFactory : public rt::Object {
public:
    rt::Ref<TBassFXFactory> _succ;  // the factory asked after this one

    TBassFXFactory();

    // A new parameter block for that effect type, or the null object.
    virtual rt::Ref<TBassFXType> FXForType(int32_t type) = 0;

    // The factory asked first; the null object before the module is initialised.
    static rt::Ref<TBassFXFactory> first();
};

// Knows the library's own effect types and, having no parameter blocks for
// them, answers the null object for every type.
class TBassCoreFXFactory : public TBassFXFactory {
public:
    rt::Ref<TBassFXType> FXForType(int32_t type) override;
};

}  // namespace audio
