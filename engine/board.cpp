// The rules of a single position: where a row's pieces stand, validity, black's moves, adjacency.
#include "engine/board.h"

namespace engine {

namespace {

std::string RowMessage(int32_t r, const char* suffix) {
    // Rows are reported to the user counted from 1.
    return "エラー：" + std::to_string(static_cast<int64_t>(r) + 1) + suffix;
}

// Why a row fails the piece count of one colour, or nullptr when it holds exactly one.
const char* CountFailure(const Board& board, int32_t r, CellState colour, const char* duplicate,
                         const char* missing) {
    int32_t found = 0;
    for (int32_t c = 0; c < board.ColCount; ++c) {
        if (StateAt(board, r, c) == colour && ++found == 2) {
            return duplicate;
        }
    }
    return found == 0 ? missing : nullptr;
}

bool RowBlockedForBlack(const Board& board, int32_t r) {
    const auto [b, w] = FindPieces(board, r);
    if (b < w) {
        return b == 0 && w == 1;
    }
    return b == board.ColCount - 1 && w == b - 1;
}

} // namespace

Pieces FindPieces(const Board& board, int32_t r) {
    Pieces pieces{-1, -1};
    for (int32_t c = 0; c < board.ColCount; ++c) {
        const CellState state = StateAt(board, r, c);
        if (state == Black && pieces.BlackCol < 0) {
            pieces.BlackCol = c;
        } else if (state == White && pieces.WhiteCol < 0) {
            pieces.WhiteCol = c;
        } else {
            continue;
        }
        if (pieces.BlackCol >= 0 && pieces.WhiteCol >= 0) {
            break;
        }
    }
    return pieces;
}

std::optional<std::string> ValidatePosition(const Board& board) {
    for (int32_t r = 0; r < board.RowCount; ++r) {
        if (const char* failure =
                CountFailure(board, r, Black, "行で黒が重複しています。", "行に黒がありません。")) {
            return RowMessage(r, failure);
        }
        if (const char* failure =
                CountFailure(board, r, White, "行で白が重複しています。", "行に白がありません。")) {
            return RowMessage(r, failure);
        }
    }
    return std::nullopt;
}

bool IsLegalBlackMove(const Board& board, int32_t r, int32_t c) {
    if (r < 0 || r >= board.RowCount || c < 0 || c >= board.ColCount) {
        return false;
    }
    const auto [b, w] = FindPieces(board, r);
    const bool ownSide = b < w ? c < w : c > w;
    return ownSide && c != b && StateAt(board, r, c) == Empty;
}

bool BlackCannotMove(const Board& board) {
    for (int32_t r = 0; r < board.RowCount; ++r) {
        if (!RowBlockedForBlack(board, r)) {
            return false;
        }
    }
    return true;
}

bool AllPairsAdjacent(const Board& board) {
    for (int32_t r = 0; r < board.RowCount; ++r) {
        const auto [b, w] = FindPieces(board, r);
        if (b + 1 < w || b > w + 1) {
            return false;
        }
    }
    return true;
}

} // namespace engine
