// The settings file, in a fresh temporary folder of each test's own: where it lives, what it reads
// and writes, what it refuses, and how a file it cannot use is kept.
#include "platform/settings.h"

#include "platform/forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Every test opens its files with this program; the tests expect its SettingsName, "kelvaro-test",
// as the file's name, the folder's name and the first word of each line on standard error.
const TProgramInfo Program = [] {
    TProgramInfo program;
    program.Name = "Kelvaro Test";
    program.SettingsName = "kelvaro-test";
    return program;
}();

// What each saved file opened without a third argument is expected to begin with. A comment read
// from the old file is not carried over: the unknown-keys test loads one and finds only this
// heading after the save.
const std::string Heading = "# Kelvaro Test settings\n";

// An environment variable as the test found it, given back when the test ends.
class SavedVariable {
public:
    // Old stays empty when the variable is unset, so an unset variable and one set to the empty
    // string are each restored as they were.
    explicit SavedVariable(const char* name) : Name(name) {
        if (const char* value = std::getenv(name)) {
            Old = value;
        }
    }
    // Restores the value, or unsets the variable, as the test ends; the fixture's members run this
    // after TearDown.
    ~SavedVariable() { Set(Old ? Old->c_str() : nullptr); }
    // A copy would restore the same variable a second time when it is destroyed, possibly over a
    // value set after the first restore.
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;
    // Unset for nullptr.
    void Set(const char* value) const {
        // setenv's last argument 1 replaces a value that is already set.
        if (value != nullptr) {
            ::setenv(Name, value, 1);
        } else {
            ::unsetenv(Name);
        }
    }

private:
    // Kept as a pointer, not copied; every caller passes a string literal, which outlives the
    // object.
    const char* Name;
    std::optional<std::string> Old;
};

// Reads the whole file as raw bytes; a path that cannot be opened yields an empty string, not an
// error.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream creates or truncates the file and closes it at the end of the statement, so
// the bytes are on disk before the next line.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted so the comparison with an expected list does not depend on the order the directory
    // lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

// What is at a path, as far as anything could have changed it: what it is, its inode, mode, size
// and time of change, and its bytes when it is a file that can be read.
struct Snapshot {
    // All fields start at zero, so two snapshots of missing paths compare equal.
    bool Exists = false;
    mode_t Mode = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    long long ModifiedNs = 0;
    std::string Bytes;
    // The defaulted comparison checks every field, so a file rewritten with the same bytes still
    // differs by its change time, and a copy differs by its inode.
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const std::string& path) {
    Snapshot snapshot;
    struct stat status {};
    // lstat describes a link itself and not what it points to; a missing path leaves the
    // snapshot's Exists false.
    if (::lstat(path.c_str(), &status) != 0) {
        return snapshot;
    }
    snapshot.Exists = true;
    snapshot.Mode = status.st_mode;
    snapshot.Inode = status.st_ino;
    snapshot.Size = status.st_size;
    // Seconds and nanoseconds are joined into one count: 2 s and 5 ns give 2'000'000'005.
    snapshot.ModifiedNs = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec;
    // Bytes are read only from a regular file that may be read; opening a FIFO to read would wait
    // for a writer, and a mode-0 file stays with empty Bytes.
    if (S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0) {
        snapshot.Bytes = Contents(path);
    }
    return snapshot;
}

// Runs the action and returns what it wrote on standard error.
std::string ErrorsOf(const std::function<void()>& action) {
    ::testing::internal::CaptureStderr();
    // Anything the action writes to standard error is captured, and the capture ends even when the
    // action writes nothing.
    action();
    return ::testing::internal::GetCapturedStderr();
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only an absolute TMPDIR is used; an unset, empty or relative one falls back to /tmp.
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern =
            std::string(temporary != nullptr && *temporary == '/' ? temporary : "/tmp") +
            "/kelvaro-settings-test.XXXXXX";
        // mkdtemp replaces the XXXXXX in place, hence the writable buffer, and makes the folder
        // for this test alone.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
    }
    // Removes every case folder and every set-aside file with it.
    void TearDown() override { std::filesystem::remove_all(Folder); }

    // The same file name SettingsPath gives for "kelvaro-test", placed in the test's own folder.
    std::string File() const { return Folder + "/kelvaro-test.conf"; }

    std::string Folder;
    // Tests may change these variables; the members give them back when the fixture is destroyed,
    // so later tests see the environment the run started with.
    SavedVariable ConfigHome{"XDG_CONFIG_HOME"};
    SavedVariable Home{"HOME"};
};

} // namespace

TEST_F(SettingsTest, WhatIsWrittenIsReadBackFromAFileAPersonCanRead) {
    // The values cover a non-ASCII text, an empty value, leading and trailing spaces, and an '='
    // inside a value.
    const std::map<std::string, std::string> written = {
        {"window.left", "120"},
        {"player", "後手 / 白"},
        {"empty", ""},
        {"caption", " Kelvaro's Game ver.1.2  Linux edition = "},
    };
    TSettings settings(Program, File());
    // Load comes before Write even with no file yet, because a Save on settings never loaded
    // returns false, as the first-start test shows.
    settings.Load();
    for (const auto& [key, value] : written) {
        ASSERT_TRUE(settings.Write(key, value)) << key;
    }
    ASSERT_TRUE(settings.Save());
    // Lines come out sorted by key, and each value is written unquoted with its spaces and '='
    // kept, since the line is split only at its first '='.
    EXPECT_EQ(Contents(File()), Heading + "caption= Kelvaro's Game ver.1.2  Linux edition = \n"
                                          "empty=\n"
                                          "player=後手 / 白\n"
                                          "window.left=120\n");
    EXPECT_EQ(Entries(Folder), std::vector<std::string>{"kelvaro-test.conf"})
        << "no temporary file is left behind";

    TSettings again(Program, File());
    EXPECT_EQ(ErrorsOf([&] { again.Load(); }), "");
    for (const auto& [key, value] : written) {
        EXPECT_EQ(again.Read(key), value) << key;
    }
    // A key never written reads as nullopt, which keeps it apart from the empty value above.
    EXPECT_EQ(again.Read("window.top"), std::nullopt);
    // A second save replaces the first.
    ASSERT_TRUE(again.Write("player", "先手 / 黒"));
    ASSERT_TRUE(again.Save());
    TSettings third(Program, File());
    third.Load();
    EXPECT_EQ(third.Read("player"), "先手 / 黒");
    EXPECT_EQ(Entries(Folder), std::vector<std::string>{"kelvaro-test.conf"});
}

// A newer version's settings survive a save by this one.
TEST_F(SettingsTest, KeysThisVersionDoesNotKnowAreKept) {
    // The comment line is dropped on save, while the unknown key is kept and sorted with the rest.
    WriteFile(File(), "# written by a newer version\nfuture.option=on\nplayer=先手\n");
    TSettings settings(Program, File());
    settings.Load();
    ASSERT_TRUE(settings.Write("player", "後手"));
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Contents(File()), Heading + "future.option=on\nplayer=後手\n");
}

TEST_F(SettingsTest, GoodFilesAreReadSilently) {
    // The arithmetic is 1 + (MaxFileSize − 6) + 1 + 4 = MaxFileSize, so this file is exactly at
    // the limit; the next line checks it.
    const std::string largest =
        "#" + std::string(TSettings::MaxFileSize - 1 - 1 - 4, 'x') + "\na=1\n";
    ASSERT_EQ(largest.size(), TSettings::MaxFileSize);
    const struct {
        const char* What;
        std::string Bytes;
        std::map<std::string, std::string> Values;
    } cases[] = {
        {"comments, empty lines, empty and spaced values",
         Heading + "\nboard.columns=8\n# a person's note\nplayer=先手 / 黒\nempty=\n"
                   "spaced= a = b \n",
         {{"board.columns", "8"}, {"player", "先手 / 黒"}, {"empty", ""}, {"spaced", " a = b "}}},
        {"no line break at the end", "a=1", {{"a", "1"}}},
        {"the largest file read", largest, {{"a", "1"}}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        WriteFile(File(), c.Bytes);
        TSettings settings(Program, File());
        // A good file must load without a single byte on standard error.
        EXPECT_EQ(ErrorsOf([&] { settings.Load(); }), "");
        for (const auto& [key, value] : c.Values) {
            EXPECT_EQ(settings.Read(key), value) << key;
        }
        EXPECT_EQ(settings.Read("missing"), std::nullopt);
    }
}

TEST_F(SettingsTest, TheFirstStartFindsNoFileSaysNothingAndCreatesNothingUntilSave) {
    // The folder named here does not exist yet; only Save may create it.
    ConfigHome.Set((Folder + "/config").c_str());
    TSettings settings(Program);
    EXPECT_EQ(settings.Path(), Folder + "/config/kelvaro-test/kelvaro-test.conf");
    // Save is refused before Load, so the program cannot overwrite a file it never read.
    EXPECT_FALSE(settings.Save()) << "a file never read is never replaced";
    EXPECT_EQ(ErrorsOf([&] { settings.Load(); }), "");
    EXPECT_EQ(settings.Read("a"), std::nullopt);
    EXPECT_EQ(Entries(Folder), std::vector<std::string>{}) << "Load creates nothing";

    ASSERT_TRUE(settings.Write("a", "1"));
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Contents(settings.Path()), Heading + "a=1\n");
    // The folders it made are the person's alone.
    for (const std::string& folder : {Folder + "/config", Folder + "/config/kelvaro-test"}) {
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0) << folder;
        // Only the permission bits are compared, masked with 0777.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
}

TEST_F(SettingsTest, TheFileLivesInTheConfigHomeOrElseInHomeDotConfig) {
    const std::string home = Folder + "/home";
    const std::string fallback = home + "/.config/kelvaro-test/kelvaro-test.conf";
    const struct {
        const char* What;
        // Empty, relative and trailing-slash values show that only an absolute XDG_CONFIG_HOME is
        // used and a slash is not doubled; a relative HOME, an empty name, a name with a folder
        // and ".." all give an empty path.
        const char* ConfigHome; // unset when null
        std::string HomeFolder;
        std::string Name;
        std::string Path;
    } cases[] = {
        {"an absolute XDG_CONFIG_HOME", "/xdg/config", home, "kelvaro-test",
         "/xdg/config/kelvaro-test/kelvaro-test.conf"},
        {"one with a slash at its end", "/xdg/config/", home, "kelvaro-test",
         "/xdg/config/kelvaro-test/kelvaro-test.conf"},
        {"XDG_CONFIG_HOME unset", nullptr, home, "kelvaro-test", fallback},
        {"XDG_CONFIG_HOME empty", "", home, "kelvaro-test", fallback},
        {"a relative XDG_CONFIG_HOME", "xdg/config", home, "kelvaro-test", fallback},
        {"a relative HOME as well", "xdg/config", "home", "kelvaro-test", ""},
        {"no name", "/xdg/config", home, "", ""},
        {"a name with a folder", "/xdg/config", home, "a/b", ""},
        {"the parent folder's name", "/xdg/config", home, "..", ""},
    };
    for (const auto& c : cases) {
        ConfigHome.Set(c.ConfigHome);
        Home.Set(c.HomeFolder.c_str());
        EXPECT_EQ(SettingsPath(c.Name), c.Path) << c.What;
    }
    // Without a path, TSettings takes its file from the program's SettingsName, here the HOME
    // fallback.
    ConfigHome.Set(nullptr);
    Home.Set(home.c_str());
    EXPECT_EQ(TSettings(Program).Path(), fallback);
}

TEST_F(SettingsTest, WritesThatWouldMakeAFileThatCannotBeReadBackAreRefused) {
    TSettings settings(Program, File());
    settings.Load();
    // A key of exactly MaxKeyLength is accepted; the same key with one more letter is refused
    // below.
    const std::string longestKey(TSettings::MaxKeyLength, 'k');
    ASSERT_TRUE(settings.Write(longestKey, "1"));
    ASSERT_TRUE(settings.Write("k", "先手"));
    const std::string keys[] = {
        "", "has space", "ключ", "a=b", "line\nbreak", "#note", longestKey + "k",
    };
    // A refused key leaves nothing behind that could be read.
    for (const std::string& key : keys) {
        EXPECT_FALSE(settings.Write(key, "1")) << "key '" << key << "'";
        EXPECT_EQ(settings.Read(key), std::nullopt) << "key '" << key << "'";
    }
    const struct {
        const char* What;
        std::string Value;
    } values[] = {
        {"a line break", "one\ntwo"},
        {"a carriage return", "one\r"},
        {"a tab", "one\ttwo"},
        {"DEL", "\x7f"},
        {"a C1 control", "\xc2\x85"},
        {"a NUL byte", std::string("nul\0", 4)},
        {"a byte that is not UTF-8", "\xff"},
        {"an encoded surrogate", "\xed\xa0\x80"},
        {"more than the largest file holds", std::string(TSettings::MaxFileSize, 'x')},
    };
    for (const auto& v : values) {
        // Each bad value is tried both over an existing key and as a new one; a refusal changes
        // neither.
        EXPECT_FALSE(settings.Write("k", v.Value)) << v.What;
        EXPECT_EQ(settings.Read("k"), "先手") << v.What << ": the old value stays";
        EXPECT_FALSE(settings.Write("new", v.Value)) << v.What;
        EXPECT_EQ(settings.Read("new"), std::nullopt) << v.What;
    }
    ASSERT_TRUE(settings.Save());
    TSettings again(Program, File());
    EXPECT_EQ(ErrorsOf([&] { again.Load(); }), "");
    // Only the accepted writes reach the file; "k" sorts before the longer key because it is its
    // prefix.
    EXPECT_EQ(Contents(File()), Heading + "k=先手\n" + longestKey + "=1\n");
}

// A file that cannot be used gives the defaults and one line on standard error, and stays exactly
// as it was; the next save sets it aside, unchanged, and writes a good file in its place.
TEST_F(SettingsTest, AFileThatCannotBeUsedGivesTheDefaultsAndIsSetAsideUnchanged) {
    // Returns a maker that writes the given bytes; the bytes are captured by value, so the maker
    // outlives this call.
    const auto text = [](std::string bytes) {
        return [bytes](const std::string& path) { WriteFile(path, bytes); };
    };
    const struct {
        const char* What;
        std::function<void(const std::string& path)> Make;
        std::string Problem; // what the line on standard error says of it
        // Marks a case whose file root could read anyway; it is skipped when the effective user is
        // root.
        bool ReadByRoot = false;
    } cases[] = {
        {"a folder", [](const std::string& path) { ::mkdir(path.c_str(), 0700); },
         "is not a regular file (a folder)"},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
         "is not a regular file (a FIFO)"},
        {"a file it may not read",
         [](const std::string& path) {
             WriteFile(path, "a=1\n");
             ::chmod(path.c_str(), 0);
         },
         "is not readable (Permission denied)", true},
        {"a file larger than the largest read",
         text("#" + std::string(TSettings::MaxFileSize - 1, 'x') + "\n"), "is too large"},
        {"a line that is not key=value", text("a=1\nnonsense\n"),
         "has line 2 that is not key=value"},
        {"a bad key", text("a=1\n# note\nbad key=2\n"), "has a key on line 3 that is not"},
        {"a control character", text("a=one\ttwo\n"),
         "has a control character in the value on line 1"},
        {"a key given twice", text("a=1\nb=2\na=3\n"), "gives the key 'a' a second time on line 3"},
        {"a NUL byte", text(std::string("a=1\nb=\0\n", 8)), "holds a NUL byte on line 2"},
        {"a byte that is not UTF-8", text("a=\xff\n"), "is not UTF-8 text on line 1"},
        {"an encoded surrogate", text("a=1\nb=\xed\xa0\x80\n"), "is not UTF-8 text on line 2"},
    };
    // Each case gets its own numbered folder, so set-aside files do not collide and the entry
    // check counts only this case.
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.ReadByRoot && ::geteuid() == 0) {
            continue; // root reads any file whatever its mode
        }
        const std::string folder = Folder + "/" + std::to_string(++number);
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        const std::string path = folder + "/kelvaro-test.conf";
        c.Make(path);
        // Taken before Load, so the comparisons below show that neither Load nor Save changed the
        // bad file.
        const Snapshot bad = Take(path);
        ASSERT_TRUE(bad.Exists);

        TSettings settings(Program, path);
        const std::string errors = ErrorsOf([&] { settings.Load(); });
        // Exactly one line: the prefix, the path and the problem, then "; using the defaults".
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(errors.rfind("kelvaro-test: settings file " + path + " " + c.Problem, 0), 0u)
            << errors;
        EXPECT_TRUE(errors.ends_with("; using the defaults\n")) << errors;
        // Even a file that held a=1 before its bad line gives nothing: none of an unusable file is
        // used.
        EXPECT_EQ(settings.Read("a"), std::nullopt);
        EXPECT_TRUE(Take(path) == bad) << "Load left the file as it was";

        ASSERT_TRUE(settings.Write("b", "2"));
        EXPECT_EQ(ErrorsOf([&] { EXPECT_TRUE(settings.Save()); }),
                  "kelvaro-test: settings file " + path + " could not be used; it is kept as " +
                      path + ".unreadable\n");
        // The snapshot includes the inode, so the bad file must be moved aside as it is, not
        // copied; this also holds for a folder or a FIFO.
        EXPECT_TRUE(Take(path + ".unreadable") == bad) << "set aside as it was";
        TSettings again(Program, path);
        EXPECT_EQ(ErrorsOf([&] { again.Load(); }), "");
        EXPECT_EQ(again.Read("b"), "2");
        // Only the new good file and the one set aside remain.
        EXPECT_EQ(Entries(folder),
                  (std::vector<std::string>{"kelvaro-test.conf", "kelvaro-test.conf.unreadable"}));
    }
}

TEST_F(SettingsTest, AFileSetAsideNeverReplacesOneSetAsideBefore) {
    // With .unreadable and .unreadable.1 taken, the bad file must go to .unreadable.2.
    WriteFile(File(), "nonsense\n");
    WriteFile(File() + ".unreadable", "the first\n");
    WriteFile(File() + ".unreadable.1", "the second\n");
    TSettings settings(Program, File());
    // Load's warning is discarded; this test is about names only.
    ErrorsOf([&] { settings.Load(); });
    ASSERT_TRUE(settings.Write("a", "1"));
    ErrorsOf([&] { EXPECT_TRUE(settings.Save()); });
    EXPECT_EQ(Contents(File() + ".unreadable"), "the first\n");
    EXPECT_EQ(Contents(File() + ".unreadable.1"), "the second\n");
    EXPECT_EQ(Contents(File() + ".unreadable.2"), "nonsense\n");
    EXPECT_EQ(Contents(File()), Heading + "a=1\n");
    // The file is good now: the next save replaces it and sets nothing more aside.
    ASSERT_TRUE(settings.Save());
    // The conf, .unreadable, .1 and .2: the second save set nothing aside.
    EXPECT_EQ(Entries(Folder).size(), 4u);
}

TEST_F(SettingsTest, DataFilesLiveInTheDataHomeOrElseInHomeDotLocalShare) {
    // A local guard, restored at the end of this test before the fixture's own members.
    SavedVariable dataHome{"XDG_DATA_HOME"};
    const std::string home = Folder + "/home";
    const struct {
        const char* What;
        const char* DataHome; // unset when null
        std::string Name, File, Path;
    } cases[] = {
        {"an absolute XDG_DATA_HOME", "/xdg/data/", "kelvaro-test", "record.conf",
         "/xdg/data/kelvaro-test/record.conf"},
        {"XDG_DATA_HOME unset", nullptr, "kelvaro-test", "record.conf",
         home + "/.local/share/kelvaro-test/record.conf"},
        {"a relative XDG_DATA_HOME", "data", "kelvaro-test", "record.conf",
         home + "/.local/share/kelvaro-test/record.conf"},
        {"a file name with a folder", "/xdg/data", "kelvaro-test", "../record.conf", ""},
        {"no file name", "/xdg/data", "kelvaro-test", "", ""},
        {"no name", "/xdg/data", "", "record.conf", ""},
    };
    // HOME is set once; each fallback case builds its path under it.
    Home.Set(home.c_str());
    for (const auto& c : cases) {
        dataHome.Set(c.DataHome);
        EXPECT_EQ(DataFilePath(c.Name, c.File), c.Path) << c.What;
    }
}

// A file of good form whose values the program finds make no sense is kept as a bad file is:
// nothing of it is used, one line says why, and it is set aside before a good one is written.
TEST_F(SettingsTest, AFileDistrustedForItsValuesIsSetAsideBeforeAGoodOneIsWritten) {
    const std::string bytes = "# Kelvaro Test record\nwon=5\nplayed=2\n";
    WriteFile(File(), bytes);
    // The third argument is expected in the warning ("record file") and in the heading Save
    // writes.
    TSettings record(Program, File(), "record");
    EXPECT_EQ(ErrorsOf([&] { record.Load(); }), "");
    ASSERT_EQ(record.Read("won"), "5");
    // Distrust prints one line with its reason and drops every value read, as a bad file's values
    // are dropped.
    const std::string said = ErrorsOf([&] { record.Distrust("more games won than played"); });
    EXPECT_EQ(said, "kelvaro-test: record file " + File() +
                        " more games won than played; using the defaults\n");
    EXPECT_EQ(record.Read("won"), std::nullopt);
    EXPECT_EQ(Contents(File()), bytes) << "nothing is written before Save";
    ASSERT_TRUE(record.Write("played", "0"));
    // The distrusted file is set aside before the good one is written, so the warning names where
    // it is kept.
    EXPECT_NE(ErrorsOf([&] { EXPECT_TRUE(record.Save()); }).find("kept as"), std::string::npos);
    EXPECT_EQ(Contents(File() + ".unreadable"), bytes);
    // "won" is gone: nothing of the distrusted file is carried into the new one.
    EXPECT_EQ(Contents(File()), "# Kelvaro Test record\nplayed=0\n");
}
