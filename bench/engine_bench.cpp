// Times the computer's move against the literal search and against one NimSum of the same board.
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/nim.h"
#include "reference/literal_search.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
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

// 598 x 598 is the largest board whose cells can still be clicked; the literal search would take
// about a minute there, so it stops at 200 x 200.
BENCHMARK(ChooseComputerMove)->Arg(8)->Arg(64)->Arg(200)->Arg(598)->Unit(benchmark::kMicrosecond);
BENCHMARK(LiteralSearch)->Arg(8)->Arg(64)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(NimSum)->Arg(8)->Arg(64)->Arg(200)->Arg(598)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
