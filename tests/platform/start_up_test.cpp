// The command line and the choice of display before Qt starts.
#include "platform/qt/start_up.h"

#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platform::ReadStartOptions;
using platform::StartOptions;

namespace {

// The first three values are the name, version and description that the expected usage and version
// text below repeat ("Kelvaro's Game 1.2: a board game"); a later test copies this object and
// fills in its Options.
const platform::TProgramInfo Program{"Kelvaro's Game", "1.2", "a board game", "the game", {}, {}};

// A Wayland compositor's socket, as far as a client's connect can tell: a Unix socket that
// listens, in a private runtime folder.
class FakeCompositor {
public:
    // Each instance makes its own temporary folder and a socket named Name in it, so two instances
    // never share a path, and a case can point XDG_RUNTIME_DIR at one folder while naming a socket
    // that only the other holds.
    explicit FakeCompositor(std::string name = "wayland-test") : Name(std::move(name)) {
        char pattern[] = "/tmp/kelvaro-runtime.XXXXXX";
        // mkdtemp fills the X's of pattern in place and returns that same buffer, which is copied
        // into the string before pattern leaves scope.
        RuntimeDir = mkdtemp(pattern);
        Socket = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = RuntimeDir + "/" + Name;
        // address was zeroed above and at most sizeof(sun_path) - 1 characters are copied, so the
        // path always ends in a zero byte even if it were cut short.
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        // Both steps must succeed: a bound socket that does not listen would refuse a client's
        // connect just as a missing one does, and the tests assert this flag before relying on the
        // socket.
        Listening =
            bind(Socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
            listen(Socket, 4) == 0;
    }
    ~FakeCompositor() {
        close(Socket);
        // Removing the folder also removes the socket file left by bind, so no socket outlives the
        // test.
        std::filesystem::remove_all(RuntimeDir);
    }
    // Copying is deleted because a copy would close the same descriptor and remove the same folder
    // a second time.
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    std::string RuntimeDir;
    const std::string Name;
    int Socket = -1;
    bool Listening = false;
};

// One command line and environment with everything ReadStartOptions is expected to print and
// return for them.
struct StartCase {
    const char* What;
    std::vector<std::string> Arguments;
    std::map<std::string, std::string> Environment; // "RUNTIME" stands for the fake one's folder
    // No value means start-up goes on to Qt; 0 is for an answer printed and done, 2 for a refused
    // command line and 1 for no display that opens, as the cases below use them.
    std::optional<int> Status;
    std::string Out;    // the start of what is printed on standard output
    std::string Errors; // all that is printed on standard error
    // Checked only when Status is empty, since a run that stops has no arguments to pass on.
    std::vector<std::string> QtArguments;
};

const char* const Usage = "Usage: Kelvaro [--help | --version] [--lang=LANGUAGE] [Qt options]\n"
                          "Kelvaro's Game 1.2: a board game\n";
const char* const NoDisplay =
    "Kelvaro: cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a "
    "desktop session\n";

// Builds the standard error line for a refused command line, so the cases list only what was
// wrong.
std::string Refusal(const std::string& what) {
    return "Kelvaro: " + what + "; 'Kelvaro --help' lists the options\n";
}

// Builds the standard error line for a display that cannot open, with the reason in brackets.
std::string CannotOpen(const std::string& why) {
    return "Kelvaro: cannot open a display (" + why + "); start it from a desktop session\n";
}

} // namespace

TEST(StartOptions, AnswerOptionsRefuseUnknownOnesAndFindADisplay) {
    // This compositor's folder holds only "wayland-test", so cases that give its folder without
    // WAYLAND_DISPLAY show what happens when nothing listens on "wayland-0".
    const FakeCompositor compositor;
    ASSERT_TRUE(compositor.Listening);
    // Where WAYLAND_DISPLAY is unset, libwayland, and so Qt, connects to "wayland-0".
    const FakeCompositor defaultCompositor("wayland-0");
    ASSERT_TRUE(defaultCompositor.Listening);
    // The cases show the order of checks: a refused command line gives status 2 even with no
    // display (compare "a refusal comes before the display"), and only then is a display looked
    // for; when a compositor answers and no platform was chosen, "-platform wayland" is added to
    // Qt's arguments, while a platform named in QT_QPA_PLATFORM adds nothing.
    const std::vector<StartCase> cases = {
        {"help", {"--help"}, {}, 0, Usage, "", {}},
        {"short help", {"-h"}, {}, 0, Usage, "", {}},
        {"help wins over the version", {"--version", "--help"}, {}, 0, Usage, "", {}},
        {"version", {"--version"}, {}, 0, "Kelvaro's Game 1.2\n", "", {}},
        {"short version", {"-v"}, {}, 0, "Kelvaro's Game 1.2\n", "", {}},
        {"unknown option",
         {"--colour"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         2,
         "",
         Refusal("unknown option '--colour'"),
         {}},
        {"unknown option of Qt's form",
         {"-foo=bar"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         2,
         "",
         Refusal("unknown option '-foo=bar'"),
         {}},
        {"an argument",
         {"game.txt"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         2,
         "",
         Refusal("unexpected argument 'game.txt'; the game takes no file"),
         {}},
        {"-- ends the options",
         {"-reverse", "--"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         std::nullopt,
         "",
         "",
         {"-reverse"}},
        {"after --, an option is an argument",
         {"--", "--help"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         2,
         "",
         Refusal("unexpected argument '--help'; the game takes no file"),
         {}},
        {"a second -- is an argument",
         {"--", "--"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         2,
         "",
         Refusal("unexpected argument '--'; the game takes no file"),
         {}},
        {"a refusal comes before the display",
         {"--colour"},
         {},
         2,
         "",
         Refusal("unknown option '--colour'"),
         {}},
        {"Qt option without its value",
         {"-platform"},
         {},
         2,
         "",
         Refusal("option '-platform' needs a value"),
         {}},
        {"Qt's options are kept in order",
         {"-style=fusion", "-reverse", "--qwindowtitle", "x"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         std::nullopt,
         "",
         "",
         {"-style=fusion", "-reverse", "--qwindowtitle", "x"}},
        {"X11's and Qt's other options",
         {"-name", "kelvaro", "-visual", "0x21", "-title", "Game", "-icon", "game.png",
          "-testability", "--session", "s1"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         std::nullopt,
         "",
         "",
         {"-name", "kelvaro", "-visual", "0x21", "-title", "Game", "-icon", "game.png",
          "-testability", "--session", "s1"}},
        {"X11's option without its value",
         {"-title"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         2,
         "",
         Refusal("option '-title' needs a value"),
         {}},
        {"no display at all", {}, {}, 1, "", NoDisplay, {}},
        {"an X display that does not answer",
         {},
         {{"DISPLAY", ":4242"}},
         1,
         "",
         CannotOpen("no X server answers on ':4242'; WAYLAND_DISPLAY is unset"),
         {}},
        {"-display is the X display asked",
         {"-display", ":4243"},
         {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}},
         1,
         "",
         CannotOpen("no X server answers on ':4243'"),
         {}},
        {"X11 chosen without DISPLAY",
         {"-platform", "xcb"},
         {},
         1,
         "",
         CannotOpen("DISPLAY is unset"),
         {}},
        {"a platform Qt needs no display for",
         {"-platform", "offscreen"},
         {},
         std::nullopt,
         "",
         "",
         {"-platform", "offscreen"}},
        {"a platform chosen in the environment",
         {},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         std::nullopt,
         "",
         "",
         {}},
        {"a compositor alone",
         {},
         {{"WAYLAND_DISPLAY", compositor.Name}, {"XDG_RUNTIME_DIR", compositor.RuntimeDir}},
         std::nullopt,
         "",
         "",
         {"-platform", "wayland"}},
        {"a compositor and an X display that does not answer",
         {},
         {{"DISPLAY", ":4242"},
          {"WAYLAND_DISPLAY", compositor.Name},
          {"XDG_RUNTIME_DIR", compositor.RuntimeDir}},
         std::nullopt,
         "",
         "",
         {"-platform", "wayland"}},
        {"a compositor that does not answer",
         {},
         {{"WAYLAND_DISPLAY", "nowhere"}, {"XDG_RUNTIME_DIR", compositor.RuntimeDir}},
         1,
         "",
         CannotOpen("DISPLAY is unset; no Wayland compositor answers on 'nowhere'"),
         {}},
        {"Wayland chosen, and there",
         {"-platform", "wayland"},
         {{"WAYLAND_DISPLAY", compositor.Name}, {"XDG_RUNTIME_DIR", compositor.RuntimeDir}},
         std::nullopt,
         "",
         "",
         {"-platform", "wayland"}},
        {"Wayland chosen without WAYLAND_DISPLAY, and wayland-0 there",
         {"-platform", "wayland"},
         {{"XDG_RUNTIME_DIR", defaultCompositor.RuntimeDir}},
         std::nullopt,
         "",
         "",
         {"-platform", "wayland"}},
        {"Wayland chosen in the environment without WAYLAND_DISPLAY, and wayland-0 there",
         {},
         {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", defaultCompositor.RuntimeDir}},
         std::nullopt,
         "",
         "",
         {}},
        {"no display set, and a compositor on wayland-0",
         {},
         {{"XDG_RUNTIME_DIR", defaultCompositor.RuntimeDir}},
         std::nullopt,
         "",
         "",
         {"-platform", "wayland"}},
        {"Wayland chosen without WAYLAND_DISPLAY, and nothing on wayland-0",
         {"-platform", "wayland"},
         {{"XDG_RUNTIME_DIR", compositor.RuntimeDir}},
         1,
         "",
         CannotOpen("WAYLAND_DISPLAY is unset"),
         {}},
        {"no display set, and nothing on wayland-0",
         {},
         {{"XDG_RUNTIME_DIR", compositor.RuntimeDir}},
         1,
         "",
         NoDisplay,
         {}},
        {"Wayland or X11 chosen, neither there",
         {},
         {{"QT_QPA_PLATFORM", "wayland;xcb"},
          {"WAYLAND_DISPLAY", "nowhere"},
          {"XDG_RUNTIME_DIR", compositor.RuntimeDir}},
         1,
         "",
         CannotOpen("DISPLAY is unset; no Wayland compositor answers on 'nowhere'"),
         {}},
    };
    for (const StartCase& c : cases) {
        std::ostringstream out;
        std::ostringstream errors;
        // The lookup answers only from the case's map and gives an empty string for any other
        // name, so an unset variable and an empty one look the same to ReadStartOptions.
        const auto environment = [&c](const char* name) {
            const auto found = c.Environment.find(name);
            return found != c.Environment.end() ? found->second : std::string();
        };
        const StartOptions options =
            ReadStartOptions(c.Arguments, Program, "Kelvaro", environment, out, errors);
        EXPECT_EQ(options.ExitStatus, c.Status) << c.What;
        // Only the start of standard output is compared, so the help case can check the usage
        // lines without fixing the rest of the help text.
        EXPECT_EQ(out.str().substr(0, c.Out.size()), c.Out) << c.What;
        // An empty expectation is a prefix of anything, so this line is what makes an empty Out
        // mean that nothing at all was printed.
        EXPECT_EQ(out.str().empty(), c.Out.empty()) << c.What;
        EXPECT_EQ(errors.str(), c.Errors) << c.What;
        if (!options.ExitStatus) {
            EXPECT_EQ(options.QtArguments, c.QtArguments) << c.What;
        }
    }
}

// Qt aborts on a platform it has no plugin for; the game names the ones it has instead. Every
// name Qt would load is still passed on as given.
TEST(StartOptions, AnUnknownPlatformIsRefusedWithTheAvailableOnes) {
    // Same shape as StartCase, but only QT_QPA_PLATFORM is set, and the list of platforms is
    // checked by its entries rather than as fixed text, as it depends on the plugins installed.
    struct PlatformCase {
        const char* What;
        std::vector<std::string> Arguments;
        std::string Variable; // QT_QPA_PLATFORM
        std::optional<int> Status;
        std::string Refused; // the start of the line, up to the list
    };
    // A bad -platform is refused with status 2 as a command-line mistake, while a bad
    // QT_QPA_PLATFORM gets status 1; a list is accepted if any one of its names is known, and ";"
    // holds no name at all.
    const PlatformCase cases[] = {
        {"on the command line", {"-platform", "foo"}, "", 2, "Kelvaro: unknown platform 'foo'; "},
        {"in the environment",
         {},
         "foo",
         1,
         "Kelvaro: unknown platform 'foo' in QT_QPA_PLATFORM; "},
        {"the command line wins over the environment",
         {"-platform", "bar"},
         "offscreen",
         2,
         "Kelvaro: unknown platform 'bar'; "},
        {"each of a list unknown",
         {},
         "foo;bar:x=1",
         1,
         "Kelvaro: unknown platform 'foo;bar:x=1' in QT_QPA_PLATFORM; "},
        {"a known one", {"-platform", "offscreen"}, "", std::nullopt, ""},
        {"in any case, as Qt compares names", {"-platform", "OffScreen"}, "", std::nullopt, ""},
        {"with the plugin's options", {}, "minimal:fontengine=freetype", std::nullopt, ""},
        {"a list with one known", {}, "foo;offscreen", std::nullopt, ""},
        {"the environment's unknown one overridden",
         {"-platform", "offscreen"},
         "foo",
         std::nullopt,
         ""},
        {"a list of no name", {}, ";", 1, "Kelvaro: unknown platform ';' in QT_QPA_PLATFORM; "},
    };
    for (const PlatformCase& c : cases) {
        std::ostringstream out;
        std::ostringstream errors;
        const auto environment = [&c](const char* name) {
            return std::string(name) == "QT_QPA_PLATFORM" ? c.Variable : std::string();
        };
        const StartOptions options =
            ReadStartOptions(c.Arguments, Program, "Kelvaro", environment, out, errors);
        EXPECT_EQ(options.ExitStatus, c.Status) << c.What;
        // For an accepted platform, only the absence of a refusal is checked; what else is printed
        // is left to the other tests.
        if (c.Refused.empty()) {
            EXPECT_EQ(errors.str().find("unknown platform"), std::string::npos)
                << c.What << ": " << errors.str();
            continue;
        }
        // One line, naming the plugins of the platforms the e2e suite itself runs on.
        const std::string line = errors.str();
        EXPECT_EQ(line.substr(0, c.Refused.size()), c.Refused) << c.What;
        // The only newline must be the last character, so the refusal and its whole list form a
        // single line.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << c.What;
        // Each name must stand as a whole entry, after a space and before a comma or the final
        // newline, so "minimal" is not counted as named because of a longer name such as
        // "minimalegl" that starts with it.
        for (const std::string platform : {"offscreen", "minimal", "wayland", "xcb"}) {
            const bool named = line.find(" " + platform + ",") != std::string::npos ||
                               line.find(" " + platform + "\n") != std::string::npos;
            EXPECT_TRUE(named) << c.What << ": " << platform << " in " << line;
        }
        // The list is expected after this phrase, following the refused name and the semicolon
        // checked above.
        EXPECT_NE(line.find(" the platforms available are "), std::string::npos) << c.What;
    }
}

// A plugin file is taken at the keys its metadata declares, not at its name: a file named as if
// for the chosen platform that declares another one, or is no plugin at all, does not make the
// choice known.
TEST(StartOptions, APluginIsKnownByItsKeysNotItsFileName) {
    // mkdtemp rewrites pattern in place, so the path built from it below is the folder actually
    // made.
    char pattern[] = "/tmp/kelvaro-plugins.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    // The real plugin for the minimal platform from the Qt installation; the test stops here if
    // that Qt build has none to copy.
    const std::filesystem::path minimal =
        std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
        "platforms" / "libqminimal.so";
    ASSERT_TRUE(std::filesystem::exists(minimal)) << minimal;
    // A file named as the plugin of platform bar would be, declaring "minimal".
    std::filesystem::copy_file(minimal, folder / "libqbar.so");
    // A file named as the plugin of platform baz could be, holding no plugin at all.
    { std::ofstream(folder / "libqbaz-generic.so") << "not a plugin"; }

    const struct {
        const char* Platform;
        std::optional<int> Status;
    } cases[] = {{"bar", 2}, {"baz", 2}, {"minimal", std::nullopt}};
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream errors;
        // -platformpluginpath points the search at the folder with the two planted files; the
        // environment is empty, so only the command line chooses the platform.
        const StartOptions options = ReadStartOptions(
            {"-platformpluginpath", folder.string(), "-platform", c.Platform}, Program, "Kelvaro",
            [](const char*) { return std::string(); }, out, errors);
        EXPECT_EQ(options.ExitStatus, c.Status) << c.Platform << ": " << errors.str();
        const std::string refused = std::string("Kelvaro: unknown platform '") + c.Platform + "';";
        // The refusal must start the error output exactly in the two cases that expect a status,
        // so "minimal" must be accepted without it.
        EXPECT_EQ(errors.str().starts_with(refused), c.Status.has_value())
            << c.Platform << ": " << errors.str();
    }
    std::filesystem::remove_all(folder);
}

// The return value is ignored: this test looks only at what --help prints.
TEST(StartOptions, TheHelpNamesTheOptionsAndTheExitStatus) {
    std::ostringstream out;
    std::ostringstream errors;
    ReadStartOptions(
        {"--help"}, Program, "Kelvaro", [](const char*) { return std::string(); }, out, errors);
    for (const char* part : {"--help", "--version", "-platform", "-display", "Exit status"}) {
        EXPECT_NE(out.str().find(part), std::string::npos) << part;
    }
}

// The program's own options: taken with "=" or as the next argument, listed by --help, refused
// without a value or with one the program finds fault with; and the language, once the command
// line chose it, is marked as chosen there.
TEST(StartOptions, TheProgramsOwnOptionsAndTheLanguageChosen) {
    // A copy, so the added option stays out of the shared Program used by the other tests.
    platform::TProgramInfo program = Program;
    program.Options = {
        {"position", "CODE", "start with that position set up", [](const std::string& value) {
             return value.starts_with("x") ? "no code: " + value : std::string();
         }}};
    // QT_QPA_PLATFORM is set to offscreen so no display is needed and every status below comes
    // from the command line alone.
    const auto read = [&](const std::vector<std::string>& arguments, std::ostringstream& out,
                          std::ostringstream& errors) {
        return ReadStartOptions(
            arguments, program, "Kelvaro",
            [](const char* name) {
                return std::string(name) == "QT_QPA_PLATFORM" ? "offscreen" : "";
            },
            out, errors);
    };
    // Among the cases, a value is taken after "=" or as the next argument, "--position=" is
    // accepted with an empty value, "--positions" does not match the option by prefix, and a
    // refused value gives status 2 even before --help is answered.
    const struct {
        std::vector<std::string> Arguments;
        std::optional<int> Status;
        std::string Position; // the value taken, or "" for none
        bool LanguageGiven;
        std::string Errors;
    } cases[] = {
        {{"--position=kelvaro:1x2:bw"}, std::nullopt, "kelvaro:1x2:bw", false, ""},
        {{"--position", "kelvaro:1x2:bw", "--lang=ja"}, std::nullopt, "kelvaro:1x2:bw", true, ""},
        {{"--position="}, std::nullopt, "", false, ""},
        {{"--position"}, 2, "", false, Refusal("option '--position' needs a value")},
        {{"--positions=x"}, 2, "", false, Refusal("unknown option '--positions=x'")},
        {{"--position=x1"}, 2, "", false, "Kelvaro: --position: no code: x1\n"},
        {{"--position", "x2", "--help"}, 2, "", false, "Kelvaro: --position: no code: x2\n"},
        {{}, std::nullopt, "", false, ""},
    };
    for (const auto& c : cases) {
        // Failures are labelled by the first argument, "none" for an empty list; several cases
        // start with "--position", so the label alone does not tell them apart.
        SCOPED_TRACE(c.Arguments.empty() ? std::string("none") : c.Arguments[0]);
        std::ostringstream out;
        std::ostringstream errors;
        const platform::StartOptions options = read(c.Arguments, out, errors);
        EXPECT_EQ(options.ExitStatus, c.Status);
        EXPECT_EQ(errors.str(), c.Errors);
        const auto found = options.ProgramOptions.find("position");
        // An option absent from ProgramOptions compares as "", so this check cannot tell
        // "--position=" from no option at all.
        EXPECT_EQ(found != options.ProgramOptions.end() ? found->second : std::string(),
                  c.Position);
        // Only "--lang=ja" on the command line sets this, as the second case shows.
        EXPECT_EQ(options.LanguageGiven, c.LanguageGiven);
    }
    // A bad value is the command line's mistake, status 2, even where no display could open.
    {
        std::ostringstream out;
        std::ostringstream errors;
        const platform::StartOptions options = ReadStartOptions(
            {"--position=x3"}, program, "Kelvaro", [](const char*) { return std::string(); }, out,
            errors);
        EXPECT_EQ(options.ExitStatus, 2);
        EXPECT_EQ(errors.str(), "Kelvaro: --position: no code: x3\n");
    }
    std::ostringstream out;
    std::ostringstream errors;
    read({"--help"}, out, errors);
    // The usage line shows the option with its placeholder, and the option list gives it its own
    // row: two spaces, "--position=CODE", padding, then the description.
    EXPECT_NE(out.str().find("[--position=CODE]"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  --position=CODE     start with that position set up\n"),
              std::string::npos)
        << out.str();
}
