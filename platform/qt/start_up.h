// Before Qt starts: the command line and the choice of a display that can be opened.
#pragma once

#include "platform/forms.h"
#include "platform/qt/translation.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

// What the command line and the environment ask for, read before any part of Qt runs.
struct StartOptions {
    // Set when the program ends at once with this status, having printed why.
    std::optional<int> ExitStatus;
    // The arguments Qt is started with after the program's own name, in order.
    std::vector<std::string> QtArguments;
    // The language of the player's texts, chosen with --lang; the texts' own unless asked.
    std::string Language = OwnLanguage;
    bool LanguageGiven = false;
    // The values of the program's own options that the command line gave, by name.
    std::map<std::string, std::string> ProgramOptions;
};

// Answers --help and --version on `out`; refuses an unknown option or argument, or a language
// the program has no texts in, with one line on `errors`; and, unless told otherwise, checks that a
// display can be opened. With no platform chosen (by QT_QPA_PLATFORM or -platform), an X server is
// preferred to a Wayland compositor, since only under X11 can a program place its windows itself.
// `environment` reads a variable, empty when unset.
StartOptions ReadStartOptions(const std::vector<std::string>& arguments,
                              const TProgramInfo& program, const std::string& title,
                              const std::function<std::string(const char*)>& environment,
                              std::ostream& out, std::ostream& errors);

} // namespace platform
