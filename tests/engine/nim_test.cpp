// Tests of the nim value: NimAdd over its 20 binary digits, row gaps, nim sums and status texts.
#include "engine/nim.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Board;
using enginetest::MakeBoard;
using enginetest::Render;

// Top is 1048575, twenty 1 digits. It is also the largest value StatusText is checked against
// further down.
constexpr int32_t Top = (1 << 20) - 1; // the largest value of 20 binary digits

// NimAdd as the rules spell it out: write both operands as binary digits by taking the remainder
// and halving, add each of the 20 lowest digit pairs modulo 2, and put the digits back together.
int32_t NimAddByDigits(int32_t a, int32_t b) {
    // Both digit arrays start at zero, so digits above an operand's highest 1 stay 0. Operands
    // must not be negative: a value of 0 or less stops the loop at once and leaves every digit 0.
    int digitsA[20] = {};
    int digitsB[20] = {};
    // The loop keeps halving past digit 20 until the operand reaches 0, but it stores only the low
    // 20 digits. This is how 1 << 20 and larger values lose their high part.
    for (int i = 0; a > 0; ++i, a /= 2) {
        if (i < 20) {
            digitsA[i] = a % 2;
        }
    }
    for (int i = 0; b > 0; ++i, b /= 2) {
        if (i < 20) {
            digitsB[i] = b % 2;
        }
    }
    int32_t result = 0;
    for (int i = 0; i < 20; ++i) {
        // Digit pairs that are both 1 give 0, with nothing carried. Example: 3 has digits 1,1 and
        // 5 has digits 1,0,1. The sums mod 2 are 0,1,1, which gives 6.
        result += ((digitsA[i] + digitsB[i]) % 2) << i;
    }
    return result;
}

// The cases sit at both ends of the 20-digit range. The last one pairs values whose 1 digits never
// overlap (even places against odd places), so the result is their combined digits, 0xAFFFF.
TEST(NimAdd, AddsWithoutCarriesAtTheEdgesOfItsDomain) {
    const struct {
        int32_t A, B, Sum;
    } cases[] = {
        {0, 0, 0},
        {1, 0, 1},
        {0, 1, 1},
        {1, 1, 0},
        {3, 5, 6},
        {Top, 0, Top},
        {0, Top, Top},
        {Top, Top, 0},
        {Top, 1, Top - 1},
        {1 << 19, (1 << 19) - 1, Top},
        {1 << 19, 1 << 19, 0},
        {0x5555, 0xAAAAA, 0xAFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::NimAdd(c.A, c.B), c.Sum) << c.A << " (+) " << c.B;
    }
}

// Outside 0 .. 2^20-1 only the low 20 digits of an operand count, as in the digit-by-digit rule.
TEST(NimAdd, OnlyTheLowTwentyDigitsOfAnOperandCount) {
    // int32 max is 2^31 - 1. Its low 20 digits are all 1, so as an operand it counts exactly as
    // Top.
    const int32_t max = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t A, B, Sum;
    } cases[] = {
        {1 << 20, 0, 0},     {1 << 20, 1, 1}, {(1 << 20) + 3, 5, 6},
        {1 << 20, Top, Top}, {max, 0, Top},   {max, max, 0},
        {max, 1 << 20, Top}, {-1, 0, Top}, // negative operands: the low 20 digits of their two's
                                           // complement
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::NimAdd(c.A, c.B), c.Sum) << c.A << " (+) " << c.B;
        // Each case is checked in both orders, so the masking has to hold for either operand.
        EXPECT_EQ(engine::NimAdd(c.B, c.A), c.Sum) << c.B << " (+) " << c.A;
    }
}

TEST(NimAdd, MatchesTheDigitByDigitRule) {
    // The edge values straddle the 2^20 boundary (Top, 1 << 20, Top + 2) and reach the largest
    // int32. That way every pair mixes in-range and masked operands.
    const int32_t edges[] = {0,
                             1,
                             2,
                             3,
                             1 << 19,
                             Top - 1,
                             Top,
                             1 << 20,
                             Top + 2,
                             1 << 30,
                             std::numeric_limits<int32_t>::max()};
    for (const int32_t a : edges) {
        for (const int32_t b : edges) {
            ASSERT_EQ(engine::NimAdd(a, b), NimAddByDigits(a, b)) << a << " (+) " << b;
        }
    }
    // The seed is fixed and printed with each failure, so any failing draw can be replayed.
    const unsigned seed = 7321;
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int32_t> anyValue(0, std::numeric_limits<int32_t>::max());
    std::uniform_int_distribution<int32_t> inDomain(0, Top);
    for (int i = 0; i < 20000; ++i) {
        // Even draws stay inside 0 .. Top and odd draws span the whole non-negative int32 range,
        // so half the pairs need the high digits dropped.
        auto& pick = i % 2 == 0 ? inDomain : anyValue;
        const int32_t a = pick(generator);
        const int32_t b = pick(generator);
        ASSERT_EQ(engine::NimAdd(a, b), NimAddByDigits(a, b))
            << a << " (+) " << b << ", seed " << seed << ", draw " << i;
    }
}

// The gap is the same whichever colour stands on the left. For example, "W...B." and "B.W..." give
// 3 and 1, and neighbouring pieces give 0.
TEST(RowGap, CountsTheEmptyCellsBetweenThePieces) {
    const Board board = MakeBoard({"B.W...", "W...B.", "BW....", "....WB", "W....B"});
    const int32_t expected[] = {1, 3, 0, 0, 4};
    for (int32_t r = 0; r < board.RowCount; ++r) {
        EXPECT_EQ(engine::RowGap(engine::FindPieces(board, r)), expected[r]) << "row " << r;
    }
}

// Each expected value is the NimAdd of the row gaps. For example, 1, 2, 3 gives 1 then 3 then 0,
// and 3, 3, 1 cancels the equal pair, leaving 1.
TEST(NimSum, IsTheNimSumOfTheGapsAndShowsAsItsStatusText) {
    const struct {
        const char* What;
        Board Position;
        int32_t Value;
        std::string Text;
    } cases[] = {
        {"zero rows", Board{0, 8, {}}, 0, "0"},
        {"all pieces side by side", MakeBoard({"BW..", ".WB.", "..BW"}), 0, "0"},
        {"gaps 1, 2, 3", MakeBoard({"B.W...", "B..W..", "B...W."}), 0, "0"},
        {"gaps 3 and 5", MakeBoard({"B...W..", "W.....B"}), 6, "*6"},
        {"one row with gap 5", MakeBoard({".W.....B"}), 5, "*5"},
        {"gaps 1, 2, 4", MakeBoard({"B.W.......", "B..W......", "B....W...."}), 7, "*7"},
        {"equal gaps cancel", MakeBoard({"B...W", "W...B", "B.W.."}), 1, "*1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::NimSum(c.Position), c.Value) << c.What << ": " << Render(c.Position);
        EXPECT_EQ(engine::StatusText(engine::NimSum(c.Position)), c.Text) << c.What;
    }
}

TEST(NimSum, ValueOfTheWidestClickableRow) {
    // 598 columns with the pieces at both edges: the largest gap the window can show.
    Board board{1, 598, std::vector<engine::CellState>(598, engine::Empty)};
    board.Cells.front() = engine::Black;
    board.Cells.back() = engine::White;
    EXPECT_EQ(engine::NimSum(board), 596);
    EXPECT_EQ(engine::StatusText(596), "*596");
}

// Only 0 is written bare. Every other value gets an asterisk before its decimal digits, up to Top.
TEST(StatusText, ZeroAloneOtherwiseAnAsteriskAndTheNumber) {
    const struct {
        int32_t Value;
        std::string Text;
    } cases[] = {{0, "0"}, {1, "*1"}, {5, "*5"}, {10, "*10"}, {1023, "*1023"}, {Top, "*1048575"}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::StatusText(c.Value), c.Text);
    }
}

} // namespace
