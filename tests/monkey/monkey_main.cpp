// Test entry for the event storm: the application object first, as the program entry makes it.
#include "platform/forms.h"
#include "platform/qt_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The storm drives the window offscreen, also when run by hand without CTest's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    // Qt cannot be taken down by a static destructor; the program entry's Run would do this.
    platform::ShutDownApplication();
    return result;
}
