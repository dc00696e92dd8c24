// Times the computer's move against the literal search and against one NimSum of the same board,
// and the levels' and the coach's searches against one NimSum of theirs.
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/game.h"
#include "engine/nim.h"
#include "engine/teaching.h"
#include "reference/literal_search.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Board;

// Value 0 is the worst case of both searches: no candidate wins, so every row is looked at in both
// passes before the fallback. Rows come in pairs of equal gaps that cancel; one row of each pair
// has black at the left edge and the other at the right edge, so every row offers n - 2 candidates.
Board ValueZeroBoard(int32_t n) {
    Board board{n, n,
                std::vector<engine::CellState>(
                    static_cast<std::size_t>(n) * static_cast<std::size_t>(n), engine::Empty)};
    for (int32_t r = 0; r < n; ++r) {
        const int32_t gap = (r / 2) % (n - 1);
        const bool blackLeft = r % 2 == 0;
        const int32_t b = blackLeft ? 0 : n - 1;
        const int32_t w = blackLeft ? gap + 1 : n - 2 - gap;
        const std::size_t rowStart = static_cast<std::size_t>(r) * static_cast<std::size_t>(n);
        board.Cells[rowStart + static_cast<std::size_t>(b)] = engine::Black;
        board.Cells[rowStart + static_cast<std::size_t>(w)] = engine::White;
    }
    return board;
}

class FixedRandom final : public engine::RandomSource {
public:
    int32_t Next() override { return 0; }
};

void ChooseComputerMove(benchmark::State& state) {
    const Board board = ValueZeroBoard(static_cast<int32_t>(state.range(0)));
    if (engine::NimSum(board) != 0) {
        state.SkipWithError("the board does not have value 0");
        return;
    }
    FixedRandom random;
    for (auto _ : state) {
        int32_t fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
        benchmark::DoNotOptimize(
            engine::ChooseComputerMove(board, false, random, fromCol, fromRow, toCol, toRow));
        benchmark::DoNotOptimize(toCol);
    }
}

void LiteralSearch(benchmark::State& state) {
    Board board = ValueZeroBoard(static_cast<int32_t>(state.range(0)));
    FixedRandom random;
    int32_t fast[4] = {};
    engine::ChooseComputerMove(board, false, random, fast[0], fast[1], fast[2], fast[3]);
    for (auto _ : state) {
        int32_t literal[4] = {};
        benchmark::DoNotOptimize(reference::LiteralChooseComputerMove(
            board, false, random, literal[0], literal[1], literal[2], literal[3]));
        if (literal[0] != fast[0] || literal[1] != fast[1] || literal[2] != fast[2] ||
            literal[3] != fast[3]) {
            state.SkipWithError("the two searches chose different moves");
            break;
        }
    }
}

void NimSum(benchmark::State& state) {
    const Board board = ValueZeroBoard(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NimSum(board));
    }
}

// --- The levels and the coach -------------------------------------------------------------------

// A board on which every row holds a winning move of black's, the most WinningBlackMoves can list
// on rows narrower than 2^20 + 1 columns, and on which every row is scanned to its last column:
// white at the right edge of every row, black at the left edge of every row but the last, where it
// stands one cell in. With an even number of rows the odd number of equal gaps leaves a value of
// gap ^ (gap - 1), so each of those rows wins by an advance and the last row by a retreat to the
// edge. A board of one row is that last row alone; its gap is wider than 2^20 + 1 on the widest
// board, which then wins by several moves of the one piece.
Board EveryRowWinsBoard(int32_t rows, int32_t cols) {
    Board board{rows, cols,
                std::vector<engine::CellState>(static_cast<std::size_t>(rows) *
                                                   static_cast<std::size_t>(cols),
                                               engine::Empty)};
    for (int32_t r = 0; r < rows; ++r) {
        engine::StateAt(board, r, r + 1 < rows ? 0 : 1) = engine::Black;
        engine::StateAt(board, r, cols - 1) = engine::White;
    }
    return board;
}

// Draws the same value every time.
class ConstantRandom final : public engine::RandomSource {
public:
    explicit ConstantRandom(int32_t value) : Value(value) {}
    int32_t Next() override { return Value; }

private:
    int32_t Value;
};

// Sets up the board a case names (rows, columns) and labels the case with it; none, with the
// case skipped, when the board is not the one the cases need.
std::optional<Board> TeachingBoard(benchmark::State& state) {
    const auto rows = static_cast<int32_t>(state.range(0));
    const auto cols = static_cast<int32_t>(state.range(1));
    Board board = EveryRowWinsBoard(rows, cols);
    if (engine::WinningBlackMoves(board).size() < static_cast<std::size_t>(rows)) {
        state.SkipWithError("a row of the board holds no winning move");
        return std::nullopt;
    }
    state.SetLabel(std::to_string(rows) + " x " + std::to_string(cols));
    return board;
}

// The winning moves' marks and W: every winning move of black's.
void WinningBlackMoves(benchmark::State& state) {
    const std::optional<Board> board = TeachingBoard(state);
    if (!board) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::WinningBlackMoves(*board));
    }
}

// The coach after each of black's moves: a move that is none of the winning ones, or the last of
// them, so that the whole list is looked through.
void MissedWin(benchmark::State& state) {
    const std::optional<Board> board = TeachingBoard(state);
    if (!board) {
        return;
    }
    const int32_t last = board->RowCount - 1;
    // Where a row has room, black's piece of the top row one cell past its winning target; on
    // three columns every move wins, and the last row's retreat is the last in the list.
    const engine::Move move =
        board->ColCount > 3 ? engine::Move{0, 0, 2, 0} : engine::Move{1, last, 0, last};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::MissedWin(*board, move));
    }
}

// A level's turn that plays a random legal move: the usual move is chosen first, always, and then
// the random one, which lands in the last row.
void LevelledComputerMove(benchmark::State& state) {
    const std::optional<Board> board = TeachingBoard(state);
    if (!board) {
        return;
    }
    ConstantRandom usual(0);
    ConstantRandom mistakes(2147483646);
    for (auto _ : state) {
        const engine::LevelledAnswer answer =
            engine::LevelledComputerMove(*board, false, engine::Level::Beginner, usual, mistakes);
        if (!answer.Mistake) {
            state.SkipWithError("the level played its usual move");
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
}

// One NimSum of the same boards, the scan every search above makes at least once.
void TeachingNimSum(benchmark::State& state) {
    const std::optional<Board> board = TeachingBoard(state);
    if (!board) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NimSum(*board));
    }
}

// The boards of the teaching cases: a small one, the largest whose cells can be clicked, and the
// largest SET accepts as a square, with the most rows a position can have (three columns) and as
// one row.
void TeachingCases(benchmark::internal::Benchmark* cases) {
    static_assert(int64_t{1398100} * 3 <= engine::Game::MaxCells);
    static_assert(int64_t{4194304} == engine::Game::MaxCells);
    cases->Args({8, 8})
        ->Args({598, 598})
        ->Args({2048, 2048})
        ->Args({1398100, 3})
        ->Args({1, 4194304})
        ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(WinningBlackMoves)->Apply(TeachingCases);
BENCHMARK(MissedWin)->Apply(TeachingCases);
BENCHMARK(LevelledComputerMove)->Apply(TeachingCases);
BENCHMARK(TeachingNimSum)->Apply(TeachingCases);

// 598 x 598 is the largest board whose cells can still be clicked; the literal search would take
// about a minute there, so it stops at 200 x 200.
BENCHMARK(ChooseComputerMove)->Arg(8)->Arg(64)->Arg(200)->Arg(598)->Unit(benchmark::kMicrosecond);
BENCHMARK(LiteralSearch)->Arg(8)->Arg(64)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(NimSum)->Arg(8)->Arg(64)->Arg(200)->Arg(598)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
