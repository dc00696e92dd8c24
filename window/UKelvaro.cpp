// The main window's handlers: SET, PLAY, the clicks of set-up and play, the computer's turn and
// the repaint. The window's construction is in UKelvaroLayout.cpp.
#include "window/UKelvaro.h"

#include "engine/nim.h"
#include "platform/dialogs.h"
#include "platform/sysutils.h"
#include "platform/texts.h"
#include "window/Spoken.h"

#include <algorithm>
#include <ctime>
#include <new>
#include <random>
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
    PositionRandom = std::make_unique<engine::GameRandom>(std::random_device{}());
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
    ClearMarks();
    Playing = 0;
    LastValue.reset();
    GameOver = false;
    History.reset();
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
    BoardArea->SetAccessibleName(Format(KELVARO_TEXT("Kelvaro", "ばん %1ぎょう %2れつ"),
                                        {IntToStr(rowCount), IntToStr(colCount)}));
    Announce(
        NewBoardReading(rowCount, colCount, rowCount > 0 && colCount > 0 && Layout.CellWidth > 0));
}

void TForm1::FormMouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
    ClearMarks();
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
// its row, and Ctrl with Left or Right to the next piece of its row that way; Space and Return
// act at the cursor as a click on its cell does. R reads the cursor's row, B the board, and V
// says the value again. Every key the board takes is heard: a key that cannot act says why.
void TForm1::BoardKeyDown(TObject*, TKey& key, TShiftState shift) {
    switch (key) {
    case vkLeft:
    case vkRight:
    case vkUp:
    case vkDown:
    case vkHome:
    case vkEnd:
    case vkSpace:
    case vkReturn:
    case 'R':
    case 'B':
    case 'V':
        break;
    default:
        return;
    }
    const TKey pressed = key;
    key = 0;
    if (!CursorShown()) {
        Announce(NoCellsReason());
        return;
    }
    CellRef to = Cursor;
    switch (pressed) {
    case vkLeft:
    case vkRight:
        if ((shift & ssCtrl) != 0) {
            CursorToPiece(pressed == vkLeft ? -1 : 1);
            return;
        }
        to.Col =
            pressed == vkLeft ? std::max(to.Col - 1, 0) : std::min(to.Col + 1, Board->ColCount - 1);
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
    case 'R':
        Announce(RowReading(*Board, Cursor.Row));
        return;
    case 'B':
        Announce(BoardReading(*Board, Cursor.Row));
        return;
    case 'V':
        Announce(ValueAgain());
        return;
    default: // Space and Return
        ClickCell(Cursor);
        return;
    }
    if (to == Cursor) {
        //: An arrow, Home or End that cannot move the cursor further.
        Announce(Translate(KELVARO_TEXT("Kelvaro", "はしです")));
        return;
    }
    MoveCursor(to);
}

void TForm1::CursorToPiece(int direction) {
    for (std::int32_t c = Cursor.Col + direction; c >= 0 && c < Board->ColCount; c += direction) {
        if (engine::StateAt(*Board, Cursor.Row, c) != engine::Empty) {
            MoveCursor({Cursor.Row, c});
            return;
        }
    }
    Announce(direction < 0
                 //: Ctrl+Left finds no piece to the left of the cursor in its row.
                 ? Translate(KELVARO_TEXT("Kelvaro", "ひだりに こまは ありません"))
                 //: Ctrl+Right finds no piece to the right of the cursor in its row.
                 : Translate(KELVARO_TEXT("Kelvaro", "みぎに こまは ありません")));
}

std::string TForm1::NoCellsReason() const {
    if (!Board) {
        //: A key on the board before the first SET.
        return Translate(KELVARO_TEXT(
            "Kelvaro",
            "まだ ばんが ありません、たての かずと よこの かずを きめて セットを おしてください"));
    }
    //: A key on a board with no cells to show: no rows or columns, or more than fit.
    return Translate(KELVARO_TEXT(
        "Kelvaro",
        "この ばんには うてる ますが ありません、ほかの かずで セットを おしてください"));
}

std::string TForm1::ValueAgain() const {
    if (GameOver) {
        //: V once a box has ended the game.
        return Translate(KELVARO_TEXT("Kelvaro", "ゲームは おわりました、セットで もう いちど"));
    }
    if (!LastValue) {
        //: V before the computer's first move of the game.
        return Translate(KELVARO_TEXT(
            "Kelvaro", "まだ あたいは ありません、コンピュータが うったあとに でます"));
    }
    return ValueReading(*LastValue);
}

void TForm1::MoveCursor(CellRef cell) {
    if (cell == Cursor) {
        return;
    }
    Cursor = cell;
    BoardArea->Invalidate();
    BoardArea->CurrentCellChanged();
}

// Drawn over the form's image, never into it: the marks wherever the focus is, the cursor while
// the board has it.
void TForm1::BoardPaintOverlay(TObject*, TCanvas& canvas) {
    if (Board && Layout.CellWidth > 0) {
        for (const CellRef cell : Marks) {
            DrawMark(canvas, Layout, cell, engine::StateAt(*Board, cell.Row, cell.Col));
        }
    }
    if (!CursorShown()) {
        return;
    }
    DrawCursor(canvas, Layout, Cursor, engine::StateAt(*Board, Cursor.Row, Cursor.Col));
}

// A set-up click toggles a piece of the chosen colour, replacing one of the other colour.
void TForm1::SetUpClick(CellRef cell) {
    const engine::CellState colour = RadioButton1->Checked() ? engine::Black : engine::White;
    PutPiece(cell, engine::StateAt(*Board, cell.Row, cell.Col) == colour ? engine::Empty : colour);
}

// PLAY.
void TForm1::Button2Click(TObject*) {
    ClearMarks();
    if (!Board) {
        //: PLAY before the first SET.
        Announce(Translate(
            KELVARO_TEXT("Kelvaro", "まだ ばんが ありません、さきに セットを おしてください")));
        return;
    }
    Endgame = 0;
    if (const auto fault = engine::FindPositionFault(*Board)) {
        ShowMessage(Format(fault->Message, {IntToStr(fault->Row)}), FaultReading(*fault));
        return;
    }
    Playing = 1;
    LastValue.reset();
    GameOver = false;
    History = GameHistory{*Board, std::nullopt, {}, 0};
    if (RadioButton1->Checked()) {
        //: PLAY has started the game, and black (the player) moves first.
        Announce(Translate(KELVARO_TEXT("Kelvaro", "ゲーム かいし、あなたの てばんです")));
        return;
    }
    //: PLAY has started the game, and the computer moves first.
    Announce(Translate(KELVARO_TEXT("Kelvaro", "ゲーム かいし、コンピュータが さきに うちます")));
    RunComputerTurn(std::nullopt);
}

// The human moves the black piece of the clicked row to the clicked cell, when that is legal.
void TForm1::PlayClick(CellRef cell) {
    const engine::Pieces pieces = engine::FindPieces(*Board, cell.Row);
    if (!engine::IsLegalBlackMove(*Board, cell.Row, cell.Col)) {
        if (Announcing()) {
            Announce(RefusalReason(*Board, cell.Row, cell.Col).value_or(""));
        }
        return;
    }
    const engine::Move move{pieces.BlackCol, cell.Row, cell.Col, cell.Row};
    PlayMove(move, engine::Black);
    RunComputerTurn(move);
}

void TForm1::RunComputerTurn(std::optional<engine::Move> blackMove) {
    const std::uint8_t endgameBefore = Endgame;
    const bool gameOverBefore = GameOver;
    const auto answer = engine::ComputerMove(*Board, Endgame != 0, *Random);
    if (answer) {
        PlayMove(*answer, engine::White);
    }
    // The round is kept before any message shows, so that the history always matches the board;
    // a new round replaces the rounds taken back.
    if (blackMove) {
        History->Rounds.resize(History->Played);
        History->Rounds.push_back({*blackMove, answer, endgameBefore, gameOverBefore});
        ++History->Played;
    } else {
        History->Opening = answer;
    }
    EndComputerTurn(answer,
                    blackMove ? std::optional<CellRef>(CellRef{blackMove->ToRow, blackMove->ToCol})
                              : std::nullopt);
}

void TForm1::EndComputerTurn(const std::optional<engine::Move>& answer,
                             std::optional<CellRef> blackMoved) {
    const bool whiteMoved = answer.has_value();
    // The boxes are modal, so the board stays as it is now until they have gone: whether black
    // can move is known before the first box shows.
    const bool blackStuck = engine::BlackCannotMove(*Board);
    const bool boxFollows = !whiteMoved || blackStuck;
    if (Announcing()) {
        // A box takes the focus at once, and a reader then drops the focus change of black's
        // cell that it had yet to read: the move that ends the game is told before the box.
        if (blackMoved && boxFollows) {
            Announce(CellName(blackMoved->Row, blackMoved->Col, engine::Black));
        }
        // A screen reader's user hears the answer, which happens away from the board's cursor.
        if (whiteMoved) {
            //: The computer's move as a screen reader says it: white from row %1, column %2 to
            //: column %4 of the same row (%3, the row again, may be left out).
            Announce(Format(KELVARO_TEXT("Kelvaro", "しろ %1ぎょう %2れつ から %4れつへ"),
                            {IntToStr(answer->FromRow + 1), IntToStr(answer->FromCol + 1),
                             IntToStr(answer->ToRow + 1), IntToStr(answer->ToCol + 1)}));
        }
    }
    if (!whiteMoved) {
        GameOver = true;
        // No return: black's checks still follow, as after any turn, on the unchanged board.
        ShowMessage("Congratulation!! You Win!!");
    }
    if (blackStuck) {
        GameOver = true;
        ShowMessage("Computer Win!!");
        return;
    }
    if (engine::AllPairsAdjacent(*Board)) {
        Endgame = 1;
    }
    const std::int32_t value = engine::NimSum(*Board);
    Label16->SetCaption(engine::StatusText(value));
    LastValue = value;
    // The value after every computer turn, changed or not, with its meaning; after the box that
    // has ended the game it would be heard as news of a game that goes on.
    if (!boxFollows && Announcing()) {
        Announce(ValueReading(value));
    }
}

void TForm1::PlayMove(const engine::Move& move, engine::CellState colour) {
    PutPiece({move.ToRow, move.ToCol}, colour);
    PutPiece({move.FromRow, move.FromCol}, engine::Empty);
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

// Takes away the marks that SetMarks (UKelvaroKeys.cpp) put on the board.
void TForm1::ClearMarks() {
    if (Marks.empty()) {
        return;
    }
    Marks.clear();
    BoardArea->OverlayWithoutFocus = false;
    BoardArea->Invalidate();
}
