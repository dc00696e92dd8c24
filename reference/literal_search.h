// The computer's move search done literally: one full NimSum per candidate move, as the rules read.
#pragma once

#include "engine/board.h"
#include "engine/computer.h"

#include <cstdint>

namespace reference {

// Same contract as engine::ChooseComputerMove, but it tries every candidate on the board itself,
// calls NimSum and undoes the trial at once, so it costs about (rows * columns)^2 cell reads. The
// board is left as it was.
int32_t LiteralChooseComputerMove(engine::Board& board, bool endgame, engine::RandomSource& random,
                                  int32_t& fromCol, int32_t& fromRow, int32_t& toCol,
                                  int32_t& toRow);

} // namespace reference
