// The play of one game window: set-up, play, the history of a game and the computer's turn.
#include "engine/game.h"

#include "engine/nim.h"

#include <new>
#include <utility>

namespace engine {

Game::Game()
    : ComputerRandom(std::make_unique<GameRandom>(0)),
      PositionRandom(std::make_unique<GameRandom>(0)),
      MistakeRandom(std::make_unique<GameRandom>(0)) {}

std::optional<Move> Game::Opening() const {
    return Kept ? Kept->Opening : std::nullopt;
}

void Game::UseComputerRandom(std::unique_ptr<RandomSource> random) {
    if (random) {
        ComputerRandom = std::move(random);
    }
}

void Game::UsePositionRandom(std::unique_ptr<RandomSource> random) {
    if (random) {
        PositionRandom = std::move(random);
    }
}

void Game::UseMistakeRandom(std::unique_ptr<RandomSource> random) {
    if (random) {
        MistakeRandom = std::move(random);
    }
}

void Game::ForgetGame() {
    TurnDue = false;
    Pending.reset();
    PendingMissed.reset();
    Value.reset();
    Over = false;
    Kept.reset();
    GameSoFar = {};
}

void Game::LeavePlay() {
    PlayingFlag = 0;
    ForgetGame();
}

BoardRefusal Game::NewBoard(int32_t rowCount, int32_t colCount) {
    if (colCount < 0) {
        return BoardRefusal::NegativeColumns;
    }
    if (rowCount < 0) {
        return BoardRefusal::NegativeRows;
    }
    const int64_t cells = int64_t{rowCount} * colCount;
    if (cells > MaxCells) {
        return BoardRefusal::TooManyCells;
    }
    // A board that fits in the old cell array's storage reuses it: assigning within the capacity
    // allocates nothing and cannot fail, so SET keeps one array at a time, and a second
    // 2048 x 2048 board costs no more memory than the first. A larger board needs a new array,
    // made before the old one is let go, and so does a much smaller one, so that a small board
    // does not hold on to a large board's storage. Making one fails only on a machine short of
    // memory, and the board then stays as it was, like any other refusal.
    const auto size = static_cast<std::size_t>(cells);
    std::vector<CellState> newCells;
    if (Current && Current->Cells.capacity() >= size && size >= Current->Cells.capacity() / 4) {
        newCells = std::move(Current->Cells);
        Current.reset();
    }
    try {
        newCells.assign(size, Empty);
    } catch (const std::bad_alloc&) {
        return BoardRefusal::OutOfMemory;
    }
    Current = Board{rowCount, colCount, std::move(newCells)};
    return BoardRefusal::None;
}

std::optional<CellState> Game::TogglePiece(int32_t row, int32_t col, CellState colour) {
    if (!Current || PlayingFlag != 0 || row < 0 || row >= Current->RowCount || col < 0 ||
        col >= Current->ColCount) {
        return std::nullopt;
    }
    CellState& cell = StateAt(*Current, row, col);
    cell = cell == colour ? Empty : colour;
    return cell;
}

std::optional<Refusal> Game::CanMakeRandomPosition(bool cellsShown) const {
    if (!Current) {
        return Refusal::NoBoard;
    }
    if (Current->RowCount <= 0 || Current->ColCount <= 0 || !cellsShown) {
        return Refusal::NoCellsShown;
    }
    if (Current->ColCount < 2) {
        return Refusal::TooFewColumns;
    }
    return std::nullopt;
}

std::optional<Refusal> Game::MakeRandomPosition(bool cellsShown) {
    if (const auto refused = CanMakeRandomPosition(cellsShown)) {
        return refused;
    }
    engine::MakeRandomPosition(*Current, *PositionRandom);
    LeavePlay();
    return std::nullopt;
}

BoardRefusal Game::PlacePosition(Board board) {
    if (board.RowCount < 0) {
        return BoardRefusal::NegativeRows;
    }
    if (board.ColCount < 0) {
        return BoardRefusal::NegativeColumns;
    }
    const int64_t cells = int64_t{board.RowCount} * board.ColCount;
    if (cells > MaxCells || board.Cells.size() != static_cast<std::size_t>(cells)) {
        return BoardRefusal::TooManyCells;
    }
    LeavePlay();
    Current = std::move(board);
    return BoardRefusal::None;
}

PlayOutcome Game::Play(bool blackFirst) {
    PlayOutcome outcome;
    if (!Current) {
        outcome.Refused = Refusal::NoBoard;
        return outcome;
    }
    EndgameFlag = 0;
    outcome.Fault = FindPositionFault(*Current);
    if (outcome.Fault) {
        return outcome;
    }
    const bool again = PlayingFlag != 0;
    PlayingFlag = 1;
    ForgetGame();
    Kept = History{*Current, std::nullopt, {}, 0};
    TurnDue = !blackFirst;
    outcome.ComputerMoves = TurnDue;
    outcome.Again = again;
    outcome.BlackStuck = blackFirst && BlackCannotMove(*Current);
    return outcome;
}

std::optional<Move> Game::MoveBlack(int32_t row, int32_t col) {
    if (!Current || PlayingFlag == 0 || TurnDue || row < 0 || row >= Current->RowCount ||
        !IsLegalBlackMove(*Current, row, col)) {
        return std::nullopt;
    }
    const Move blackMove{FindPieces(*Current, row).BlackCol, row, col, row};
    Pending = KeptRound{{blackMove, std::nullopt}, EndgameFlag, Over};
    // The coach judges the move in the position it was made in, one scan of the cells, which
    // only a player who asked for the coach pays for.
    PendingMissed.reset();
    if (Coaching) {
        PendingMissed = engine::MissedWin(*Current, blackMove);
        GameSoFar.Coached = true;
    }
    if (ShowingWins) {
        GameSoFar.ShownWins = true;
    }
    ApplyMove(*Current, blackMove);
    TurnDue = true;
    return blackMove;
}

std::optional<TurnOutcome> Game::RunComputerTurn() {
    if (!TurnDue) {
        return std::nullopt;
    }
    TurnDue = false;
    const LevelledAnswer levelled = ComputerAnswer();
    const std::optional<Move>& answer = levelled.Answer;
    // The round is kept before what follows it, so that the history always matches the board; a
    // new round replaces the rounds taken back. Play keeps a history whenever it starts a game.
    if (Pending) {
        Pending->Played.WhiteMove = answer;
        Kept->Rounds.resize(Kept->Played);
        Kept->Rounds.push_back(*Pending);
        ++Kept->Played;
        Pending.reset();
    } else {
        Kept->Opening = answer;
    }
    TurnOutcome turn = AfterAnswer(answer);
    turn.Mistake = levelled.Mistake;
    turn.Missed = PendingMissed;
    PendingMissed.reset();
    return turn;
}

LevelledAnswer Game::ComputerAnswer() {
    if (Chosen < GameSoFar.Easiest) {
        GameSoFar.Easiest = Chosen;
    }
    LevelledAnswer levelled =
        LevelledComputerMove(*Current, EndgameFlag != 0, Chosen, *ComputerRandom, *MistakeRandom);
    if (levelled.Answer) {
        ApplyMove(*Current, *levelled.Answer);
    }
    return levelled;
}

TurnOutcome Game::AfterAnswer(const std::optional<Move>& answer) {
    TurnOutcome turn;
    turn.Answer = answer;
    turn.BlackStuck = BlackCannotMove(*Current);
    if (turn.EndsGame()) {
        Over = true;
        if (!GameSoFar.Winner) {
            GameSoFar.Winner = answer ? White : Black;
            turn.FirstEnd = true;
        }
    }
    if (turn.BlackStuck) {
        return turn;
    }
    if (AllPairsAdjacent(*Current)) {
        EndgameFlag = 1;
    }
    turn.Value = NimSum(*Current);
    Value = turn.Value;
    return turn;
}

void Game::Rebuild() {
    Board board = Kept->AtPlay;
    if (Kept->Opening) {
        ApplyMove(board, *Kept->Opening);
    }
    for (std::size_t i = 0; i < Kept->Played; ++i) {
        const Round& round = Kept->Rounds[i].Played;
        ApplyMove(board, round.BlackMove);
        if (round.WhiteMove) {
            ApplyMove(board, *round.WhiteMove);
        }
    }
    *Current = std::move(board);
}

std::optional<Refusal> Game::CanTakeBack() const {
    if (PlayingFlag == 0 || !Kept) {
        return Refusal::NotInPlay;
    }
    if (TurnDue) {
        return Refusal::ComputersTurn;
    }
    if (Kept->Played == 0) {
        return Refusal::NothingToTakeBack;
    }
    return std::nullopt;
}

TakeBackOutcome Game::TakeBack() {
    if (const auto refused = CanTakeBack()) {
        return {refused, {}, 0};
    }
    --Kept->Played;
    const KeptRound& round = Kept->Rounds[Kept->Played];
    EndgameFlag = round.EndgameBefore;
    Over = round.GameOverBefore;
    GameSoFar.TookBack = true;
    Rebuild();
    Value = NimSum(*Current);
    return {std::nullopt, round.Played, *Value};
}

std::optional<Refusal> Game::CanReplay() const {
    if (PlayingFlag == 0 || !Kept) {
        return Refusal::NotInPlay;
    }
    if (TurnDue) {
        return Refusal::ComputersTurn;
    }
    if (Kept->Played == Kept->Rounds.size()) {
        return Refusal::NothingToReplay;
    }
    return std::nullopt;
}

ReplayOutcome Game::Replay() {
    if (const auto refused = CanReplay()) {
        return {refused, {}, {}};
    }
    const KeptRound round = Kept->Rounds[Kept->Played];
    ++Kept->Played;
    EndgameFlag = round.EndgameBefore;
    Over = round.GameOverBefore;
    Rebuild();
    return {std::nullopt, round.Played, AfterAnswer(round.Played.WhiteMove)};
}

std::optional<Refusal> Game::CanHelpBlack() const {
    if (PlayingFlag == 0 || !Current) {
        return Refusal::NotInPlay;
    }
    if (TurnDue) {
        return Refusal::ComputersTurn;
    }
    if (Over) {
        return Refusal::GameOver;
    }
    if (BlackCannotMove(*Current)) {
        return Refusal::BlackCannotMove;
    }
    return std::nullopt;
}

std::optional<Refusal> Game::CanHint() const {
    if (const auto refused = CanHelpBlack()) {
        return refused;
    }
    if (NimSum(*Current) == 0) {
        return Refusal::NoWinningMove;
    }
    return std::nullopt;
}

ShownMove Game::Hint() {
    if (const auto refused = CanHint()) {
        return {refused, {}};
    }
    const auto hint = WinningBlackMove(*Current);
    if (!hint) {
        return {Refusal::NoWinningMove, {}};
    }
    GameSoFar.Hinted = true;
    return {std::nullopt, *hint};
}

std::optional<Refusal> Game::CanShowWinningMoves() const {
    // A value of 0 is an empty list, not a refusal, so the value is not needed here: the list and
    // the marks at every paint cost a scan of the cells less.
    return CanHelpBlack();
}

std::vector<Move> Game::ShowWinningMoves() {
    if (CanShowWinningMoves()) {
        return {};
    }
    GameSoFar.ShownWins = true;
    return WinningBlackMoves(*Current);
}

std::optional<Refusal> Game::CanShowLastMove() const {
    return LastMove().Refused;
}

ShownMove Game::LastMove() const {
    if (PlayingFlag == 0 || !Kept) {
        return {Refusal::NotInPlay, {}};
    }
    if (TurnDue) {
        return {Refusal::ComputersTurn, {}};
    }
    std::optional<Move> last = Kept->Opening;
    for (std::size_t i = Kept->Played; i > 0; --i) {
        if (const auto& answer = Kept->Rounds[i - 1].Played.WhiteMove) {
            last = answer;
            break;
        }
    }
    if (!last) {
        return {Refusal::WhiteHasNotMoved, {}};
    }
    return {std::nullopt, *last};
}

} // namespace engine
