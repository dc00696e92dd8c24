// Test entry for the suites that drive real Qt widgets: configuration and data folders of the run's
// own, then the application object, as the program entry makes it, with the game's translations,
// and Qt taken down before the static destructors run.
#include "platform/forms.h"
#include "platform/qt/translation.h"
#include "platform/qt/widget_access.h"
#include "tests/support/private_folders.h"
#include "window/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

int main(int argc, char** argv) {
    // Offscreen, also when CTest lists the tests without its environment or a person runs them.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Before Qt starts, which reads the XDG folders as it starts.
    const std::optional<std::filesystem::path> folders = testsupport::MakePrivateFolders();
    if (!folders) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    // What the program entry's ReadCommandLine sets: where UseLanguage finds the translations.
    platform::SetTranslations(KelvaroTranslations);
    platform::Application->Initialize();
    const int result = RUN_ALL_TESTS();
    // A static destructor cannot take Qt down safely; the program entry's Run does this itself.
    platform::ShutDownApplication();
    std::error_code ignored;
    std::filesystem::remove_all(*folders, ignored);
    return result;
}
