// Who draws the window's frame on Wayland, settled before Qt starts so that Qt loads no GL driver.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Whether to leave the window's frame to the compositor rather than have Qt's Wayland platform
// draw it, which costs a GL driver (see wayland_frames.cpp). Yes, unless the user has chosen
// otherwise: set one of Qt's Wayland settings for frames or GL buffers, or chosen a Wayland
// platform plugin that draws with GL. `isSet` tells whether an environment variable is set (to
// anything, even nothing); `qtArguments` are the arguments Qt is started with; `qpaPlatform`
// is QT_QPA_PLATFORM.
bool LeaveFrameToCompositor(const std::function<bool(const char*)>& isSet,
                            const std::vector<std::string>& qtArguments,
                            const std::string& qpaPlatform);

// Makes that choice in this process's environment, where Qt's Wayland platform reads it; before
// the Qt application is made.
void SettleWaylandFrame(const std::vector<std::string>& qtArguments);

} // namespace platform
