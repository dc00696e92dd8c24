// The title rule and the executable's path.
#include "platform/qt/program_title.h"
#include "platform/forms.h"
#include "platform/qt/convert.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

// Example: "/opt/bin/FreeCell.x" gives "FreeCell", then "F" plus "reecell". With no '/', npos + 1
// wraps to 0 and the whole string is taken.
std::string TitleFromExecutable(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) {
        return name;
    }
    // The first character is a whole UTF-8 sequence, kept as it is.
    const auto lead = static_cast<unsigned char>(name[0]);
    // The lead byte gives the sequence length, so 0xC3 gives 2; min keeps a cut-off sequence
    // within the name.
    const std::size_t firstLength = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::size_t split = std::min(firstLength, name.size());
    return name.substr(0, split) + FromQString(ToQString(name.substr(split)).toLower());
}

const std::string& ExecutablePath() {
    // The lambda runs once, on the first call, and later calls return the stored string.
    static const std::string path = [] {
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink("/proc/self/exe", error);
        // If the link cannot be read, the name the program was invoked by is used instead.
        return error ? std::string(program_invocation_name) : link.string();
    }();
    return path;
}

std::string ProgramTitle() {
    return TitleFromExecutable(ExecutablePath());
}

} // namespace platform
