// Shared helpers of the engine tests: one call of either move search captured as a comparable
// value, over the boards as letters and the scripted random source that all tests share.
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

} // namespace enginetest
