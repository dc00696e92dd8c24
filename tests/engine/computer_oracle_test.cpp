// The fast move search against the literal one: every small board, thousands of random ones, and
// boards wide enough that NimAdd's 20 digits wrap a gap.
#include "engine/computer.h"
#include "engine/nim.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Board;
using enginetest::EmptyBoard;
using enginetest::Fast;
using enginetest::Literal;
using enginetest::MoveTo;
using enginetest::Render;
using enginetest::SetPieces;

// Runs both searches and checks that they agree, draw one value and leave the board alone.
void ExpectSameChoice(const Board& board, bool endgame, int32_t k, const std::string& context) {
    SCOPED_TRACE(context + " " + Render(board) + " endgame " + std::to_string(endgame) + " k " +
                 std::to_string(k));
    Board scratch = board;
    const auto literal = Literal(scratch, endgame, k);
    ASSERT_EQ(scratch.Cells, board.Cells) << "the literal search did not undo its trials";
    ASSERT_EQ(Fast(board, endgame, k), literal);
    ASSERT_EQ(literal.Draws, 1);
}

// Every valid position of up to 3 rows and 5 columns, and of 4 rows and 4 columns, in each of the
// three orders the random value and the endgame flag can give.
TEST(ChooseComputerMoveOracle, AgreesOnEverySmallBoard) {
    const struct {
        bool Endgame;
        int32_t K;
    } orders[] = {{false, 0}, {false, 1}, {true, 1}};
    const std::pair<int32_t, int32_t> sizes[] = {{0, 2}, {1, 2}, {1, 5}, {2, 2}, {2, 3}, {2, 4},
                                                 {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 4}};
    for (const auto& [rows, cols] : sizes) {
        enginetest::ForEveryPosition(rows, cols, [&](const Board& board) {
            for (const auto& order : orders) {
                ExpectSameChoice(board, order.Endgame, order.K, "exhaustive");
                if (testing::Test::HasFatalFailure()) {
                    return false;
                }
            }
            return true;
        });
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// A random valid position. A third are forced to value 0 through the last row, where the search
// has to fall back; one in ten has white stuck in every row; pieces often stand at the edges.
Board RandomPosition(std::mt19937& generator) {
    auto uniform = [&generator](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(generator);
    };
    const int32_t rows = uniform(0, 8);
    const int32_t cols = uniform(2, 12);
    const int32_t flavour = uniform(0, 9);
    Board board = EmptyBoard(rows, cols);
    int32_t value = 0;
    for (int32_t r = 0; r < rows; ++r) {
        int32_t b = 0;
        int32_t w = 0;
        const bool lastRow = r == rows - 1;
        if (flavour == 0) {
            // White at an edge with black beside it: white cannot move.
            const bool left = uniform(0, 1) == 0;
            w = left ? 0 : cols - 1;
            b = left ? 1 : cols - 2;
        } else if (flavour <= 3 && lastRow && value <= cols - 2) {
            // This row's gap cancels all the others.
            const int32_t low = uniform(0, cols - 2 - value);
            const bool blackLeft = uniform(0, 1) == 0;
            b = blackLeft ? low : low + value + 1;
            w = blackLeft ? low + value + 1 : low;
        } else {
            const int32_t edge = uniform(0, 5);
            b = edge == 0 ? 0 : edge == 1 ? cols - 1 : uniform(0, cols - 1);
            do {
                w = edge == 2 ? 0 : edge == 3 ? cols - 1 : uniform(0, cols - 1);
                if (w == b) {
                    w = uniform(0, cols - 1);
                }
            } while (w == b);
        }
        SetPieces(board, r, b, w);
        value = engine::NimAdd(value, (b < w ? w - b : b - w) - 1);
    }
    return board;
}

TEST(ChooseComputerMoveOracle, AgreesOnRandomPositions) {
    const unsigned seed = 20240611;
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int32_t> anyValue(0, 2147483647);
    for (int i = 0; i < 6000; ++i) {
        const Board board = RandomPosition(generator);
        ASSERT_FALSE(engine::ValidatePosition(board).has_value()) << Render(board);
        const bool endgame = generator() % 2 == 0;
        const int32_t k = anyValue(generator);
        ExpectSameChoice(board, endgame, k,
                         "seed " + std::to_string(seed) + " position " + std::to_string(i));
        if (HasFatalFailure()) {
            return;
        }
    }
}

// NimSum keeps only 20 digits of a gap, so on a row wider than 2^20 + 1 columns several gaps count
// as the same; the first of them in column order is the one the literal search meets.
TEST(ChooseComputerMoveOracle, GapsWiderThanTwentyDigitsWrap) {
    constexpr int32_t Period = 1 << 20;
    struct WideCase {
        const char* What;
        int32_t Cols, Black, White, K;
        enginetest::Choice Expected;
        bool LiteralIsQuick; // the literal search meets its winner within a few candidates
    };
    const WideCase cases[] = {
        // Gap 2^20 + 5 counts as 5, so the row's value is 5; moving white to column 5 leaves gap
        // 2^20, which counts as 0, and columns 1 to 4 leave 4 to 1.
        {"advance left of black", Period + 8, Period + 6, 0, 0, MoveTo(0, 0, 5), true},
        // Gap 2 wants 0; retreating to column 4 leaves gap 2^20, the widest such gap.
        {"retreat left of black", Period + 6, Period + 5, Period + 2, 1, MoveTo(0, Period + 2, 4),
         true},
        // Gap 1 wants 0 after a retreat: the narrowest such gap is 2^20, at column 2^20 + 1.
        {"retreat right of black", Period + 10, 0, 2, 1, MoveTo(0, 2, Period + 1), false},
        {"advance right of black", Period + 10, 0, 2, 0, MoveTo(0, 2, 1), false},
        // Gap 2^20 + 2 counts as 2, so the row's value is 2 and the first advance wins.
        {"advance from a wrapped gap", Period + 10, 0, Period + 3, 0, MoveTo(0, Period + 3, 1),
         true},
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(c.What);
        Board board = EmptyBoard(1, c.Cols);
        SetPieces(board, 0, c.Black, c.White);
        const auto fast = Fast(board, false, c.K);
        EXPECT_EQ(fast, c.Expected);
        if (c.LiteralIsQuick) {
            EXPECT_EQ(Literal(board, false, c.K), fast);
        }
        // Whatever the case, the chosen move leaves value 0 as NimSum counts it.
        Board after = board;
        after.Cells[static_cast<std::size_t>(fast.FromCol)] = engine::Empty;
        after.Cells[static_cast<std::size_t>(fast.ToCol)] = engine::White;
        EXPECT_EQ(engine::NimSum(after), 0);
    }
}

} // namespace
