// The two text rules of the boxes: the application title and the error box's full stop.
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    std::string Input;
    std::string Expected;
};

} // namespace

TEST(TitleFromExecutable, KeepsTheFirstCharacterAndLowersTheRestUpToTheFirstDot) {
    const TextCase cases[] = {
        {"/usr/bin/Kelvaro", "Kelvaro"},
        {"KELVARO.EXE", "Kelvaro"},
        {"/opt/Game/KELVARO.EXE", "Kelvaro"},
        {"game.tar.gz", "game"},
        {".hidden", ""},
        {"/usr/bin/.hidden", ""},
        {"kelvaroGAME", "kelvarogame"},
        {"Kelvaro", "Kelvaro"},
        {"", ""},
        {"/usr/bin/", ""},
        // The first character is a whole UTF-8 sequence; the rest is lowered beyond ASCII too.
        {"ÄBC.x", "Äbc"},
        {"éÉ", "éé"},
        {"黒ABC", "黒abc"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(platform::TitleFromExecutable(c.Input), c.Expected) << "path '" << c.Input << "'";
    }
}

TEST(TitleFromExecutable, TheApplicationTitleComesFromTheRunningExecutable) {
    // This suite's executable is platform_tests, so its boxes read that.
    EXPECT_EQ(platform::Application->Title(), "platform_tests");
}

TEST(ErrorBoxText, AddsAFullStopAfterACharacterThatSortsAfterIt) {
    const TextCase cases[] = {
        {"", ""},
        {"Error!", "Error!"},
        {"Done.", "Done."},
        {"a/b/", "a/b/."},
        {"x-", "x-"},
        {"0", "0."},
        {"end", "end."},
        {"'8 ' は整数ではありません", "'8 ' は整数ではありません."},
        {"全角。", "全角。."},
        // A broken UTF-8 tail shows as U+FFFD, which sorts after "."; nothing reads past the end.
        {"abc\xE3\x81", "abc\xE3\x81."},
        {"\x80", "\x80."},
        {"abc\xFF", "abc\xFF."},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(platform::ErrorBoxText(c.Input), c.Expected) << "message '" << c.Input << "'";
    }
}
