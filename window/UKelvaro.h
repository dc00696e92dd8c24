// The game's main window: its controls, and the handlers that map clicks and keys to the game
// and draw and speak what the game answers.
#pragma once

#include "engine/game.h"
#include "engine/record_book.h"
#include "platform/boardarea.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "platform/texts.h"
#include "window/BoardView.h"
#include "window/Commands.h"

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
    // The board's keys, while it has the focus: the cursor, a click at the cursor, and reading
    // the board out (the rows of Commands() whose scope is the board).
    void BoardKeyDown(platform::TObject* sender, platform::TKey& key, platform::TShiftState shift);
    void BoardPaintOverlay(platform::TObject* sender, platform::TCanvas& canvas);
    // Every key pressed in the window, before the control with the focus (KeyPreview): the rows
    // of Commands() that act wherever the focus is, outside the count boxes, or in them.
    void FormKeyDown(platform::TObject* sender, platform::TKey& key, platform::TShiftState shift);

    // The window's commands, one row each: its keys, its captions, its help line, whether it can
    // act now and its action (UKelvaroCommands.cpp).
    static const std::vector<Command>& Commands();
    static const Command& CommandById(CommandId id);
    // Why the command cannot act now, or nothing when it can.
    std::optional<platform::TText> RefusalOf(const Command& command) const;
    // Runs the command as its first key would: its action, or why it cannot act, said.
    void RunCommand(const Command& command);

    // What the window shows of the game; the game changes only through the handlers.
    const engine::Game& Game() const { return GameState; }
    // The layout of the last SET: CellWidth, CellHeight, GridTop and GridLeft.
    const BoardLayout& Layout() const { return Grid; }
    // The keyboard cursor's cell: {0, 0} after every SET (a refused one too, which returns to
    // set-up mode all the same), kept while the focus is elsewhere, and a cell of the board while
    // CursorShown.
    CellRef Cursor() const { return CursorCell; }
    // The board has the keyboard focus and a board with visible cells exists.
    bool CursorShown() const;
    // The cells marked on the board by a hint or the last move; drawn over the board, never into
    // the form's image, and cleared by the next key or click.
    const std::vector<CellRef>& Marks() const { return Marked; }
    // The note shown over the board, in the language chosen; none when there is none.
    std::optional<std::string> NoticeShown() const {
        return Notice ? std::optional(Notice->Resolved()) : std::nullopt;
    }

    // Every text of the window, the menus' too, in the language chosen now, which the settings
    // keep; false, changing nothing, for a language the game has no texts for.
    bool SwitchLanguage(const std::string& code);

    // The computer's random source, which FormCreate seeds from the clock, and the random
    // positions' own; tests may replace them to fix the choices.
    void UseComputerRandom(std::unique_ptr<engine::RandomSource> random);
    void UsePositionRandom(std::unique_ptr<engine::RandomSource> random);

    // A board given whole, from a position code pasted or given on the command line: in set-up
    // as after SET, drawn, its counts in the count boxes.
    void PlacePosition(engine::Board board);

    // How the computer plays and what the game teaches, each kept in the settings: the level,
    // from the computer's next turn on; the coach's box after a move that threw a win away; and
    // black's winning moves marked on black's turn (UKelvaroCoach.cpp).
    void ChooseLevel(engine::Level level);
    void SetCoach(bool on);
    bool CoachOn() const { return GameState.CoachingOn(); }
    void SetShowWinningMoves(bool on);
    bool ShowingWinningMoves() const { return ShowWinning; }
    // The levels' own random source, which FormCreate seeds; tests may replace it.
    void UseMistakeRandom(std::unique_ptr<engine::RandomSource> random);
    // Every random source seeded from one number, so that a game is played again move for move:
    // the computer's choices, its levels' mistakes and the random positions.
    void UseSeed(std::uint32_t seed);
    // The record of the games played to their end, kept under the person's data folder.
    const engine::RecordBook& Record() const { return Records; }

private:
    // What a press on the cell does, in set-up or in play.
    void ClickCell(CellRef cell);
    void MoveCursorTo(CellRef cell);
    void SetUpClick(CellRef cell);
    void PlayClick(CellRef cell);
    // What follows the computer's turn, once its answer is drawn: the messages, the status label
    // and what a screen reader hears, after black's move to the cell blackMoved if the turn
    // answers one.
    void TellTurn(const engine::TurnOutcome& turn, std::optional<CellRef> blackMoved);
    // After the turn is told: the game counted in the record at its first end, and the coach's
    // box when black's move threw a win away.
    void AfterTurn(const engine::TurnOutcome& turn);
    void LoadRecord();
    void SaveRecord();
    // The board's overlay is painted without the focus while there is something to show on it.
    void UpdateOverlay();
    // The settings kept from the last run: the counts, who moves first and the language, put in
    // the boxes and buttons as the window starts; and kept again as they change and at the end.
    void LoadSettings();
    void SaveSettings();
    // The layout and the reader's name of a board of new counts, as SET and a placed position
    // make them.
    void LayOutBoard();
    // A move as play makes it: the piece drawn on its new cell, then its old cell erased.
    void DrawMove(const engine::Move& move, engine::CellState colour);
    void DrawCell(CellRef cell);
    // The whole board as the game has it now, after a take-back, a replay or a random position.
    void DrawWholeBoard();
    void ShowValue(std::int32_t value);
    bool CellsShown() const;
    void SetMarks(std::vector<CellRef> cells);
    // The marks and the notice go with the next key or click.
    void ClearMarks();
    // A short line a key or a menu item says when it changes nothing on the board, said to a
    // screen reader and shown in a note over the board until the next key or click.
    void ShowNotice(const platform::TText& text);

    // The commands' checks and actions (UKelvaroCommands.cpp). A key that cannot act changes
    // nothing and says why.
    std::optional<platform::TText> NotAtTheBoard() const;
    std::optional<platform::TText> NoCellsToRead() const;
    std::optional<platform::TText> TakeBackRefusal() const;
    std::optional<platform::TText> ReplayRefusal() const;
    std::optional<platform::TText> HintRefusal() const;
    std::optional<platform::TText> LastMoveRefusal() const;
    std::optional<platform::TText> RandomPositionRefusal() const;
    void TakeBack(const KeyChord& key);
    void Replay(const KeyChord& key);
    void ShowHint(const KeyChord& key);
    void ShowLastMove(const KeyChord& key);
    void MakeRandomPosition(const KeyChord& key);
    void PressSet(const KeyChord& key);
    void ShowKeysHelp(const KeyChord& key);
    void CopyPosition(const KeyChord& key);
    void PastePosition(const KeyChord& key);
    void Quit(const KeyChord& key);
    std::optional<platform::TText> NoBoardToCopy() const;
    void MoveCursor(const KeyChord& key);
    void CursorToPiece(const KeyChord& key);
    void ClickAtCursor(const KeyChord& key);
    void ReadRow(const KeyChord& key);
    void ReadBoard(const KeyChord& key);
    void ReadValue(const KeyChord& key);
    std::optional<platform::TText> WinningMovesRefusal() const;
    void SayWinningMoves(const KeyChord& key);
    void ShowStatistics(const KeyChord& key);
    template <engine::Level L> void PlayAtLevel(const KeyChord&) { ChooseLevel(L); }
    void ToggleCoach(const KeyChord& key);
    void ToggleWinningMoves(const KeyChord& key);
    void SpeakJapanese(const KeyChord& key);
    void SpeakEnglish(const KeyChord& key);
    void OpenMenu(const KeyChord& key);
    void ShowAbout(const KeyChord& key);
    // The menu bar, each item a row of Commands() (UKelvaroMenus.cpp), and the level in sight at
    // its end.
    void BuildMenus();
    void ShowLevel();
    // Whether the row's item shows a check mark, and whether it has one: the level played at, the
    // coach and the winning moves, the language.
    std::optional<bool> CheckedState(CommandId id) const;
    // The first command whose key the press is, among the board's or among the window's.
    const Command* CommandFor(platform::TKey key, platform::TShiftState shift,
                              bool boardScope) const;

    engine::Game GameState;
    BoardLayout Grid;
    CellRef CursorCell{0, 0};
    std::vector<CellRef> Marked;
    std::optional<platform::TText> Notice;
    // A key, not the mouse, is acting on the cursor's cell.
    bool ByKey = false;
    // The row B goes on from when it is pressed again straight away, after it stopped short of
    // the board's last row.
    std::optional<std::int32_t> ReadOn;
    std::unique_ptr<platform::TSettings> Settings;
    bool ShowWinning = false;
    engine::RecordBook Records;
    std::unique_ptr<platform::TSettings> RecordFile;
};

extern TForm1* Form1;
