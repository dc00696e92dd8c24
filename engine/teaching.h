// An easier computer and a coach: the levels' chances of a random move, white's random legal move,
// the computer's turn at a level, every winning move of black's, and the winning move a move
// missed.
#pragma once

#include "engine/board.h"
#include "engine/computer.h"

#include <optional>
#include <vector>

namespace engine {

// How well the computer plays. Perfect is today's computer, untouched; each level below it now and
// then plays a random legal move instead, which in a won position usually throws the win away.
enum class Level { Beginner, Easy, Medium, Hard, Perfect };

inline constexpr Level DefaultLevel = Level::Perfect;

// The chance, out of 100, that on one turn the computer at this level plays a random legal move
// instead of its usual choice: 0 for Perfect, and for a value outside the enumeration too, which
// so plays as Perfect.
int MistakeChance(Level level);

// One of white's legal moves in a valid position, chosen uniformly as nearly as one 31-bit draw
// allows: with n moves in all, listed by rows from the top and a row's targets in increasing
// column order, a draw v picks the move at index v % n. None when white cannot move. Draws exactly
// one value from random, always, whether white can move or not. A row that lacks a piece, which
// only an invalid position has, offers no move. It costs one scan of the cells and allocates one
// entry per row.
std::optional<Move> RandomWhiteMove(const Board& board, RandomSource& random);

// The computer's turn at a level: the move it plays, and whether it came from the random branch
// (it can still be the usual move, when the random draw happens to land on it).
struct LevelledAnswer {
    std::optional<Move> Answer;
    bool Mistake = false;
};

// The computer's turn at a level, as the game plays it. It always calls ComputerMove first, which
// draws exactly one value from usual, so that the game's usual sequence of draws stays the same
// whatever the level. At Perfect that is the answer and mistakes is never drawn from. At any other
// level it then draws one value m from mistakes and, when m % 100 < MistakeChance(level), plays
// RandomWhiteMove instead, which draws one more from mistakes: one or two draws a turn, one
// exactly when the usual move stands. When white cannot move the answer is none, at every level,
// and Mistake is false.
LevelledAnswer LevelledComputerMove(const Board& board, bool endgame, Level level,
                                    RandomSource& usual, RandomSource& mistakes);

// Every legal move of black's in a valid position after which the nim value is 0, rows from the
// top and a row's moves in increasing column order; advances and retreats alike. Empty when the
// value is 0 already (and when black cannot move, which only a value of 0 allows). Unlike
// WinningBlackMove, the hint, which gives only the topmost advance, this lists them all. Draws
// nothing; it costs one scan of the cells.
std::vector<Move> WinningBlackMoves(const Board& board);

// The coach's verdict on a legal move of black's from before: when before had a winning move and
// this move is none of them, so that it leaves a nonzero value, the winning move it missed (the
// first of WinningBlackMoves(before)); none for a winning move, and for any move from a position
// that had no winning move to miss.
std::optional<Move> MissedWin(const Board& before, const Move& blackMove);

} // namespace engine
