// Effects, their parameter blocks and the effect-factory chain.

#include "wrappers/audio/TBassFX.h"

#include "platform/audio/AudioApi.h"

namespace audio {

namespace {

rt::Ref<TBassFXFactory>& chainHead()
{
    static rt::Ref<TBassFXFactory> head;
    return head;
}

// The chorus effect's seven 32-bit parameters.
constexpr std::size_t kChorusBlockSize = 7 * 4;

}  // namespace

TBassFXType::TBassFXType(std::size_t size) : fxPtr(new std::byte[size == 0 ? 1 : size]()) {}

TBassDX8Chorus::TBassDX8Chorus() : TBassFXType(kChorusBlockSize) {}

rt::Ref<TBassFX> TBassFX::_create(int32_t handle, int32_t type)
{
    if (handle == 0)
        return {};
    return rt::make<TBassFX>(handle, type);
}

int32_t TBassFX::Reset() { return BASS_FXReset(static_cast<BassHFx>(handle)); }

int32_t TBassFX::SetParameters(const rt::Ref<TBassFXType>& parameters)
{
    return BASS_FXSetParameters(static_cast<BassHFx>(handle), parameters->fxPtr.get());
}

rt::Ref<TBassFXType> TBassFX::GetParameters()
{
    for (rt::Ref<TBassFXFactory> factory = TBassFXFactory::first(); factory; factory = factory->_succ) {
        if (rt::Ref<TBassFXType> parameters = factory->FXForType(fxType))
            return parameters;
    }
    return {};
}

// The chain's reference keeps every factory for the rest of the process.
TBassFXFactory::TBassFXFactory() : _succ(chainHead())
{
    chainHead() = rt::Ref<TBassFXFactory>(this);
}

rt::Ref<TBassFXFactory> TBassFXFactory::first() { return chainHead(); }

// The library's own effect types are 0 to 8; none of them has a parameter
// block here, so every answer is the null object until a factory in front of
// this one knows better.
rt::Ref<TBassFXType> TBassCoreFXFactory::FXForType(int32_t)
{
    return {};
}

}  // namespace audio
