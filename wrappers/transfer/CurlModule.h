#pragma once
// The HTTP wrapper's module: its one-time initialisation and free functions.

#include "wrappers/transfer/TCurlHasLists.h"  // curlSListToArray

#include "runtime/String.h"

#include <cstdint>

namespace transfer {

// Idempotent. Does not initialise libcurl: the program calls curlGlobalInit.
void libcurlModuleInit();

// libcurl's global initialisation with the flags (3: everything); its status.
int32_t curlGlobalInit(int32_t flags);
// libcurl's message for a status code.
rt::String curlEasyStrError(int32_t code);

}  // namespace transfer
