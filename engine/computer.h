// The computer's player of the white pieces: the Nim strategy over the rows' gaps.
#pragma once

#include "engine/board.h"

#include <cstdint>
#include <optional>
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

// ChooseComputerMove's choice as a value: the move, or none when white cannot move. Draws exactly
// one value from random, always.
std::optional<Move> ComputerMove(const Board& board, bool endgame, RandomSource& random);

// A winning move for black in a valid position: one after which the nim value is 0, so that white
// faces a lost position. None exactly when the value is 0 already, where every move of black loses
// against perfect play. Of the winning moves it gives the one in the topmost row; it is always an
// advance towards white, as a winning move shrinks the gap of a row whose gap has the value's
// highest binary digit. Draws nothing and costs one scan of the cells.
std::optional<Move> WinningBlackMove(const Board& board);

// Replaces every cell of the board with a random valid position: each row gets one black and one
// white piece on two distinct cells, drawing two values from random per row. The board keeps its
// counts; it needs at least two columns when it has rows, and is left as it was otherwise.
// Returns whether it made the position.
bool MakeRandomPosition(Board& board, RandomSource& random);

} // namespace engine
