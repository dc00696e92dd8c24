// The settings file: where it lives, how it is read without trusting it, and how it is replaced
// whole. Plain standard C++ over POSIX calls; nothing of Qt.
#include "platform/settings.h"

#include "platform/forms.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string ErrorText(int error) {
    return std::strerror(error);
}

// Closes the descriptor however the function that opened it returns.
class Descriptor {
public:
    explicit Descriptor(int fd) : Fd(fd) {}
    ~Descriptor() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return Fd; }
    // Closes it now, for the error a close can report (a write the disk could not take).
    int Close() {
        const int result = ::close(Fd);
        Fd = -1;
        return result;
    }

private:
    int Fd;
};

bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

bool ValidKey(std::string_view key) {
    if (key.empty() || key.size() > TSettings::MaxKeyLength) {
        return false;
    }
    for (const char c : key) {
        if (!IsKeyCharacter(c)) {
            return false;
        }
    }
    return true;
}

// Where the text stops being UTF-8: the offset of the first byte that starts no well-formed
// sequence (an overlong form, a surrogate, a code point above U+10FFFF, a stray or missing
// continuation byte), or npos when all of it is UTF-8.
std::size_t FirstNonUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;  // not overlong
            high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;  // not overlong
            high = lead == 0xF4 ? 0x8F : 0xBF; // not above U+10FFFF
        } else {
            return i;
        }
        if (text.size() - i < length) {
            return i;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) {
            return i;
        }
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) {
                return i;
            }
        }
        i += length;
    }
    return std::string_view::npos;
}

// C0 controls and DEL are single bytes; the C1 controls U+0080 to U+009F are 0xC2 0x80 to
// 0xC2 0x9F in UTF-8. A line break among them would end the line, and the others show as nothing
// or as garbage in an editor.
bool HasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            return true;
        }
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            return true;
        }
    }
    return false;
}

bool ValidValue(std::string_view value) {
    return FirstNonUtf8(value) == std::string_view::npos && !HasControlCharacter(value);
}

std::string LineNumber(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        line += text[i] == '\n';
    }
    return std::to_string(line);
}

// What a file of that type is, for a person reading the message.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "not a file";
}

struct FileRead {
    enum class Outcome { Missing, Read, Bad };
    Outcome Result;
    std::string Text;    // when Read
    std::string Problem; // when Bad, to follow the file's name in a sentence
};

FileRead Bad(std::string problem) {
    return {FileRead::Outcome::Bad, {}, std::move(problem)};
}

// Never blocks and never reads more than one byte past MaxFileSize, whatever is at the path: a
// FIFO would block an open without O_NONBLOCK and a read until a writer came, and a file can grow
// while it is read. So the file is opened without blocking, and what it is, is asked of the open
// descriptor itself, so that nothing can be swapped in between.
FileRead ReadFile(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        if (errno == ENOENT) {
            return {FileRead::Outcome::Missing, {}, {}};
        }
        return Bad("is not readable (" + ErrorText(errno) + ")");
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        return Bad("is not readable (" + ErrorText(errno) + ")");
    }
    if (!S_ISREG(status.st_mode)) {
        return Bad("is not a regular file (" + KindOf(status.st_mode) + ")");
    }
    const std::string tooLarge =
        "is too large (more than " + std::to_string(TSettings::MaxFileSize) + " bytes)";
    if (static_cast<std::uintmax_t>(status.st_size) > TSettings::MaxFileSize) {
        return Bad(tooLarge);
    }
    // The size was only what the file had then: it may have grown since.
    std::string text(TSettings::MaxFileSize + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t count = ::read(file.Get(), text.data() + got, text.size() - got);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Bad("could not be read (" + ErrorText(errno) + ")");
        }
        if (count == 0) {
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    if (got > TSettings::MaxFileSize) {
        return Bad(tooLarge);
    }
    text.resize(got);
    return {FileRead::Outcome::Read, std::move(text), {}};
}

// Reads the settings out of the file's text into `values`; the problem when the text breaks the
// rules, to follow the file's name in a sentence, or nothing.
std::optional<std::string> Parse(std::string_view text,
                                 std::map<std::string, std::string>& values) {
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return "holds a NUL byte on line " + LineNumber(text, nul);
    }
    if (const std::size_t bad = FirstNonUtf8(text); bad != std::string_view::npos) {
        return "is not UTF-8 text on line " + LineNumber(text, bad);
    }
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(number);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return "has " + where + " that is not key=value";
        }
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (!ValidKey(key)) {
            return "has a key on " + where + " that is not 1 to " +
                   std::to_string(TSettings::MaxKeyLength) + " letters, digits, '.', '_' and '-'";
        }
        if (HasControlCharacter(value)) {
            return "has a control character in the value on " + where;
        }
        if (!values.emplace(key, value).second) {
            return "gives the key '" + std::string(key) + "' a second time on " + where;
        }
    }
    return std::nullopt;
}

// The folder and every missing one above it, each made as the XDG rules ask: mode 0700, since
// settings are the person's own.
bool MakeFolders(const std::string& folder, int& error) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        error = errno;
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        error = ENOTDIR;
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Renames the bad file at `path` to the first free name of <path>.unreadable,
// <path>.unreadable.1, ..., never over a file that is there: an earlier bad file set aside is
// as much the person's as this one. The new name, or nothing when it could not.
std::optional<std::string> SetAside(const std::string& path, int& error) {
    for (int number = 0; number < 1000; ++number) {
        const std::string aside =
            path + ".unreadable" + (number > 0 ? "." + std::to_string(number) : "");
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            error = errno;
            return std::nullopt;
        }
        // A file system that cannot rename without replacing: the name is looked at first, which
        // only another program doing the same at the same moment could defeat.
        struct stat status {};
        if (::lstat(aside.c_str(), &status) == 0) {
            continue;
        }
        if (errno != ENOENT || ::rename(path.c_str(), aside.c_str()) != 0) {
            error = errno;
            return std::nullopt;
        }
        return aside;
    }
    error = EEXIST;
    return std::nullopt;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A heading cut where it would stop being one comment line of UTF-8 text, so that the file's first
// line never makes the file unreadable.
std::string OneLine(const std::string& text) {
    std::string line = text.substr(0, std::min(FirstNonUtf8(text), text.size()));
    const auto control = std::find_if(line.begin(), line.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    line.erase(control, line.end());
    return line;
}

} // namespace

namespace {

bool PlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// <base>/<name>/<file>, with <base> the XDG folder in the variable when it is absolute and
// $HOME/<fallback> otherwise; empty when neither gives an absolute folder or a name is no plain
// file name.
std::string XdgFilePath(const char* variable, const char* fallback, const std::string& name,
                        const std::string& file) {
    if (!PlainFileName(name) || !PlainFileName(file)) {
        return {};
    }
    const auto absolute = [](const char* value) {
        return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
    };
    std::string base = absolute(std::getenv(variable));
    if (base.empty()) {
        const std::string home = absolute(std::getenv("HOME"));
        if (home.empty()) {
            return {};
        }
        base = home + (home.back() == '/' ? "" : "/") + fallback;
    }
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    return base + (base == "/" ? "" : "/") + name + "/" + file;
}

} // namespace

std::string SettingsPath(const std::string& name) {
    return XdgFilePath("XDG_CONFIG_HOME", ".config", name, name + ".conf");
}

std::string DataFilePath(const std::string& name, const std::string& file) {
    return XdgFilePath("XDG_DATA_HOME", ".local/share", name, file);
}

TSettings::TSettings(const TProgramInfo& program)
    : TSettings(program, SettingsPath(program.SettingsName)) {}

TSettings::TSettings(const TProgramInfo& program, std::string path, const std::string& kind)
    : Name(!program.SettingsName.empty() ? program.SettingsName : program.Name),
      Kind(OneLine(kind)),
      Heading("# " + OneLine(!program.Name.empty() ? program.Name : program.SettingsName) + " " +
              Kind),
      FilePath(std::move(path)) {}

void TSettings::Complain(const std::string& message) const {
    // One write, so that the line is not broken by another thread's output.
    std::cerr << (Name + ": " + Kind + " file " + FilePath + " " + message + "\n") << std::flush;
}

void TSettings::Distrust(const std::string& why) {
    if (!Loaded || Values.empty()) {
        return;
    }
    Values.clear();
    BadFile = true;
    Complain(OneLine(why) + "; using the defaults");
}

void TSettings::Load() {
    Values.clear();
    BadFile = false;
    Loaded = true;
    if (FilePath.empty()) {
        return;
    }
    FileRead file = ReadFile(FilePath);
    if (file.Result == FileRead::Outcome::Missing) {
        return;
    }
    std::optional<std::string> problem = std::move(file.Problem);
    if (file.Result == FileRead::Outcome::Read) {
        problem = Parse(file.Text, Values);
    }
    if (problem) {
        Values.clear();
        BadFile = true;
        Complain(*problem + "; using the defaults");
    }
}

std::optional<std::string> TSettings::Read(const std::string& key) const {
    const auto found = Values.find(key);
    if (found == Values.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool TSettings::Write(const std::string& key, const std::string& value) {
    if (!ValidKey(key) || !ValidValue(value)) {
        return false;
    }
    std::string old;
    const auto found = Values.find(key);
    const bool existed = found != Values.end();
    if (existed) {
        old = found->second;
    }
    Values[key] = value;
    if (Text().size() > MaxFileSize) {
        if (existed) {
            Values[key] = std::move(old);
        } else {
            Values.erase(key);
        }
        return false;
    }
    return true;
}

std::string TSettings::Text() const {
    std::string text = Heading + "\n";
    for (const auto& [key, value] : Values) {
        text += key + "=" + value + "\n";
    }
    return text;
}

bool TSettings::Save() {
    if (!Loaded || FilePath.empty()) {
        return false;
    }
    const std::string folder = FolderOf(FilePath);
    int error = 0;
    if (!MakeFolders(folder, error)) {
        Complain("could not be written: no folder " + folder + " (" + ErrorText(error) + ")");
        return false;
    }
    // Hidden, so that a person never takes a temporary file a crash left behind for the settings.
    std::string temporary = folder + "/." + FilePath.substr(FilePath.rfind('/') + 1) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        Complain("could not be written (" + ErrorText(errno) + ")");
        return false;
    }
    // Flushed to the disk before the rename, so that the name never points at a file whose
    // bytes a crash could still lose.
    if (!WriteAll(file.Get(), Text()) || ::fsync(file.Get()) != 0 || file.Close() != 0) {
        Complain("could not be written (" + ErrorText(errno) + ")");
        ::unlink(temporary.c_str());
        return false;
    }
    if (BadFile) {
        const std::optional<std::string> aside = SetAside(FilePath, error);
        if (!aside && error != ENOENT) {
            Complain("could not be set aside to be replaced (" + ErrorText(error) + ")");
            ::unlink(temporary.c_str());
            return false;
        }
        BadFile = false;
        if (aside) {
            Complain("could not be used; it is kept as " + *aside);
        }
    }
    if (::rename(temporary.c_str(), FilePath.c_str()) != 0) {
        Complain("could not be written (" + ErrorText(errno) + ")");
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself is on the disk once the folder is.
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
    return true;
}

} // namespace platform
