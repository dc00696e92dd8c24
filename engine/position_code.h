// A board as one line of text, which a player copies to share a position and pastes back.
//
// The grammar, read after the white space (space, tab, CR, LF) around the whole text is set aside:
//
//     code   = name counts ":" rows
//     name   = "kelvaro:"                 letters in either case
//     counts = count "x" count            the rows, then the columns; a lower-case x
//     count  = "0" | nonzero digit*       decimal, at most 2147483647
//     rows   = ""                         exactly when the board has no cells
//            | group ("/" group)*         otherwise, the top row first
//     group  = row ["*" repeat]           a row alone, or that row repeat times running
//     repeat = nonzero digit*             at least 2
//     row    = item+                      its cells add up to the columns
//     item   = "b" | "w" | run            a black piece, a white one (either case), or empty cells
//     run    = nonzero digit*             that many empty cells
//     digit  = "0" .. "9", nonzero = "1" .. "9"
//
// The groups add up to the rows, and rows x columns is at most Game::MaxCells. Nothing else may
// stand anywhere inside: no sign, no leading zero, no space. So an 8 x 8 position with black at
// column 2 and white at column 7 in its top row starts "kelvaro:8x8:1b4w1/", an empty
// 2048 x 2048 board is "kelvaro:2048x2048:2048*2048", and a board without cells is just its
// counts, as "kelvaro:0x8:" or "kelvaro:3x0:".
//
// PositionCode writes the one canonical code of a board: the name in lower case, b and w in lower
// case, every run of empty cells as one number, and each stretch of identical rows as one group
// (a group of one row has no repeat). The reader also accepts a board written otherwise within
// the grammar (identical rows written out, "B" for "b"), and reads it as the same board.
#pragma once

#include "engine/board.h"
#include "engine/game.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// No code of a board SET accepts is longer than this. The longest is a board of one column and
// MaxCells rows whose rows are written out one by one, two characters a cell ("b/"); a wider row
// spends at most one character a cell and one separator, and a repeat never costs more than the
// rows it stands for. 32 covers the name and the longest counts.
inline constexpr std::size_t LongestPositionCode =
    2 * static_cast<std::size_t>(Game::MaxCells) + 32;

// The longest text ReadPositionCode reads: a longest code with room for the white space a copy
// carries around it. Anything longer is refused unread.
inline constexpr std::size_t LongestPositionText = LongestPositionCode + 1024;

// Why a text is not a position code, in the order the reader finds them.
enum class CodeFault {
    None,
    TooLong,       // longer than LongestPositionText, refused before it is read
    NotACode,      // it does not start with the game's name
    BadCounts,     // the counts are malformed: missing, signed, leading zeros, over 2147483647,
                   // or not ended by ':'
    TooLarge,      // rows x columns is over Game::MaxCells
    BadRow,        // Row's cells do not add up to the columns, or the row or its repeat holds a
                   // character, a zero or a leading zero the grammar does not allow
    WrongRowCount, // more or fewer rows than the counts say, a repeat that runs past them too
};

// The board a code describes, or why the text is not one. Position holds a value exactly when
// Fault is None.
struct PositionReading {
    std::optional<Board> Position;
    CodeFault Fault = CodeFault::None;
    // For BadRow, the row it found wrong, 1 for the top row (the first row of a group); 0 else.
    int32_t Row = 0;
};

// The canonical code of the board. The board's Cells hold RowCount x ColCount states of Empty,
// Black and White, as every board of the game does.
std::string PositionCode(const Board& board);

// Reads a code in time linear in the text and in the board it makes. A text it refuses costs no
// allocation: the cells are made only once the whole text has been checked, so the one exception
// it can throw is std::bad_alloc, on a machine that cannot spare Game::MaxCells cells.
PositionReading ReadPositionCode(std::string_view text);

} // namespace engine
