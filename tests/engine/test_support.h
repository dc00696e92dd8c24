// Shared helpers of the engine tests: boards drawn as strings, a counting random source, and one
// call of either move search captured as a comparable value.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/computer.h"
#include "reference/literal_search.h"

namespace enginetest {

// One string per row: 'B' black, 'W' white, '.' empty. All rows have the length of the first.
inline engine::Board MakeBoard(const std::vector<std::string>& rows) {
    engine::Board board{static_cast<int32_t>(rows.size()),
                        rows.empty() ? 0 : static_cast<int32_t>(rows.front().size()),
                        {}};
    for (const std::string& row : rows) {
        for (const char c : row) {
            board.Cells.push_back(c == 'B'   ? engine::Black
                                  : c == 'W' ? engine::White
                                             : engine::Empty);
        }
    }
    return board;
}

// The board back as rows joined by '/', for failure messages.
inline std::string Render(const engine::Board& board) {
    std::string text = std::to_string(board.RowCount) + "x" + std::to_string(board.ColCount) + ":";
    for (int32_t r = 0; r < board.RowCount; ++r) {
        text += r == 0 ? "" : "/";
        for (int32_t c = 0; c < board.ColCount; ++c) {
            const engine::CellState state = engine::StateAt(board, r, c);
            text += state == engine::Black ? 'B' : state == engine::White ? 'W' : '.';
        }
    }
    return text;
}

// Hands out one fixed value and counts how often it was asked.
class CountingRandom final : public engine::RandomSource {
public:
    explicit CountingRandom(int32_t value) : Value(value) {}
    int32_t Next() override {
        ++Draws;
        return Value;
    }
    int32_t Value;
    int Draws = 0;
};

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
    CountingRandom random(k);
    Choice c{0, Untouched, Untouched, Untouched, Untouched, 0};
    c.Result =
        engine::ChooseComputerMove(board, endgame, random, c.FromCol, c.FromRow, c.ToCol, c.ToRow);
    c.Draws = random.Draws;
    return c;
}

inline Choice Literal(engine::Board& board, bool endgame, int32_t k) {
    CountingRandom random(k);
    Choice c{0, Untouched, Untouched, Untouched, Untouched, 0};
    c.Result = reference::LiteralChooseComputerMove(board, endgame, random, c.FromCol, c.FromRow,
                                                    c.ToCol, c.ToRow);
    c.Draws = random.Draws;
    return c;
}

} // namespace enginetest
