// Test entry for the event storm: the application object first, as the program entry makes it.
#include "platform/forms.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVARO_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KELVARO_LEAK_CHECKED)
// fontconfig keeps the pattern caches Qt's font database fills for the whole process and never
// frees them; the leak checker would report them at exit, for any program that draws text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv) {
    // The storm drives the window offscreen, also when run by hand without CTest's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    platform::Application->Initialize();
    return RUN_ALL_TESTS();
}
