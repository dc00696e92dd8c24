// The texts a screen reader says for the rows, the board, the value and the refusals.
#include "window/Spoken.h"

#include "engine/nim.h"
#include "platform/texts.h"

#include <algorithm>
#include <utility>
#include <vector>

using platform::TText;

namespace {

// A row of set-up may hold a piece in every cell; beyond these its line counts the rest.
constexpr int PiecesNamed = 6;

bool RowIsEmpty(const engine::Board& board, std::int32_t row) {
    for (std::int32_t c = 0; c < board.ColCount; ++c) {
        if (engine::StateAt(board, row, c) != engine::Empty) {
            return false;
        }
    }
    return true;
}

// What follows the row's number: its pieces, or that it holds none.
TText RowContents(const engine::Board& board, std::int32_t row) {
    std::vector<TText> items;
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
        items.push_back(
            state == engine::Black
                //: A black piece in a row as R reads it: %1 is its column, from 1.
                ? TText(KELVARO_TEXT("Kelvaro", "くろ %1れつ"), {TText::Number(c + 1)})
                //: A white piece in a row as R reads it: %1 is its column, from 1.
                : TText(KELVARO_TEXT("Kelvaro", "しろ %1れつ"), {TText::Number(c + 1)}));
    }
    if (items.empty()) {
        //: A row without pieces, as R reads it after the row's number.
        return KELVARO_TEXT("Kelvaro", "すべて あき");
    }
    if (unnamed > 0) {
        //: After the first pieces of a crowded row: %1 more pieces follow.
        items.push_back(TText(KELVARO_TEXT("Kelvaro", "ほか %1こ"), {TText::Number(unnamed)}));
    }
    if (blacks == 1 && whites == 1) {
        const engine::Pieces pieces = engine::FindPieces(board, row);
        //: The empty cells between a row's black and white piece: %1 of them.
        items.push_back(TText(KELVARO_TEXT("Kelvaro", "あいだの あき %1"),
                              {TText::Number(engine::RowGap(pieces))}));
    }
    //: Between the items of a row read out, such as "black 2" and "white 7".
    return TText::Joined(std::move(items), KELVARO_TEXT("Kelvaro", "、"));
}

} // namespace

TText RowReading(const engine::Board& board, std::int32_t row) {
    //: A row read out: %1 is its number from the top, %2 its pieces.
    return {KELVARO_TEXT("Kelvaro", "%1ぎょう %2"),
            {TText::Number(row + 1), RowContents(board, row)}};
}

TText BoardReading(const engine::Board& board, std::int32_t firstRow, std::int32_t* nextRow) {
    if (board.RowCount <= BoardReadingLines) {
        firstRow = 0;
    }
    firstRow = std::clamp(firstRow, 0, std::max(board.RowCount - 1, 0));
    std::vector<TText> lines;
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
                            : TText(KELVARO_TEXT("Kelvaro", "%1ぎょうから %2ぎょう すべて あき"),
                                    {TText::Number(row + 1), TText::Number(last + 1)}));
        row = last + 1;
    }
    if (nextRow != nullptr) {
        *nextRow = row;
    }
    if (row < board.RowCount) {
        //: After the rows B has read on a large board: %1 more rows follow below, which B pressed
        //: again reads.
        lines.push_back(
            TText(KELVARO_TEXT("Kelvaro", "したに あと %1ぎょう、もう いちど ビーで つづき"),
                  {TText::Number(board.RowCount - row)}));
    }
    //: Between the rows B reads out.
    return TText::Joined(std::move(lines), KELVARO_TEXT("Kelvaro", "。 "));
}

TText ValueReading(std::int32_t nimValue) {
    return nimValue == 0
               //: The value after the computer's move, %1 as the status label shows it ("0").
               ? TText(KELVARO_TEXT("Kelvaro", "あたい %1、かてる てが ありません"),
                       {TText::Verbatim(engine::StatusText(nimValue))})
               //: The value after the computer's move, which the status label shows as "*3", as
               //: a reader says it: %1 is the number, 3. A voice reads "*" as "asterisk", and
               //: the value's own name is "star".
               : TText(KELVARO_TEXT("Kelvaro", "あたい スター%1、かてる てが あります"),
                       {TText::Number(nimValue)});
}

std::optional<TText> RefusalReason(const engine::Board& board, std::int32_t row, std::int32_t col) {
    if (engine::IsLegalBlackMove(board, row, col)) {
        return std::nullopt;
    }
    const engine::Pieces pieces = engine::FindPieces(board, row);
    if (col == pieces.BlackCol) {
        //: A move refused: the player chose the cell of the row's own black piece.
        return KELVARO_TEXT("Kelvaro", "うごかせません、くろの こまは ここです");
    }
    if (col == pieces.WhiteCol) {
        //: A move refused: the player chose the cell of the row's white piece.
        return KELVARO_TEXT("Kelvaro", "うごかせません、しろの こまが います");
    }
    //: A move refused: the cell lies beyond the row's white piece.
    return KELVARO_TEXT("Kelvaro", "うごかせません、しろの こまが じゃまです");
}

TText FaultReading(const engine::PositionFault& fault) {
    const std::vector<TText> row{TText::Number(fault.Row)};
    if (fault.Piece == engine::Black) {
        return fault.Twice
                   //: PLAY's refusal as a reader hears it: row %1 holds more than one black piece.
                   ? TText(KELVARO_TEXT("Kelvaro",
                                        "エラー、%1ぎょうに くろが ふたつ いじょう あります"),
                           row)
                   //: PLAY's refusal as a reader hears it: row %1 holds no black piece.
                   : TText(KELVARO_TEXT("Kelvaro", "エラー、%1ぎょうに くろが ありません"), row);
    }
    return fault.Twice
               //: PLAY's refusal as a reader hears it: row %1 holds more than one white piece.
               ? TText(
                     KELVARO_TEXT("Kelvaro", "エラー、%1ぎょうに しろが ふたつ いじょう あります"),
                     row)
               //: PLAY's refusal as a reader hears it: row %1 holds no white piece.
               : TText(KELVARO_TEXT("Kelvaro", "エラー、%1ぎょうに しろが ありません"), row);
}

TText NewBoardReading(std::int32_t rowCount, std::int32_t colCount, bool cellsShown) {
    const std::vector<TText> counts{TText::Number(rowCount), TText::Number(colCount)};
    if (cellsShown) {
        //: What SET says: the new board has %1 rows and %2 columns.
        return TText(KELVARO_TEXT("Kelvaro", "あたらしい ばん %1ぎょう %2れつ"), counts);
    }
    //: What SET says of a board with no cells to show (no rows or columns, or more than fit).
    return TText(
        KELVARO_TEXT("Kelvaro", "あたらしい ばん %1ぎょう %2れつ、うてる ますが ありません"),
        counts);
}

TText NoCellsReading(bool boardExists) {
    if (!boardExists) {
        //: A key on the board before the first SET.
        return KELVARO_TEXT(
            "Kelvaro",
            "まだ ばんが ありません、たての かずと よこの かずを きめて セットを おしてください");
    }
    //: A key on a board with no cells to show: no rows or columns, or more than fit.
    return KELVARO_TEXT(
        "Kelvaro", "この ばんには うてる ますが ありません、ほかの かずで セットを おしてください");
}

std::vector<TText> MoveParts(const engine::Move& move) {
    return {TText::Number(move.FromRow + 1), TText::Number(move.FromCol + 1),
            TText::Number(move.ToRow + 1), TText::Number(move.ToCol + 1)};
}

TText SetUpValueReading(const engine::Board& board) {
    if (const auto fault = engine::FindPositionFault(board)) {
        return FaultReading(*fault);
    }
    const std::int32_t value = engine::NimSum(board);
    return value == 0
               //: V in set-up, of a position ready for play of value 0: black, to move first,
               //: has no winning move.
               ? TText(KELVARO_TEXT(
                     "Kelvaro",
                     "この きょくめんの あたいは 0、さきに うつと かてる てが ありません"))
               //: V in set-up, of a position ready for play: %1 is its value's number (the
               //: value "*3" is said "star 3"); black, to move first, has a winning move.
               : TText(
                     KELVARO_TEXT(
                         "Kelvaro",
                         "この きょくめんの あたいは スター%1、さきに うつと かてる てが あります"),
                     {TText::Number(value)});
}

TText CrowdedRowReading(const engine::Board& board, std::int32_t row, engine::CellState colour) {
    int count = 0;
    for (std::int32_t c = 0; c < board.ColCount; ++c) {
        count += engine::StateAt(board, row, c) == colour ? 1 : 0;
    }
    if (count < 2) {
        return {};
    }
    const std::vector<TText> parts{TText::Number(row + 1), TText::Number(count)};
    return colour == engine::Black
               //: A set-up click has put a second (or further) black piece in a row: row %1 now
               //: holds %2 black pieces, which ＰＬＡＹ will refuse.
               ? TText(KELVARO_TEXT("Kelvaro", "%1ぎょうに くろが %2こ あります"), parts)
               //: A set-up click has put a second (or further) white piece in a row: row %1 now
               //: holds %2 white pieces, which ＰＬＡＹ will refuse.
               : TText(KELVARO_TEXT("Kelvaro", "%1ぎょうに しろが %2こ あります"), parts);
}
