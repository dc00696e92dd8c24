// The board of the game and the rules that concern a single position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum CellState : int32_t { Empty = 0, Black = 1, White = 2 };

// Cells is row-major: row r, column c is element r * ColCount + c; row 0 is the top row. Every
// function below expects Cells to hold exactly RowCount * ColCount values; the owner of the board
// keeps the counts and the array in step.
struct Board {
    int32_t RowCount;
    int32_t ColCount;
    std::vector<CellState> Cells;
};

// Columns of one row's pieces; a column is -1 when the row holds no such piece, which only an
// invalid position can show.
struct Pieces {
    int32_t BlackCol;
    int32_t WhiteCol;
};

// The index of row r and column c in Cells, computed in 64 bits so that large boards cannot
// overflow it.
inline std::size_t CellIndex(const Board& board, int32_t r, int32_t c) {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(board.ColCount) +
           static_cast<std::size_t>(c);
}

inline CellState StateAt(const Board& board, int32_t r, int32_t c) {
    return board.Cells[CellIndex(board, r, c)];
}

inline CellState& StateAt(Board& board, int32_t r, int32_t c) {
    return board.Cells[CellIndex(board, r, c)];
}

// The first Black and the first White of row r, scanning from column 0; in a valid position these
// are the row's only pieces. Usable as `auto [b, w] = FindPieces(board, r);`.
Pieces FindPieces(const Board& board, int32_t r);

// A move of one piece along its row, black's or white's: the piece at (FromRow, FromCol) goes to
// (ToRow, ToCol). FromRow always equals ToRow. The fields keep the order of the computer's
// out-parameters in ChooseComputerMove.
struct Move {
    int32_t FromCol, FromRow, ToCol, ToRow;
    bool operator==(const Move&) const = default;
};

// Carries out a legal move of either colour: the piece leaves its cell, which becomes Empty, and
// stands on the target cell. Only the two cells change, so applying the move with its ends swapped
// takes it back.
void ApplyMove(Board& board, const Move& move);

// Why a position is not ready for play: the message's text, with %1 where the row's number goes,
// and that number (1 for the top row). The text is the game's own; the window may show it in
// another language, with the number in its place there. The piece and whether the row holds it
// twice or not at all say the same for a reader.
struct PositionFault {
    const char* Message;
    int64_t Row;
    CellState Piece; // Black or White
    bool Twice;      // two or more of the piece in the row, where false is none
};

// No value when every row holds exactly one black and one white piece; otherwise the fault of the
// first failing row, rows checked from the top and a row's black checks before its white ones.
std::optional<PositionFault> FindPositionFault(const Board& board);

// The fault's message with its row number in place: "エラー：3行に白がありません。".
std::string FaultText(const PositionFault& fault);

// FindPositionFault's message as FaultText puts it, or no value.
std::optional<std::string> ValidatePosition(const Board& board);

// May row r's black piece move to column c? Black stays on its own side of white and lands on an
// empty cell; a cell outside the board is never a legal target.
bool IsLegalBlackMove(const Board& board, int32_t r, int32_t c);

// True when every row is blocked for black (black at an edge with white beside it); true for a
// board without rows.
bool BlackCannotMove(const Board& board);

// True when the two pieces of every row stand in neighbouring columns; true for a board without
// rows.
bool AllPairsAdjacent(const Board& board);

} // namespace engine
