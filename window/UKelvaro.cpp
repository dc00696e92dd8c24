// The main window's handlers: SET, PLAY, the clicks of set-up and play, the computer's turn and
// the repaint. The window's construction is in UKelvaroLayout.cpp.
#include "window/UKelvaro.h"

#include "engine/nim.h"
#include "platform/dialogs.h"
#include "platform/sysutils.h"
#include "platform/texts.h"

#include <algorithm>
#include <ctime>
#include <new>
#include <vector>

using namespace platform;

TForm1* Form1 = nullptr;

namespace {

// The refusals of SET share the conversion error's form: the text as typed, then what is wrong
// with it.
[[noreturn]] void RefuseNegative(const std::string& text) {
    //: %1 is the count as typed. The error box adds a full stop.
    throw Exception(Format(KELVARO_TEXT("Kelvaro", "'%1' は0以上の整数ではありません"), {text}));
}

} // namespace

// The board area outlives the form's own fields, which its handlers read; it calls none of them
// once the form is going.
TForm1::~TForm1() {
    BoardArea->OnKeyDown = nullptr;
    BoardArea->OnPaintOverlay = nullptr;
    BoardArea->Table = {};
}

void TForm1::FormCreate(TObject*) {
    Random = std::make_unique<engine::GameRandom>(static_cast<std::int64_t>(std::time(nullptr)));
}

void TForm1::FormPaint(TObject*) {
    Label16->SetCaption("");
    if (!Board) {
        return;
    }
    DrawBoard(*Canvas(), Layout, *Board);
}

// SET. Both counts are checked and the new cell array made before anything is changed, so a
// refused SET leaves the board, its counts, its layout and its drawing as they were.
void TForm1::Button1Click(TObject*) {
    Playing = 0;
    Cursor = {0, 0};
    BoardArea->Invalidate();
    const std::string colText = Edit2->Text();
    const std::string rowText = Edit1->Text();
    const std::int32_t colCount = StrToInt(colText);
    const std::int32_t rowCount = StrToInt(rowText);
    if (colCount < 0) {
        RefuseNegative(colText);
    }
    if (rowCount < 0) {
        RefuseNegative(rowText);
    }
    // Boards beyond 598 columns or rows have cells of no size and cannot be played, but they are
    // still boards the user asked for. The cap keeps the cell array at 16 MiB, made in a few
    // milliseconds, and far above the 598 x 598 = 357,604 cells of the largest visible board.
    const std::int64_t cells = std::int64_t{rowCount} * colCount;
    if (cells > MaxCells) {
        //: %1 is the largest number of cells, 4194304. The error box adds a full stop after a
        //: last character that sorts after it.
        throw Exception(Format(KELVARO_TEXT("Kelvaro", "盤が大きすぎます（縦の数×横の数は%1まで）"),
                               {IntToStr(MaxCells)}));
    }
    // A board that fits in the old cell array's storage reuses it: assigning within the
    // capacity allocates nothing and cannot fail, so SET keeps one array at a time, and a second
    // 2048 x 2048 board costs no more memory than the first. A larger board needs a new array,
    // made before the old one is let go, and so does a much smaller one, so that a small board
    // does not hold on to a large board's storage. Making one fails only on a machine short of
    // memory, which no test can arrange, and the board then stays as it was, like any other
    // refusal.
    const auto size = static_cast<std::size_t>(cells);
    std::vector<engine::CellState> newCells;
    if (Board && Board->Cells.capacity() >= size && size >= Board->Cells.capacity() / 4) {
        newCells = std::move(Board->Cells);
        Board.reset();
    }
    try {
        newCells.assign(size, engine::Empty);
    } catch (const std::bad_alloc&) {
        throw Exception(KELVARO_TEXT("Kelvaro", "盤を作るためのメモリが足りません"));
    }

    Label16->SetCaption("");
    Layout = ComputeLayout(rowCount, colCount);
    DrawBoardFrame(*Canvas(), Layout, rowCount, colCount);
    Board = engine::Board{rowCount, colCount, std::move(newCells)};
    BoardArea->TableChanged();
    // A reader names the board with its size when the keyboard enters it.
    //: The board as a screen reader names it: %1 is its number of rows, %2 of columns.
    BoardArea->SetAccessibleName(
        Format(KELVARO_TEXT("Kelvaro", "盤 %1行%2列"), {IntToStr(rowCount), IntToStr(colCount)}));
}

void TForm1::FormMouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
    if (!Board) {
        return;
    }
    const auto cell = CellAt(Layout, Board->RowCount, Board->ColCount, x, y);
    if (!cell) {
        return;
    }
    // A click never gives the board the focus; when it has it already, the cursor follows.
    if (BoardArea->Focused()) {
        MoveCursor(*cell);
    }
    ClickCell(*cell);
}

void TForm1::ClickCell(CellRef cell) {
    if (Playing == 0) {
        SetUpClick(cell);
    } else {
        PlayClick(cell);
    }
}

bool TForm1::CursorShown() const {
    return BoardArea->Focused() && Board && Board->RowCount > 0 && Board->ColCount > 0 &&
           Layout.CellWidth > 0;
}

// The arrow keys move the cursor one cell and stop at the edges; Home and End go to the ends of
// its row; Space and Return act at the cursor as a click on its cell does.
void TForm1::BoardKeyDown(TObject*, TKey& key, TShiftState) {
    if (!CursorShown()) {
        return;
    }
    CellRef to = Cursor;
    switch (key) {
    case vkLeft:
        to.Col = std::max(to.Col - 1, 0);
        break;
    case vkRight:
        to.Col = std::min(to.Col + 1, Board->ColCount - 1);
        break;
    case vkUp:
        to.Row = std::max(to.Row - 1, 0);
        break;
    case vkDown:
        to.Row = std::min(to.Row + 1, Board->RowCount - 1);
        break;
    case vkHome:
        to.Col = 0;
        break;
    case vkEnd:
        to.Col = Board->ColCount - 1;
        break;
    case vkSpace:
    case vkReturn:
        key = 0;
        ClickCell(Cursor);
        return;
    default:
        return;
    }
    key = 0;
    MoveCursor(to);
}

void TForm1::MoveCursor(CellRef cell) {
    if (cell == Cursor) {
        return;
    }
    Cursor = cell;
    BoardArea->Invalidate();
    BoardArea->CurrentCellChanged();
}

// Drawn over the form's image while the board has the focus, never into it.
void TForm1::BoardPaintOverlay(TObject*, TCanvas& canvas) {
    if (!CursorShown()) {
        return;
    }
    DrawCursor(canvas, Layout, Cursor);
}

// A set-up click toggles a piece of the chosen colour, replacing one of the other colour.
void TForm1::SetUpClick(CellRef cell) {
    const engine::CellState colour = RadioButton1->Checked() ? engine::Black : engine::White;
    PutPiece(cell, engine::StateAt(*Board, cell.Row, cell.Col) == colour ? engine::Empty : colour);
}

// PLAY.
void TForm1::Button2Click(TObject*) {
    if (!Board) {
        return;
    }
    Endgame = 0;
    if (const auto fault = engine::FindPositionFault(*Board)) {
        ShowMessage(Format(fault->Message, {IntToStr(fault->Row)}));
        return;
    }
    Playing = 1;
    if (RadioButton1->Checked()) {
        return;
    }
    RunComputerTurn();
}

// The human moves the black piece of the clicked row to the clicked cell, when that is legal.
void TForm1::PlayClick(CellRef cell) {
    const engine::Pieces pieces = engine::FindPieces(*Board, cell.Row);
    if (!engine::IsLegalBlackMove(*Board, cell.Row, cell.Col)) {
        return;
    }
    PutPiece(cell, engine::Black);
    PutPiece({cell.Row, pieces.BlackCol}, engine::Empty);
    RunComputerTurn();
}

void TForm1::RunComputerTurn() {
    std::int32_t fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
    if (engine::ChooseComputerMove(*Board, Endgame != 0, *Random, fromCol, fromRow, toCol, toRow) !=
        0) {
        // No return: black's checks still follow, as after any turn, on the unchanged board.
        ShowMessage("Congratulation!! You Win!!");
    } else {
        PutPiece({toRow, toCol}, engine::White);
        PutPiece({fromRow, fromCol}, engine::Empty);
        // A screen reader's user hears the answer, which happens away from the board's cursor.
        //: The computer's move as a screen reader says it: from row %1, column %2 to row %3,
        //: column %4.
        Announce(Format(KELVARO_TEXT("Kelvaro", "白 %1行%2列から%3行%4列へ"),
                        {IntToStr(fromRow + 1), IntToStr(fromCol + 1), IntToStr(toRow + 1),
                         IntToStr(toCol + 1)}));
    }
    if (engine::BlackCannotMove(*Board)) {
        ShowMessage("Computer Win!!");
        return;
    }
    if (engine::AllPairsAdjacent(*Board)) {
        Endgame = 1;
    }
    Label16->SetCaption(engine::StatusText(engine::NimSum(*Board)));
}

// Every change of a cell is drawn at once, so the canvas and Cells never disagree.
void TForm1::PutPiece(CellRef cell, engine::CellState state) {
    if (state == engine::Empty) {
        EraseCell(*Canvas(), Layout, cell);
    } else {
        DrawPiece(*Canvas(), Layout, cell, state);
    }
    engine::StateAt(*Board, cell.Row, cell.Col) = state;
    BoardArea->CellChanged(cell.Row, cell.Col);
}
