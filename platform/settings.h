// The program's settings: a small text file of key=value lines in the person's configuration
// folder, read once at the start and written whole, so that it is never left half written.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace platform {

struct TProgramInfo;

// Where the program of that settings name keeps its settings: <config>/<name>/<name>.conf, where
// <config> is $XDG_CONFIG_HOME when that is an absolute path and $HOME/.config otherwise, as the
// XDG Base Directory rules say. Empty when the name is no plain file name ("", ".", "..", one with
// a "/"), or when neither gives an absolute folder.
std::string SettingsPath(const std::string& name);

// Where the program of that settings name keeps a file of its data, such as a record of games:
// <data>/<name>/<file>, where <data> is $XDG_DATA_HOME when that is an absolute path and
// $HOME/.local/share otherwise. Empty on the same terms as SettingsPath, and when the file's name
// is no plain file name.
std::string DataFilePath(const std::string& name, const std::string& file);

// The file is meant for a person to read and edit as well:
//
//     # Kelvaro's Game settings
//     board.columns=8
//     player=先手
//
// one key=value a line, sorted by key. A key is 1 to 64 ASCII letters, digits, '.', '_' and '-';
// its value is the rest of the line after the first '=', taken as it is, spaces included: UTF-8
// text without control characters. Lines that start with '#', and empty lines, are comments,
// which are not kept; the keys this version of the program does not know are kept.
//
// A file the program cannot use gives the defaults, with one line on standard error that names it
// and says why: one it may not read, one that is not a regular file (a folder, a FIFO), one larger
// than MaxFileSize, or one that holds what the rules above do not allow (a NUL byte, what is not
// UTF-8, a line that is not key=value, a bad key or value, a key given twice, since the program
// cannot tell which of the two the person meant). Such a file is left exactly as it is until Save
// writes a good one: Save first sets it aside beside it as <file>.unreadable, or
// <file>.unreadable.1, .2, ... when that name is taken, so that nothing a person wrote is lost.
class TSettings {
public:
    // The largest file that is read; Write refuses what would make the file larger.
    static constexpr std::size_t MaxFileSize = 64 * 1024;
    static constexpr std::size_t MaxKeyLength = 64;

    // The settings of the program at SettingsPath(program.SettingsName); a program without a
    // settings name keeps none: Load finds nothing and Save writes nothing.
    explicit TSettings(const TProgramInfo& program);
    // The settings in the file at `path`, named after the program in the file and the messages.
    // `kind` is what the file's first line and the messages call it: "settings", or "record"
    // for a file of the same form that keeps something else.
    TSettings(const TProgramInfo& program, std::string path, const std::string& kind = "settings");

    const std::string& Path() const { return FilePath; }

    // Reads the file, once, as the program starts. A missing file is the defaults, silently, and
    // Load creates nothing.
    void Load();

    std::optional<std::string> Read(const std::string& key) const;
    // For a file that was read, but whose values make no sense together to the program (counts
    // that do not add up): forgets every value, says why in one line, and keeps the file as one
    // it could not read, which Save sets aside before it writes a good one.
    void Distrust(const std::string& why);
    // Sets the value in the store, which Save writes. Refuses a key or a value that breaks the
    // rules above, or one that would make the file larger than MaxFileSize: false, and the store
    // is as it was, rather than writing a file that could not be read back.
    bool Write(const std::string& key, const std::string& value);

    // Writes the whole store to a temporary file beside the file, flushed to the disk, and renames
    // it over the file, so that a crash leaves either the old file or the new one. Makes the
    // folder (mode 0700) when it is missing. False when it could not, with one line on standard
    // error, and the file as it was; false and silent before Load, so that a file never read is
    // never replaced.
    bool Save();

private:
    std::string Text() const;
    void Complain(const std::string& message) const;

    std::string Name;    // how the messages on standard error begin
    std::string Kind;    // "settings": what the messages call the file
    std::string Heading; // the file's first line
    std::string FilePath;
    std::map<std::string, std::string> Values;
    bool Loaded = false;
    // Load found a file it could not use, and the file is still in its place.
    bool BadFile = false;
};

} // namespace platform
