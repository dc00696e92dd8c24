// The player's record: for each level, the games played, won and lost and the streaks of wins,
// kept apart for the games in which help was used, and written as key=value lines.
#pragma once

#include "engine/teaching.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

inline constexpr std::size_t LevelCount = 5;

// One level's games, alone or assisted. Won + Lost == Played; Streak is the wins since the last
// loss, and BestStreak the longest such run, so Streak <= BestStreak <= Won.
struct LevelTally {
    int64_t Played = 0;
    int64_t Won = 0;
    int64_t Lost = 0;
    int64_t Streak = 0;
    int64_t BestStreak = 0;
    bool operator==(const LevelTally&) const = default;
};

class RecordBook {
public:
    // A game that reached its end: counted for the level, with the assisted games when help was
    // used in it. A count that would pass the largest one kept stays where it is.
    void Count(Level level, bool assisted, bool won);
    const LevelTally& Of(Level level, bool assisted) const;
    // Every count back to 0.
    void Reset() { *this = {}; }
    bool operator==(const RecordBook&) const = default;

    // The record as key=value pairs, every level's five counts for both kinds of games:
    // "perfect.alone.played=3", "beginner.assisted.best-streak=2", ...
    std::vector<std::pair<std::string, std::string>> Entries() const;
    // The record the entries describe, read through `value` (none for a key that is missing,
    // which counts as 0, so that a record from before a level existed reads); none, with why in
    // `why`, when a value is no count (decimal digits, at most MaxCount) or the counts of a level
    // do not add up as LevelTally says.
    static std::optional<RecordBook>
    Read(const std::function<std::optional<std::string>(const std::string&)>& value,
         std::string& why);

    // The largest count kept, far beyond any number of games a person plays.
    static constexpr int64_t MaxCount = 999'999'999'999;

private:
    std::array<LevelTally, LevelCount> Alone{};
    std::array<LevelTally, LevelCount> Assisted{};
};

// The level's name in the record's keys: "beginner", "easy", "medium", "hard", "perfect".
const char* LevelKey(Level level);

} // namespace engine
