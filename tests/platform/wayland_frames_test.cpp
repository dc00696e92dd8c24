// Who draws the window's frame on Wayland: the compositor, unless the user chose Qt's frames or GL.
#include "platform/qt/wayland_frames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One scenario. QtArguments is the command line given to Qt, QpaPlatform the text of
// QT_QPA_PLATFORM, and LeftToCompositor the expected answer.
struct FrameCase {
    const char* What;
    std::set<std::string> Set; // the environment variables set
    std::vector<std::string> QtArguments;
    std::string QpaPlatform;
    bool LeftToCompositor;
};

// As the rows show, the EGL platform turns the frames over to Qt. It counts in any letter case,
// inside a semicolon list, in either argument form, and so do the three named variables. The
// command line outranks QT_QPA_PLATFORM.
const FrameCase FrameCases[] = {
    {"nothing chosen", {}, {}, "", true},
    {"the plain Wayland platform chosen by the start-up", {}, {"-platform", "wayland"}, "", true},
    {"X11 chosen", {}, {"-platform", "xcb"}, "", true},
    {"the plain Wayland platform in QT_QPA_PLATFORM", {}, {}, "wayland", true},
    {"Qt's frames switched on or off by the user",
     {"QT_WAYLAND_DISABLE_WINDOWDECORATION"},
     {},
     "",
     false},
    {"a frame plugin chosen", {"QT_WAYLAND_DECORATION"}, {}, "", false},
    {"a buffer integration chosen", {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"}, {}, "", false},
    {"the EGL platform in QT_QPA_PLATFORM", {}, {}, "wayland-egl", false},
    {"the EGL platform among others", {}, {}, "xcb;Wayland-EGL", false},
    {"the EGL platform on the command line", {}, {"-platform", "wayland-egl"}, "", false},
    {"the EGL platform with =", {}, {"--platform=wayland-egl"}, "", false},
    {"the command line over QT_QPA_PLATFORM", {}, {"-platform", "wayland"}, "wayland-egl", true},
    {"a variable of another name", {"QT_WAYLAND_SHELL_INTEGRATION"}, {}, "", true},
};

TEST(WaylandFrame, LeftToTheCompositorUnlessTheUserChoseOtherwise) {
    for (const FrameCase& c : FrameCases) {
        // Answers only from the case's set, so no real environment variable is read.
        const auto isSet = [&c](const char* name) { return c.Set.count(name) != 0; };
        EXPECT_EQ(platform::LeaveFrameToCompositor(isSet, c.QtArguments, c.QpaPlatform),
                  c.LeftToCompositor)
            << c.What;
    }
}

} // namespace
