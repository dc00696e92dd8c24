// The game's rules restated apart from the engine, for the storm's expectations.
//
// With them the storm can say what each event must have done to the board. The texts and the
// board's geometry it expects are the engine's and the window's own (ValidatePosition,
// StatusText, ComputeLayout, CellAt), proven in the engine and window suites, so that a
// rule and a message live in one place.
#pragma once

#include "engine/board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace storm {

// How many pieces of each colour a row holds, and the first column of each (-1 when none).
struct RowPieces {
    int Blacks = 0;
    int Whites = 0;
    std::int32_t B = -1;
    std::int32_t W = -1;
};

RowPieces CountRow(const engine::Board& board, std::int32_t r);

// Black may slide to column c along row r: onto an empty cell on its own side of white.
bool BlackMayMoveTo(const engine::Board& board, std::int32_t r, std::int32_t c);
bool BlackHasMove(const engine::Board& board);
bool WhiteHasMove(const engine::Board& board);

// Every row's two pieces stand side by side.
bool AllSideBySide(const engine::Board& board);

// Exclusive-or of every row's gap: the empty cells between its two pieces.
std::int32_t NimValue(const engine::Board& board);

// White's legal moves in a valid position, counted and numbered by rows from the top and a row's
// targets in increasing column order: the list a level's random move picks from.
std::int64_t WhiteMoveCount(const engine::Board& board);
engine::Move WhiteMoveAt(const engine::Board& board, std::int64_t index);

// Black's first move that leaves the nim value 0, rows from the top and a row's targets in
// increasing column order, retreats as well as advances; none when the value is 0 already.
std::optional<engine::Move> FirstWinningBlackMove(const engine::Board& board);

// The row-major indices of the cells that differ between two boards of the same counts, found a
// block at a time at memory speed, so that a check costs what an event changed, not the board.
std::vector<std::size_t> ChangedCells(const engine::Board& before, const engine::Board& after);

// Every cell is empty, found the same way.
bool AllEmpty(const engine::Board& board);

} // namespace storm
