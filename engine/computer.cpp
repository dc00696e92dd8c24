// The computer's choice of move, found by winning-gap arithmetic instead of trying every candidate.
#include "engine/computer.h"

#include "engine/nim.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

namespace {

enum class Pass { Advance, Retreat };

// NimAdd sees a gap only modulo this period, so gaps that differ by a multiple of it are the same
// to NimSum. Real boards never have gaps that large; the arithmetic below still honours it so that
// the choice matches the literal search on every board.
constexpr int64_t GapPeriod = int64_t{1} << NimDigits;

// The smallest gap >= lo that NimSum counts as t (0 <= t < GapPeriod).
int64_t SmallestGapFrom(int64_t lo, int64_t t) {
    if (t >= lo) {
        return t;
    }
    return t + (lo - t + GapPeriod - 1) / GapPeriod * GapPeriod;
}

// The largest gap <= hi that NimSum counts as t, or -1 when there is none.
int64_t LargestGapUpTo(int64_t hi, int64_t t) {
    if (hi < t) {
        return -1;
    }
    return t + (hi - t) / GapPeriod * GapPeriod;
}

// The column of the first candidate of this pass in this row after which the nim value is 0, or
// -1. Moving white to column d changes only this row's gap, to |b - d| - 1, so the value becomes
// value ^ gap ^ newGap: the move wins exactly when newGap counts as t = value ^ gap. An advance
// offers the new gaps 0 .. gap-1, a retreat gap+1 up to the board's edge. Columns rise with the
// new gap when white stands right of black and fall with it when white stands left, so the first
// candidate in column order is the smallest or the largest fitting gap.
int32_t WinningColumn(Pass pass, Pieces pieces, int32_t colCount, int32_t value) {
    const auto [b, w] = pieces;
    if (b < 0 || w < 0) {
        return -1;
    }
    const int64_t gap = RowGap(pieces);
    const int64_t t = value ^ (gap & NimDigitMask);
    const bool whiteRight = w > b;
    const int64_t lo = pass == Pass::Advance ? 0 : gap + 1;
    const int64_t hi = pass == Pass::Advance ? gap - 1
                       : whiteRight          ? int64_t{colCount} - b - 2
                                             : int64_t{b} - 1;
    const int64_t newGap = whiteRight ? SmallestGapFrom(lo, t) : LargestGapUpTo(hi, t);
    if (newGap < lo || newGap > hi) {
        return -1;
    }
    return static_cast<int32_t>(whiteRight ? b + 1 + newGap : b - 1 - newGap);
}

// The smallest column other than its own that white can reach in this row, or -1 when it is
// stuck: from black's neighbour to the far edge when white is right of black, from column 0 to
// black's neighbour when it is left.
int32_t FirstLegalColumn(Pieces pieces, int32_t colCount) {
    const auto [b, w] = pieces;
    if (b < 0 || w < 0) {
        return -1;
    }
    const int32_t first = w > b ? b + 1 : 0;
    const int32_t last = w > b ? colCount - 1 : b - 1;
    const int32_t d = first != w ? first : first + 1;
    return d <= last ? d : -1;
}

// The search behind ChooseComputerMove: the move it describes, or none when white is stuck.
std::optional<Move> FindComputerMove(const Board& board, bool endgame, RandomSource& random) {
    // The value is drawn before anything else so that every call consumes exactly one.
    const int32_t k = random.Next();
    const bool retreatFirst = k % 3 == 1 && !endgame;

    // One scan finds every row's pieces and the nim value, exactly as NimSum computes it.
    std::vector<Pieces> rows;
    rows.reserve(board.RowCount > 0 ? static_cast<std::size_t>(board.RowCount) : 0);
    int32_t value = 0;
    for (int32_t r = 0; r < board.RowCount; ++r) {
        rows.push_back(FindPieces(board, r));
        value = NimAdd(value, RowGap(rows.back()));
    }

    auto moveTo = [&](int32_t r, int32_t d) {
        return Move{rows[static_cast<std::size_t>(r)].WhiteCol, r, d, r};
    };

    const Pass first = retreatFirst ? Pass::Retreat : Pass::Advance;
    const Pass second = retreatFirst ? Pass::Advance : Pass::Retreat;
    for (const Pass pass : {first, second}) {
        for (int32_t r = 0; r < board.RowCount; ++r) {
            const int32_t d =
                WinningColumn(pass, rows[static_cast<std::size_t>(r)], board.ColCount, value);
            if (d >= 0) {
                return moveTo(r, d);
            }
        }
    }
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const int32_t d = FirstLegalColumn(rows[static_cast<std::size_t>(r)], board.ColCount);
        if (d >= 0) {
            return moveTo(r, d);
        }
    }
    return std::nullopt;
}

} // namespace

GameRandom::GameRandom(int64_t seedSeconds) : Generator(static_cast<uint32_t>(seedSeconds)) {}

int32_t GameRandom::Next() {
    return static_cast<int32_t>(Generator() >> 1);
}

std::optional<Move> ComputerMove(const Board& board, bool endgame, RandomSource& random) {
    return FindComputerMove(board, endgame, random);
}

std::optional<Move> WinningBlackMove(const Board& board) {
    const int32_t value = NimSum(board);
    if (value == 0) {
        return std::nullopt;
    }
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const Pieces pieces = FindPieces(board, r);
        const auto [b, w] = pieces;
        if (b < 0 || w < 0) {
            continue;
        }
        // The move wins when the row's new gap counts as value ^ gap; an advance of black makes
        // any gap below the present one, so the row wins when that target lies below it.
        const int32_t gap = RowGap(pieces);
        const int32_t target = value ^ (gap & NimDigitMask);
        if (target < gap) {
            const int32_t to = b < w ? w - 1 - target : w + 1 + target;
            return Move{b, r, to, r};
        }
    }
    return std::nullopt;
}

bool MakeRandomPosition(Board& board, RandomSource& random) {
    if (board.RowCount > 0 && board.ColCount < 2) {
        return false;
    }
    std::fill(board.Cells.begin(), board.Cells.end(), Empty);
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const int32_t b = random.Next() % board.ColCount;
        int32_t w = random.Next() % (board.ColCount - 1);
        w += w >= b ? 1 : 0;
        StateAt(board, r, b) = Black;
        StateAt(board, r, w) = White;
    }
    return true;
}

int32_t ChooseComputerMove(const Board& board, bool endgame, RandomSource& random, int32_t& fromCol,
                           int32_t& fromRow, int32_t& toCol, int32_t& toRow) {
    const std::optional<Move> move = FindComputerMove(board, endgame, random);
    if (!move) {
        return -1;
    }
    fromCol = move->FromCol;
    fromRow = move->FromRow;
    toCol = move->ToCol;
    toRow = move->ToRow;
    return 0;
}

} // namespace engine
