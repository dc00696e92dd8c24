// The computer's player of the white pieces: the Nim strategy over the rows' gaps.
#pragma once

#include "engine/board.h"

#include <cstdint>
#include <random>

namespace engine {

// Values 0 .. 2147483647, one per call of Next.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int32_t Next() = 0;
};

// The generator the game plays with: the 32-bit Mersenne Twister std::mt19937, seeded with the low
// 32 bits of the seed (the current time in whole seconds), each output shifted right by one digit
// into 0 .. 2147483647. The standard fixes mt19937's sequence, so one seed always replays the same
// choices.
class GameRandom final : public RandomSource {
public:
    explicit GameRandom(int64_t seedSeconds);
    int32_t Next() override;

private:
    std::mt19937 Generator;
};

// White's answer in a valid position: 0 with the move in the four out-parameters, or -1 when white
// cannot move at all, leaving them as they were. Draws exactly one value k from random, always.
//
// The choice is the one of a literal search that tries every candidate in turn and keeps the first
// after which NimSum is 0: an advance pass (towards black) and a retreat pass (away from black),
// the retreat pass first when k % 3 == 1 and endgame is clear; each pass visits rows from the top
// and a row's candidates in increasing column order. Without a winner it takes, in the first row
// where white can move, the smallest column white can reach. It costs one scan of the cells.
// A row that lacks a piece, which only an invalid position has, offers no move, so a move handed
// back always lies on the board.
int32_t ChooseComputerMove(const Board& board, bool endgame, RandomSource& random, int32_t& fromCol,
                           int32_t& fromRow, int32_t& toCol, int32_t& toRow);

} // namespace engine
