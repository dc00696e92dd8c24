// The player's record of games, and its key=value form.
#include "engine/record_book.h"

#include <algorithm>

namespace engine {

namespace {

// The order of levels in which Entries writes and Read reads the keys; IndexOf maps a level to its
// position here, which indexes Alone and Assisted.
constexpr std::array<Level, LevelCount> Levels{Level::Beginner, Level::Easy, Level::Medium,
                                               Level::Hard, Level::Perfect};

std::size_t IndexOf(Level level) {
    const auto found = std::find(Levels.begin(), Levels.end(), level);
    // A value outside the enumeration plays as Perfect, and counts there too.
    return found != Levels.end() ? static_cast<std::size_t>(found - Levels.begin())
                                 : LevelCount - 1;
}

// The five counts' keys, in the order of LevelTally's members.
constexpr std::array<const char*, 5> CountKeys{"played", "won", "lost", "streak", "best-streak"};

// Pointers into the tally in CountKeys' order, so Entries and Read can walk the five counts by
// index; they stay valid only while the tally lives.
std::array<int64_t*, 5> Counts(LevelTally& tally) {
    return {&tally.Played, &tally.Won, &tally.Lost, &tally.Streak, &tally.BestStreak};
}

// Digits only and at most 12 of them, so std::stoll always fits in int64_t and cannot throw; an
// empty text or a sign is refused, while leading zeros pass, so "007" reads as 7.
std::optional<int64_t> CountOf(const std::string& text) {
    if (text.empty() || text.size() > 12 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoll(text);
}

// The LevelTally rules: played 3, won 2, lost 1, streak 2, best 2 adds up, while a streak of 3
// with those counts does not.
bool AddsUp(const LevelTally& t) {
    return t.Won + t.Lost == t.Played && t.Streak <= t.BestStreak && t.BestStreak <= t.Won;
}

} // namespace

const char* LevelKey(Level level) {
    switch (level) {
    case Level::Beginner:
        return "beginner";
    case Level::Easy:
        return "easy";
    case Level::Medium:
        return "medium";
    case Level::Hard:
        return "hard";
    case Level::Perfect:
        break;
    }
    // Perfect and any value outside the enumeration share this key, matching IndexOf's fallback.
    return "perfect";
}

void RecordBook::Count(Level level, bool assisted, bool won) {
    LevelTally& tally = (assisted ? Assisted : Alone)[IndexOf(level)];
    // Every other count is at most Played, so none of them can pass MaxCount either.
    if (tally.Played >= MaxCount) {
        return;
    }
    ++tally.Played;
    // A win extends the streak, and BestStreak follows it, so Streak <= BestStreak <= Won keeps
    // holding.
    if (won) {
        ++tally.Won;
        ++tally.Streak;
        tally.BestStreak = std::max(tally.BestStreak, tally.Streak);
    } else {
        ++tally.Lost;
        tally.Streak = 0;
    }
}

const LevelTally& RecordBook::Of(Level level, bool assisted) const {
    return (assisted ? Assisted : Alone)[IndexOf(level)];
}

// Fifty entries, five levels by two kinds by five counts, ordered by level, then alone before
// assisted, then CountKeys.
std::vector<std::pair<std::string, std::string>> RecordBook::Entries() const {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Level level : Levels) {
        for (const bool assisted : {false, true}) {
            // A copy, because Counts takes a non-const tally and Of returns a const one.
            LevelTally tally = Of(level, assisted);
            const auto counts = Counts(tally);
            for (std::size_t i = 0; i < CountKeys.size(); ++i) {
                entries.emplace_back(std::string(LevelKey(level)) +
                                         (assisted ? ".assisted." : ".alone.") + CountKeys[i],
                                     std::to_string(*counts[i]));
            }
        }
    }
    return entries;
}

std::optional<RecordBook>
RecordBook::Read(const std::function<std::optional<std::string>(const std::string&)>& value,
                 std::string& why) {
    // Starts from an all-zero book, so every missing key keeps its 0.
    RecordBook book;
    for (const Level level : Levels) {
        for (const bool assisted : {false, true}) {
            LevelTally& tally = (assisted ? book.Assisted : book.Alone)[IndexOf(level)];
            const auto counts = Counts(tally);
            const std::string prefix =
                std::string(LevelKey(level)) + (assisted ? ".assisted." : ".alone.");
            for (std::size_t i = 0; i < CountKeys.size(); ++i) {
                const std::string key = prefix + CountKeys[i];
                const std::optional<std::string> text = value(key);
                if (!text) {
                    continue;
                }
                const std::optional<int64_t> count = CountOf(*text);
                if (!count || *count > MaxCount) {
                    why = key + " is no count of games";
                    return std::nullopt;
                }
                *counts[i] = *count;
            }
            // Checked once all five counts are read: a record holding only "played=3" fails, as
            // won plus lost is 0.
            if (!AddsUp(tally)) {
                // The prefix without its trailing dot, as "easy.alone".
                why = "the counts of " + prefix.substr(0, prefix.size() - 1) + " do not add up";
                return std::nullopt;
            }
        }
    }
    return book;
}

} // namespace engine
