// Who draws the window's frame on Wayland, settled before Qt starts so that Qt loads no GL driver.
//
// Qt 6.4's Wayland platform draws a window's frame (its title bar and buttons) itself unless the
// compositor draws it. Before the first window shows, it asks its client-buffer integration
// whether frames may be drawn, and asking starts that integration: it opens an EGL display, and
// Mesa loads its GL driver (swrast_dri.so with LLVM where there is no GPU). The game draws
// nothing with GL, yet measured on Weston that more than doubled its peak memory and its CPU time
// to the first frame against X11, and Mesa unloads the driver at exit, so what the driver left
// allocated is found by the leak checker in a module without a name.
//
// QT_WAYLAND_DISABLE_WINDOWDECORATION=1 is Qt's own switch for clients that draw in shared memory
// alone: Qt then answers without starting the integration, prints nothing, and draws no frame. It
// still asks the compositor for a frame of its own (xdg-decoration), which KDE Plasma and sway,
// among others, draw; a compositor that draws none, such as Weston, shows the window without a
// title bar. Qt's X11 platform never reads the variable.
#include "platform/qt/wayland_frames.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

constexpr const char* NoQtFrame = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

// Qt's Wayland settings a user sets to have Qt's frames or a GL buffer integration.
constexpr const char* UserFrameSettings[] = {NoQtFrame, "QT_WAYLAND_DECORATION",
                                             "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"};

// Whether a platform choice names one of Qt's Wayland plugins that draw with GL: "wayland-egl"
// and its like, whose names all go on from "wayland-" ("wayland" alone is the plain one).
bool NamesGlWaylandPlugin(std::string choice) {
    std::transform(choice.begin(), choice.end(), choice.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return choice.find("wayland-") != std::string::npos;
}

const std::string PlatformPrefixes[] = {"-platform=", "--platform="};

// The platform named in Qt's arguments, as "-platform NAME", "--platform NAME" or
// "-platform=NAME"; "" for none.
std::string PlatformArgument(const std::vector<std::string>& qtArguments) {
    for (std::size_t i = 0; i < qtArguments.size(); ++i) {
        const std::string& argument = qtArguments[i];
        if ((argument == "-platform" || argument == "--platform") && i + 1 < qtArguments.size()) {
            return qtArguments[i + 1];
        }
        for (const std::string& prefix : PlatformPrefixes) {
            if (argument.rfind(prefix, 0) == 0) {
                return argument.substr(prefix.size());
            }
        }
    }
    return "";
}

} // namespace

bool LeaveFrameToCompositor(const std::function<bool(const char*)>& isSet,
                            const std::vector<std::string>& qtArguments,
                            const std::string& qpaPlatform) {
    for (const char* name : UserFrameSettings) {
        if (isSet(name)) {
            return false;
        }
    }
    // Qt takes -platform over QT_QPA_PLATFORM.
    const std::string argument = PlatformArgument(qtArguments);
    return !NamesGlWaylandPlugin(argument.empty() ? qpaPlatform : argument);
}

void SettleWaylandFrame(const std::vector<std::string>& qtArguments) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const auto isSet = [](const char* name) { return std::getenv(name) != nullptr; };
    if (LeaveFrameToCompositor(isSet, qtArguments, platform != nullptr ? platform : "")) {
        setenv(NoQtFrame, "1", 0);
    }
}

} // namespace platform
