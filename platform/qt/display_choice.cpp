// Whether a display answers, in plain X and socket calls, and the platform the game runs on then.
#include "platform/qt/display_choice.h"

#include "platform/qt/platform_plugins.h"

#include <xcb/xcb.h>

#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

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

} // namespace

std::string ChooseDisplay(const DisplayRequest& display,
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

} // namespace platform
