// Fuzzer of the position code: any text is either refused or read as a board whose canonical code
// reads back as the same board and writes as the same code again.
#include "engine/board.h"
#include "engine/game.h"
#include "engine/position_code.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Fail(const char* why, const std::string& code) {
    std::fprintf(stderr, "%s; canonical code (first 200 characters): %.200s\n", why, code.c_str());
    std::abort();
}

bool SameBoard(const engine::Board& a, const engine::Board& b) {
    return a.RowCount == b.RowCount && a.ColCount == b.ColCount && a.Cells == b.Cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::PositionReading reading = engine::ReadPositionCode(text);
    if (reading.Fault != engine::CodeFault::None) {
        if (reading.Position) {
            Fail("a refused text came with a board", "");
        }
        if ((reading.Fault == engine::CodeFault::BadRow) != (reading.Row > 0)) {
            Fail("a row number without BadRow, or BadRow without one", "");
        }
        return 0;
    }
    if (!reading.Position) {
        Fail("an accepted text came without a board", "");
    }
    const engine::Board& board = *reading.Position;
    const std::int64_t cells = std::int64_t{board.RowCount} * board.ColCount;
    if (board.RowCount < 0 || board.ColCount < 0 || cells > engine::Game::MaxCells ||
        board.Cells.size() != static_cast<std::size_t>(cells)) {
        Fail("the counts and the cells disagree", "");
    }
    for (const engine::CellState cell : board.Cells) {
        if (cell != engine::Empty && cell != engine::Black && cell != engine::White) {
            Fail("a cell holds no state of the game", "");
        }
    }
    const std::string code = engine::PositionCode(board);
    // The canonical code merges all it can, so no spelling of the same board is shorter.
    if (code.size() > text.size()) {
        Fail("the canonical code is longer than the text it came from", code);
    }
    const engine::PositionReading again = engine::ReadPositionCode(code);
    if (again.Fault != engine::CodeFault::None || !again.Position) {
        Fail("the canonical code was refused", code);
    }
    if (!SameBoard(*again.Position, board)) {
        Fail("the canonical code read back as another board", code);
    }
    if (engine::PositionCode(*again.Position) != code) {
        Fail("the canonical code read and written again changed", code);
    }
    return 0;
}
