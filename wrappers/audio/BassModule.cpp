// The module's initialisation: the core effect factory, made once.

#include "wrappers/audio/BassModule.h"

#include "wrappers/audio/TBassFX.h"

#include <mutex>

namespace audio {

void bassModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] { rt::make<TBassCoreFXFactory>(); });  // the chain keeps it
}

}  // namespace audio
