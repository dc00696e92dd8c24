// The main window's handlers: SET, PLAY, the clicks of set-up and play, the computer's turn as it
// is drawn and heard, and the repaint. The game itself is the engine's; the window's
// construction is in UKelvaroLayout.cpp and its commands in UKelvaroCommands.cpp.
#include "window/UKelvaro.h"

#include "engine/nim.h"
#include "platform/dialogs.h"
#include "platform/sysutils.h"
#include "platform/texts.h"
#include "window/Opponent.h"
#include "window/Spoken.h"

#include "window/program.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

using namespace platform;

TForm1* Form1 = nullptr;

namespace {

// The refusals of SET share the conversion error's form: the text as typed, then what is wrong
// with it.
[[noreturn]] void RefuseNegative(const std::string& text) {
    //: %1 is the count as typed. The error box adds a full stop.
    throw Exception(
        TText(KELVARO_TEXT("Kelvaro", "'%1' は0以上の整数ではありません"), {TText::Verbatim(text)}),
        //: The refusal of a negative count as a screen reader hears it: %1 is the
        //: count as typed, its minus sign named.
        TText(KELVARO_TEXT("Kelvaro", "%1 は 0 いじょうの せいすうでは ありません"),
              {SpelledOut(text)}));
}

// The end-of-game messages are the game's own English, shown as they are; a reader of the game's
// own language hears them in its words, where a Japanese voice would spell out the letters.
void ShowEnd(bool blackWon) {
    if (blackWon) {
        //: "Congratulation!! You Win!!" as a screen reader hears it; in English, the message
        //: itself.
        ShowMessage("Congratulation!! You Win!!",
                    KELVARO_TEXT("Kelvaro", "おめでとう、あなたの かちです"));
        return;
    }
    //: "Computer Win!!" as a screen reader hears it; in English, the message itself.
    ShowMessage("Computer Win!!", KELVARO_TEXT("Kelvaro", "コンピュータの かちです"));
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
    GameState.UseComputerRandom(
        std::make_unique<engine::GameRandom>(static_cast<std::int64_t>(std::time(nullptr))));
    GameState.UsePositionRandom(std::make_unique<engine::GameRandom>(std::random_device{}()));
    GameState.UseMistakeRandom(std::make_unique<engine::GameRandom>(std::random_device{}()));
    LoadSettings();
    LoadRecord();
}

namespace {

// The settings' keys. A count is kept only as the digits SET accepted, so a file a person has
// edited puts nothing else in a box.
const char* const RowsKey = "board.rows";
const char* const ColumnsKey = "board.columns";
const char* const FirstKey = "game.first";
const char* const LanguageKey = "language";
const char* const LevelKey = "game.level";
const char* const CoachKey = "teaching.coach";
const char* const WinningMovesKey = "teaching.winning-moves";

// A switch as the file keeps it; none for a text that is neither.
std::optional<bool> SwitchOf(const std::optional<std::string>& text) {
    if (text == "on" || text == "off") {
        return *text == "on";
    }
    return std::nullopt;
}

bool IsCount(const std::string& text) {
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void TForm1::LoadSettings() {
    TProgramInfo program;
    program.Name = KelvaroName;
    program.SettingsName = KelvaroSettingsName;
    Settings = std::make_unique<TSettings>(program);
    Settings->Load();
    const auto rows = Settings->Read(RowsKey);
    const auto columns = Settings->Read(ColumnsKey);
    if (rows && columns && IsCount(*rows) && IsCount(*columns)) {
        Edit1->SetText(*rows);
        Edit2->SetText(*columns);
    }
    if (const auto first = Settings->Read(FirstKey)) {
        if (*first == "white" || *first == "black") {
            (*first == "white" ? RadioButton2 : RadioButton1)->SetChecked(true);
        }
    }
    if (const auto level = Settings->Read(LevelKey)) {
        if (const auto known = LevelOfKey(*level)) {
            GameState.SetLevel(*known);
        }
    }
    if (const auto coach = SwitchOf(Settings->Read(CoachKey))) {
        GameState.SetCoaching(*coach);
    }
    if (const auto shown = SwitchOf(Settings->Read(WinningMovesKey))) {
        ShowWinning = *shown;
        GameState.SetShowingWinningMoves(*shown);
        UpdateOverlay();
    }
    // The command line's language wins for this run, and is not kept.
    const auto language = Settings->Read(LanguageKey);
    if (language && !Application->LanguageGiven() && *language != Application->Language() &&
        Application->UseLanguage(*language)) {
        Retranslate();
        Menu().Retranslate();
    }
    ShowLevel();
}

void TForm1::SaveSettings() {
    if (!Settings) {
        return;
    }
    if (const auto& board = GameState.Position()) {
        Settings->Write(RowsKey, IntToStr(board->RowCount));
        Settings->Write(ColumnsKey, IntToStr(board->ColCount));
    }
    Settings->Write(FirstKey, RadioButton2->Checked() ? "white" : "black");
    Settings->Write(LevelKey, engine::LevelKey(GameState.CurrentLevel()));
    Settings->Write(CoachKey, GameState.CoachingOn() ? "on" : "off");
    Settings->Write(WinningMovesKey, ShowWinning ? "on" : "off");
    Settings->Save();
}

void TForm1::UseComputerRandom(std::unique_ptr<engine::RandomSource> random) {
    GameState.UseComputerRandom(std::move(random));
}

void TForm1::UsePositionRandom(std::unique_ptr<engine::RandomSource> random) {
    GameState.UsePositionRandom(std::move(random));
}

void TForm1::FormPaint(TObject*) {
    Label16->SetCaption("");
    if (!GameState.Position()) {
        return;
    }
    DrawBoard(*Canvas(), Grid, *GameState.Position());
}

// SET. Both counts are checked and the new cell array made before anything is drawn, so a
// refused SET leaves the board, its counts, its layout and its drawing as they were.
void TForm1::Button1Click(TObject*) {
    ClearMarks();
    ReadOn.reset();
    GameState.LeavePlay();
    CursorCell = {0, 0};
    BoardArea->Invalidate();
    const std::string colText = Edit2->Text();
    const std::string rowText = Edit1->Text();
    const std::int32_t colCount = StrToInt(colText);
    const std::int32_t rowCount = StrToInt(rowText);
    // Boards beyond 598 columns or rows have cells of no size and cannot be played, but they are
    // still boards the user asked for, up to the game's cap on cells.
    switch (GameState.NewBoard(rowCount, colCount)) {
    case engine::BoardRefusal::None:
        break;
    case engine::BoardRefusal::NegativeColumns:
        RefuseNegative(colText);
    case engine::BoardRefusal::NegativeRows:
        RefuseNegative(rowText);
    case engine::BoardRefusal::TooManyCells:
        //: %1 is the largest number of cells, 4194304. The error box adds a full stop after a
        //: last character that sorts after it.
        throw Exception(
            TText(KELVARO_TEXT("Kelvaro", "盤が大きすぎます（縦の数×横の数は%1まで）"),
                  {TText::Number(engine::Game::MaxCells)}),
            //: The refusal of a board too large as a screen reader hears it: %1 is the largest
            //: number of cells, 4194304.
            TText(
                KELVARO_TEXT("Kelvaro",
                             "ばんが おおきすぎます、たての かず かける よこの かずは %1 までです"),
                {TText::Number(engine::Game::MaxCells)}));
    case engine::BoardRefusal::OutOfMemory:
        throw Exception(KELVARO_TEXT("Kelvaro", "盤を作るためのメモリが足りません"),
                        //: The refusal of a board there is no memory for, as a screen reader
                        //: hears it.
                        KELVARO_TEXT("Kelvaro", "ばんを つくる メモリが たりません"));
    }

    Label16->SetCaption("");
    LayOutBoard();
    DrawBoardFrame(*Canvas(), Grid, rowCount, colCount);
    Announce(NewBoardReading(rowCount, colCount, CellsShown()));
    SaveSettings();
}

void TForm1::LayOutBoard() {
    const engine::Board& board = *GameState.Position();
    Grid = ComputeLayout(board.RowCount, board.ColCount);
    BoardArea->TableChanged();
    // A reader names the board with its size when the keyboard enters it.
    //: The board as a screen reader names it: %1 is its number of rows, %2 of columns.
    BoardArea->SetAccessibleName(
        TText(KELVARO_TEXT("Kelvaro", "ばん %1ぎょう %2れつ"),
              {TText::Number(board.RowCount), TText::Number(board.ColCount)}));
}

void TForm1::PlacePosition(engine::Board board) {
    ClearMarks();
    ReadOn.reset();
    if (GameState.PlacePosition(std::move(board)) != engine::BoardRefusal::None) {
        return;
    }
    CursorCell = {0, 0};
    const engine::Board& placed = *GameState.Position();
    Edit1->SetText(IntToStr(placed.RowCount));
    Edit2->SetText(IntToStr(placed.ColCount));
    Label16->SetCaption("");
    LayOutBoard();
    DrawBoard(*Canvas(), Grid, placed);
    BoardArea->Invalidate();
    SaveSettings();
}

void TForm1::FormMouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
    ClearMarks();
    ReadOn.reset();
    const auto& board = GameState.Position();
    if (!board) {
        return;
    }
    const auto cell = CellAt(Grid, board->RowCount, board->ColCount, x, y);
    if (!cell) {
        return;
    }
    // A click never gives the board the focus; when it has it already, the cursor follows.
    if (BoardArea->Focused()) {
        MoveCursorTo(*cell);
    }
    ClickCell(*cell);
}

void TForm1::ClickCell(CellRef cell) {
    if (GameState.Playing() == 0) {
        SetUpClick(cell);
    } else {
        PlayClick(cell);
    }
}

bool TForm1::CellsShown() const {
    const auto& board = GameState.Position();
    return board && board->RowCount > 0 && board->ColCount > 0 && Grid.CellWidth > 0;
}

bool TForm1::CursorShown() const {
    return BoardArea->Focused() && CellsShown();
}

void TForm1::MoveCursorTo(CellRef cell) {
    if (cell == CursorCell) {
        return;
    }
    CursorCell = cell;
    BoardArea->Invalidate();
    BoardArea->CurrentCellChanged();
}

// Drawn over the form's image, never into it: the marks wherever the focus is, the cursor while
// the board has it.
void TForm1::BoardPaintOverlay(TObject*, TCanvas& canvas) {
    const auto& board = GameState.Position();
    // On black's turn, every cell a black piece can move to and win; found again at each paint,
    // one scan of the cells, so that the marks always follow the board.
    if (ShowWinning && board && Grid.CellWidth > 0 && !GameState.CanShowWinningMoves()) {
        for (const engine::Move& move : engine::WinningBlackMoves(*board)) {
            DrawMark(canvas, Grid, {move.ToRow, move.ToCol}, engine::Empty);
        }
    }
    if (board && Grid.CellWidth > 0) {
        for (const CellRef cell : Marked) {
            DrawMark(canvas, Grid, cell, engine::StateAt(*board, cell.Row, cell.Col));
        }
    }
    if (CursorShown()) {
        DrawCursor(canvas, Grid, CursorCell,
                   engine::StateAt(*board, CursorCell.Row, CursorCell.Col));
    }
    if (Notice) {
        DrawNotice(canvas, Notice->Resolved());
    }
}

// A set-up click toggles a piece of the chosen colour, replacing one of the other colour. Set-up
// allows a row any pieces, but a reader hears when a row holds two of a colour, as the eye sees it.
void TForm1::SetUpClick(CellRef cell) {
    const engine::CellState colour = RadioButton1->Checked() ? engine::Black : engine::White;
    const auto placed = GameState.TogglePiece(cell.Row, cell.Col, colour);
    if (!placed) {
        return;
    }
    DrawCell(cell);
    if (*placed != engine::Empty && Announcing()) {
        Announce(CrowdedRowReading(*GameState.Position(), cell.Row, colour));
    }
}

// PLAY.
void TForm1::Button2Click(TObject*) {
    ClearMarks();
    ReadOn.reset();
    const engine::PlayOutcome play = GameState.Play(RadioButton1->Checked());
    if (ShowWinning) {
        UpdateOverlay();
    }
    if (play.Refused) {
        //: PLAY before the first SET.
        Announce(KELVARO_TEXT("Kelvaro", "まだ ばんが ありません、さきに セットを おしてください"));
        return;
    }
    if (const auto& fault = play.Fault) {
        ShowMessage(TText(fault->Message, {TText::Number(fault->Row)}), FaultReading(*fault));
        return;
    }
    if (play.BlackStuck) {
        // No box says it, as none ever did; a reader hears it at once.
        //: PLAY has started the game with black to move first, and black has no move: the
        //: player has lost.
        Announce(KELVARO_TEXT(
            "Kelvaro", "ゲーム かいし、くろは うごかせる こまが ありません、あなたの まけです"));
        return;
    }
    if (!play.ComputerMoves) {
        Announce(
            play.Again
                //: PLAY pressed again during a game: it starts again from the board as it
                //: stands, and black (the player) moves.
                ? KELVARO_TEXT("Kelvaro", "いまの ばんから やりなおします、あなたの てばんです")
                //: PLAY has started the game, and black (the player) moves first.
                : KELVARO_TEXT("Kelvaro", "ゲーム かいし、あなたの てばんです"));
        return;
    }
    Announce(
        play.Again
            //: PLAY pressed again during a game with the computer to move: the game starts
            //: again from the board as it stands, and the computer moves.
            ? KELVARO_TEXT("Kelvaro", "いまの ばんから やりなおします、コンピュータが うちます")
            //: PLAY has started the game, and the computer moves first.
            : KELVARO_TEXT("Kelvaro", "ゲーム かいし、コンピュータが さきに うちます"));
    const engine::TurnOutcome turn = *GameState.RunComputerTurn();
    if (turn.Answer) {
        DrawMove(*turn.Answer, engine::White);
    }
    TellTurn(turn, std::nullopt);
}

// The human moves the black piece of the clicked row to the clicked cell, when that is legal,
// and the computer answers.
void TForm1::PlayClick(CellRef cell) {
    const auto move = GameState.MoveBlack(cell.Row, cell.Col);
    if (!move) {
        if (Announcing() || ByKey) {
            if (const auto reason = RefusalReason(*GameState.Position(), cell.Row, cell.Col)) {
                ByKey ? ShowNotice(*reason) : Announce(*reason);
            }
        }
        return;
    }
    DrawMove(*move, engine::Black);
    const engine::TurnOutcome turn = *GameState.RunComputerTurn();
    if (turn.Answer) {
        DrawMove(*turn.Answer, engine::White);
    }
    TellTurn(turn, CellRef{move->ToRow, move->ToCol});
}

void TForm1::TellTurn(const engine::TurnOutcome& turn, std::optional<CellRef> blackMoved) {
    if (Announcing()) {
        // A box takes the focus at once, and a reader then drops the focus change of black's
        // cell that it had yet to read: the move that ends the game is told before the box.
        if (blackMoved && turn.EndsGame()) {
            Announce(CellName(blackMoved->Row, blackMoved->Col, engine::Black));
        }
        // A screen reader's user hears the answer, which happens away from the board's cursor.
        if (const auto& answer = turn.Answer) {
            //: The computer's move as a screen reader says it: white from row %1, column %2 to
            //: column %4 of the same row (%3, the row again, may be left out).
            Announce(TText(KELVARO_TEXT("Kelvaro", "しろ %1ぎょう %2れつ から %4れつへ"),
                           MoveParts(*answer)));
        }
    }
    // The boxes are modal, and the board stays as it is now until they have gone.
    if (!turn.Answer) {
        // No return: black's checks still follow, as after any turn, on the unchanged board.
        ShowEnd(true);
    }
    if (turn.BlackStuck) {
        ShowEnd(false);
        AfterTurn(turn);
        return;
    }
    ShowValue(*turn.Value);
    // The value after every computer turn, changed or not, with its meaning; after the box that
    // has ended the game it would be heard as news of a game that goes on.
    if (!turn.EndsGame() && Announcing()) {
        Announce(ValueReading(*turn.Value));
    }
    AfterTurn(turn);
}

void TForm1::ShowValue(std::int32_t value) {
    Label16->SetCaption(TText::Verbatim(engine::StatusText(value)));
}

void TForm1::DrawMove(const engine::Move& move, engine::CellState colour) {
    DrawPiece(*Canvas(), Grid, {move.ToRow, move.ToCol}, colour);
    BoardArea->CellChanged(move.ToRow, move.ToCol);
    EraseCell(*Canvas(), Grid, {move.FromRow, move.FromCol});
    BoardArea->CellChanged(move.FromRow, move.FromCol);
}

// Every change of a cell is drawn at once, so the canvas and the cells never disagree.
void TForm1::DrawCell(CellRef cell) {
    const engine::CellState state = engine::StateAt(*GameState.Position(), cell.Row, cell.Col);
    if (state == engine::Empty) {
        EraseCell(*Canvas(), Grid, cell);
    } else {
        DrawPiece(*Canvas(), Grid, cell, state);
    }
    BoardArea->CellChanged(cell.Row, cell.Col);
}

void TForm1::DrawWholeBoard() {
    DrawBoard(*Canvas(), Grid, *GameState.Position());
    BoardArea->TableChanged();
}

void TForm1::SetMarks(std::vector<CellRef> cells) {
    Marked = std::move(cells);
    UpdateOverlay();
}

void TForm1::ClearMarks() {
    if (Marked.empty() && !Notice) {
        return;
    }
    Marked.clear();
    Notice.reset();
    UpdateOverlay();
}

void TForm1::ShowNotice(const TText& text) {
    Announce(text);
    Notice = text;
    UpdateOverlay();
}
