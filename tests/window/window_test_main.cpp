// Test entry for the window suites: the application object first, as the program entry makes it.
#include "platform/forms.h"
#include "platform/qt_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The suites drive the window offscreen, also when CTest lists them without its environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    // Qt must go before the static destructors run, as Run would take it down.
    platform::ShutDownApplication();
    return result;
}
