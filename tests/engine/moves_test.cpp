// Moves as values: ApplyMove, black's winning move and the random position, with the hint checked
// against the literal search on every small board.
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/nim.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Board;
using engine::Move;
using enginetest::ForEveryPosition;
using testsupport::LettersOf;
using testsupport::MakeBoard;
using testsupport::Render;

// The same position with the colours swapped: black's moves in a position are white's moves in
// its mirror, so the literal search for white also finds black's winning moves.
Board SwapColours(Board board) {
    for (engine::CellState& cell : board.Cells) {
        cell = cell == engine::Black ? engine::White : cell == engine::White ? engine::Black : cell;
    }
    return board;
}

TEST(ApplyMove, MovesEitherColourAndSwappedEndsTakeItBack) {
    const struct {
        const char* What;
        std::vector<std::string> Before;
        Move MoveMade;
        std::vector<std::string> After;
    } cases[] = {
        {"black towards white", {"B...W", ".W.B."}, {0, 0, 3, 0}, {"...BW", ".W.B."}},
        {"black away from white", {"B...W", ".W.B."}, {3, 1, 4, 1}, {"B...W", ".W..B"}},
        {"white towards black", {"B...W", ".W.B."}, {4, 0, 1, 0}, {"BW...", ".W.B."}},
        {"white away from black", {"B...W", ".W.B."}, {1, 1, 0, 1}, {"B...W", "W..B."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Board board = MakeBoard(c.Before);
        engine::ApplyMove(board, c.MoveMade);
        EXPECT_EQ(LettersOf(board), c.After);
        const Move back{c.MoveMade.ToCol, c.MoveMade.ToRow, c.MoveMade.FromCol, c.MoveMade.FromRow};
        engine::ApplyMove(board, back);
        EXPECT_EQ(LettersOf(board), c.Before);
    }
}

// On every small board: where the value is not 0 the hint is the literal search's first winning
// advance for the mirrored position, it is legal for black and leaves 0; where the value is 0
// there is none. The computer's move, applied, always leaves a valid position.
TEST(WinningBlackMove, AgreesWithTheLiteralSearchOnEverySmallBoard) {
    const std::pair<int32_t, int32_t> sizes[] = {{0, 2}, {1, 2}, {1, 6}, {2, 2}, {2, 3},
                                                 {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 4}};
    int64_t winning = 0;
    int64_t losing = 0;
    for (const auto& [rows, cols] : sizes) {
        ForEveryPosition(rows, cols, [&](const Board& board) {
            SCOPED_TRACE(Render(board));
            const std::optional<Move> hint = engine::WinningBlackMove(board);
            if (engine::NimSum(board) == 0) {
                ++losing;
                EXPECT_FALSE(hint.has_value());
                return !testing::Test::HasFailure();
            }
            ++winning;
            Board mirror = SwapColours(board);
            // Endgame set: the advance pass first, whatever the random value.
            const enginetest::Choice literal = enginetest::Literal(mirror, true, 0);
            if (!hint) {
                ADD_FAILURE() << "no hint where the value is not 0";
                return false;
            }
            EXPECT_EQ(literal, enginetest::MoveTo(hint->FromRow, hint->FromCol, hint->ToCol));
            EXPECT_EQ(hint->FromRow, hint->ToRow);
            EXPECT_EQ(engine::FindPieces(board, hint->FromRow).BlackCol, hint->FromCol);
            EXPECT_TRUE(engine::IsLegalBlackMove(board, hint->ToRow, hint->ToCol));
            Board after = board;
            engine::ApplyMove(after, *hint);
            EXPECT_FALSE(engine::ValidatePosition(after).has_value());
            EXPECT_EQ(engine::NimSum(after), 0);

            testsupport::ScriptedRandom random({1});
            if (const auto answer = engine::ComputerMove(after, false, random)) {
                engine::ApplyMove(after, *answer);
                EXPECT_FALSE(engine::ValidatePosition(after).has_value());
            }
            EXPECT_EQ(random.Calls, 1u);
            return !testing::Test::HasFailure();
        });
    }
    // Both kinds of position were met, so neither branch above went untried.
    EXPECT_GT(winning, 0);
    EXPECT_GT(losing, 0);
}

TEST(ComputerMove, IsChooseComputerMovesChoice) {
    const Board board = MakeBoard({"B.W.......", "B..W......", "B....W...."});
    for (const int32_t k : {0, 1}) {
        const enginetest::Choice chosen = enginetest::Fast(board, false, k);
        testsupport::ScriptedRandom random({k});
        const std::optional<Move> move = engine::ComputerMove(board, false, random);
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(enginetest::MoveTo(move->FromRow, move->FromCol, move->ToCol), chosen);
        EXPECT_EQ(random.Calls, 1u);
    }
    testsupport::ScriptedRandom random({0});
    EXPECT_FALSE(engine::ComputerMove(MakeBoard({"WB", "BW"}), false, random).has_value());
    EXPECT_EQ(random.Calls, 1u);
}

TEST(MakeRandomPosition, GivesEveryRowOnePieceOfEachColour) {
    const struct {
        int32_t Rows, Cols;
        bool Made;
    } cases[] = {{8, 8, true}, {3, 2, true},  {1, 599, true}, {0, 0, true},
                 {0, 5, true}, {4, 1, false}, {2, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Rows) + "x" + std::to_string(c.Cols));
        Board board{c.Rows, c.Cols,
                    std::vector<engine::CellState>(static_cast<std::size_t>(c.Rows * c.Cols),
                                                   engine::White)};
        const Board before = board;
        // Values that hit both ends of each row and make the white draw land on black's column.
        testsupport::ScriptedRandom random({0, 0, 7, 6, 2147483647, 3, 5, 1});
        EXPECT_EQ(engine::MakeRandomPosition(board, random), c.Made);
        if (!c.Made) {
            EXPECT_EQ(board.Cells, before.Cells);
            EXPECT_EQ(random.Calls, 0u);
            continue;
        }
        EXPECT_FALSE(engine::ValidatePosition(board).has_value()) << Render(board);
        EXPECT_EQ(random.Calls, static_cast<std::size_t>(2 * c.Rows));
    }
}

} // namespace
