// Test entry for the suites that drive real Qt widgets: configuration and data folders of the run's
// own, then the application object, as the program entry makes it, with the game's translations,
// and Qt taken down before the static destructors run.
#include "platform/forms.h"
#include "platform/qt/translation.h"
#include "platform/qt/widget_access.h"
#include "window/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace {

// A fresh folder for the run, holding the XDG_CONFIG_HOME and XDG_DATA_HOME of everything it
// starts, so that no test reads a person's settings or another run's, and none writes among a
// person's files; nothing when it cannot be made, and then the run must not go on.
std::optional<std::filesystem::path> MakePrivateFolders() {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary != nullptr && *temporary == '/' ? temporary : "/tmp") +
        "/kelvaro-tests.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror(("no private folder " + pattern + " for the tests").c_str());
        return std::nullopt;
    }
    const std::filesystem::path root = pattern;
    const std::filesystem::path config = root / "config";
    const std::filesystem::path data = root / "data";
    if (::mkdir(config.c_str(), 0700) != 0 || ::mkdir(data.c_str(), 0700) != 0) {
        std::perror(("no private folders in " + pattern + " for the tests").c_str());
        std::filesystem::remove_all(root);
        return std::nullopt;
    }
    // A colour-scheme run (KELVARO_TEST_SCHEME, see tests/platform/CMakeLists.txt) gives qt6ct its
    // configuration through XDG_CONFIG_HOME, a folder in the build tree. A copy of its qt6ct
    // folder keeps the scheme, while the build tree, shared by every run, is never written.
    const char* scheme = std::getenv("KELVARO_TEST_SCHEME");
    const char* given = std::getenv("XDG_CONFIG_HOME");
    if (scheme != nullptr && *scheme != '\0' && given != nullptr && *given != '\0') {
        std::error_code error;
        std::filesystem::copy(std::filesystem::path(given) / "qt6ct", config / "qt6ct",
                              std::filesystem::copy_options::recursive, error);
        if (error) {
            std::fprintf(stderr, "the colour scheme's qt6ct folder in %s could not be copied: %s\n",
                         given, error.message().c_str());
        }
    }
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    return root;
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen, also when CTest lists the tests without its environment or a person runs them.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Before Qt starts, which reads the XDG folders as it starts.
    const std::optional<std::filesystem::path> folders = MakePrivateFolders();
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
