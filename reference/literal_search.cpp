// The computer's move search done literally, step by step as the rules of the game describe it.
#include "reference/literal_search.h"

#include "engine/nim.h"

#include <cstddef>

namespace reference {

namespace {

using engine::Board;
using engine::CellState;

CellState& Cell(Board& board, int32_t r, int32_t c) {
    return engine::StateAt(board, r, c);
}

struct ColumnRange {
    int32_t First;
    int32_t Last;
};

// Advance: the columns between the two pieces. Retreat: the columns between white and the edge
// away from black. Both are visited in increasing column order.
ColumnRange Candidates(bool advance, int32_t b, int32_t w, int32_t colCount) {
    if (advance) {
        return w > b ? ColumnRange{b + 1, w - 1} : ColumnRange{w + 1, b - 1};
    }
    return w > b ? ColumnRange{w + 1, colCount - 1} : ColumnRange{0, w - 1};
}

// Moves white to d, takes the nim value of the whole board, and moves it back.
bool TrialWins(Board& board, int32_t r, int32_t w, int32_t d) {
    Cell(board, r, d) = engine::White;
    Cell(board, r, w) = engine::Empty;
    const int32_t value = engine::NimSum(board);
    Cell(board, r, d) = engine::Empty;
    Cell(board, r, w) = engine::White;
    return value == 0;
}

} // namespace

int32_t LiteralChooseComputerMove(Board& board, bool endgame, engine::RandomSource& random,
                                  int32_t& fromCol, int32_t& fromRow, int32_t& toCol,
                                  int32_t& toRow) {
    const int32_t k = random.Next();
    const bool advanceFirst = k % 3 != 1 || endgame;
    for (const bool advance : {advanceFirst, !advanceFirst}) {
        for (int32_t r = 0; r < board.RowCount; ++r) {
            const auto [b, w] = engine::FindPieces(board, r);
            const auto [first, last] = Candidates(advance, b, w, board.ColCount);
            for (int32_t d = first; d <= last; ++d) {
                if (TrialWins(board, r, w, d)) {
                    fromCol = w;
                    fromRow = r;
                    toCol = d;
                    toRow = r;
                    return 0;
                }
            }
        }
    }
    // No winner: the first legal move, from the top row down.
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const auto [b, w] = engine::FindPieces(board, r);
        const int32_t first = w > b ? b + 1 : 0;
        const int32_t last = w > b ? board.ColCount - 1 : b - 1;
        for (int32_t d = first; d <= last; ++d) {
            if (d != w) {
                fromCol = w;
                fromRow = r;
                toCol = d;
                toRow = r;
                return 0;
            }
        }
    }
    return -1;
}

} // namespace reference
