// The game's main window: its controls, the state of the game and the handlers that run it.
#pragma once

#include "engine/board.h"
#include "engine/computer.h"
#include "platform/boardarea.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "window/BoardView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TForm1 : public platform::TForm {
public:
    TForm1();
    ~TForm1() override;

    platform::TPanel* Panel1;   // the panel right of the board that holds every other control
    platform::TEdit* Edit1;     // the row count
    platform::TLabel* Label1;   // the row count's caption
    platform::TLabel* Label2;   // the column count's caption
    platform::TEdit* Edit2;     // the column count
    platform::TButton* Button1; // the SET button: lays out an empty board of the typed counts
    platform::TRadioButton* RadioButton1; // black: black moves first; set-up clicks place black
    platform::TRadioButton* RadioButton2; // white: white moves first; set-up clicks place white
    platform::TButton* Button2; // the PLAY button: starts the game from the position set up
    platform::TLabel* Label3;   // the instructions, line 1 (the rules)
    platform::TLabel* Label4;   // the instructions, line 2
    platform::TLabel* Label5;   // the instructions, line 3
    platform::TLabel* Label6;   // the instructions, line 4
    platform::TLabel* Label7;   // the instructions, line 5
    platform::TLabel* Label8;   // the instructions, line 6
    platform::TLabel* Label9;   // the instructions, line 7 (how to set up)
    platform::TLabel* Label10;  // the instructions, line 8
    platform::TLabel* Label11;  // the instructions, line 9
    platform::TLabel* Label12;  // the instructions, line 11
    platform::TLabel* Label13;  // the instructions, line 12
    platform::TLabel* Label14;  // the instructions, line 13
    platform::TLabel* Label15;  // the instructions, line 10 (how to play)
    platform::TLabel* Label16;  // the status: the nim value of the position after each move
    // Over the board square: takes the keyboard focus after ＰＬＡＹ in the tab order, shows the
    // keyboard cursor, and presents the board to screen readers as a table.
    platform::TBoardArea* BoardArea;

    void Button1Click(platform::TObject* sender);
    void FormCreate(platform::TObject* sender);
    void FormMouseDown(platform::TObject* sender, platform::TMouseButton button,
                       platform::TShiftState shift, int x, int y);
    void Button2Click(platform::TObject* sender);
    void FormPaint(platform::TObject* sender);
    void BoardKeyDown(platform::TObject* sender, platform::TKey& key, platform::TShiftState shift);
    void BoardPaintOverlay(platform::TObject* sender, platform::TCanvas& canvas);
    // Every key pressed in the window, before the control with the focus (KeyPreview): take-back,
    // replay, hint, last move, a random position, help, and Return in a count box.
    void FormKeyDown(platform::TObject* sender, platform::TKey& key, platform::TShiftState shift);

    // The game state, all zero at creation: no board (and so no cell array) before the first
    // SET, set-up mode, and the endgame flag clear. The board holds RowCount, ColCount and Cells
    // together, as the engine takes them, so that the counts and the array always agree; the
    // layout holds CellWidth, CellHeight, GridTop and GridLeft.
    std::optional<engine::Board> Board;
    BoardLayout Layout;
    std::uint8_t Playing = 0;
    std::uint8_t Endgame = 0;

    // What a screen reader's user can ask for again: the value the status label last showed in
    // this game (none before the computer's first turn), and whether a box has ended the game.
    // Both are cleared by SET and by PLAY.
    std::optional<std::int32_t> LastValue;
    bool GameOver = false;

    // The keyboard cursor's cell: {0, 0} after every SET (a refused one too, which returns to
    // set-up mode all the same), kept while the focus is elsewhere, and a cell of the board while
    // CursorShown.
    CellRef Cursor{0, 0};
    // The board has the keyboard focus and a board with visible cells exists.
    bool CursorShown() const;

    // The computer's random source; FormCreate seeds it from the clock. Tests may replace it to
    // fix the computer's choices.
    std::unique_ptr<engine::RandomSource> Random;
    // The random positions' own source, so that making one never changes the computer's draws.
    std::unique_ptr<engine::RandomSource> PositionRandom;

    // One round of play: black's move, the computer's answer (none when white could not move),
    // and the endgame flag and whether a box had ended the game, as they were before black moved.
    struct PlayedRound {
        engine::Move BlackMove;
        std::optional<engine::Move> WhiteMove;
        std::uint8_t EndgameBefore;
        bool GameOverBefore;
    };
    // The game since the last ＰＬＡＹ that accepted its position: that position, the computer's
    // opening move when it moved first, and the rounds since. The first Played rounds are on the
    // board; the rest were taken back and can be played again. None before the first ＰＬＡＹ and
    // after each SET or random position.
    struct GameHistory {
        engine::Board AtPlay;
        std::optional<engine::Move> Opening;
        std::vector<PlayedRound> Rounds;
        std::size_t Played = 0;
    };
    std::optional<GameHistory> History;

    // The cells marked on the board by a hint or the last move; drawn over the board, never into
    // the form's image, and cleared by the next key or click.
    std::vector<CellRef> Marks;

    // The most cells SET accepts; see Button1Click.
    static constexpr std::int64_t MaxCells = std::int64_t{1} << 22;

private:
    // What a press on the cell does, in set-up or in play.
    void ClickCell(CellRef cell);
    void MoveCursor(CellRef cell);
    void SetUpClick(CellRef cell);
    void PlayClick(CellRef cell);
    // The computer's turn: its answer to black's move, or its opening move after ＰＬＡＹ when
    // blackMove is none, kept in the history with the move, and what follows.
    void RunComputerTurn(std::optional<engine::Move> blackMove);
    // What follows the computer's answer (none when white could not move), after black's move to
    // the cell blackMoved if the turn answers one: the messages, the endgame flag, the status
    // label and what a screen reader hears.
    void EndComputerTurn(const std::optional<engine::Move>& answer,
                         std::optional<CellRef> blackMoved);
    // The cursor to the next piece of its row in the direction, -1 for the left and 1 for the
    // right, or why it stays.
    void CursorToPiece(int direction);
    // What the board says when it has no cell for a key to act on.
    std::string NoCellsReason() const;
    std::string ValueAgain() const;
    void PutPiece(CellRef cell, engine::CellState state);
    // A move as play makes it: the piece drawn on its new cell, then its old cell erased.
    void PlayMove(const engine::Move& move, engine::CellState colour);

    // The keys' work (UKelvaroKeys.cpp).
    void TakeBack();
    void Replay();
    void ShowHint();
    void ShowLastMove();
    void MakeRandomPosition();
    void ShowKeysHelp();
    void SetMarks(std::vector<CellRef> cells);
    void ClearMarks();
    // The board as the history has it after its first `played` rounds, drawn whole.
    void RedrawFromHistory();
};

extern TForm1* Form1;
