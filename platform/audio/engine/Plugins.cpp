// Plug-in loading by absolute path: the dynamic loader's search path is never used.
#include "platform/audio/engine/Plugins.h"

#include "platform/audio/engine/Entry.h"

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

namespace engine {

namespace {

// Turns a plug-in name into a module path, loads the module with dlopen and records its function
// table under a new handle. One process-wide table, created on first use and guarded by its mutex,
// holds the results: loadPlugin adds to it and loadedPlugins copies from it. A module that passes
// the checks is not closed again, so the api pointers handed out stay valid.
struct PluginTable {
    std::mutex mutex;
    std::vector<LoadedPlugin> plugins;
    std::vector<std::string> paths;
    BassHPlugin next = 0x70000001;
};

PluginTable& table()
{
    static PluginTable instance;
    return instance;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string programFolder()
{
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return ".";
    std::string path(buffer, static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string pluginPath(const std::string& name)
{
    std::string file = name;
    std::string lower;
    for (char c : file)
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    if (endsWith(lower, ".dll")) {
        size_t slash = file.rfind('/');
        std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
        std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
        // The folder stays and the base name keeps its case: "codecs/Foo.DLL" becomes
        // "codecs/libFoo.so", and the program folder then goes in front.
        file = folder + "lib" + base.substr(0, base.size() - 4) + ".so";
    }
    if (file.empty() || file[0] != '/')
        file = programFolder() + "/" + file;
    return file;
}

BassHPlugin loadPlugin(const std::string& name)
{
    if (name.empty())
        fail(BASS_ERR_FILEOPEN);
    std::string path = pluginPath(name);
    PluginTable& plugins = table();
    // Held through dlopen and the push, so two threads loading the same path cannot both pass the
    // duplicate check.
    std::lock_guard<std::mutex> lock(plugins.mutex);
    for (size_t i = 0; i < plugins.paths.size(); ++i)
        if (plugins.paths[i] == path)
            fail(BASS_ERR_ALREADY);
    // Tested before dlopen so that a missing file reports FILEOPEN, while one that is there but
    // does not load reports FILEFORM.
    if (access(path.c_str(), R_OK) != 0)
        fail(BASS_ERR_FILEOPEN);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        fail(BASS_ERR_FILEFORM);
    auto* entryPoint = reinterpret_cast<KestrunePluginEntry*>(dlsym(module, KESTRUNE_PLUGIN_ENTRY));
    const KestrunePluginApi* api = entryPoint ? entryPoint() : nullptr;
    // abiVersion is compared before the function pointers are read, since a table of another
    // version may be laid out differently.
    if (!api || api->abiVersion != KESTRUNE_PLUGIN_ABI_VERSION || !api->probe || !api->create || !api->destroy
        || !api->feed || !api->decode) {
        dlclose(module);
        fail(BASS_ERR_FILEFORM);
    }
    BassHPlugin handle = plugins.next++;
    plugins.plugins.push_back({handle, api});
    plugins.paths.push_back(path);
    return handle;
}

std::vector<LoadedPlugin> loadedPlugins()
{
    PluginTable& plugins = table();
    std::lock_guard<std::mutex> lock(plugins.mutex);
    // A copy, so callers can walk the list without holding the lock.
    return plugins.plugins;
}

}  // namespace engine
