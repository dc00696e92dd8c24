// The rules of a single position: where a row's pieces stand, validity, black's moves, adjacency.
#include "engine/board.h"

namespace engine {

// Marks a text the player reads, so that the translation tools find it (the framework's
// KELVARO_TEXT, which the engine cannot include); the text is unchanged.
#define KELVARO_TEXT(context, text) text

namespace {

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

void ApplyMove(Board& board, const Move& move) {
    CellState& from = StateAt(board, move.FromRow, move.FromCol);
    StateAt(board, move.ToRow, move.ToCol) = from;
    from = Empty;
}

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

std::optional<PositionFault> FindPositionFault(const Board& board) {
    //: %1 is the number of the row, 1 for the top row.
    const char* const blackTwice = KELVARO_TEXT("Kelvaro", "エラー：%1行で黒が重複しています。");
    //: %1 is the number of the row, 1 for the top row.
    const char* const blackMissing = KELVARO_TEXT("Kelvaro", "エラー：%1行に黒がありません。");
    //: %1 is the number of the row, 1 for the top row.
    const char* const whiteTwice = KELVARO_TEXT("Kelvaro", "エラー：%1行で白が重複しています。");
    //: %1 is the number of the row, 1 for the top row.
    const char* const whiteMissing = KELVARO_TEXT("Kelvaro", "エラー：%1行に白がありません。");
    for (int32_t r = 0; r < board.RowCount; ++r) {
        // Rows are reported to the user counted from 1.
        const int64_t row = static_cast<int64_t>(r) + 1;
        if (const char* failure = CountFailure(board, r, Black, blackTwice, blackMissing)) {
            return PositionFault{failure, row, Black, failure == blackTwice};
        }
        if (const char* failure = CountFailure(board, r, White, whiteTwice, whiteMissing)) {
            return PositionFault{failure, row, White, failure == whiteTwice};
        }
    }
    return std::nullopt;
}

std::string FaultText(const PositionFault& fault) {
    const std::string message = fault.Message;
    const std::size_t marker = message.find("%1");
    return message.substr(0, marker) + std::to_string(fault.Row) + message.substr(marker + 2);
}

std::optional<std::string> ValidatePosition(const Board& board) {
    if (const auto fault = FindPositionFault(board)) {
        return FaultText(*fault);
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
