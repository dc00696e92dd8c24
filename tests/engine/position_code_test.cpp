// Tests of the position code: the canonical code of a board, boards read back exactly, and every
// kind of text the reader refuses with the fault it gives.
#include "engine/computer.h"
#include "engine/game.h"
#include "engine/position_code.h"
#include "tests/support/board_letters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::Board;
using engine::CodeFault;
using engine::PositionCode;
using engine::PositionReading;
using engine::ReadPositionCode;
using testsupport::MakeBoard;
using testsupport::Render;

// The product is taken in 64 bits so that no row and column counts can overflow int32 before the
// size cast. A count of 0 on either side gives no cells.
Board EmptyBoard(int32_t rows, int32_t cols) {
    return Board{rows, cols,
                 std::vector<engine::CellState>(static_cast<std::size_t>(int64_t{rows} * cols),
                                                engine::Empty)};
}

// Row and column counts are compared as well as cells, because boards without cells, such as 0x0
// and 2147483647x0, all have the same empty Cells.
bool SameBoard(const Board& a, const Board& b) {
    return a.RowCount == b.RowCount && a.ColCount == b.ColCount && a.Cells == b.Cells;
}

// The board read back from its own code, or a failure that says what went wrong. Only a small
// board is shown as its letters: rendering 2147483647 rows without cells would make each one.
::testing::AssertionResult ReadsBack(const Board& board) {
    // The board is written, then read back, then compared with the original. A refusal is reported
    // with the fault's number and the row the reader stopped at.
    const std::string code = PositionCode(board);
    const PositionReading reading = ReadPositionCode(code);
    const std::string shown =
        board.RowCount <= 8 && board.ColCount <= 8 ? Render(board) : code.substr(0, 40);
    // Both the fault and the position are checked, so a reading that claims no fault but holds no
    // board still fails.
    if (reading.Fault != CodeFault::None || !reading.Position) {
        return ::testing::AssertionFailure()
               << shown << ": its code was refused with fault " << static_cast<int>(reading.Fault)
               << " at row " << reading.Row;
    }
    if (!SameBoard(*reading.Position, board)) {
        return ::testing::AssertionFailure() << shown << ": read back as another board";
    }
    return ::testing::AssertionSuccess();
}

// A board paired with the one exact text PositionCode must write for it.
struct CodeCase {
    const char* What;
    Board Position;
    const char* Code;
};

// A code is the name, the counts as RxC, then rows split by "/". Each row is written as lowercase
// b and w letters and decimal runs of empty cells, and consecutive equal rows merge into
// "row*count". For example, "B..W" twice, then "....", then "B..W" gives "b2w*2/4/b2w", because
// the third row breaks the group. With no rows, nothing follows the second colon.
TEST(PositionCode, WritesOneCanonicalCode) {
    const CodeCase cases[] = {
        {"one piece each, runs between", MakeBoard({".B....W."}), "kelvaro:1x8:1b4w1"},
        {"pieces at the edges", MakeBoard({"W......B"}), "kelvaro:1x8:w6b"},
        {"a set-up row with two blacks", MakeBoard({"BB..W...", "........"}),
         "kelvaro:2x8:bb2w3/8"},
        {"a full row", MakeBoard({"BWWB"}), "kelvaro:1x4:bwwb"},
        {"a run of more than nine", MakeBoard({"B..........W"}), "kelvaro:1x12:b10w"},
        {"identical rows as one group, apart ones apart",
         MakeBoard({"B..W", "B..W", "....", "B..W"}), "kelvaro:4x4:b2w*2/4/b2w"},
        {"an empty board", EmptyBoard(2048, 2048), "kelvaro:2048x2048:2048*2048"},
        {"no cells: no rows", EmptyBoard(0, 0), "kelvaro:0x0:"},
        {"no rows of the widest", EmptyBoard(0, 2147483647), "kelvaro:0x2147483647:"},
        {"the most rows without columns", EmptyBoard(2147483647, 0), "kelvaro:2147483647x0:"},
    };
    for (const CodeCase& c : cases) {
        EXPECT_EQ(PositionCode(c.Position), c.Code) << c.What;
    }
}

// Every assignment of the three cell states is tried, including ones no game reaches, such as two
// blacks in a row. A 3x3 board gives 3^9 = 19683 fillings.
TEST(PositionCode, EveryBoardUpToThreeByThreeReadsBack) {
    for (int32_t rows = 0; rows <= 3; ++rows) {
        for (int32_t cols = 0; cols <= 3; ++cols) {
            Board board = EmptyBoard(rows, cols);
            // Count through every filling in base 3, one digit a cell.
            std::size_t fillings = 1;
            // The count of fillings is 3 to the power of the cell count. With no cells it is 1,
            // the empty board itself.
            for (std::size_t i = 0; i < board.Cells.size(); ++i) {
                fillings *= 3;
            }
            for (std::size_t filling = 0; filling < fillings; ++filling) {
                std::size_t digits = filling;
                for (engine::CellState& cell : board.Cells) {
                    // Cell i takes the i-th base-3 digit of the filling. For example, filling 5 on
                    // two cells gives digits 2 then 1.
                    cell = static_cast<engine::CellState>(digits % 3);
                    digits /= 3;
                }
                ASSERT_TRUE(ReadsBack(board));
            }
        }
    }
    // These boards have no cells but extreme counts, so reading back must keep the huge count
    // exactly and never build cells for it.
    EXPECT_TRUE(ReadsBack(EmptyBoard(0, 2147483647)));
    EXPECT_TRUE(ReadsBack(EmptyBoard(2147483647, 0)));
}

TEST(PositionCode, LargeBoardsReadBack) {
    Board random = EmptyBoard(598, 598);
    // The seed is fixed, so the same 598x598 position is written every run.
    engine::GameRandom source(20240611);
    ASSERT_TRUE(engine::MakeRandomPosition(random, source));
    EXPECT_TRUE(ReadsBack(random));

    EXPECT_TRUE(ReadsBack(EmptyBoard(2048, 2048)));

    // 1 x 4194304 holds as many cells as 2048 x 2048, the largest board the reader accepts. The
    // runs are 1000 empty cells, black, then 4194304 - 1002 = 4193302 empty cells, then white.
    Board line = EmptyBoard(1, 4194304);
    line.Cells[1000] = engine::Black;
    line.Cells.back() = engine::White;
    EXPECT_EQ(PositionCode(line), "kelvaro:1x4194304:1000b4193302w");
    EXPECT_TRUE(ReadsBack(line));

    // Every cell full, and no two neighbouring rows alike, so that no group can save a thing.
    Board full = EmptyBoard(2048, 2048);
    // Cell colour alternates with r + c, so neighbouring rows differ in every cell. Every row is
    // then written in full as 2048 letters.
    for (int32_t r = 0; r < full.RowCount; ++r) {
        for (int32_t c = 0; c < full.ColCount; ++c) {
            engine::StateAt(full, r, c) = (r + c) % 2 == 0 ? engine::Black : engine::White;
        }
    }
    EXPECT_TRUE(ReadsBack(full));
}

TEST(PositionCode, ARandomEightByEightFitsAChatLine) {
    // At most five characters a row ("1b1w4") and seven separators after the header.
    constexpr std::size_t Longest = 60;
    // The header "kelvaro:8x8:" is 12 characters. With eight rows of at most 5 characters and 7
    // separators, a code is at most 12 + 40 + 7 = 59 characters. Two hundred seeds give two
    // hundred random positions to check against that.
    for (int64_t seed = 1; seed <= 200; ++seed) {
        Board board = EmptyBoard(8, 8);
        engine::GameRandom source(seed);
        ASSERT_TRUE(engine::MakeRandomPosition(board, source));
        const std::string code = PositionCode(board);
        EXPECT_LE(code.size(), Longest) << code;
        EXPECT_TRUE(ReadsBack(board));
    }
}

// A text the reader accepts, and the code PositionCode writes for the board it reads.
struct SpellingCase {
    const char* Text;
    const char* Canonical;
};

// The reader ignores the case of the name and of the letters, and skips white space around the
// whole text. It also accepts equal rows written apart or split into several repeats. Writing the
// board again merges them: "2*2/2*3" becomes "2*5", and "bW/Bw" becomes "bw*2".
TEST(ReadPositionCode, AcceptsOtherSpellingsAsTheSameBoard) {
    const SpellingCase cases[] = {
        {"KELVARO:1x8:1B4W1", "kelvaro:1x8:1b4w1"},
        {"Kelvaro:2x2:bW/Bw", "kelvaro:2x2:bw*2"},
        {" \t kelvaro:1x8:1b4w1\r\n", "kelvaro:1x8:1b4w1"},
        {"kelvaro:3x2:2/2/2", "kelvaro:3x2:2*3"},
        {"kelvaro:5x2:2*2/2*3", "kelvaro:5x2:2*5"},
        {"kelvaro:3x2:bw/2*2", "kelvaro:3x2:bw/2*2"},
        {"\nkelvaro:0x8:\n", "kelvaro:0x8:"},
    };
    for (const SpellingCase& c : cases) {
        const PositionReading reading = ReadPositionCode(c.Text);
        ASSERT_EQ(reading.Fault, CodeFault::None) << c.Text;
        ASSERT_TRUE(reading.Position) << c.Text;
        EXPECT_EQ(PositionCode(*reading.Position), c.Canonical) << c.Text;
    }
}

// Row is 0 for faults that no single row causes. Otherwise it is the 1-based row where reading
// stopped. For example, "8/b4w3/8" stops at row 2, whose cells run past 8.
struct BadCase {
    const char* What;
    std::string Text;
    CodeFault Fault;
    int32_t Row;
};

// The groups show the order of the checks. First comes the name and its colon, then the counts
// (plain decimal, no sign or leading zero, a lowercase x, at most 2147483647). Then comes the cell
// total, which must not pass 2048 x 2048 (2049x2048 is refused, while 2147483647x0 is read). Then
// comes each row's text, and last whether the rows add up to the row count, which is where an
// overflowing repeat ends up.
TEST(ReadPositionCode, RefusesWhatIsNotACodeOfABoard) {
    const BadCase cases[] = {
        {"empty text", "", CodeFault::NotACode, 0},
        {"white space alone", " \r\n\t", CodeFault::NotACode, 0},
        {"other text", "shall we play at four?", CodeFault::NotACode, 0},
        {"another name", "kelvar:1x1:b", CodeFault::NotACode, 0},
        {"the name without its colon", "kelvaro", CodeFault::NotACode, 0},
        {"text before the name", "see kelvaro:1x1:b", CodeFault::NotACode, 0},
        {"a space inside the name", "kelvaro :1x1:b", CodeFault::NotACode, 0},

        {"the name alone", "kelvaro:", CodeFault::BadCounts, 0},
        {"a negative count", "kelvaro:-1x8:", CodeFault::BadCounts, 0},
        {"a plus sign", "kelvaro:+1x8:8", CodeFault::BadCounts, 0},
        {"a leading zero in the rows", "kelvaro:08x8:8*8", CodeFault::BadCounts, 0},
        {"a leading zero in the columns", "kelvaro:8x08:8*8", CodeFault::BadCounts, 0},
        {"a hexadecimal count", "kelvaro:0x8x8:8*8", CodeFault::BadCounts, 0},
        {"no columns", "kelvaro:8x:", CodeFault::BadCounts, 0},
        {"no rows", "kelvaro:x8:", CodeFault::BadCounts, 0},
        {"three counts", "kelvaro:8x8x8:", CodeFault::BadCounts, 0},
        {"a capital X", "kelvaro:8X8:8*8", CodeFault::BadCounts, 0},
        {"counts not ended by a colon", "kelvaro:8x8", CodeFault::BadCounts, 0},
        {"a space in the counts", "kelvaro:8 x8:8*8", CodeFault::BadCounts, 0},
        {"a count that overflows", "kelvaro:99999999999x1:", CodeFault::BadCounts, 0},
        {"one over the largest count", "kelvaro:2147483648x0:", CodeFault::BadCounts, 0},

        {"one row too many cells", "kelvaro:2049x2048:", CodeFault::TooLarge, 0},
        {"the largest counts", "kelvaro:2147483647x2147483647:", CodeFault::TooLarge, 0},

        {"a row short of the columns", "kelvaro:3x8:8/b4w2/b4w1", CodeFault::BadRow, 3},
        {"a row past the columns", "kelvaro:3x8:8/b4w3/8", CodeFault::BadRow, 2},
        {"a run past the edge", "kelvaro:1x8:b9", CodeFault::BadRow, 1},
        {"a piece past the edge", "kelvaro:1x8:b4w2b", CodeFault::BadRow, 1},
        {"a bad character", "kelvaro:2x8:8/b4x2w", CodeFault::BadRow, 2},
        {"a run of zero", "kelvaro:2x8:8/b0b6", CodeFault::BadRow, 2},
        {"a leading zero in a run", "kelvaro:1x8:b04w2", CodeFault::BadRow, 1},
        {"an empty row between", "kelvaro:3x8:8//8", CodeFault::BadRow, 2},
        {"an empty first row", "kelvaro:2x8:/8", CodeFault::BadRow, 1},
        {"a row where there are no columns", "kelvaro:3x0:b", CodeFault::BadRow, 1},
        {"a space after the counts", "kelvaro:1x8: b4w2", CodeFault::BadRow, 1},
        {"a space inside a row", "kelvaro:2x2:bw/b w", CodeFault::BadRow, 2},
        {"a NUL byte", std::string("kelvaro:1x8:b4\0w2", 17), CodeFault::BadRow, 1},
        {"a repeat of one", "kelvaro:3x8:8*1/8*2", CodeFault::BadRow, 1},
        {"a repeat of zero", "kelvaro:3x8:8/8*0/8", CodeFault::BadRow, 2},
        {"a leading zero in a repeat", "kelvaro:3x8:8*03", CodeFault::BadRow, 1},
        {"a repeat without its number", "kelvaro:3x8:8*", CodeFault::BadRow, 1},
        {"a repeat repeated", "kelvaro:4x8:8*2*2", CodeFault::BadRow, 1},
        {"a repeat without its row", "kelvaro:3x8:8/*2", CodeFault::BadRow, 2},

        {"too few rows", "kelvaro:3x8:8/8", CodeFault::WrongRowCount, 0},
        {"no rows where there should be", "kelvaro:2x8:", CodeFault::WrongRowCount, 0},
        {"too many rows", "kelvaro:1x8:8/8", CodeFault::WrongRowCount, 0},
        {"a separator after the last row", "kelvaro:2x8:8/8/", CodeFault::WrongRowCount, 0},
        {"a row where there are none", "kelvaro:0x8:8", CodeFault::WrongRowCount, 0},
        {"a repeat past the rows", "kelvaro:3x8:8*4", CodeFault::WrongRowCount, 0},
        {"a later repeat past the rows", "kelvaro:3x8:8/8*3", CodeFault::WrongRowCount, 0},
        {"a repeat that overflows", "kelvaro:3x8:8*99999999999", CodeFault::WrongRowCount, 0},
    };
    for (const BadCase& c : cases) {
        const PositionReading reading = ReadPositionCode(c.Text);
        // Every refusal checks the fault, the row, and that no position comes with it.
        EXPECT_EQ(reading.Fault, c.Fault) << c.What;
        EXPECT_EQ(reading.Row, c.Row) << c.What;
        EXPECT_FALSE(reading.Position) << c.What;
    }
}

TEST(ReadPositionCode, ReadsTheLongestCodeAndRefusesLongerTextUnread) {
    // One column, every cell black, every row written out: the longest code there is.
    const std::size_t rows = engine::Game::MaxCells;
    std::string longest = "kelvaro:4194304x1:b";
    // The space reserved covers the padding and the one extra character added later, so the string
    // is built once.
    longest.reserve(engine::LongestPositionText + 1);
    for (std::size_t r = 1; r < rows; ++r) {
        longest += "/b";
    }
    // The built text must stay within the longest code the reader is meant to accept. Otherwise
    // the reading below would test the length limit rather than the rows.
    ASSERT_LE(longest.size(), engine::LongestPositionCode);
    PositionReading reading = ReadPositionCode(longest);
    ASSERT_EQ(reading.Fault, CodeFault::None);
    // Writing it again merges all 4194304 equal rows into one repeat group.
    EXPECT_EQ(PositionCode(*reading.Position), "kelvaro:4194304x1:b*4194304");

    // The text is padded with newlines, which the reader skips, up to exactly LongestPositionText.
    // The limit is on the raw text, so the next newline makes it TooLong even though it adds no
    // content.
    longest.resize(engine::LongestPositionText, '\n');
    EXPECT_EQ(ReadPositionCode(longest).Fault, CodeFault::None);
    longest += '\n';
    EXPECT_EQ(ReadPositionCode(longest).Fault, CodeFault::TooLong);

    // Refused for its length alone: what it holds would be another fault, were it read.
    const std::string junk(engine::LongestPositionText + 1, '?');
    reading = ReadPositionCode(junk);
    EXPECT_EQ(reading.Fault, CodeFault::TooLong);
    EXPECT_FALSE(reading.Position);
}

} // namespace
