// The nim value of a position and its text for the status label.
#include "engine/nim.h"

namespace engine {

int32_t RowGap(Pieces pieces) {
    const auto [b, w] = pieces;
    return (b < w ? w - b : b - w) - 1;
}

int32_t NimAdd(int32_t a, int32_t b) {
    // Adding digit by digit modulo 2 over digits 0..19 is exactly the exclusive-or of the low 20
    // digits; the mask drops every higher digit (and the sign bit) of either operand.
    return (a ^ b) & NimDigitMask;
}

int32_t NimSum(const Board& board) {
    int32_t value = 0;
    for (int32_t r = 0; r < board.RowCount; ++r) {
        value = NimAdd(value, RowGap(FindPieces(board, r)));
    }
    return value;
}

std::string StatusText(int32_t n) {
    return n == 0 ? std::string("0") : "*" + std::to_string(n);
}

} // namespace engine
