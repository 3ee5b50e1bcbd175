// Decoder plug-in modules, loaded once from the program folder and kept for
// the life of the process (decoders of live streams use their code).
#pragma once

#include "platform/audio/AudioApi.h"
#include "platform/audio/engine/PluginAbi.h"

#include <string>
#include <vector>

namespace engine {

struct LoadedPlugin {
    BassHPlugin handle;
    const KestrunePluginApi* api;
};

// The module a plug-in name stands for: "name.dll" is libname.so, and a
// relative name lies in the program folder.
std::string pluginPath(const std::string& name);
// The folder of the running executable, without a trailing slash.
std::string programFolder();

// Throws Failure: FILEOPEN (missing), FILEFORM (not a plug-in of ours), ALREADY.
BassHPlugin loadPlugin(const std::string& name);
std::vector<LoadedPlugin> loadedPlugins();

}  // namespace engine
