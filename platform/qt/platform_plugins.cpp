// Qt's platform plugins as Qt would find them, read before Qt starts, without loading any.
#include "platform/qt/platform_plugins.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform {

namespace {

// Bytes pass through unsigned char so that those above 127 never reach std::tolower as negative
// values, which it does not accept.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The platform names one plugin file declares in its metadata, in lowercase, read from the file
// without loading it; none when the file is not a platform plugin.
std::vector<std::string> PlatformKeys(const std::filesystem::path& file) {
    // QPluginLoader::metaData reads the JSON embedded in the library without loading the library,
    // so a file that is not a plugin costs only that read.
    const QJsonObject meta = QPluginLoader(QString::fromStdString(file.string())).metaData();
    // Only the interface name's prefix is compared, so any versioned interface id of a platform
    // integration counts; a file with no IID gives an empty string and is dropped here.
    if (!meta.value(QStringLiteral("IID"))
             .toString()
             .startsWith(QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegration"))) {
        return {};
    }
    std::vector<std::string> names;
    // The keys sit inside the plugin's own "MetaData" object; a missing level reads as an empty
    // array, so such a plugin declares no names.
    const QJsonArray keys =
        meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
    for (const auto& key : keys) {
        names.push_back(Lowercase(key.toString().toStdString()));
    }
    return names;
}

} // namespace

// Example: "wayland:scale=2;XCB" splits into "wayland:scale=2" and "XCB", giving "wayland" and
// "xcb"; empty entries from ";;" or ":opt" give no name.
std::vector<std::string> ChosenPlugins(std::string_view choice) {
    std::vector<std::string> plugins;
    while (!choice.empty()) {
        const std::size_t end = choice.find(';');
        const std::string_view entry = choice.substr(0, end);
        // With no ';' left, the entry just taken was the last one, so the view is emptied to end
        // the loop.
        choice = end == std::string_view::npos ? std::string_view() : choice.substr(end + 1);
        const std::string_view plugin = entry.substr(0, entry.find(':'));
        if (!plugin.empty()) {
            plugins.push_back(Lowercase(plugin));
        }
    }
    return plugins;
}

// Folders come in this order: the explicit plugin path, each QT_PLUGIN_PATH entry with "platforms"
// appended, Qt's own plugin folder, then "platforms" beside the executable.
std::vector<std::filesystem::path>
PlatformFolders(const std::string& platformPluginPath,
                const std::function<std::string(const char*)>& environment) {
    std::vector<std::filesystem::path> folders;
    if (!platformPluginPath.empty()) {
        folders.emplace_back(platformPluginPath);
    }
    const std::string pluginPathVariable = environment("QT_PLUGIN_PATH");
    std::string_view pluginPath = pluginPathVariable;
    while (!pluginPath.empty()) {
        const std::size_t end = pluginPath.find(':');
        // An empty entry is skipped: "/a::/b" gives /a/platforms and /b/platforms, and the second
        // ':' finds position 0.
        if (end != 0) {
            folders.push_back(std::filesystem::path(pluginPath.substr(0, end)) / "platforms");
        }
        pluginPath =
            end == std::string_view::npos ? std::string_view() : pluginPath.substr(end + 1);
    }
    folders.push_back(
        std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
        "platforms");
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the folder beside the executable is left out.
    if (!error) {
        folders.push_back(program.parent_path() / "platforms");
    }
    return folders;
}

// Names come from the metadata of every ".so" file in each folder, so a plugin can declare several
// names or a name unlike its file name.
std::vector<std::string> InstalledPlatforms(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::string> names;
    std::error_code error;
    for (const std::filesystem::path& folder : folders) {
        // A missing or unreadable folder, or a failed step inside one, ends that folder only; the
        // error is cleared before the next.
        for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end;
             file.increment(error)) {
            if (file->path().extension() == ".so") {
                const std::vector<std::string> keys = PlatformKeys(file->path());
                names.insert(names.end(), keys.begin(), keys.end());
            }
        }
        error.clear();
    }
    // Sorting and removing duplicates lists a name found in several folders once, and lets the
    // caller look names up with binary_search.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// For "wayland" each folder is searched for libqwayland.so and then libqwayland-generic.so. A file
// counts only if its metadata declares the name, and the first match returns true.
bool ChosenByItsOwnFile(const std::vector<std::string>& chosen,
                        const std::vector<std::filesystem::path>& folders) {
    for (const std::string& name : chosen) {
        for (const std::filesystem::path& folder : folders) {
            for (const std::string& file : {"libq" + name + ".so", "libq" + name + "-generic.so"}) {
                std::error_code error;
                // A file that is missing, or whose check fails, is passed over without reading any
                // metadata.
                if (!std::filesystem::is_regular_file(folder / file, error)) {
                    continue;
                }
                const std::vector<std::string> keys = PlatformKeys(folder / file);
                if (std::find(keys.begin(), keys.end(), name) != keys.end()) {
                    return true;
                }
            }
        }
    }
    // False means no name was found by its file name alone; the caller then reads every plugin
    // through InstalledPlatforms.
    return false;
}

// Only Qt's own plugin folder is looked in, not the folders PlatformFolders adds, and only the
// file's existence is checked, not its metadata.
bool WaylandPluginInstalled() {
    const std::filesystem::path plugins =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
    std::error_code error;
    // A failed check counts as not installed.
    return std::filesystem::exists(plugins / "platforms" / "libqwayland-generic.so", error);
}

} // namespace platform
