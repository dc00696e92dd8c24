// What the window says to a screen reader's user beyond the controls' own names: the rows and the
// board read out, the value with its meaning, and why a key could not act. Each text is in the
// chosen language, in words a voice can say; in Japanese they are written in kana, which the
// voices of a free desktop read, where they would name each kanji a "Chinese letter".
#pragma once

#include "engine/board.h"
#include "platform/texts.h"

#include <cstdint>
#include <optional>
#include <vector>

// One row in one short line: its number, then its pieces from the left by colour and column,
// then, when it holds one of each, the empty cells between them: "row 3: black 2, white 7, 4
// empty between". A row holding many pieces (in set-up) names the first few and counts the rest.
platform::TText RowReading(const engine::Board& board, std::int32_t row);

// Every row so, top to bottom, with a run of empty rows said once. A board of more rows than are
// read at once is read from `firstRow` on, as far as the bound, and says how many rows follow;
// `nextRow`, when given, is set to the first row not read, or to the board's row count.
platform::TText BoardReading(const engine::Board& board, std::int32_t firstRow,
                             std::int32_t* nextRow = nullptr);
inline constexpr int BoardReadingLines = 16;

// The status label's value and what it means for the player who faces it.
platform::TText ValueReading(std::int32_t nimValue);

// Why black may not move to the cell, or nothing when it may.
std::optional<platform::TText> RefusalReason(const engine::Board& board, std::int32_t row,
                                             std::int32_t col);

// PLAY's refusal of the position as a reader hears it, where the box shows the game's own text,
// whose kanji for black and white a voice cannot tell apart: "エラー、3ぎょうに くろが
// ありません".
platform::TText FaultReading(const engine::PositionFault& fault);

// What SET made: the new board's size, and whether it has cells to play on.
platform::TText NewBoardReading(std::int32_t rowCount, std::int32_t colCount, bool cellsShown);

// V in set-up: the value the position would have once ＰＬＡＹ accepts it, with what it means for
// black moving first, or what keeps ＰＬＡＹ from accepting it, as its refusal says.
platform::TText SetUpValueReading(const engine::Board& board);

// After a set-up click that put a piece of `colour` in the row: that the row now holds two or
// more of them, or nothing when it holds one.
platform::TText CrowdedRowReading(const engine::Board& board, std::int32_t row,
                                  engine::CellState colour);

// Why a key of the board has no cell to act on: there is no board yet, or the board has no cells
// to show (no rows or columns, or more than fit).
platform::TText NoCellsReading(bool boardExists);

// The parts of a move's text: its rows and columns counted from 1, as the game's messages count
// rows, in the order of the move's messages' %1 to %4 (from row, from column, to row, to column).
std::vector<platform::TText> MoveParts(const engine::Move& move);
