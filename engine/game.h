// The play of one game window: the board, set-up and play, a game's rounds with take-back and
// replay, the computer's turn, the hint, the last move and random positions, each answered with
// a plain outcome that a front end draws and speaks.
//
// A front end owns one Game and acts through its functions alone; it never changes the board
// itself, so the board, the mode and the history always agree. A play click is black's move and
// then the computer's turn, each drawn as it is made:
//
//     if (const auto move = game.MoveBlack(row, col)) {
//         /* draw *move */
//         const engine::TurnOutcome turn = *game.RunComputerTurn();
//         /* draw turn.Answer; a box when turn.EndsGame(); else show *turn.Value */
//     }
#pragma once

#include "engine/board.h"
#include "engine/computer.h"
#include "engine/teaching.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Why a command cannot act now; the front end says each in words of its own.
enum class Refusal {
    NoBoard,           // before the first SET
    NotInPlay,         // in set-up: no game has started since the last SET
    NothingToTakeBack, // every round is taken back already, or none was played
    NothingToReplay,   // no round is taken back
    BlackCannotMove,   // the hint: black has no move left
    NoWinningMove,     // the hint: the value is 0, so every move loses against perfect play
    WhiteHasNotMoved,  // the last move: the computer has not moved in this game
    NoCellsShown,      // a random position: the board has no cells a player could see or click
    TooFewColumns,     // a random position: a row has no room for two pieces
    ComputersTurn,     // the computer's turn is due: it answers before anything else is done
    GameOver,          // the hint: a box has ended the game, so there is nothing left to win
};

// Why SET refused its counts; the board, its counts and its cells stay as they were.
enum class BoardRefusal { None, NegativeColumns, NegativeRows, TooManyCells, OutOfMemory };

// The computer's turn and what follows it on the board it leaves.
struct TurnOutcome {
    // White's move; none when white could not move, which ends the game as black's win.
    std::optional<Move> Answer;
    // Black has no move on the board after the turn, which ends the game as the computer's win.
    bool BlackStuck = false;
    // The value of the position black faces, which the status shows; none when black is stuck,
    // where the status keeps what it showed.
    std::optional<int32_t> Value;
    // The answer came from the level's random branch rather than the usual choice.
    bool Mistake = false;
    // With the coach on: the winning move black's move before this turn missed (MissedWin).
    std::optional<Move> Missed;
    // This turn ended the game for the first time since its PLAY, so that it counts once in the
    // player's record however often take-back and replay bring the end back.
    bool FirstEnd = false;

    // A box announces the end of the game.
    bool EndsGame() const { return !Answer || BlackStuck; }
};

// One round of play: black's move and the computer's answer to it, none when white could not
// move.
struct Round {
    Move BlackMove;
    std::optional<Move> WhiteMove;
};

// What PLAY did. Refused: there is no board, and nothing changed. Fault: the position is not
// ready, and only the endgame flag was cleared. Otherwise the game has started, again from the
// board as it stands when one was in play already, and when the computer moves first its turn is
// due (RunComputerTurn); when black moves first and has no move, black has lost at once, which
// no box tells.
struct PlayOutcome {
    std::optional<Refusal> Refused;
    std::optional<PositionFault> Fault;
    bool ComputerMoves = false;
    bool Again = false;
    bool BlackStuck = false;
};

// A take-back: the round taken back and the value black faces again.
struct TakeBackOutcome {
    std::optional<Refusal> Refused;
    Round TakenBack{};
    int32_t Value = 0;
};

// A replay: the round played again and what its answer brought, as when it was first played.
struct ReplayOutcome {
    std::optional<Refusal> Refused;
    Round Replayed{};
    TurnOutcome Turn;
};

// The hint or the computer's last move: the move to show.
struct ShownMove {
    std::optional<Refusal> Refused;
    Move Shown{};
};

// How the game in play has gone so far: who won, once a box has ended it, and which help the
// player used on the way. A new game starts a new record.
struct GameRecord {
    std::optional<CellState> Winner; // Black or White: the side of the first box that ended it
    bool TookBack = false;
    bool Hinted = false;
    bool Coached = false;   // the coach watched a move of black's
    bool ShownWins = false; // black's winning moves were shown or said
    // The easiest level the computer played any turn at, which the game counts for: a game won
    // after the level was lowered is no win at the higher one.
    Level Easiest = Level::Perfect;

    // Help was used, and the game is kept apart from those played alone.
    bool Assisted() const { return TookBack || Hinted || Coached || ShownWins; }
};

class Game {
public:
    // The random sources start seeded with 0; the front end seeds them (UseComputerRandom,
    // UsePositionRandom) before the first game, as the window does when it is created.
    Game();

    // The most cells SET accepts: the cell array stays at 16 MiB, made in a few milliseconds,
    // far above the 598 x 598 cells of the largest board whose cells can be seen.
    static constexpr int64_t MaxCells = int64_t{1} << 22;

    // --- What the front end reads ---------------------------------------------------------
    // The board, none before the first SET.
    const std::optional<Board>& Position() const { return Current; }
    // 0 in set-up, 1 in play.
    uint8_t Playing() const { return PlayingFlag; }
    // Set once every row's pieces stand side by side after a computer turn, until the next PLAY.
    uint8_t Endgame() const { return EndgameFlag; }
    // A box has ended the game in play.
    bool GameOver() const { return Over; }
    // The value the status showed last in this game; none before the computer's first turn.
    std::optional<int32_t> LastValue() const { return Value; }
    // The computer's opening move of the game in play, when it moved first.
    std::optional<Move> Opening() const;
    const GameRecord& Record() const { return GameSoFar; }

    // --- Set-up ---------------------------------------------------------------------------
    // SET's first step, which happens even when its counts are refused: back to set-up, with no
    // game, no value and no history. The endgame flag is left as it is.
    void LeavePlay();
    // SET's board: a new empty board of the counts, or why not, leaving the board as it was.
    BoardRefusal NewBoard(int32_t rowCount, int32_t colCount);
    // A set-up click: a piece of the colour on the cell, or the cell emptied when it holds that
    // colour already. Returns the cell's new state; none, changing nothing, outside set-up or
    // outside the board.
    std::optional<CellState> TogglePiece(int32_t row, int32_t col, CellState colour);
    // A random position on the board, one black and one white piece in every row, back in
    // set-up as after SET. Only a board whose cells are shown takes one: there every gap stays
    // below the nim value's digits, and a position nobody could see or change is no puzzle.
    std::optional<Refusal> CanMakeRandomPosition(bool cellsShown) const;
    std::optional<Refusal> MakeRandomPosition(bool cellsShown);
    // A board given whole (a position read from its code), in set-up as after SET: any board
    // SET could make, with any pieces; refused, changing nothing, when its counts and cells
    // disagree or it holds more than MaxCells cells.
    BoardRefusal PlacePosition(Board board);

    // --- Play -----------------------------------------------------------------------------
    // PLAY, with black (the player) or the computer to move first.
    PlayOutcome Play(bool blackFirst);
    // A play click on a cell: black's piece of that row moves there when that is legal, and the
    // computer's turn is then due. None, changing nothing, for a move that is not legal, outside
    // play, or while the computer's turn is due.
    std::optional<Move> MoveBlack(int32_t row, int32_t col);
    // The computer's turn, due after PLAY with the computer first and after each move of black's:
    // its answer on the board, kept in the game's history, and what follows. None when no turn is
    // due. The front end runs it at once, before anything else happens in the game.
    std::optional<TurnOutcome> RunComputerTurn();
    bool ComputerToMove() const { return TurnDue; }

    // --- The teaching keys --------------------------------------------------------------
    // The last round on the board taken back, or played again with the same answer as before.
    std::optional<Refusal> CanTakeBack() const;
    TakeBackOutcome TakeBack();
    std::optional<Refusal> CanReplay() const;
    ReplayOutcome Replay();
    // A winning move for black, which counts as help in the game's record.
    std::optional<Refusal> CanHint() const;
    ShownMove Hint();
    // Every winning move of black's (WinningBlackMoves) on black's turn in a game that is not
    // over, which counts as help in the game's record; refused as the hint is, except that a
    // value of 0 gives an empty list rather than a refusal.
    std::optional<Refusal> CanShowWinningMoves() const;
    std::vector<Move> ShowWinningMoves();

    // --- How the computer plays, and the coach ----------------------------------------------
    // The level the computer plays at from its next turn on; Perfect, today's computer, at first.
    void SetLevel(Level level) { Chosen = level; }
    Level CurrentLevel() const { return Chosen; }
    // With the coach on, each move of black's is checked against the position it was made in,
    // and the computer's answer to it carries the winning move it missed (TurnOutcome::Missed).
    void SetCoaching(bool on) { Coaching = on; }
    bool CoachingOn() const { return Coaching; }
    // The front end shows black's winning moves on the board while this is on: a move of black's
    // made then counts as helped.
    void SetShowingWinningMoves(bool on) { ShowingWins = on; }
    // The computer's last move on the board: the latest round's answer, or its opening move.
    std::optional<Refusal> CanShowLastMove() const;
    ShownMove LastMove() const;

    // --- The random sources -----------------------------------------------------------
    // The computer's source, one draw a turn; tests fix it to choose the computer's passes.
    void UseComputerRandom(std::unique_ptr<RandomSource> random);
    // The random positions' own, so that making one never changes the computer's draws.
    void UsePositionRandom(std::unique_ptr<RandomSource> random);
    // The levels' own, for whether a turn is a mistake and which move it plays, so that a level
    // never changes the computer's usual draw of each turn.
    void UseMistakeRandom(std::unique_ptr<RandomSource> random);

private:
    // A round with the flags as they were before black moved, so that a take-back restores them.
    struct KeptRound {
        Round Played;
        uint8_t EndgameBefore;
        bool GameOverBefore;
    };
    // The game since the last PLAY that accepted its position: that position, the computer's
    // opening move when it moved first, and the rounds since. The first Played rounds are on the
    // board; the rest were taken back and can be played again.
    struct History {
        Board AtPlay;
        std::optional<Move> Opening;
        std::vector<KeptRound> Rounds;
        std::size_t Played = 0;
    };

    // Why neither the hint nor the winning moves can help black now, the value aside: not in
    // play, the computer's turn, the game over, or black without a move.
    std::optional<Refusal> CanHelpBlack() const;
    // The computer's move in the position on the board, from one draw of its source, and at a
    // level below Perfect one or two of the mistakes' source.
    LevelledAnswer ComputerAnswer();
    // What follows the computer's answer (none when white could not move) on the board.
    TurnOutcome AfterAnswer(const std::optional<Move>& answer);
    // The board as the history has it after its first Played rounds.
    void Rebuild();
    void ForgetGame();

    std::optional<Board> Current;
    uint8_t PlayingFlag = 0;
    uint8_t EndgameFlag = 0;
    bool Over = false;
    std::optional<int32_t> Value;
    std::optional<History> Kept;
    // The computer's turn is due: after black's move (Pending) or to open the game.
    bool TurnDue = false;
    std::optional<KeptRound> Pending;
    // The coach's verdict on the pending move of black's.
    std::optional<Move> PendingMissed;
    GameRecord GameSoFar;
    Level Chosen = DefaultLevel;
    bool Coaching = false;
    bool ShowingWins = false;
    std::unique_ptr<RandomSource> ComputerRandom;
    std::unique_ptr<RandomSource> PositionRandom;
    std::unique_ptr<RandomSource> MistakeRandom;
};

} // namespace engine
