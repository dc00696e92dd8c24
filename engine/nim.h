// The nim value of a position: each row is a Nim heap of the empty cells between its two pieces.
#pragma once

#include "engine/board.h"

#include <cstdint>
#include <string>

namespace engine {

// Nim values are carried in this many binary digits. A board whose cells can be clicked has at
// most 598 columns, so real gaps stay far below the limit.
inline constexpr int32_t NimDigits = 20;
inline constexpr int32_t NimDigitMask = (int32_t{1} << NimDigits) - 1;

// Empty cells between a row's black and white piece, as FindPieces found them; 0 when they
// stand side by side.
int32_t RowGap(Pieces pieces);

// Nim sum (binary addition without carries) over 20 binary digits. Only the low 20 digits of each
// operand count, so for operands in 0 .. 2^20-1 this is their exclusive-or, and any other operand
// (never produced by a board that fits the window) is taken modulo 2^20; the result is always in
// 0 .. 2^20-1.
int32_t NimAdd(int32_t a, int32_t b);

// Nim sum of every row's gap, rows from the top; 0 for a board without rows. Allocates nothing.
int32_t NimSum(const Board& board);

// "0" for a lost position, otherwise "*" followed by the value in decimal.
std::string StatusText(int32_t n);

} // namespace engine
