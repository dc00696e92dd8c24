// Writing a board as its position code and reading one back, as engine/position_code.h describes.
#include "engine/position_code.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view Name = "kelvaro:";
constexpr int64_t LargestCount = std::numeric_limits<int32_t>::max();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A decimal number at text[at], leaving at past its digits. Values above limit come back as
// limit + 1, so that a long run of digits can neither overflow nor be taken for a small number.
// None when no digit stands there or the number has a leading zero; a lone "0" is the number 0.
std::optional<int64_t> ReadNumber(std::string_view text, std::size_t& at, int64_t limit) {
    const std::size_t start = at;
    int64_t value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        value = std::min(value * 10 + (text[at] - '0'), limit + 1);
        ++at;
    }
    if (at == start || (text[start] == '0' && at - start > 1)) {
        return std::nullopt;
    }
    return value;
}

struct RowsFault {
    CodeFault Fault = CodeFault::None;
    int32_t Row = 0;
};

// Checks the text after the counts against the counts, and with cells (RowCount x ColCount of them,
// all Empty) also writes the pieces there. Run once without cells, so that a refused code makes no
// board, and once more with them, when it cannot fail.
RowsFault ReadRows(std::string_view rows, int32_t rowCount, int32_t colCount, CellState* cells) {
    if (int64_t{rowCount} * colCount == 0) {
        if (rows.empty()) {
            return {};
        }
        // Text where no row can be: past the last row when there are none, in the first one when
        // the rows have no room.
        return rowCount == 0 ? RowsFault{CodeFault::WrongRowCount, 0}
                             : RowsFault{CodeFault::BadRow, 1};
    }
    if (rows.empty()) {
        return {CodeFault::WrongRowCount, 0}; // no rows at all, rather than an empty first one
    }
    const auto width = static_cast<std::size_t>(colCount);
    std::size_t at = 0;
    int32_t done = 0; // rows read so far
    while (true) {
        if (done == rowCount) {
            return {CodeFault::WrongRowCount, 0};
        }
        const RowsFault badRow{CodeFault::BadRow, done + 1};
        CellState* row = cells ? cells + static_cast<std::size_t>(done) * width : nullptr;
        int64_t filled = 0;
        while (at < rows.size() && rows[at] != '/' && rows[at] != '*') {
            const char c = Lower(rows[at]);
            if (c == 'b' || c == 'w') {
                if (filled == colCount) {
                    return badRow;
                }
                if (row) {
                    row[filled] = c == 'b' ? Black : White;
                }
                ++filled;
                ++at;
                continue;
            }
            const std::optional<int64_t> run = ReadNumber(rows, at, colCount - filled);
            if (!run || *run == 0 || *run > colCount - filled) {
                return badRow;
            }
            filled += *run;
        }
        if (filled != colCount) {
            return badRow;
        }
        int64_t repeat = 1;
        if (at < rows.size() && rows[at] == '*') {
            ++at;
            const std::optional<int64_t> number = ReadNumber(rows, at, rowCount - done);
            if (!number || *number < 2) {
                return badRow;
            }
            if (*number > rowCount - done) {
                return {CodeFault::WrongRowCount, 0};
            }
            repeat = *number;
        }
        if (row) {
            for (int64_t copy = 1; copy < repeat; ++copy) {
                std::copy_n(row, width, row + static_cast<std::size_t>(copy) * width);
            }
        }
        done += static_cast<int32_t>(repeat);
        if (at == rows.size()) {
            break;
        }
        if (rows[at] != '/') {
            return badRow; // a second '*' or a letter after the repeat's number
        }
        ++at;
    }
    if (done != rowCount) {
        return {CodeFault::WrongRowCount, 0};
    }
    return {};
}

PositionReading Refused(CodeFault fault, int32_t row = 0) {
    return {std::nullopt, fault, row};
}

void AppendRow(std::string& code, const CellState* row, int32_t colCount) {
    int32_t empties = 0;
    for (int32_t c = 0; c < colCount; ++c) {
        if (row[c] == Empty) {
            ++empties;
            continue;
        }
        if (empties > 0) {
            code += std::to_string(empties);
            empties = 0;
        }
        code += row[c] == Black ? 'b' : 'w';
    }
    if (empties > 0) {
        code += std::to_string(empties);
    }
}

} // namespace

std::string PositionCode(const Board& board) {
    std::string code{Name};
    code += std::to_string(board.RowCount) + 'x' + std::to_string(board.ColCount) + ':';
    if (int64_t{board.RowCount} * board.ColCount == 0) {
        return code;
    }
    const auto width = static_cast<std::size_t>(board.ColCount);
    const CellState* cells = board.Cells.data();
    for (int32_t r = 0; r < board.RowCount;) {
        const CellState* row = cells + static_cast<std::size_t>(r) * width;
        int32_t same = 1;
        while (r + same < board.RowCount &&
               std::equal(row, row + width, row + static_cast<std::size_t>(same) * width)) {
            ++same;
        }
        if (r > 0) {
            code += '/';
        }
        AppendRow(code, row, board.ColCount);
        if (same > 1) {
            code += '*' + std::to_string(same);
        }
        r += same;
    }
    return code;
}

PositionReading ReadPositionCode(std::string_view text) {
    if (text.size() > LongestPositionText) {
        return Refused(CodeFault::TooLong);
    }
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() < Name.size() ||
        !std::equal(Name.begin(), Name.end(), text.begin(),
                    [](char name, char typed) { return name == Lower(typed); })) {
        return Refused(CodeFault::NotACode);
    }
    std::size_t at = Name.size();
    const std::optional<int64_t> rowCount = ReadNumber(text, at, LargestCount);
    if (!rowCount || *rowCount > LargestCount || at == text.size() || text[at] != 'x') {
        return Refused(CodeFault::BadCounts);
    }
    ++at;
    const std::optional<int64_t> colCount = ReadNumber(text, at, LargestCount);
    if (!colCount || *colCount > LargestCount || at == text.size() || text[at] != ':') {
        return Refused(CodeFault::BadCounts);
    }
    ++at;
    if (*rowCount * *colCount > Game::MaxCells) {
        return Refused(CodeFault::TooLarge);
    }
    const std::string_view rows = text.substr(at);
    const auto rowsRead = static_cast<int32_t>(*rowCount);
    const auto colsRead = static_cast<int32_t>(*colCount);
    if (const RowsFault fault = ReadRows(rows, rowsRead, colsRead, nullptr);
        fault.Fault != CodeFault::None) {
        return Refused(fault.Fault, fault.Row);
    }
    Board board{rowsRead, colsRead,
                std::vector<CellState>(static_cast<std::size_t>(*rowCount * *colCount), Empty)};
    ReadRows(rows, rowsRead, colsRead, board.Cells.data());
    return {std::move(board), CodeFault::None, 0};
}

} // namespace engine
