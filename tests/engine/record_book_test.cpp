// The record of games: the counts and streaks each end adds, games with help kept apart, and the
// key=value form read back, with the files a person or a fault could leave refused.
#include "engine/record_book.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Level;
using engine::LevelTally;
using engine::RecordBook;

// A std::map stands in for the key lookup Read takes: a key that is absent gives nullopt. On
// refusal, Read leaves its reason in why.
std::optional<RecordBook> ReadFrom(const std::map<std::string, std::string>& file,
                                   std::string& why) {
    return RecordBook::Read(
        [&](const std::string& key) -> std::optional<std::string> {
            const auto found = file.find(key);
            return found != file.end() ? std::optional(found->second) : std::nullopt;
        },
        why);
}

// A LevelTally lists played, won, lost, current streak and best streak, as the cases show. For
// example, win, win, loss, win ends with streak 1 and best 2.
TEST(RecordBook, EachEndCountsForItsLevelAndKindWithTheStreaks) {
    struct Case {
        const char* What;
        std::vector<bool> Results; // won, in order
        LevelTally Expected;
    };
    const Case cases[] = {
        {"none", {}, {0, 0, 0, 0, 0}},
        {"a loss", {false}, {1, 0, 1, 0, 0}},
        {"two wins, a loss, a win", {true, true, false, true}, {4, 3, 1, 1, 2}},
        {"a loss ends a streak but not the best", {true, true, true, false}, {4, 3, 1, 0, 3}},
        {"a longer streak is the new best", {true, false, true, true, true}, {5, 4, 1, 3, 3}},
    };
    for (const Case& c : cases) {
        RecordBook book;
        for (const bool won : c.Results) {
            // The second argument chooses the assisted tally. Every game here is unassisted, so
            // the assisted tally and other levels must stay empty.
            book.Count(Level::Easy, false, won);
        }
        EXPECT_EQ(book.Of(Level::Easy, false), c.Expected) << c.What;
        EXPECT_EQ(book.Of(Level::Easy, true), LevelTally{}) << c.What;
        EXPECT_EQ(book.Of(Level::Perfect, false), LevelTally{}) << c.What;
    }
}

// At Perfect the assisted win then loss gives {2,1,1,0,1}: the loss clears the streak but keeps
// best 1. Reset must give back a default-built book.
TEST(RecordBook, AssistedGamesAndOtherLevelsAreKeptApart) {
    RecordBook book;
    book.Count(Level::Perfect, false, true);
    book.Count(Level::Perfect, true, true);
    book.Count(Level::Perfect, true, false);
    book.Count(Level::Beginner, false, false);
    EXPECT_EQ(book.Of(Level::Perfect, false), (LevelTally{1, 1, 0, 1, 1}));
    EXPECT_EQ(book.Of(Level::Perfect, true), (LevelTally{2, 1, 1, 0, 1}));
    EXPECT_EQ(book.Of(Level::Beginner, false), (LevelTally{1, 0, 1, 0, 0}));
    book.Reset();
    EXPECT_EQ(book, RecordBook{});
}

// Only three levels are played, yet Entries writes all five levels, both kinds and five counts,
// which is 50 keys. Keys read "level.kind.count", with kind "alone" or "assisted".
TEST(RecordBook, ItsEntriesReadBackAsTheSameRecord) {
    RecordBook book;
    for (const Level level : {Level::Beginner, Level::Medium, Level::Hard}) {
        book.Count(level, false, true);
        book.Count(level, true, level == Level::Medium);
    }
    std::map<std::string, std::string> file;
    for (const auto& [key, value] : book.Entries()) {
        // emplace returns false on a key already present, which catches a key that Entries lists
        // twice.
        EXPECT_TRUE(file.emplace(key, value).second) << key << " twice";
    }
    EXPECT_EQ(file.size(), 5u * 2u * 5u);
    EXPECT_EQ(file.at("medium.assisted.best-streak"), "1");
    std::string why;
    EXPECT_EQ(ReadFrom(file, why), book) << why;
}

// A missing key reads as no games. A partial file is accepted as long as its counts agree, as 2
// played and 2 lost do.
TEST(RecordBook, MissingKeysAreNoGamesYet) {
    std::string why;
    EXPECT_EQ(ReadFrom({}, why), RecordBook{});
    const auto book = ReadFrom({{"hard.alone.played", "2"}, {"hard.alone.lost", "2"}}, why);
    ASSERT_TRUE(book) << why;
    EXPECT_EQ(book->Of(Level::Hard, false), (LevelTally{2, 0, 2, 0, 0}));
}

// A value must be plain decimal digits of bounded size. No sign, no space and no empty value are
// allowed, and 10^12 is already refused. Within one level and kind, won plus lost must equal
// played, the streak must not pass the best, and the best must not pass the wins. The reason names
// the key or the level.kind group at fault.
TEST(RecordBook, ARecordThatMakesNoSenseIsRefusedWithWhy) {
    struct Case {
        const char* What;
        std::map<std::string, std::string> File;
        const char* Why;
    };
    const Case cases[] = {
        {"letters", {{"easy.alone.played", "two"}}, "easy.alone.played is no count of games"},
        {"a sign", {{"easy.alone.won", "-1"}}, "easy.alone.won is no count of games"},
        {"a space", {{"easy.alone.won", " 1"}}, "easy.alone.won is no count of games"},
        {"empty", {{"easy.alone.lost", ""}}, "easy.alone.lost is no count of games"},
        {"too large",
         {{"easy.alone.played", "1000000000000"}},
         "easy.alone.played is no count of games"},
        {"far too large",
         {{"easy.alone.played", "99999999999999999999999"}},
         "easy.alone.played is no count of games"},
        {"more won than played",
         {{"perfect.assisted.won", "3"}, {"perfect.assisted.played", "2"}},
         "the counts of perfect.assisted do not add up"},
        {"won and lost short of played",
         {{"perfect.alone.played", "3"}, {"perfect.alone.won", "1"}},
         "the counts of perfect.alone do not add up"},
        {"a streak past the best",
         {{"hard.alone.played", "2"},
          {"hard.alone.won", "2"},
          {"hard.alone.streak", "2"},
          {"hard.alone.best-streak", "1"}},
         "the counts of hard.alone do not add up"},
        {"a best streak past the wins",
         {{"hard.alone.played", "1"}, {"hard.alone.won", "1"}, {"hard.alone.best-streak", "2"}},
         "the counts of hard.alone do not add up"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(ReadFrom(c.File, why), std::nullopt) << c.What;
        // The reason is compared word for word, so its text is part of what Read must keep.
        EXPECT_EQ(why, c.Why) << c.What;
    }
}

} // namespace
