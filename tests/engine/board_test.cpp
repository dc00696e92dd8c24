// Tests of the position rules: validation messages, where pieces stand, black's moves, blocking.
#include "engine/board.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Board;
using enginetest::MakeBoard;
using enginetest::Render;

// Builds a board of `count` identical rows; with "B.W" it gives ten valid rows, so the appended
// eleventh row's fault shows a two-digit row number.
std::vector<std::string> Rows(int count, const std::string& row) {
    return std::vector<std::string>(static_cast<std::size_t>(count), row);
}

// Expected is nullopt for a valid position; otherwise it is the exact message ValidatePosition
// must return.
struct ValidationCase {
    const char* What;
    Board Position;
    std::optional<std::string> Expected;
};

// Each row is checked for black before white, and rows from the top down, so only the first fault
// is reported. Row numbers in messages count from 1: in {"B.W.", "W..B", "..W."} the third row
// (index 2) lacks black and is reported as 3.
TEST(ValidatePosition, ReportsTheFirstFailureWithItsExactMessage) {
    std::vector<std::string> tenValidThenEmpty = Rows(10, "B.W");
    tenValidThenEmpty.push_back("...");
    // Zero rows pass with nothing to check, but two rows of zero columns fail at row 1, because
    // that row's black check comes first.
    const ValidationCase cases[] = {
        {"valid position", MakeBoard({"B.W.......", "..B..W....", "W........B"}), std::nullopt},
        {"zero rows pass", Board{0, 8, {}}, std::nullopt},
        {"two blacks and no white", MakeBoard({"B.B."}), "エラー：1行で黒が重複しています。"},
        {"three blacks", MakeBoard({"BBBW"}), "エラー：1行で黒が重複しています。"},
        {"first row with neither piece", MakeBoard({"....", "B.W."}),
         "エラー：1行に黒がありません。"},
        {"third row is reported as 3", MakeBoard({"B.W.", "W..B", "..W."}),
         "エラー：3行に黒がありません。"},
        {"duplicate white", MakeBoard({"B.W", "WBW"}), "エラー：2行で白が重複しています。"},
        {"no white", MakeBoard({"B.W", "..B"}), "エラー：2行に白がありません。"},
        {"black checks come before white ones", MakeBoard({"WW.."}),
         "エラー：1行に黒がありません。"},
        {"upper failure wins over lower", MakeBoard({"B.W.", "BB..", "...."}),
         "エラー：2行で黒が重複しています。"},
        {"row numbers of two digits", MakeBoard(tenValidThenEmpty),
         "エラー：11行に黒がありません。"},
        {"1-column board with black", MakeBoard({"B", "W"}), "エラー：1行に白がありません。"},
        {"1-column board with white", MakeBoard({"W"}), "エラー：1行に黒がありません。"},
        {"rows without columns", Board{2, 0, {}}, "エラー：1行に黒がありません。"},
    };
    // On failure the message is printed with the rendered board, so the case can be rebuilt by
    // hand.
    for (const ValidationCase& c : cases) {
        EXPECT_EQ(engine::ValidatePosition(c.Position), c.Expected)
            << c.What << ": " << Render(c.Position);
        // The fault's piece and count say what its message says, for a reader.
        if (const auto fault = engine::FindPositionFault(c.Position); fault && c.Expected) {
            // Only runs when both a fault and an expected message exist. The fault's Piece must be
            // Black exactly when the message names 黒, and Twice must be set exactly when it says
            // 重複.
            EXPECT_EQ(fault->Piece,
                      c.Expected->find("黒") != std::string::npos ? engine::Black : engine::White)
                << c.What;
            EXPECT_EQ(fault->Twice, c.Expected->find("重複") != std::string::npos) << c.What;
        }
    }
}

// FindPieces yields (black column, white column) for a row; each expected pair keeps that order.
TEST(FindPieces, ReturnsTheColumnsOfBlackAndWhite) {
    const Board board = MakeBoard({"B..W", "W..B", ".BW."});
    const int32_t expected[][2] = {{0, 3}, {3, 0}, {1, 2}};
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const auto [b, w] = engine::FindPieces(board, r);
        EXPECT_EQ(b, expected[r][0]) << "row " << r;
        EXPECT_EQ(w, expected[r][1]) << "row " << r;
    }
}

// Each case is one row and, per column, 'x' where black may move and '.' where it may not.
TEST(IsLegalBlackMove, BlackStaysOnItsSideOfWhiteAndLandsOnAnEmptyCell) {
    // In "..B..W..", black at 2 and white at 5 give legal columns 0, 1, 3 and 4. Column 2 is
    // black's own cell, column 5 is white's, and 6 and 7 lie past white.
    const struct {
        std::string Row;
        std::string Legal;
    } cases[] = {
        {"..B..W..", "xx.xx..."}, // black left of white: to the edge or up to white's neighbour
        {".W..B...", "..xx.xxx"}, // black right of white
        {"B..W", ".xx."},         {"W..B", ".xx."}, {"B.W", ".x."},
        {"W.B", ".x."},           {"BW", ".."},     {"WB", ".."},
    };
    // Builds one character per column of row 0, so a whole row's legality is compared in a single
    // string.
    for (const auto& c : cases) {
        const Board board = MakeBoard({c.Row});
        std::string legal;
        for (int32_t col = 0; col < board.ColCount; ++col) {
            legal += engine::IsLegalBlackMove(board, 0, col) ? 'x' : '.';
        }
        EXPECT_EQ(legal, c.Legal) << c.Row;
    }
}

// In row 1 (".W.B"), black at column 3 is right of white, so column 0 lies beyond white and is
// refused while column 2 is allowed. The pairs then probe one step off each side of the board.
TEST(IsLegalBlackMove, LooksAtTheGivenRowAndRefusesCellsOffTheBoard) {
    const Board board = MakeBoard({"B.W.", ".W.B"});
    EXPECT_TRUE(engine::IsLegalBlackMove(board, 0, 1));
    EXPECT_FALSE(engine::IsLegalBlackMove(board, 1, 0));
    EXPECT_TRUE(engine::IsLegalBlackMove(board, 1, 2));
    for (const auto& [r, c] : {std::pair{0, -1}, {0, 4}, {-1, 1}, {2, 1}}) {
        EXPECT_FALSE(engine::IsLegalBlackMove(board, r, c)) << r << "," << c;
    }
}

// A board of zero rows counts as blocked, since no row offers black a move.
TEST(BlackCannotMove, OnlyWhenEveryRowHasBlackAtAnEdgeWithWhiteBeside) {
    const struct {
        Board Position;
        bool Expected;
    } cases[] = {
        {MakeBoard({"BW.."}), true},
        {MakeBoard({"..WB"}), true},
        {MakeBoard({"BW..", "..WB"}), true},
        {MakeBoard({"BW", "WB", "BW"}), true}, // two columns: pieces at both ends
        {Board{0, 5, {}}, true},
        {MakeBoard({"B.W"}), false},  // black may step into the gap
        {MakeBoard({".BW."}), false}, // black may retreat to the edge
        {MakeBoard({"WB.."}), false},
        {MakeBoard({"BW..", "..WB", "B..W"}), false}, // one free row is enough
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::BlackCannotMove(c.Position), c.Expected) << Render(c.Position);
    }
}

// Every valid position of up to two rows and six columns: the blocked-row rule must agree with
// trying every cell through IsLegalBlackMove.
TEST(BlackCannotMove, AgreesWithTryingEveryCell) {
    // Columns start at 2 because a row needs two distinct cells. At six columns there are 6 * 5 =
    // 30 rows, so 900 two-row boards are tried.
    for (int32_t cols = 2; cols <= 6; ++cols) {
        std::vector<std::string> rowChoices;
        for (int32_t b = 0; b < cols; ++b) {
            for (int32_t w = 0; w < cols; ++w) {
                if (b != w) {
                    std::string row(static_cast<std::size_t>(cols), '.');
                    row[static_cast<std::size_t>(b)] = 'B';
                    row[static_cast<std::size_t>(w)] = 'W';
                    rowChoices.push_back(row);
                }
            }
        }
        // Every ordered pair of rows is tried, including a row paired with itself.
        for (const std::string& first : rowChoices) {
            for (const std::string& second : rowChoices) {
                const Board board = MakeBoard({first, second});
                bool anyLegal = false;
                for (int32_t r = 0; r < board.RowCount; ++r) {
                    for (int32_t c = 0; c < board.ColCount; ++c) {
                        anyLegal = anyLegal || engine::IsLegalBlackMove(board, r, c);
                    }
                }
                // ASSERT stops at the first disagreement, so a failure reports one board instead
                // of hundreds.
                ASSERT_EQ(engine::BlackCannotMove(board), !anyLegal) << Render(board);
            }
        }
    }
}

// True only when every row has its two pieces side by side, in either order. Zero rows gives true.
TEST(AllPairsAdjacent, FalseAsSoonAsOneRowHasAGap) {
    const struct {
        Board Position;
        bool Expected;
    } cases[] = {
        {MakeBoard({"BW", "WB"}), true},
        {MakeBoard({"..BW.", "...WB", "WB..."}), true},
        {Board{0, 3, {}}, true},
        {MakeBoard({"B.W"}), false},
        {MakeBoard({"W..B"}), false},
        {MakeBoard({"BW..", "W.B."}), false},
        {MakeBoard({"B.W.", ".BW."}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::AllPairsAdjacent(c.Position), c.Expected) << Render(c.Position);
    }
}

} // namespace
