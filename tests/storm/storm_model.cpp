// The game's rules restated apart from the engine, for the storm's expectations.
#include "tests/storm/storm_model.h"

#include <algorithm>
#include <cstring>

namespace storm {

namespace {

// The empty cells between a row's two pieces, whichever side white stands on: black at 1 and white
// at 4 give a gap of 2.
std::int32_t GapOf(const RowPieces& row) {
    return (row.B < row.W ? row.W - row.B : row.B - row.W) - 1;
}

// Cells are stored row-major, and the product is taken in size_t so that a large board's index
// cannot overflow 32 bits.
engine::CellState At(const engine::Board& board, std::int32_t r, std::int32_t c) {
    return board.Cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(board.ColCount) +
                       static_cast<std::size_t>(c)];
}

// The empty cells on white's side of black in a valid row, which are white's possible targets.
bool WhiteRowHasMove(const engine::Board& board, std::int32_t r) {
    const RowPieces row = CountRow(board, r);
    if (row.W > row.B) {
        // White stands right of black, so it has a move while a cell lies between them or one lies
        // beyond it towards the right edge. With 5 columns, black at 2 and white at 3, the gap is
        // 0 but column 4 is free.
        return row.W - row.B > 1 || row.W < board.ColCount - 1;
    }
    return row.B - row.W > 1 || row.W > 0;
}

bool BlackRowHasMove(const engine::Board& board, std::int32_t r) {
    const RowPieces row = CountRow(board, r);
    if (row.B < row.W) {
        // The same test as white's, mirrored: black has a move while a gap is open or a cell lies
        // behind it towards its own edge.
        return row.W - row.B > 1 || row.B > 0;
    }
    return row.B - row.W > 1 || row.B < board.ColCount - 1;
}

} // namespace

RowPieces CountRow(const engine::Board& board, std::int32_t r) {
    RowPieces row;
    for (std::int32_t c = 0; c < board.ColCount; ++c) {
        const engine::CellState state = At(board, r, c);
        // The post-increment tests the count before it rises, so only a colour's first piece sets
        // its column, while every piece is still counted.
        if (state == engine::Black && row.Blacks++ == 0) {
            row.B = c;
        }
        if (state == engine::White && row.Whites++ == 0) {
            row.W = c;
        }
    }
    return row;
}

bool BlackMayMoveTo(const engine::Board& board, std::int32_t r, std::int32_t c) {
    if (c < 0 || c >= board.ColCount || At(board, r, c) != engine::Empty) {
        return false;
    }
    const RowPieces row = CountRow(board, r);
    // Black's own cell is not empty and was refused above, so any remaining cell on black's side
    // of white is a target, ahead or behind.
    return row.B < row.W ? c < row.W : c > row.W;
}

bool BlackHasMove(const engine::Board& board) {
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        if (BlackRowHasMove(board, r)) {
            return true;
        }
    }
    return false;
}

bool WhiteHasMove(const engine::Board& board) {
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        if (WhiteRowHasMove(board, r)) {
            return true;
        }
    }
    return false;
}

bool AllSideBySide(const engine::Board& board) {
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        const RowPieces row = CountRow(board, r);
        // True for a board of no rows.
        if (row.B - row.W != 1 && row.W - row.B != 1) {
            return false;
        }
    }
    return true;
}

std::int32_t NimValue(const engine::Board& board) {
    std::int32_t value = 0;
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        const RowPieces row = CountRow(board, r);
        // Two rows with gaps 2 and 3 give 2 ^ 3 = 1.
        value ^= GapOf(row);
    }
    return value;
}

namespace {

// White's targets in a row run from the cell beside black to the board's edge on white's side,
// less the cell white stands on.
std::int64_t WhiteTargets(const engine::Board& board, const RowPieces& row) {
    // With 6 columns, black at 1 and white at 4, the cells right of black are 2 to 5, and white's
    // own cell leaves 6 - 1 - 2 = 3 targets: 2, 3 and 5.
    return row.W > row.B ? std::int64_t{board.ColCount} - row.B - 2 : std::int64_t{row.B} - 1;
}

} // namespace

std::int64_t WhiteMoveCount(const engine::Board& board) {
    std::int64_t count = 0;
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        count += WhiteTargets(board, CountRow(board, r));
    }
    return count;
}

engine::Move WhiteMoveAt(const engine::Board& board, std::int64_t index) {
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        const RowPieces row = CountRow(board, r);
        const std::int64_t targets = WhiteTargets(board, row);
        if (index >= targets) {
            index -= targets;
            continue;
        }
        // Each row's count is subtracted until the index falls inside a row. Within that row the
        // targets are counted from the first cell past black, or from column 0.
        const std::int64_t first = row.W > row.B ? row.B + 1 : 0;
        std::int64_t to = first + index;
        // Continuing the example: index 2 gives column 4, white's own cell, so it becomes 5.
        if (to >= row.W) {
            ++to; // white's own cell is no target
        }
        return {row.W, r, static_cast<std::int32_t>(to), r};
    }
    // An index at or past WhiteMoveCount finds no row.
    return {-1, -1, -1, -1};
}

// In each row only the one gap t = value ^ gap wins, so a row holds at most one winning move:
// the first row whose target cell lies on the board gives the first.
std::optional<engine::Move> FirstWinningBlackMove(const engine::Board& board) {
    const std::int32_t value = NimValue(board);
    if (value == 0) {
        return std::nullopt;
    }
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        const RowPieces row = CountRow(board, r);
        const std::int64_t target = value ^ GapOf(row);
        // Black is put where the row's gap becomes the target gap. The target is never the current
        // gap while the value is nonzero, and a larger target means a retreat.
        const std::int64_t to = row.B < row.W ? row.W - 1 - target : row.W + 1 + target;
        // A retreat may need a cell off the board, as when black at 0 and white at 3 would need a
        // gap of 3, at column -1. That row is then passed over.
        if (to >= 0 && to < board.ColCount) {
            return engine::Move{row.B, r, static_cast<std::int32_t>(to), r};
        }
    }
    return std::nullopt;
}

namespace {

constexpr std::size_t Block = 1024;

} // namespace

std::vector<std::size_t> ChangedCells(const engine::Board& before, const engine::Board& after) {
    std::vector<std::size_t> changed;
    const std::size_t cells = std::min(before.Cells.size(), after.Cells.size());
    // Only the common length is compared.
    for (std::size_t start = 0; start < cells; start += Block) {
        const std::size_t length = std::min(Block, cells - start);
        // Equal blocks are skipped whole, and only a differing block is walked cell by cell, so
        // the indices come out in increasing order.
        if (std::memcmp(&before.Cells[start], &after.Cells[start],
                        length * sizeof(engine::CellState)) == 0) {
            continue;
        }
        for (std::size_t i = start; i < start + length; ++i) {
            if (before.Cells[i] != after.Cells[i]) {
                changed.push_back(i);
            }
        }
    }
    return changed;
}

bool AllEmpty(const engine::Board& board) {
    // This is one block of empty cells, made on the first call and compared against every block of
    // the board. A board with no cells counts as empty.
    static const std::vector<engine::CellState> empty(Block, engine::Empty);
    for (std::size_t start = 0; start < board.Cells.size(); start += Block) {
        const std::size_t length = std::min(Block, board.Cells.size() - start);
        if (std::memcmp(&board.Cells[start], empty.data(), length * sizeof(engine::CellState)) !=
            0) {
            return false;
        }
    }
    return true;
}

} // namespace storm
