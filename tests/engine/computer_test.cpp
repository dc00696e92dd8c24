// Tests of the computer's choice on hand-picked boards, with the random value fixed, and of the
// game's own random generator.
#include "engine/computer.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using engine::Board;
using enginetest::Choice;
using enginetest::Fast;
using enginetest::Literal;
using enginetest::MakeBoard;
using enginetest::MoveTo;
using enginetest::NoMove;
using enginetest::Render;

// k % 3 == 1 puts the retreat pass first unless the endgame flag is set.
constexpr int32_t AdvanceFirst = 0;
constexpr int32_t RetreatFirst = 1;

const Board Gaps124 = MakeBoard({"B.W.......", "B..W......", "B....W...."}); // value 7

struct ChoiceCase {
    const char* What;
    Board Position;
    bool Endgame;
    int32_t K;
    Choice Expected;
};

TEST(ChooseComputerMove, ChoosesTheExpectedMoveOnListedBoards) {
    const ChoiceCase cases[] = {
        // Rows 0 and 1 hold no winning advance; row 2 shrinks its gap from 4 to 3.
        {"advance pass first", Gaps124, false, AdvanceFirst, MoveTo(2, 5, 4)},
        {"k % 3 == 2 advances too", Gaps124, false, 2, MoveTo(2, 5, 4)},
        {"k = 2^31-1 has k % 3 == 1", Gaps124, false, 2147483647, MoveTo(0, 2, 7)},
        // Row 0 widens its gap from 1 to 6, and 6 ^ 2 ^ 4 = 0.
        {"retreat pass first", Gaps124, false, RetreatFirst, MoveTo(0, 2, 7)},
        {"endgame forces the advance pass first", Gaps124, true, RetreatFirst, MoveTo(2, 5, 4)},
        {"endgame with advance first anyway", Gaps124, true, AdvanceFirst, MoveTo(2, 5, 4)},
        // Row 0 would need gap 6 (column 7 of 7) off the board; row 1 widens to 5 at the edge.
        {"retreat off the board is skipped", MakeBoard({"B.W....", "B..W...", "B....W."}), false,
         RetreatFirst, MoveTo(1, 3, 6)},
        // White left of black: the target column is b - 1 - t.
        {"retreat left of black", MakeBoard({"..W..B", "B...W."}), false, RetreatFirst,
         MoveTo(0, 2, 1)},
        {"advance right of black", MakeBoard({"..W..B", "B...W."}), false, AdvanceFirst,
         MoveTo(1, 4, 3)},
        {"advance left of black", MakeBoard({"W....B", "B.W..."}), false, AdvanceFirst,
         MoveTo(0, 0, 3)},
        // Value 0: no candidate wins, so the first legal move is taken whatever the order.
        {"fallback takes the longest advance",
         MakeBoard({"B.W.......", "B..W......", "B...W....."}), false, AdvanceFirst,
         MoveTo(0, 2, 1)},
        {"fallback ignores the pass order", MakeBoard({"B.W.......", "B..W......", "B...W....."}),
         false, RetreatFirst, MoveTo(0, 2, 1)},
        {"fallback takes the longest retreat", MakeBoard({"...W.B", "B.W..."}), false, AdvanceFirst,
         MoveTo(0, 3, 0)},
        {"fallback next to black retreats one cell", MakeBoard({"BW.."}), false, RetreatFirst,
         MoveTo(0, 1, 2)},
        {"fallback at column 0 steps to column 1", MakeBoard({"W..B", "B..W"}), false, AdvanceFirst,
         MoveTo(0, 0, 1)},
        {"fallback skips a row where white is stuck", MakeBoard({"WB...", "B.W..", "..W.B"}), false,
         AdvanceFirst, MoveTo(1, 2, 1)},
        {"white stuck at both edges", MakeBoard({"WB..", "..BW"}), false, AdvanceFirst, NoMove()},
        {"white stuck, retreat first", MakeBoard({"WB..", "..BW"}), false, RetreatFirst, NoMove()},
        {"two columns", MakeBoard({"BW", "WB", "BW"}), true, RetreatFirst, NoMove()},
        {"zero rows", Board{0, 8, {}}, false, AdvanceFirst, NoMove()},
        {"zero rows, zero columns", Board{0, 0, {}}, false, RetreatFirst, NoMove()},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(std::string(c.What) + ": " + Render(c.Position));
        const Board before = c.Position;
        EXPECT_EQ(Fast(c.Position, c.Endgame, c.K), c.Expected);
        EXPECT_EQ(c.Position.Cells, before.Cells);

        Board scratch = c.Position;
        EXPECT_EQ(Literal(scratch, c.Endgame, c.K), c.Expected);
        EXPECT_EQ(scratch.Cells, before.Cells);
    }
}

// A row that lacks a piece breaks the precondition; the search must still never hand back a
// move from or to a cell off the board.
TEST(ChooseComputerMove, ARowWithoutBothPiecesOffersNoMove) {
    const struct {
        Board Position;
        Choice Expected;
    } cases[] = {
        {MakeBoard({"...W", "B.W."}), MoveTo(1, 2, 1)},
        {MakeBoard({"W...", "BW.."}), MoveTo(1, 1, 2)},
        {MakeBoard({"....", "...."}), NoMove()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fast(c.Position, false, AdvanceFirst), c.Expected) << Render(c.Position);
    }
}

TEST(GameRandom, IsMersenneTwisterShiftedToThirtyOneBits) {
    // The standard fixes the 10000th output of a default-seeded mt19937 at 4123659995.
    engine::GameRandom fromDefaultSeed(5489);
    int32_t value = 0;
    for (int i = 0; i < 10000; ++i) {
        value = fromDefaultSeed.Next();
    }
    EXPECT_EQ(value, 4123659995u >> 1);

    // The seed counts with its low 32 bits, so times past 2106 and before 1970 still seed it.
    for (const int64_t seconds :
         {int64_t{0}, int64_t{1}, int64_t{1700000000}, int64_t{-1}, (int64_t{1} << 32) + 5}) {
        engine::GameRandom random(seconds);
        std::mt19937 expected(static_cast<uint32_t>(seconds));
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(random.Next(), static_cast<int32_t>(expected() >> 1))
                << "seed " << seconds << ", draw " << i;
        }
    }
}

TEST(GameRandom, OneValuePerCallOfTheSearch) {
    // Two generators from the same seed stay in step when one of them is used by the search.
    engine::GameRandom used(42);
    engine::GameRandom spare(42);
    const Board boards[] = {Gaps124, MakeBoard({"WB..", "..BW"}), Board{0, 8, {}}};
    for (const Board& board : boards) {
        int32_t fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
        engine::ChooseComputerMove(board, false, used, fromCol, fromRow, toCol, toRow);
        spare.Next();
        EXPECT_EQ(used.Next(), spare.Next()) << Render(board);
    }
}

} // namespace
