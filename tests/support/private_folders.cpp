// A run's own XDG folders, and the game's settings in them forgotten between tests.
#include "tests/support/private_folders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace testsupport {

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

void ForgetSettings(const std::string& name) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config == nullptr || *config != '/' || name.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(config) / name, ignored);
}

} // namespace testsupport
