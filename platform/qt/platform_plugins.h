// Qt's platform plugins as Qt would find them, read before Qt starts: the folders Qt looks in,
// the platform names the plugins there declare, and the names a platform choice asks for.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The plugin names of a platform choice: Qt tries each of the ";"-separated entries in turn, and
// an entry's name ends at its first ":", where the plugin's own options start. Qt compares the
// names in lowercase.
std::vector<std::string> ChosenPlugins(std::string_view choice);

// The folders Qt looks in for platform plugins, in its order. `platformPluginPath` is
// -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH, empty when neither is given; `environment`
// reads a variable.
std::vector<std::filesystem::path>
PlatformFolders(const std::string& platformPluginPath,
                const std::function<std::string(const char*)>& environment);

// The platform plugins Qt can load, by the names Qt knows them by, sorted, from every plugin in
// the folders Qt looks in. Qt aborts the process on a name it has no plugin for, so such a name
// is refused first.
std::vector<std::string> InstalledPlatforms(const std::vector<std::filesystem::path>& folders);

// Whether one of the chosen names is declared by the plugin file Qt's own plugins are named
// after it ("xcb" in libqxcb.so, "wayland" in libqwayland-generic.so). This settles the usual
// choice from one file: reading the metadata of every plugin installed costs a start-up as much
// as a few milliseconds.
bool ChosenByItsOwnFile(const std::vector<std::string>& chosen,
                        const std::vector<std::filesystem::path>& folders);

// Whether Qt's Wayland platform plugin is installed where Qt keeps its plugins.
bool WaylandPluginInstalled();

} // namespace platform
