// Before Qt starts: the command line and the choice of a display that can be opened. Qt itself
// aborts when it finds no display, so whether one answers is asked here first, in plain X and
// socket calls.
#include "platform/qt/start_up.h"

#include "platform/qt/translation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// Qt's standard options (QGuiApplication, QApplication, and the X11 platform's) that take a
// value as the next argument, and those that stand alone. Qt reads "--name" as "-name" too.
// "title" and "icon" are X11's names for "qwindowtitle" and "qwindowicon".
constexpr std::array<std::string_view, 16> QtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "visual",  "title",
    "icon"};
constexpr std::array<std::string_view, 5> QtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                     "testability"};
// Options Qt takes only in the form -name=value.
constexpr std::array<std::string_view, 5> QtOptionsWithEquals = {
    "style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view known : names) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

// The languages --lang takes, as "ja, en".
std::string LanguageList() {
    std::string list;
    for (const std::string& code : AvailableLanguages()) {
        list += (list.empty() ? "" : ", ") + code;
    }
    return list;
}

void PrintUsage(std::ostream& out, const TProgramInfo& program, const std::string& title) {
    out << "Usage: " << title << " [--help | --version] [Qt options]\n"
        << program.Name << ' ' << program.Version << ": " << program.Summary << "\n\n"
        << "Options:\n"
        << "  -h, --help          print this help and exit\n"
        << "  -v, --version       print the name and version and exit\n"
        << "  --lang=LANGUAGE     show the texts in LANGUAGE: " << LanguageList()
        << "\n                      (" << OwnLanguage << ", the game's own, is the default)\n"
        << "  -platform NAME      use this Qt platform: xcb (X11) or wayland\n"
        << "  -display DISPLAY    use this X display instead of $DISPLAY\n"
        << "Qt's other standard options work as well; see the manual page " << title << "(6).\n\n"
        << "With both an X server and a Wayland compositor there, as on a Wayland desktop with\n"
        << "XWayland, the game runs on X11, where it can centre its window; QT_QPA_PLATFORM or\n"
        << "-platform chooses otherwise.\n\n"
        << "Exit status: 0 once the window is closed, 1 when no display can be opened, 2 for\n"
        << "a command line the game does not understand.\n";
}

// Whether an X server answers on that display name; `problem` says why not.
bool XAnswers(const std::string& name, std::string& problem) {
    if (name.empty()) {
        problem = "DISPLAY is unset";
        return false;
    }
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!answers) {
        problem = "no X server answers on '" + name + "'";
    }
    return answers;
}

// Whether a Wayland compositor listens on that display name, found as libwayland finds it:
// an absolute path, or a name in XDG_RUNTIME_DIR, "wayland-0" when WAYLAND_DISPLAY is unset.
bool WaylandAnswers(const std::string& displayName, const std::string& runtimeDir,
                    std::string& problem) {
    const bool unset = displayName.empty();
    const std::string name = unset ? "wayland-0" : displayName;
    if (name.front() != '/' && runtimeDir.empty()) {
        problem = unset ? "WAYLAND_DISPLAY is unset"
                        : "XDG_RUNTIME_DIR is unset, so the Wayland display '" + name +
                              "' cannot be found";
        return false;
    }
    const std::string path = name.front() == '/' ? name : runtimeDir + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool answers = false;
    if (path.size() < sizeof(address.sun_path)) {
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket >= 0) {
            answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address),
                                sizeof(address)) == 0;
            ::close(socket);
        }
    }
    if (!answers) {
        problem =
            unset ? "WAYLAND_DISPLAY is unset" : "no Wayland compositor answers on '" + name + "'";
    }
    return answers;
}

bool WaylandPluginInstalled() {
    const std::filesystem::path plugins =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
    std::error_code error;
    return std::filesystem::exists(plugins / "platforms" / "libqwayland-generic.so", error);
}

struct Display {
    std::string Platform; // as chosen by -platform or QT_QPA_PLATFORM; empty when not chosen
    bool PlatformOnCommandLine = false; // chosen by -platform
    std::string XName;                  // -display, or DISPLAY
    std::string PluginPath;             // -platformpluginpath, or QT_QPA_PLATFORM_PLUGIN_PATH
};

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The folders Qt looks in for platform plugins, in its order.
std::vector<std::filesystem::path>
PlatformFolders(const Display& display,
                const std::function<std::string(const char*)>& environment) {
    std::vector<std::filesystem::path> folders;
    if (!display.PluginPath.empty()) {
        folders.emplace_back(display.PluginPath);
    }
    const std::string pluginPathVariable = environment("QT_PLUGIN_PATH");
    std::string_view pluginPath = pluginPathVariable;
    while (!pluginPath.empty()) {
        const std::size_t end = pluginPath.find(':');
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
    if (!error) {
        folders.push_back(program.parent_path() / "platforms");
    }
    return folders;
}

// The platform names one plugin file declares in its metadata, in lowercase, read from the file
// without loading it; none when the file is not a platform plugin.
std::vector<std::string> PlatformKeys(const std::filesystem::path& file) {
    const QJsonObject meta = QPluginLoader(QString::fromStdString(file.string())).metaData();
    if (!meta.value(QStringLiteral("IID"))
             .toString()
             .startsWith(QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegration"))) {
        return {};
    }
    std::vector<std::string> names;
    const QJsonArray keys =
        meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
    for (const auto& key : keys) {
        names.push_back(Lowercase(key.toString().toStdString()));
    }
    return names;
}

// The platform plugins Qt can load, by the names Qt knows them by, sorted, from every plugin in
// the folders Qt looks in. Qt aborts the process on a name it has no plugin for, so such a name
// is refused first.
std::vector<std::string> InstalledPlatforms(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::string> names;
    std::error_code error;
    for (const std::filesystem::path& folder : folders) {
        for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end;
             file.increment(error)) {
            if (file->path().extension() == ".so") {
                const std::vector<std::string> keys = PlatformKeys(file->path());
                names.insert(names.end(), keys.begin(), keys.end());
            }
        }
        error.clear();
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Whether one of the chosen names is declared by the plugin file Qt's own plugins are named
// after it ("xcb" in libqxcb.so, "wayland" in libqwayland-generic.so). This settles the usual
// choice from one file: reading the metadata of every plugin installed costs a start-up as much
// as a few milliseconds.
bool ChosenByItsOwnFile(const std::vector<std::string>& chosen,
                        const std::vector<std::filesystem::path>& folders) {
    for (const std::string& name : chosen) {
        for (const std::filesystem::path& folder : folders) {
            for (const std::string& file : {"libq" + name + ".so", "libq" + name + "-generic.so"}) {
                std::error_code error;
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
    return false;
}

// The plugin names of a platform choice: Qt tries each of the ";"-separated entries in turn, and
// an entry's name ends at its first ":", where the plugin's own options start. Qt compares the
// names in lowercase.
std::vector<std::string> ChosenPlugins(std::string_view choice) {
    std::vector<std::string> plugins;
    while (!choice.empty()) {
        const std::size_t end = choice.find(';');
        const std::string_view entry = choice.substr(0, end);
        choice = end == std::string_view::npos ? std::string_view() : choice.substr(end + 1);
        const std::string_view plugin = entry.substr(0, entry.find(':'));
        if (!plugin.empty()) {
            plugins.push_back(Lowercase(plugin));
        }
    }
    return plugins;
}

// The platform to add to Qt's arguments ("" for none), or a problem that stops the program.
std::string ChooseDisplay(const Display& display,
                          const std::function<std::string(const char*)>& environment,
                          std::string& problem) {
    const std::string waylandName = environment("WAYLAND_DISPLAY");
    const std::string runtimeDir = environment("XDG_RUNTIME_DIR");
    std::string xProblem;
    std::string waylandProblem;
    if (!display.Platform.empty()) {
        // The user's choice is used as given. Only when every choice is X11 or Wayland and none
        // of them answers is it known that Qt would abort.
        bool onlyKnown = true;
        bool any = false;
        for (const std::string& plugin : ChosenPlugins(display.Platform)) {
            if (plugin == "xcb") {
                any = any || XAnswers(display.XName, xProblem);
            } else if (plugin.substr(0, 7) == "wayland") {
                any = any || WaylandAnswers(waylandName, runtimeDir, waylandProblem);
            } else {
                onlyKnown = false;
            }
        }
        if (!any && onlyKnown) {
            problem = xProblem.empty()         ? waylandProblem
                      : waylandProblem.empty() ? xProblem
                                               : xProblem + "; " + waylandProblem;
        }
        return "";
    }
    if (XAnswers(display.XName, xProblem)) {
        return "xcb";
    }
    if (WaylandAnswers(waylandName, runtimeDir, waylandProblem)) {
        if (!WaylandPluginInstalled()) {
            problem = "only a Wayland compositor is there, and Qt's Wayland plugin (Debian "
                      "package qt6-wayland) is not installed";
            return "";
        }
        return "wayland";
    }
    if (display.XName.empty() && waylandName.empty()) {
        problem = "DISPLAY and WAYLAND_DISPLAY are unset";
    } else {
        problem = xProblem + "; " + waylandProblem;
    }
    return "";
}

} // namespace

StartOptions ReadStartOptions(const std::vector<std::string>& arguments,
                              const TProgramInfo& program, const std::string& title,
                              const std::function<std::string(const char*)>& environment,
                              std::ostream& out, std::ostream& errors) {
    StartOptions options;
    bool help = false;
    bool version = false;
    Display display{environment("QT_QPA_PLATFORM"), false, environment("DISPLAY"),
                    environment("QT_QPA_PLATFORM_PLUGIN_PATH")};
    const auto refuse = [&](const std::string& what) {
        errors << title << ": " << what << "; '" << title << " --help' lists the options\n";
        options.ExitStatus = 2;
        return options;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "--" ends the options, as for any command; what follows is an argument even if it
        // starts with "-".
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded) {
            return refuse("unexpected argument '" + argument + "'; the game takes no file");
        }
        if (argument == "-h" || argument == "--help") {
            help = true;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            version = true;
            continue;
        }
        // The language is the program's own option: Qt has none of that name.
        if (argument == "--lang" || argument.starts_with("--lang=")) {
            if (argument == "--lang" && i + 1 == arguments.size()) {
                return refuse("option '--lang' needs a value");
            }
            const std::string code = argument == "--lang" ? arguments[++i] : argument.substr(7);
            const std::vector<std::string> codes = AvailableLanguages();
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
                errors << title << ": no texts in the language '" << code << "'; --lang takes "
                       << LanguageList() << '\n';
                options.ExitStatus = 2;
                return options;
            }
            options.Language = code;
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            return refuse("unexpected argument '" + argument + "'; the game takes no file");
        }
        std::string_view name = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos) {
            if (!Contains(QtOptionsWithEquals, name.substr(0, equals))) {
                return refuse("unknown option '" + argument + "'");
            }
            options.QtArguments.push_back(argument);
            continue;
        }
        if (Contains(QtFlags, name)) {
            options.QtArguments.push_back(argument);
            continue;
        }
        if (!Contains(QtOptionsWithValue, name)) {
            return refuse("unknown option '" + argument + "'");
        }
        if (i + 1 == arguments.size()) {
            return refuse("option '" + argument + "' needs a value");
        }
        const std::string& value = arguments[++i];
        if (name == "platform") {
            display.Platform = value;
            display.PlatformOnCommandLine = true;
        } else if (name == "platformpluginpath") {
            display.PluginPath = value;
        } else if (name == "display") {
            display.XName = value;
        }
        options.QtArguments.push_back(argument);
        options.QtArguments.push_back(value);
    }
    if (help) {
        PrintUsage(out, program, title);
        options.ExitStatus = 0;
        return options;
    }
    if (version) {
        out << program.Name << ' ' << program.Version << '\n';
        options.ExitStatus = 0;
        return options;
    }
    if (!display.Platform.empty()) {
        const std::vector<std::string> chosen = ChosenPlugins(display.Platform);
        const std::vector<std::filesystem::path> folders = PlatformFolders(display, environment);
        if (!ChosenByItsOwnFile(chosen, folders)) {
            const std::vector<std::string> installed = InstalledPlatforms(folders);
            const bool known =
                std::any_of(chosen.begin(), chosen.end(), [&](const std::string& name) {
                    return std::binary_search(installed.begin(), installed.end(), name);
                });
            // With no plugin found at all, Qt may still know one the folders do not show (a
            // plugin built into Qt), so the choice is left to Qt.
            if (!known && !installed.empty()) {
                errors << title << ": unknown platform '" << display.Platform << "'"
                       << (display.PlatformOnCommandLine ? "" : " in QT_QPA_PLATFORM")
                       << "; the platforms available are";
                for (std::size_t i = 0; i < installed.size(); ++i) {
                    errors << (i == 0 ? " " : ", ") << installed[i];
                }
                errors << '\n';
                // A value on the command line the game cannot use, or a display it cannot open.
                options.ExitStatus = display.PlatformOnCommandLine ? 2 : 1;
                return options;
            }
        }
    }
    std::string problem;
    const std::string platform = ChooseDisplay(display, environment, problem);
    if (!problem.empty()) {
        errors << title << ": cannot open a display (" << problem
               << "); start it from a desktop session\n";
        options.ExitStatus = 1;
        return options;
    }
    if (!platform.empty()) {
        options.QtArguments.insert(options.QtArguments.begin(), {"-platform", platform});
    }
    return options;
}

} // namespace platform
