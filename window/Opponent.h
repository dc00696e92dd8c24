// What the window shows and says of the opponent and the coach: the levels' names, the coach's
// box, black's winning moves read out, and the record of games.
#pragma once

#include "engine/board.h"
#include "engine/record_book.h"
#include "engine/teaching.h"
#include "platform/texts.h"

#include <optional>
#include <string>
#include <vector>

// Every level, from the easiest.
inline constexpr engine::Level Levels[] = {engine::Level::Beginner, engine::Level::Easy,
                                           engine::Level::Medium, engine::Level::Hard,
                                           engine::Level::Perfect};

// The level's name as shown, and as a screen reader says it.
platform::TText LevelName(engine::Level level);
platform::TText LevelReading(engine::Level level);
// The level whose key (engine::LevelKey) the text is, for a settings file; none for another text.
std::optional<engine::Level> LevelOfKey(const std::string& key);

// The coach's box: the winning move black's move missed, and whether to take the round back.
platform::TText MissedWinText(const engine::Move& missed);
platform::TText MissedWinReading(const engine::Move& missed);

// W: black's winning moves in one line, where each piece goes; with many, how many and the
// first MovesReadAtOnce of them; or that there is none.
platform::TText WinningMovesReading(const std::vector<engine::Move>& moves);
inline constexpr std::size_t MovesReadAtOnce = 5;

// The record's box, shown and spoken: each level that has games, alone and with help.
platform::TText RecordText(const engine::RecordBook& book);
platform::TText RecordReading(const engine::RecordBook& book);
