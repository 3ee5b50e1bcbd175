// The table a decoder plug-in module exports to the engine. The engine checks
// the version before it uses any entry.
#pragma once

#include <stddef.h>
#include <stdint.h>

#define KESTRUNE_PLUGIN_ABI_VERSION 1u
#define KESTRUNE_PLUGIN_ENTRY "kestrunePluginEntry"

extern "C" {

struct KestrunePluginApi {
    uint32_t abiVersion;
    uint32_t ctype;    // the channel type its streams report
    const char* name;
    // 1 when the bytes start like this plug-in's format.
    int (*probe)(const uint8_t* bytes, size_t count);
    void* (*create)(void);
    void (*destroy)(void* decoder);
    // Appends compressed bytes; returns 0 when the decoder takes no more: it
    // is out of memory, or it gave up on bytes that are not its format.
    int (*feed)(void* decoder, const uint8_t* bytes, size_t count);
    // Decodes from what was fed into out (interleaved floats, at most
    // capacity of them). Returns the samples written (a whole number of
    // frames), 0 when it needs more input. rate and channels describe them.
    size_t (*decode)(void* decoder, float* out, size_t capacity, uint32_t* rate, uint32_t* channels);
};

typedef const KestrunePluginApi* KestrunePluginEntry(void);
}
