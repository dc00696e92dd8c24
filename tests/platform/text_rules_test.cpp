// The text rules of the boxes: the application title, the error box's full stop, and a typed
// text as a reader hears it.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "platform/texts.h"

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

// What a reader hears of a typed count: what a Japanese voice drops or spells out (signs, spaces,
// Latin letters) named, numbers as they are, a long text cut short with how much follows.
TEST(SpelledOut, NamesWhatAVoiceWouldDropOrSpell) {
    const TextCase cases[] = {
        {"8", "8"},
        {"3000", "3000"},
        {"8 ", "8 スペース"},
        {"-3", "マイナス 3"},
        {"+8", "プラス 8"},
        {"$8", "ドル 8"},
        {"1.0", "1 てん 0"},
        {"abc", "エー ビー シー"},
        {"x7FF", "エックス 7 エフ エフ"},
        {"\u3000"
         "8",
         "ぜんかく スペース 8"},
        {"８", "８"},
        {"", "からの らん"},
        {std::string(30, '9'), std::string(24, '9') + " ほか 6もじ"},
        {std::string(24, 'a') + "b",
         "エー エー エー エー エー エー エー エー エー エー エー エー エー エー エー エー エー "
         "エー エー エー エー エー エー エー ほか 1もじ"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(platform::SpelledOut(c.Input).Resolved(), c.Expected) << c.Input;
    }
}

// The conversion error carries that spoken form, with the message as typed.
TEST(SpelledOut, TheConversionErrorIsSpokenInWordsAVoiceCanSay) {
    try {
        platform::StrToInt("-3 ");
        FAIL() << "'-3 ' was taken";
    } catch (const platform::EConvertError& error) {
        EXPECT_EQ(error.Message(), "'-3 ' は整数ではありません");
        EXPECT_EQ(error.Spoken(), "マイナス 3 スペース は せいすうでは ありません");
    }
}
