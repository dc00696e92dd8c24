// Test entry for the suites that drive real Qt widgets: the application object first, as the
// program entry makes it, with the game's translations, and Qt taken down before the static
// destructors run.
#include "platform/forms.h"
#include "platform/qt/translation.h"
#include "platform/qt/widget_access.h"
#include "window/program.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Offscreen, also when CTest lists the tests without its environment or a person runs them.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // What the program entry's ReadCommandLine sets: where UseLanguage finds the translations.
    platform::SetTranslations(KelvaroTranslations);
    platform::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    // A static destructor cannot take Qt down safely; the program entry's Run does this itself.
    platform::ShutDownApplication();
    return result;
}
