// The game's rules restated apart from the engine and the window, for the storm's expectations.
//
// With them the storm can say what each event must have done to the board.
#pragma once

#include "engine/board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace storm {

// The side of the square the board is drawn in.
inline constexpr int SquareSide = 600;

// How many pieces of each colour a row holds, and the first column of each (-1 when none).
struct RowPieces {
    int Blacks = 0;
    int Whites = 0;
    std::int32_t B = -1;
    std::int32_t W = -1;
};

RowPieces CountRow(const engine::Board& board, std::int32_t r);

// The message PLAY must show for the first row that lacks a piece or holds two of one colour, or
// none for a position every row of which holds one black and one white piece.
std::optional<std::string> PositionError(const engine::Board& board);

// Black may slide to column c along row r: onto an empty cell on its own side of white.
bool BlackMayMoveTo(const engine::Board& board, std::int32_t r, std::int32_t c);
bool BlackHasMove(const engine::Board& board);
bool WhiteHasMove(const engine::Board& board);

// Every row's two pieces stand side by side.
bool AllSideBySide(const engine::Board& board);

// Exclusive-or of every row's gap: the empty cells between its two pieces.
std::int32_t NimValue(const engine::Board& board);

// "0", or "*" and the value.
std::string StatusOf(std::int32_t nim);

// The square cells of the grid centred in the square with a margin of a cell on every side.
struct Geometry {
    std::int64_t Cell = 0;
    std::int64_t Top = 0;
    std::int64_t Left = 0;
};
Geometry GeometryOf(std::int32_t rowCount, std::int32_t colCount);

struct Cell {
    std::int32_t Row;
    std::int32_t Col;
};

// The cell whose box (left and top edge in, right and bottom edge out) holds the point.
std::optional<Cell> CellUnder(const Geometry& geometry, std::int32_t rowCount,
                              std::int32_t colCount, int x, int y);

// The row-major indices of the cells that differ between two boards of the same counts, found a
// block at a time at memory speed, so that a check costs what an event changed, not the board.
std::vector<std::size_t> ChangedCells(const engine::Board& before, const engine::Board& after);

// Every cell is empty, found the same way.
bool AllEmpty(const engine::Board& board);

} // namespace storm
