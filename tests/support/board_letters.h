// Boards written as letters, one string per row: 'B' black, 'W' white, '.' empty.
#pragma once

#include "engine/board.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// All rows have the length of the first.
inline engine::Board MakeBoard(const std::vector<std::string>& rows) {
    engine::Board board{static_cast<std::int32_t>(rows.size()),
                        rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size()),
                        {}};
    for (const std::string& row : rows) {
        for (const char c : row) {
            board.Cells.push_back(c == 'B'   ? engine::Black
                                  : c == 'W' ? engine::White
                                             : engine::Empty);
        }
    }
    return board;
}

// The board back as its rows of letters.
inline std::vector<std::string> LettersOf(const engine::Board& board) {
    std::vector<std::string> rows;
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        std::string row;
        for (std::int32_t c = 0; c < board.ColCount; ++c) {
            const engine::CellState state = engine::StateAt(board, r, c);
            row += state == engine::Black ? 'B' : state == engine::White ? 'W' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// The counts and the rows joined by '/', for failure messages.
inline std::string Render(const engine::Board& board) {
    std::string text = std::to_string(board.RowCount) + "x" + std::to_string(board.ColCount) + ":";
    const std::vector<std::string> rows = LettersOf(board);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        text += (r == 0 ? "" : "/") + rows[r];
    }
    return text;
}

} // namespace testsupport
