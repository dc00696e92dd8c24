// Whether a display answers, asked before Qt starts, and the platform the game runs on then.
// Qt itself aborts when it finds no display, so whether one answers is asked here first, in plain
// X and socket calls.
#pragma once

#include <functional>
#include <string>

namespace platform {

// The display the command line and the environment ask for.
struct DisplayRequest {
    std::string Platform; // as chosen by -platform or QT_QPA_PLATFORM; empty when not chosen
    bool PlatformOnCommandLine = false; // chosen by -platform
    std::string XName;                  // -display, or DISPLAY
    std::string PluginPath;             // -platformpluginpath, or QT_QPA_PLATFORM_PLUGIN_PATH
};

// The platform to add to Qt's arguments ("" for none), or a problem that stops the program. With no
// platform chosen, an X server is preferred to a Wayland compositor. `environment` reads a
// variable, empty when unset.
std::string ChooseDisplay(const DisplayRequest& display,
                          const std::function<std::string(const char*)>& environment,
                          std::string& problem);

} // namespace platform
