// Before Qt starts: the command line, read as Qt would read it and refused where Qt would abort;
// the display and the platform plugins it names are asked after in display_choice.cpp and
// platform_plugins.cpp.
#include "platform/qt/start_up.h"

#include "platform/qt/display_choice.h"
#include "platform/qt/platform_plugins.h"
#include "platform/qt/translation.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Qt's standard options (QGuiApplication, QApplication, and the X11 platform's) that take a
// value as the next argument, and those that stand alone. Qt reads "--name" as "-name" too.
// "title" and "icon" are X11's names for "qwindowtitle" and "qwindowicon".
constexpr std::array<std::string_view, 16> QtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "visual",  "title",
    "icon"};
constexpr std::array<std::string_view, 5> QtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                     "testability"};
// Options Qt takes only in the form -name=value.
constexpr std::array<std::string_view, 5> QtOptionsWithEquals = {
    "style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view known : names) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

// The languages --lang takes, as "ja, en".
std::string LanguageList(const TTranslations& files) {
    std::string list;
    for (const std::string& code : AvailableLanguages(files)) {
        list += (list.empty() ? "" : ", ") + code;
    }
    return list;
}

// The texts a language asked for as a user types it, locales' way included ("EN", "en_US",
// "en_GB.UTF-8"): the code of those whose name is the whole of it, or else its language alone,
// without territory, encoding or modifier, in any letter case; empty when there are none.
std::string TextsFor(std::string_view asked, const std::vector<std::string>& codes) {
    const auto lower = [](std::string_view text) {
        std::string lowered(text);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) {
            return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        });
        return lowered;
    };
    const std::string whole = lower(asked.substr(0, asked.find_first_of(".@")));
    const std::string language = whole.substr(0, whole.find_first_of("_-"));
    for (const std::string& wanted : {whole, language}) {
        for (const std::string& code : codes) {
            if (!wanted.empty() && lower(code) == wanted) {
                return code;
            }
        }
    }
    return {};
}

// The program's own paragraph, %1 naming its manual page, followed by an empty line.
std::string HelpNoteFor(const TProgramInfo& program, const std::string& title) {
    if (program.HelpNote.empty()) {
        return "";
    }
    std::string note = program.HelpNote;
    if (const std::size_t at = note.find("%1"); at != std::string::npos) {
        note.replace(at, 2, title);
    }
    return note + "\n\n";
}

void PrintUsage(std::ostream& out, const TProgramInfo& program, const std::string& title) {
    out << "Usage: " << title << " [--help | --version] [--lang=LANGUAGE]";
    for (const TProgramOption& option : program.Options) {
        out << " [--" << option.Name << "=" << option.Value << "]";
    }
    out << " [Qt options]\n"
        << program.Name << ' ' << program.Version << ": " << program.Summary << "\n\n"
        << "Options:\n"
        << "  -h, --help          print this help and exit\n"
        << "  -v, --version       print the name and version and exit\n"
        << "  --lang=LANGUAGE     show the texts in LANGUAGE: "
        << LanguageList(program.Translations) << "\n                      (" << OwnLanguage << ", "
        << program.Noun << "'s own, is the default;\n"
        << "                      a locale's name such as en_GB.UTF-8 means its language)\n";
    for (const TProgramOption& option : program.Options) {
        std::string shown = "  --" + option.Name + "=" + option.Value;
        shown.resize(std::max<std::size_t>(shown.size() + 1, 22), ' ');
        out << shown << option.Help << '\n';
    }
    out << "  -platform NAME      use this Qt platform: xcb (X11) or wayland\n"
        << "  -display DISPLAY    use this X display instead of $DISPLAY\n"
        << "Qt's other standard options work as well; see the manual page " << title << "(6).\n\n"
        << HelpNoteFor(program, title)
        << "With both an X server and a Wayland compositor there, as on a Wayland desktop with\n"
        << "XWayland, " << program.Noun
        << " runs on X11, where it can centre its window; QT_QPA_PLATFORM or\n"
        << "-platform chooses otherwise.\n\n"
        << "Exit status: 0 once the window is closed, 1 when no display can be opened, 2 for\n"
        << "a command line " << program.Noun << " does not understand.\n";
}

} // namespace

StartOptions ReadStartOptions(const std::vector<std::string>& arguments,
                              const TProgramInfo& program, const std::string& title,
                              const std::function<std::string(const char*)>& environment,
                              std::ostream& out, std::ostream& errors) {
    StartOptions options;
    bool help = false;
    bool version = false;
    DisplayRequest display{environment("QT_QPA_PLATFORM"), false, environment("DISPLAY"),
                           environment("QT_QPA_PLATFORM_PLUGIN_PATH")};
    const auto refuse = [&](const std::string& what) {
        errors << title << ": " << what << "; '" << title << " --help' lists the options\n";
        options.ExitStatus = 2;
        return options;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "--" ends the options, as for any command; what follows is an argument even if it
        // starts with "-".
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded) {
            return refuse("unexpected argument '" + argument + "'; " + program.Noun +
                          " takes no file");
        }
        if (argument == "-h" || argument == "--help") {
            help = true;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            version = true;
            continue;
        }
        // The language is the program's own option: Qt has none of that name.
        if (argument == "--lang" || argument.starts_with("--lang=")) {
            if (argument == "--lang" && i + 1 == arguments.size()) {
                return refuse("option '--lang' needs a value");
            }
            const std::string asked = argument == "--lang" ? arguments[++i] : argument.substr(7);
            const std::string code = TextsFor(asked, AvailableLanguages(program.Translations));
            if (code.empty()) {
                errors << title << ": no texts in the language '" << asked << "'; --lang takes "
                       << LanguageList(program.Translations) << '\n';
                options.ExitStatus = 2;
                return options;
            }
            options.Language = code;
            options.LanguageGiven = true;
            continue;
        }
        // The program's own options, which Qt does not know either.
        const auto own = std::find_if(program.Options.begin(), program.Options.end(),
                                      [&](const TProgramOption& option) {
                                          return argument == "--" + option.Name ||
                                                 argument.starts_with("--" + option.Name + "=");
                                      });
        if (own != program.Options.end()) {
            const std::string bare = "--" + own->Name;
            if (argument == bare && i + 1 == arguments.size()) {
                return refuse("option '" + bare + "' needs a value");
            }
            const std::string value =
                argument == bare ? arguments[++i] : argument.substr(bare.size() + 1);
            if (own->Fault) {
                if (const std::string fault = own->Fault(value); !fault.empty()) {
                    errors << title << ": " << bare << ": " << fault << '\n';
                    options.ExitStatus = 2;
                    return options;
                }
            }
            options.ProgramOptions[own->Name] = value;
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            return refuse("unexpected argument '" + argument + "'; " + program.Noun +
                          " takes no file");
        }
        std::string_view name = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos) {
            if (!Contains(QtOptionsWithEquals, name.substr(0, equals))) {
                return refuse("unknown option '" + argument + "'");
            }
            options.QtArguments.push_back(argument);
            continue;
        }
        if (Contains(QtFlags, name)) {
            options.QtArguments.push_back(argument);
            continue;
        }
        if (!Contains(QtOptionsWithValue, name)) {
            return refuse("unknown option '" + argument + "'");
        }
        if (i + 1 == arguments.size()) {
            return refuse("option '" + argument + "' needs a value");
        }
        const std::string& value = arguments[++i];
        if (name == "platform") {
            display.Platform = value;
            display.PlatformOnCommandLine = true;
        } else if (name == "platformpluginpath") {
            display.PluginPath = value;
        } else if (name == "display") {
            display.XName = value;
        }
        options.QtArguments.push_back(argument);
        options.QtArguments.push_back(value);
    }
    if (help) {
        PrintUsage(out, program, title);
        options.ExitStatus = 0;
        return options;
    }
    if (version) {
        out << program.Name << ' ' << program.Version << '\n';
        options.ExitStatus = 0;
        return options;
    }
    if (!display.Platform.empty()) {
        const std::vector<std::string> chosen = ChosenPlugins(display.Platform);
        const std::vector<std::filesystem::path> folders =
            PlatformFolders(display.PluginPath, environment);
        if (!ChosenByItsOwnFile(chosen, folders)) {
            const std::vector<std::string> installed = InstalledPlatforms(folders);
            const bool known =
                std::any_of(chosen.begin(), chosen.end(), [&](const std::string& name) {
                    return std::binary_search(installed.begin(), installed.end(), name);
                });
            // With no plugin found at all, Qt may still know one the folders do not show (a
            // plugin built into Qt), so the choice is left to Qt.
            if (!known && !installed.empty()) {
                errors << title << ": unknown platform '" << display.Platform << "'"
                       << (display.PlatformOnCommandLine ? "" : " in QT_QPA_PLATFORM")
                       << "; the platforms available are";
                for (std::size_t i = 0; i < installed.size(); ++i) {
                    errors << (i == 0 ? " " : ", ") << installed[i];
                }
                errors << '\n';
                // A value on the command line the program cannot use, or a display it cannot open.
                options.ExitStatus = display.PlatformOnCommandLine ? 2 : 1;
                return options;
            }
        }
    }
    std::string problem;
    const std::string platform = ChooseDisplay(display, environment, problem);
    if (!problem.empty()) {
        errors << title << ": cannot open a display (" << problem
               << "); start it from a desktop session\n";
        options.ExitStatus = 1;
        return options;
    }
    if (!platform.empty()) {
        options.QtArguments.insert(options.QtArguments.begin(), {"-platform", platform});
    }
    return options;
}

} // namespace platform
