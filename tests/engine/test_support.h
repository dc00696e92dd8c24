// Shared helpers of the engine tests: one call of either move search captured as a comparable
// value, over the boards as letters and the scripted random source that all tests share, and
// every valid position of a small board in turn.
#pragma once

#include "engine/board.h"
#include "engine/computer.h"
#include "reference/literal_search.h"
#include "tests/support/board_letters.h"
#include "tests/support/scripted_random.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace enginetest {

using testsupport::MakeBoard;
using testsupport::Render;

// The result code, the four out-parameters and the number of values drawn by one search.
struct Choice {
    int32_t Result, FromCol, FromRow, ToCol, ToRow;
    int Draws;
    bool operator==(const Choice&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Choice& c) {
    return out << "{result " << c.Result << ", (" << c.FromRow << "," << c.FromCol << ")->("
               << c.ToRow << "," << c.ToCol << "), draws " << c.Draws << "}";
}

// Out-parameters start at this value so that a search which should leave them alone is caught.
inline constexpr int32_t Untouched = -7;

inline Choice NoMove() {
    return {-1, Untouched, Untouched, Untouched, Untouched, 1};
}

inline Choice MoveTo(int32_t fromRow, int32_t fromCol, int32_t toCol) {
    return {0, fromCol, fromRow, toCol, fromRow, 1};
}

inline Choice Fast(const engine::Board& board, bool endgame, int32_t k) {
    testsupport::ScriptedRandom random({k});
    Choice c{0, Untouched, Untouched, Untouched, Untouched, 0};
    c.Result =
        engine::ChooseComputerMove(board, endgame, random, c.FromCol, c.FromRow, c.ToCol, c.ToRow);
    c.Draws = static_cast<int>(random.Calls);
    return c;
}

inline Choice Literal(engine::Board& board, bool endgame, int32_t k) {
    testsupport::ScriptedRandom random({k});
    Choice c{0, Untouched, Untouched, Untouched, Untouched, 0};
    c.Result = reference::LiteralChooseComputerMove(board, endgame, random, c.FromCol, c.FromRow,
                                                    c.ToCol, c.ToRow);
    c.Draws = static_cast<int>(random.Calls);
    return c;
}

// A board of empty cells.
inline engine::Board EmptyBoard(int32_t rows, int32_t cols) {
    return engine::Board{rows, cols,
                         std::vector<engine::CellState>(static_cast<std::size_t>(rows) *
                                                            static_cast<std::size_t>(cols),
                                                        engine::Empty)};
}

inline void SetPieces(engine::Board& board, int32_t r, int32_t b, int32_t w) {
    engine::StateAt(board, r, b) = engine::Black;
    engine::StateAt(board, r, w) = engine::White;
}

// Every valid position of the given size, one black and one white piece a row, in turn, until
// visit returns false.
template <class Visit> void ForEveryPosition(int32_t rows, int32_t cols, Visit visit) {
    const int32_t placements = cols * (cols - 1);
    int64_t positions = 1;
    for (int32_t r = 0; r < rows; ++r) {
        positions *= placements;
    }
    for (int64_t index = 0; index < positions; ++index) {
        engine::Board board = EmptyBoard(rows, cols);
        int64_t rest = index;
        for (int32_t r = 0; r < rows; ++r, rest /= placements) {
            const auto placement = static_cast<int32_t>(rest % placements);
            const int32_t b = placement / (cols - 1);
            const int32_t other = placement % (cols - 1);
            SetPieces(board, r, b, other < b ? other : other + 1);
        }
        if (!visit(board)) {
            return;
        }
    }
}

} // namespace enginetest
