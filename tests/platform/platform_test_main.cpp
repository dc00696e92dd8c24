// Test entry for the platform suites: the application object first, as the program entry makes it.
#include "platform/forms.h"
#include "platform/qt_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Offscreen also when CTest lists the tests without its environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    platform::ShutDownApplication();
    return result;
}
