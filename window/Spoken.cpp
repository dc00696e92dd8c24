// The texts a screen reader says for the rows, the board, the value and the refusals.
#include "window/Spoken.h"

#include "engine/nim.h"
#include "platform/sysutils.h"
#include "platform/texts.h"

#include <algorithm>
#include <vector>

using platform::Format;
using platform::IntToStr;
using platform::Translate;

namespace {

// A row of set-up may hold a piece in every cell; beyond these its line counts the rest.
constexpr int PiecesNamed = 6;

std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) {
            text += separator;
        }
        text += item;
    }
    return text;
}

bool RowIsEmpty(const engine::Board& board, std::int32_t row) {
    for (std::int32_t c = 0; c < board.ColCount; ++c) {
        if (engine::StateAt(board, row, c) != engine::Empty) {
            return false;
        }
    }
    return true;
}

// What follows the row's number: its pieces, or that it holds none.
std::string RowContents(const engine::Board& board, std::int32_t row) {
    std::vector<std::string> items;
    int blacks = 0, whites = 0, unnamed = 0;
    for (std::int32_t c = 0; c < board.ColCount; ++c) {
        const engine::CellState state = engine::StateAt(board, row, c);
        if (state == engine::Empty) {
            continue;
        }
        (state == engine::Black ? blacks : whites) += 1;
        if (static_cast<int>(items.size()) == PiecesNamed) {
            ++unnamed;
            continue;
        }
        items.push_back(state == engine::Black
                            //: A black piece in a row as R reads it: %1 is its column, from 1.
                            ? Format(KELVARO_TEXT("Kelvaro", "くろ %1れつ"), {IntToStr(c + 1)})
                            //: A white piece in a row as R reads it: %1 is its column, from 1.
                            : Format(KELVARO_TEXT("Kelvaro", "しろ %1れつ"), {IntToStr(c + 1)}));
    }
    if (items.empty()) {
        //: A row without pieces, as R reads it after the row's number.
        return Translate(KELVARO_TEXT("Kelvaro", "すべて あき"));
    }
    if (unnamed > 0) {
        //: After the first pieces of a crowded row: %1 more pieces follow.
        items.push_back(Format(KELVARO_TEXT("Kelvaro", "ほか %1こ"), {IntToStr(unnamed)}));
    }
    if (blacks == 1 && whites == 1) {
        const engine::Pieces pieces = engine::FindPieces(board, row);
        //: The empty cells between a row's black and white piece: %1 of them.
        items.push_back(Format(KELVARO_TEXT("Kelvaro", "あいだの あき %1"),
                               {IntToStr(engine::RowGap(pieces))}));
    }
    //: Between the items of a row read out, such as "black 2" and "white 7".
    return Joined(items, Translate(KELVARO_TEXT("Kelvaro", "、")));
}

} // namespace

std::string RowReading(const engine::Board& board, std::int32_t row) {
    //: A row read out: %1 is its number from the top, %2 its pieces.
    return Format(KELVARO_TEXT("Kelvaro", "%1ぎょう %2"),
                  {IntToStr(row + 1), RowContents(board, row)});
}

std::string BoardReading(const engine::Board& board, std::int32_t firstRow) {
    if (board.RowCount <= BoardReadingLines) {
        firstRow = 0;
    }
    firstRow = std::clamp(firstRow, 0, std::max(board.RowCount - 1, 0));
    std::vector<std::string> lines;
    std::int32_t row = firstRow;
    while (row < board.RowCount && static_cast<int>(lines.size()) < BoardReadingLines) {
        if (!RowIsEmpty(board, row)) {
            lines.push_back(RowReading(board, row));
            ++row;
            continue;
        }
        std::int32_t last = row;
        while (last + 1 < board.RowCount && RowIsEmpty(board, last + 1)) {
            ++last;
        }
        lines.push_back(last == row
                            ? RowReading(board, row)
                            //: A run of rows without pieces: rows %1 to %2.
                            : Format(KELVARO_TEXT("Kelvaro", "%1ぎょうから %2ぎょう すべて あき"),
                                     {IntToStr(row + 1), IntToStr(last + 1)}));
        row = last + 1;
    }
    if (row < board.RowCount) {
        //: After the rows B has read on a large board: %1 more rows follow below.
        lines.push_back(Format(KELVARO_TEXT("Kelvaro", "したに あと %1ぎょう"),
                               {IntToStr(board.RowCount - row)}));
    }
    //: Between the rows B reads out.
    return Joined(lines, Translate(KELVARO_TEXT("Kelvaro", "。 ")));
}

std::string ValueReading(std::int32_t nimValue) {
    const std::string value = engine::StatusText(nimValue);
    return nimValue == 0
               //: The value after the computer's move, %1 as the status label shows it ("0").
               ? Format(KELVARO_TEXT("Kelvaro", "あたい %1、かてる てが ありません"), {value})
               //: The value after the computer's move, %1 as the status label shows it ("*3").
               : Format(KELVARO_TEXT("Kelvaro", "あたい %1、かてる てが あります"), {value});
}

std::optional<std::string> RefusalReason(const engine::Board& board, std::int32_t row,
                                         std::int32_t col) {
    if (engine::IsLegalBlackMove(board, row, col)) {
        return std::nullopt;
    }
    const engine::Pieces pieces = engine::FindPieces(board, row);
    if (col == pieces.BlackCol) {
        //: A move refused: the player chose the cell of the row's own black piece.
        return Translate(KELVARO_TEXT("Kelvaro", "うごかせません、くろの こまは ここです"));
    }
    if (col == pieces.WhiteCol) {
        //: A move refused: the player chose the cell of the row's white piece.
        return Translate(KELVARO_TEXT("Kelvaro", "うごかせません、しろの こまが います"));
    }
    //: A move refused: the cell lies beyond the row's white piece.
    return Translate(KELVARO_TEXT("Kelvaro", "うごかせません、しろの こまが じゃまです"));
}

std::string FaultReading(const engine::PositionFault& fault) {
    const std::vector<std::string> row{IntToStr(fault.Row)};
    if (fault.Piece == engine::Black) {
        return fault.Twice
                   //: PLAY's refusal as a reader hears it: row %1 holds more than one black piece.
                   ? Format(KELVARO_TEXT("Kelvaro",
                                         "エラー、%1ぎょうに くろが ふたつ いじょう あります"),
                            row)
                   //: PLAY's refusal as a reader hears it: row %1 holds no black piece.
                   : Format(KELVARO_TEXT("Kelvaro", "エラー、%1ぎょうに くろが ありません"), row);
    }
    return fault.Twice
               //: PLAY's refusal as a reader hears it: row %1 holds more than one white piece.
               ? Format(
                     KELVARO_TEXT("Kelvaro", "エラー、%1ぎょうに しろが ふたつ いじょう あります"),
                     row)
               //: PLAY's refusal as a reader hears it: row %1 holds no white piece.
               : Format(KELVARO_TEXT("Kelvaro", "エラー、%1ぎょうに しろが ありません"), row);
}

std::string NewBoardReading(std::int32_t rowCount, std::int32_t colCount, bool cellsShown) {
    const std::vector<std::string> counts{IntToStr(rowCount), IntToStr(colCount)};
    if (cellsShown) {
        //: What SET says: the new board has %1 rows and %2 columns.
        return Format(KELVARO_TEXT("Kelvaro", "あたらしい ばん %1ぎょう %2れつ"), counts);
    }
    //: What SET says of a board with no cells to show (no rows or columns, or more than fit).
    return Format(
        KELVARO_TEXT("Kelvaro", "あたらしい ばん %1ぎょう %2れつ、うてる ますが ありません"),
        counts);
}
