// The levels' random moves and the coach's winning moves, found by gap arithmetic in one scan.
#include "engine/teaching.h"

#include "engine/nim.h"

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

struct LevelChance {
    Level Which;
    int Chance;
};

// One slip from a won position hands the player a winning move, so a level is set by how often a
// game holds one, against how often the player finds it. A game from a random 8 x 8 position gives
// the computer some twenty turns. Against a player who finds the winning move on half the turns
// that have one and otherwise advances at random, these chances won about 100, 88, 39, 12 and 2
// in 100 such games, Beginner to Perfect: each level a clear step from the next.
constexpr LevelChance MistakeChances[] = {
    {Level::Beginner, 50}, {Level::Easy, 30},   {Level::Medium, 15},
    {Level::Hard, 5},      {Level::Perfect, 0},
};

// NimAdd sees a gap only modulo this period (see computer.cpp), so on a row wider than 2^20 + 1
// columns several new gaps count as the same value; every one of them wins.
constexpr int64_t GapPeriod = int64_t{1} << NimDigits;

// The pieces of every row and the nim value, in one scan, exactly as NimSum computes the value.
struct Scan {
    std::vector<Pieces> Rows;
    int32_t Value = 0;
};

Scan ScanBoard(const Board& board) {
    Scan scan;
    scan.Rows.reserve(board.RowCount > 0 ? static_cast<std::size_t>(board.RowCount) : 0);
    for (int32_t r = 0; r < board.RowCount; ++r) {
        scan.Rows.push_back(FindPieces(board, r));
        scan.Value = NimAdd(scan.Value, RowGap(scan.Rows.back()));
    }
    return scan;
}

// How many cells white can move to in a row: from black's neighbour to the far edge when white is
// right of black, from column 0 to black's neighbour when it is left, less its own cell. A row
// that lacks a piece offers none.
int64_t WhiteMoveCount(Pieces pieces, int32_t colCount) {
    const auto [b, w] = pieces;
    if (b < 0 || w < 0) {
        return 0;
    }
    return w > b ? int64_t{colCount} - b - 2 : int64_t{b} - 1;
}

// The row's k-th target of white's in increasing column order, 0 <= k < WhiteMoveCount.
int32_t WhiteTarget(Pieces pieces, int64_t k) {
    const auto [b, w] = pieces;
    const int64_t first = w > b ? b + 1 : 0;
    const int64_t d = first + k;
    return static_cast<int32_t>(d >= w ? d + 1 : d);
}

} // namespace

int MistakeChance(Level level) {
    for (const LevelChance& entry : MistakeChances) {
        if (entry.Which == level) {
            return entry.Chance;
        }
    }
    return 0;
}

std::optional<Move> RandomWhiteMove(const Board& board, RandomSource& random) {
    // Drawn before anything else so that every call consumes exactly one value.
    const int32_t v = random.Next();
    const Scan scan = ScanBoard(board);
    int64_t total = 0;
    for (const Pieces& pieces : scan.Rows) {
        total += WhiteMoveCount(pieces, board.ColCount);
    }
    if (total == 0) {
        return std::nullopt;
    }
    int64_t k = v % total;
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const Pieces pieces = scan.Rows[static_cast<std::size_t>(r)];
        const int64_t count = WhiteMoveCount(pieces, board.ColCount);
        if (k < count) {
            return Move{pieces.WhiteCol, r, WhiteTarget(pieces, k), r};
        }
        k -= count;
    }
    return std::nullopt; // not reached: k < total
}

LevelledAnswer LevelledComputerMove(const Board& board, bool endgame, Level level,
                                    RandomSource& usual, RandomSource& mistakes) {
    // The usual draw comes first and always, so that a level changes no other turn's usual choice.
    const std::optional<Move> usualMove = ComputerMove(board, endgame, usual);
    if (level == Level::Perfect) {
        return {usualMove, false};
    }
    if (mistakes.Next() % 100 >= MistakeChance(level)) {
        return {usualMove, false};
    }
    const std::optional<Move> randomMove = RandomWhiteMove(board, mistakes);
    return {randomMove, randomMove.has_value()};
}

std::vector<Move> WinningBlackMoves(const Board& board) {
    const Scan scan = ScanBoard(board);
    std::vector<Move> moves;
    if (scan.Value == 0) {
        return moves;
    }
    // A row holds at most one winning move unless it is wider than 2^20 + 1 columns, so this is
    // room for the whole list on any other board, made once: grown move by move instead, the
    // list of a board of a million rows was copied into ever larger storage, at several times
    // the cost of the scan. What the list does not fill is never written, and so never mapped.
    // The value is not 0, so the board has rows.
    moves.reserve(static_cast<std::size_t>(board.RowCount));
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const Pieces pieces = scan.Rows[static_cast<std::size_t>(r)];
        const auto [b, w] = pieces;
        if (b < 0 || w < 0) {
            continue;
        }
        // Black's move changes only this row's gap, so the value becomes value ^ gap ^ newGap, and
        // the move wins exactly when the new gap counts as t = value ^ gap: a single number, so a
        // row holds at most one winning move (on rows narrow enough that gaps stay below 2^20,
        // which every board the window shows is). It is an advance when t is below the gap and a
        // retreat when above, provided black has that much room before the edge; t never equals
        // the gap, since the value is not 0.
        const int64_t gap = RowGap(pieces);
        const int64_t t = scan.Value ^ (gap & NimDigitMask);
        // Black left of white retreats to column 0, right of it to the last column.
        const int64_t widest = b < w ? int64_t{w} - 1 : int64_t{board.ColCount} - w - 2;
        if (t > widest) {
            continue;
        }
        const int64_t wrapped = (widest - t) / GapPeriod;
        // Left of white a wider gap puts black further left, so columns rise as the gap falls.
        for (int64_t j = 0; j <= wrapped; ++j) {
            const int64_t newGap = t + (b < w ? wrapped - j : j) * GapPeriod;
            const int64_t to = b < w ? w - 1 - newGap : w + 1 + newGap;
            moves.push_back(Move{b, r, static_cast<int32_t>(to), r});
        }
    }
    return moves;
}

std::optional<Move> MissedWin(const Board& before, const Move& blackMove) {
    // The list holds every winning move, so a legal move outside it leaves a nonzero value.
    const std::vector<Move> winning = WinningBlackMoves(before);
    if (winning.empty()) {
        return std::nullopt;
    }
    for (const Move& move : winning) {
        if (move == blackMove) {
            return std::nullopt;
        }
    }
    return winning.front();
}

} // namespace engine
