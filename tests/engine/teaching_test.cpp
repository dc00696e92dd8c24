// The levels and the coach against moves found literally: every cell tried with the rules, each
// legal move applied to a copy and the whole board's nim value taken after it.
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/nim.h"
#include "engine/teaching.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Board;
using engine::Level;
using engine::Move;
using enginetest::EmptyBoard;
using enginetest::ForEveryPosition;
using enginetest::SetPieces;
using testsupport::MakeBoard;
using testsupport::Render;
using testsupport::ScriptedRandom;

constexpr int32_t LargestDraw = 2147483647;

// The same position with the colours swapped: white's moves are black's moves in the mirror, so
// the one rule of the board, IsLegalBlackMove, finds both colours' moves.
Board SwapColours(Board board) {
    for (engine::CellState& cell : board.Cells) {
        cell = cell == engine::Black ? engine::White : cell == engine::White ? engine::Black : cell;
    }
    return board;
}

// Every legal move of black's: every cell of the board tried in turn, rows from the top and
// columns from the left.
std::vector<Move> LiteralBlackMoves(const Board& board) {
    std::vector<Move> moves;
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const int32_t from = engine::FindPieces(board, r).BlackCol;
        for (int32_t c = 0; c < board.ColCount; ++c) {
            if (engine::IsLegalBlackMove(board, r, c)) {
                moves.push_back(Move{from, r, c, r});
            }
        }
    }
    return moves;
}

std::vector<Move> LiteralWhiteMoves(const Board& board) {
    return LiteralBlackMoves(SwapColours(board));
}

int32_t ValueAfter(const Board& board, const Move& move) {
    Board after = board;
    engine::ApplyMove(after, move);
    return engine::NimSum(after);
}

std::vector<Move> LiteralWinningBlackMoves(const Board& board) {
    std::vector<Move> winning;
    for (const Move& move : LiteralBlackMoves(board)) {
        if (ValueAfter(board, move) == 0) {
            winning.push_back(move);
        }
    }
    return winning;
}

// The coach's verdict by its definition, given the literal winning moves of before.
std::optional<Move> LiteralMissedWin(const std::vector<Move>& winning, const Board& before,
                                     const Move& blackMove) {
    if (winning.empty() || ValueAfter(before, blackMove) == 0) {
        return std::nullopt;
    }
    return winning.front();
}

bool IsAdvance(const Board& board, const Move& move) {
    const int32_t w = engine::FindPieces(board, move.FromRow).WhiteCol;
    return (move.ToCol > move.FromCol) == (w > move.FromCol);
}

// What the comparisons met, so that a test can show that none of its branches went untried.
struct Seen {
    int64_t Positions = 0;
    int64_t WhiteStuck = 0;
    int64_t WinningAdvances = 0;
    int64_t WinningRetreats = 0;
    int64_t Missed = 0;
    int64_t Found = 0;
    int64_t NothingToMiss = 0;
};

// The random draws for a k that the listed k-th move must answer: k itself, and the largest draw
// that leaves k, so that the whole 31-bit range is taken modulo the count.
std::vector<int32_t> DrawsFor(int32_t k, int32_t count) {
    return {k, k + (LargestDraw - k) / count * count};
}

// Compares the three functions with their literal definitions on one position.
void ExpectLiteralAgreement(const Board& board, Seen& seen) {
    SCOPED_TRACE(Render(board));
    ++seen.Positions;

    const std::vector<Move> winning = LiteralWinningBlackMoves(board);
    EXPECT_EQ(engine::WinningBlackMoves(board), winning);
    for (const Move& move : winning) {
        ++(IsAdvance(board, move) ? seen.WinningAdvances : seen.WinningRetreats);
    }

    for (const Move& move : LiteralBlackMoves(board)) {
        const std::optional<Move> expected = LiteralMissedWin(winning, board, move);
        EXPECT_EQ(engine::MissedWin(board, move), expected)
            << "black (" << move.FromRow << "," << move.FromCol << ")->" << move.ToCol;
        ++(expected ? seen.Missed : winning.empty() ? seen.NothingToMiss : seen.Found);
    }

    const std::vector<Move> whiteMoves = LiteralWhiteMoves(board);
    const auto count = static_cast<int32_t>(whiteMoves.size());
    if (count == 0) {
        ++seen.WhiteStuck;
        for (const int32_t v : {0, 5, LargestDraw}) {
            ScriptedRandom random({v});
            EXPECT_EQ(engine::RandomWhiteMove(board, random), std::nullopt) << "draw " << v;
            EXPECT_EQ(random.Calls, 1u);
        }
        return;
    }
    for (int32_t k = 0; k < count; ++k) {
        for (const int32_t v : DrawsFor(k, count)) {
            ScriptedRandom random({v});
            EXPECT_EQ(engine::RandomWhiteMove(board, random),
                      std::optional<Move>(whiteMoves[static_cast<std::size_t>(k)]))
                << "draw " << v << " of " << count << " moves";
            EXPECT_EQ(random.Calls, 1u);
        }
    }
}

// A random valid position of up to 10 rows and 24 columns. Some have white stuck in every row,
// some black, some a value of 0 through the last row; pieces often stand at the edges, where the
// retreats run out of room.
Board RandomPosition(std::mt19937& generator) {
    auto uniform = [&generator](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(generator);
    };
    const int32_t rows = uniform(0, 10);
    const int32_t cols = uniform(2, 24);
    const int32_t flavour = uniform(0, 11);
    Board board = EmptyBoard(rows, cols);
    int32_t value = 0;
    for (int32_t r = 0; r < rows; ++r) {
        const bool left = uniform(0, 1) == 0;
        int32_t b = 0;
        int32_t w = 0;
        if (flavour == 0) {
            w = left ? 0 : cols - 1;
            b = left ? 1 : cols - 2;
        } else if (flavour == 1) {
            b = left ? 0 : cols - 1;
            w = left ? 1 : cols - 2;
        } else if (flavour <= 4 && r == rows - 1 && value <= cols - 2) {
            const int32_t low = uniform(0, cols - 2 - value);
            b = left ? low : low + value + 1;
            w = left ? low + value + 1 : low;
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

void ExpectEveryBranchMet(const Seen& seen) {
    EXPECT_GT(seen.WhiteStuck, 0);
    EXPECT_GT(seen.WinningAdvances, 0);
    EXPECT_GT(seen.WinningRetreats, 0);
    EXPECT_GT(seen.Missed, 0);
    EXPECT_GT(seen.Found, 0);
    EXPECT_GT(seen.NothingToMiss, 0);
}

TEST(Teaching, AgreesWithTheLiteralMovesOnEverySmallBoard) {
    const std::pair<int32_t, int32_t> sizes[] = {{0, 2}, {1, 2}, {1, 7}, {2, 2}, {2, 3}, {2, 4},
                                                 {2, 5}, {2, 6}, {3, 3}, {3, 4}, {3, 5}, {4, 4}};
    Seen seen;
    for (const auto& [rows, cols] : sizes) {
        ForEveryPosition(rows, cols, [&](const Board& board) {
            ExpectLiteralAgreement(board, seen);
            return !testing::Test::HasFailure();
        });
    }
    EXPECT_EQ(seen.Positions, 1 + 2 + 42 + 4 + 36 + 144 + 400 + 900 + 216 + 1728 + 8000 + 20736);
    ExpectEveryBranchMet(seen);
}

TEST(Teaching, AgreesWithTheLiteralMovesOnRandomPositions) {
    const unsigned seed = 20250214;
    std::mt19937 generator(seed);
    Seen seen;
    for (int i = 0; i < 3000; ++i) {
        const Board board = RandomPosition(generator);
        ASSERT_FALSE(engine::ValidatePosition(board).has_value()) << Render(board);
        SCOPED_TRACE("seed " + std::to_string(seed) + " position " + std::to_string(i));
        ExpectLiteralAgreement(board, seen);
        if (HasFailure()) {
            return;
        }
    }
    ExpectEveryBranchMet(seen);
}

// NimSum keeps only 20 digits of a gap, so on a row wider than 2^20 + 1 columns a second new gap
// counts as the same value and wins too. Trying every cell literally would take hours here, so
// the moves are worked out by hand; each is checked to be legal and to leave 0.
TEST(WinningBlackMoves, ListsEveryGapThatCountsTheSameOnRowsWiderThanTwentyDigits) {
    constexpr int32_t Period = 1 << 20;
    const struct {
        const char* What;
        int32_t Cols, Black, White;
        std::vector<Move> Winning;
    } cases[] = {
        // Gap 1 wants 0: the advance beside white, or a retreat that leaves gap 2^20.
        {"right of white", Period + 10, 4, 2, {{4, 0, 3, 0}, {4, 0, Period + 3, 0}}},
        {"left of white",
         Period + 10,
         Period + 3,
         Period + 5,
         {{Period + 3, 0, 4, 0}, {Period + 3, 0, Period + 4, 0}}},
        // Gap 2^20 + 2 counts as 2, so the row wants 0: two advances leave gaps 2^20 and 0.
        {"two advances", Period + 10, 0, Period + 3, {{0, 0, 2, 0}, {0, 0, Period + 2, 0}}},
        // The retreat to gap 2^20 needs the last column to be 2^20 + 1.
        {"room for the retreat", Period + 2, 2, 0, {{2, 0, 1, 0}, {2, 0, Period + 1, 0}}},
        {"one column short", Period + 1, 2, 0, {{2, 0, 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Board board = EmptyBoard(1, c.Cols);
        SetPieces(board, 0, c.Black, c.White);
        EXPECT_EQ(engine::WinningBlackMoves(board), c.Winning);
        for (const Move& move : c.Winning) {
            EXPECT_TRUE(engine::IsLegalBlackMove(board, move.ToRow, move.ToCol));
            EXPECT_EQ(ValueAfter(board, move), 0);
            // A winning move other than the first is no miss either.
            EXPECT_EQ(engine::MissedWin(board, move), std::nullopt);
        }
    }
}

// Hands out the game's own generator's values and counts them; copies replay the same sequence.
class CountingRandom final : public engine::RandomSource {
public:
    explicit CountingRandom(int64_t seed) : Source(seed) {}
    int32_t Next() override {
        ++Calls;
        return Source.Next();
    }
    std::size_t Calls = 0;

private:
    engine::GameRandom Source;
};

constexpr Level AllLevels[] = {Level::Beginner, Level::Easy, Level::Medium, Level::Hard,
                               Level::Perfect};

TEST(LevelledComputerMove, AtPerfectIsTheComputersMoveAndDrawsNoMistake) {
    std::mt19937 generator(77);
    for (int64_t seed = 0; seed < 40; ++seed) {
        CountingRandom usual(seed);
        for (int turn = 0; turn < 100; ++turn) {
            const Board board = RandomPosition(generator);
            const bool endgame = turn % 2 == 0;
            SCOPED_TRACE(Render(board) + " seed " + std::to_string(seed));
            CountingRandom replay = usual;
            const std::optional<Move> expected = engine::ComputerMove(board, endgame, replay);
            // A mistake source that would always say "slip", were it drawn.
            ScriptedRandom mistakes({0});
            const std::size_t before = usual.Calls;
            const engine::LevelledAnswer answer =
                engine::LevelledComputerMove(board, endgame, Level::Perfect, usual, mistakes);
            ASSERT_EQ(answer.Answer, expected);
            ASSERT_FALSE(answer.Mistake);
            ASSERT_EQ(usual.Calls, before + 1);
            ASSERT_EQ(mistakes.Calls, 0u);
        }
    }
}

// The decision is the first mistake draw taken modulo 100 against the level's chance, and the
// random move is RandomWhiteMove's with the second. On "B...W" the usual move is the advance to
// column 1; a random draw of 1 picks column 2, and one of 0 picks column 1, the usual move itself.
TEST(LevelledComputerMove, TakesTheRandomMoveExactlyWhenTheDecisionDrawFallsBelowTheChance) {
    const Move usualMove{4, 0, 1, 0};
    const Move randomMove{4, 0, 2, 0};
    struct Decision {
        const char* What;
        int32_t Draw;
        int32_t Pick;
        bool Slips;
        Move Expected;
    };
    for (const Level level : AllLevels) {
        if (level == Level::Perfect) {
            continue;
        }
        const int32_t chance = engine::MistakeChance(level);
        SCOPED_TRACE("level " + std::to_string(static_cast<int>(level)));
        const Decision decisions[] = {
            {"just below the chance", chance - 1, 1, true, randomMove},
            {"at the chance", chance, 1, false, usualMove},
            {"below it after a hundred", 100 + chance - 1, 1, true, randomMove},
            {"the top of a hundred", 99, 1, false, usualMove},
            {"the random move is the usual one", 0, 0, true, usualMove},
        };
        for (const Decision& d : decisions) {
            SCOPED_TRACE(d.What);
            ScriptedRandom usual({0});
            ScriptedRandom mistakes({d.Draw, d.Pick});
            const engine::LevelledAnswer answer =
                engine::LevelledComputerMove(MakeBoard({"B...W"}), false, level, usual, mistakes);
            EXPECT_EQ(answer.Answer, std::optional<Move>(d.Expected));
            EXPECT_EQ(answer.Mistake, d.Slips);
            EXPECT_EQ(usual.Calls, 1u);
            EXPECT_EQ(mistakes.Calls, d.Slips ? 2u : 1u);
        }
    }
}

// Whatever the level and the draws, a white that cannot move plays nothing; and a level outside
// the enumeration plays as Perfect does, after its one decision draw.
TEST(LevelledComputerMove, EdgeCasesOfLevelAndBoard) {
    const struct {
        const char* What;
        std::vector<std::string> Rows;
        Level Which;
        std::optional<Move> Expected;
        std::size_t MistakeDraws;
    } cases[] = {
        {"white stuck at Beginner", {"WB..", "..BW"}, Level::Beginner, std::nullopt, 2},
        {"white stuck at Hard", {"WB.."}, Level::Hard, std::nullopt, 2},
        {"white stuck at Perfect", {"WB.."}, Level::Perfect, std::nullopt, 0},
        {"no rows at Easy", {}, Level::Easy, std::nullopt, 2},
        {"a level beyond the last", {"B...W"}, static_cast<Level>(99), Move{4, 0, 1, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ScriptedRandom usual({0});
        ScriptedRandom mistakes({0, 1});
        const engine::LevelledAnswer answer =
            engine::LevelledComputerMove(MakeBoard(c.Rows), false, c.Which, usual, mistakes);
        EXPECT_EQ(answer.Answer, c.Expected);
        EXPECT_FALSE(answer.Mistake);
        EXPECT_EQ(usual.Calls, 1u);
        EXPECT_EQ(mistakes.Calls, c.MistakeDraws);
    }
}

// Over 20,000 turns a level slips within 3 points of its chance (the seeds are fixed, so the
// count is the same every run), a turn that does not slip is the usual move, one that does is a
// legal move of white's, and the levels slip in their order, Perfect never.
TEST(LevelledComputerMove, EachLevelSlipsAtItsChanceOverManyTurns) {
    constexpr int Turns = 20000;
    std::vector<double> rates;
    for (const Level level : AllLevels) {
        SCOPED_TRACE("level " + std::to_string(static_cast<int>(level)));
        std::mt19937 generator(4242);
        CountingRandom usual(17);
        CountingRandom mistakes(23);
        int slips = 0;
        for (int turn = 0; turn < Turns; ++turn) {
            Board board = RandomPosition(generator);
            std::vector<Move> whiteMoves = LiteralWhiteMoves(board);
            while (whiteMoves.empty()) {
                board = RandomPosition(generator);
                whiteMoves = LiteralWhiteMoves(board);
            }
            const bool endgame = turn % 3 == 0;
            CountingRandom replay = usual;
            const std::optional<Move> expected = engine::ComputerMove(board, endgame, replay);
            const std::size_t before = usual.Calls;
            const engine::LevelledAnswer answer =
                engine::LevelledComputerMove(board, endgame, level, usual, mistakes);
            ASSERT_EQ(usual.Calls, before + 1) << Render(board);
            ASSERT_TRUE(answer.Answer.has_value()) << Render(board);
            if (answer.Mistake) {
                ++slips;
                ASSERT_NE(std::find(whiteMoves.begin(), whiteMoves.end(), *answer.Answer),
                          whiteMoves.end())
                    << Render(board);
            } else {
                ASSERT_EQ(answer.Answer, expected) << Render(board);
            }
        }
        const double rate = 100.0 * slips / Turns;
        RecordProperty("SlipsInAHundredAtLevel" + std::to_string(static_cast<int>(level)),
                       std::to_string(rate));
        EXPECT_NEAR(rate, engine::MistakeChance(level), 3.0);
        rates.push_back(rate);
    }
    ASSERT_EQ(rates.size(), std::size(AllLevels));
    for (std::size_t i = 1; i < rates.size(); ++i) {
        EXPECT_GT(rates[i - 1], rates[i]) << "level " << i;
    }
    EXPECT_EQ(rates.back(), 0.0);
}

} // namespace
