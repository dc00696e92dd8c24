// Test entry for the event storm: the application object first, as the program entry makes it.
#include "platform/forms.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The storm drives the window offscreen, also when run by hand without CTest's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application->Initialize();
    return RUN_ALL_TESTS();
}
