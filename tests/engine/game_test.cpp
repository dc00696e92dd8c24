// The play of a game without any window: SET's board, set-up, PLAY, black's moves and the
// computer's answers, take-back and replay, the hint, the last move, random positions and the
// game's record, each state's refusals included.
#include "engine/game.h"

#include "engine/nim.h"
#include "tests/support/board_letters.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Game;
using engine::Refusal;
using testsupport::LettersOf;
using testsupport::ScriptedRandom;

// A game in set-up with the picture's pieces placed by set-up clicks.
void SetUpBoard(Game& game, const std::vector<std::string>& rows) {
    const auto cols = rows.empty() ? 0 : static_cast<std::int32_t>(rows[0].size());
    game.LeavePlay();
    ASSERT_EQ(game.NewBoard(static_cast<std::int32_t>(rows.size()), cols),
              engine::BoardRefusal::None);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::int32_t c = 0; c < cols; ++c) {
            const char piece = rows[r][static_cast<std::size_t>(c)];
            if (piece != '.') {
                ASSERT_TRUE(game.TogglePiece(static_cast<std::int32_t>(r), c,
                                             piece == 'B' ? engine::Black : engine::White));
            }
        }
    }
    ASSERT_EQ(LettersOf(*game.Position()), rows);
}

ScriptedRandom& FixComputer(Game& game, std::vector<std::int32_t> values) {
    auto random = std::make_unique<ScriptedRandom>(std::move(values));
    ScriptedRandom& ref = *random;
    game.UseComputerRandom(std::move(random));
    return ref;
}

// A play click: black's move, then the computer's turn; none when the move was not made.
std::optional<engine::TurnOutcome> Click(Game& game, std::int32_t row, std::int32_t col) {
    if (!game.MoveBlack(row, col)) {
        return std::nullopt;
    }
    EXPECT_TRUE(game.ComputerToMove());
    return game.RunComputerTurn();
}

// PLAY with the computer to move first, and its opening turn.
std::optional<engine::TurnOutcome> Open(Game& game) {
    const engine::PlayOutcome play = game.Play(false);
    if (play.Refused || play.Fault || !play.ComputerMoves) {
        return std::nullopt;
    }
    return game.RunComputerTurn();
}

// What a player can see of a game: the cells, the status value and the two flags.
struct State {
    std::vector<std::string> Cells;
    std::optional<std::int32_t> Value;
    std::uint8_t Playing, Endgame;
    bool Over;
    bool operator==(const State&) const = default;
};

State Now(const Game& game) {
    return {LettersOf(*game.Position()), game.LastValue(), game.Playing(), game.Endgame(),
            game.GameOver()};
}

// Black's first legal move from the top, the nearest cell towards white.
std::optional<std::pair<std::int32_t, std::int32_t>> AnyBlackMove(const engine::Board& board) {
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        const auto [b, w] = engine::FindPieces(board, r);
        for (const std::int32_t c : {b < w ? b + 1 : b - 1, b < w ? b - 1 : b + 1}) {
            if (engine::IsLegalBlackMove(board, r, c)) {
                return std::pair{r, c};
            }
        }
    }
    return std::nullopt;
}

TEST(Game, SetRefusesCountsItCannotTakeAndKeepsTheBoard) {
    struct Case {
        std::int32_t Rows, Cols;
        engine::BoardRefusal Expected;
    };
    const Case cases[] = {
        {-1, -1, engine::BoardRefusal::NegativeColumns}, // the columns are read first
        {-1, 8, engine::BoardRefusal::NegativeRows},
        {8, -1, engine::BoardRefusal::NegativeColumns},
        {2049, 2048, engine::BoardRefusal::TooManyCells},
        {1, 4194305, engine::BoardRefusal::TooManyCells},
        {2147483647, 2147483647, engine::BoardRefusal::TooManyCells},
    };
    Game game;
    SetUpBoard(game, {"B.W", ".BW"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Rows) + " x " + std::to_string(c.Cols));
        EXPECT_EQ(game.NewBoard(c.Rows, c.Cols), c.Expected);
        EXPECT_EQ(LettersOf(*game.Position()), (std::vector<std::string>{"B.W", ".BW"}));
    }
    // The largest boards are accepted, and so are boards with no cells.
    for (const auto& [rows, cols] :
         {std::pair{2048, 2048}, {1, 4194304}, {0, 2147483647}, {0, 0}}) {
        EXPECT_EQ(game.NewBoard(rows, cols), engine::BoardRefusal::None);
        EXPECT_EQ(game.Position()->RowCount, rows);
        EXPECT_EQ(game.Position()->ColCount, cols);
        EXPECT_EQ(game.Position()->Cells.size(), static_cast<std::size_t>(rows) * cols);
    }
}

// A second board that fits in the first one's storage is made in it, so SET never holds two
// large cell arrays at once; a much smaller board gets storage of its own size.
TEST(Game, ASecondSetOfTheSameSizeReusesTheCellArray) {
    Game game;
    ASSERT_EQ(game.NewBoard(2048, 2048), engine::BoardRefusal::None);
    const engine::CellState* storage = game.Position()->Cells.data();
    ASSERT_EQ(game.TogglePiece(6, 57, engine::Black), engine::Black);
    ASSERT_EQ(game.NewBoard(2048, 2048), engine::BoardRefusal::None);
    EXPECT_EQ(game.Position()->Cells.data(), storage);
    EXPECT_EQ(game.Position()->Cells.size(), std::size_t{2048} * 2048);
    EXPECT_EQ(
        std::count(game.Position()->Cells.begin(), game.Position()->Cells.end(), engine::Empty),
        2048 * 2048)
        << "the reused array is empty again";
    ASSERT_EQ(game.NewBoard(8, 8), engine::BoardRefusal::None);
    EXPECT_LT(game.Position()->Cells.capacity(), std::size_t{2048} * 2048);
    EXPECT_EQ(game.Position()->Cells.size(), 64u);
}

// A set-up click toggles a piece of the chosen colour and replaces the other colour; outside
// set-up or the board it changes nothing.
TEST(Game, ASetUpClickTogglesAPieceOnlyInSetUp) {
    Game game;
    EXPECT_FALSE(game.TogglePiece(0, 0, engine::Black)) << "no board yet";
    SetUpBoard(game, {"...", "..."});
    EXPECT_EQ(game.TogglePiece(0, 0, engine::Black), engine::Black);
    EXPECT_EQ(game.TogglePiece(0, 0, engine::White), engine::White);
    EXPECT_EQ(game.TogglePiece(0, 0, engine::White), engine::Empty);
    EXPECT_EQ(game.TogglePiece(0, 1, engine::Black), engine::Black);
    EXPECT_EQ(game.TogglePiece(0, 2, engine::Black), engine::Black) << "two blacks in set-up";
    for (const auto& [r, c] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 3}}) {
        EXPECT_FALSE(game.TogglePiece(r, c, engine::Black)) << r << ", " << c;
    }
    SetUpBoard(game, {"B.W"});
    ASSERT_FALSE(game.Play(true).Fault);
    EXPECT_FALSE(game.TogglePiece(0, 1, engine::Black)) << "in play";
    EXPECT_EQ(LettersOf(*game.Position()), std::vector<std::string>{"B.W"});
}

TEST(Game, PlayChecksThePositionAndLetsTheComputerOpen) {
    Game game;
    EXPECT_EQ(game.Play(true).Refused, Refusal::NoBoard);
    EXPECT_EQ(game.Playing(), 0);

    // A position that is not ready: the first fault, and only the endgame flag changes.
    SetUpBoard(game, {"B.W", "B.."});
    const engine::PlayOutcome refused = game.Play(true);
    ASSERT_TRUE(refused.Fault);
    EXPECT_EQ(refused.Fault->Row, 2);
    EXPECT_EQ(refused.Fault->Piece, engine::White);
    EXPECT_EQ(game.Playing(), 0);

    // Black first: nothing moves, and no turn is due.
    SetUpBoard(game, {"B...W", "W..B."});
    const engine::PlayOutcome first = game.Play(true);
    EXPECT_FALSE(first.Refused || first.Fault || first.ComputerMoves || first.Again ||
                 first.BlackStuck);
    EXPECT_EQ(game.Playing(), 1);
    EXPECT_FALSE(game.LastValue());
    EXPECT_FALSE(game.RunComputerTurn());

    // The computer first: its turn is due, and nothing else acts until it has moved; then its
    // move is on the board, and the value black faces follows it.
    SetUpBoard(game, {"B...W", "W..B."});
    FixComputer(game, {0});
    ASSERT_TRUE(game.Play(false).ComputerMoves);
    EXPECT_FALSE(game.MoveBlack(0, 1));
    EXPECT_EQ(game.CanTakeBack(), Refusal::ComputersTurn);
    EXPECT_EQ(game.CanHint(), Refusal::ComputersTurn);
    EXPECT_EQ(game.CanShowWinningMoves(), Refusal::ComputersTurn);
    EXPECT_EQ(game.LastMove().Refused, Refusal::ComputersTurn);
    const auto opened = game.RunComputerTurn();
    ASSERT_TRUE(opened && opened->Answer);
    EXPECT_FALSE(game.ComputerToMove());
    EXPECT_EQ(game.Opening(), opened->Answer);
    EXPECT_EQ(opened->Value, 0);
    EXPECT_EQ(game.LastValue(), 0);
    EXPECT_EQ(engine::NimSum(*game.Position()), 0);
    EXPECT_EQ(game.LastMove().Shown, *opened->Answer);

    // PLAY again in the game starts it again from the board as it stands.
    const engine::Board standing = *game.Position();
    const engine::PlayOutcome again = game.Play(true);
    EXPECT_TRUE(again.Again);
    EXPECT_FALSE(again.ComputerMoves);
    EXPECT_EQ(LettersOf(*game.Position()), LettersOf(standing));
    EXPECT_EQ(game.CanTakeBack(), Refusal::NothingToTakeBack);

    // Black to move first with no move: lost at once, and no turn is due.
    SetUpBoard(game, {"BW.", "BW."});
    const engine::PlayOutcome stuck = game.Play(true);
    EXPECT_TRUE(stuck.BlackStuck);
    EXPECT_FALSE(stuck.Again) << "set-up came before it";
    EXPECT_FALSE(game.ComputerToMove());
}

// The ends of a game: white stuck, black stuck, both; the flags and the record follow.
TEST(Game, TheEndOfAGameIsToldOnceAndRecorded) {
    struct Case {
        const char* What;
        std::vector<std::string> Rows;
        bool BlackFirst;
        std::pair<std::int32_t, std::int32_t> BlackMove; // unused when the computer opens
        bool WhiteMoves, BlackStuck;
        engine::CellState Winner;
        std::uint8_t Endgame;
    };
    const Case cases[] = {
        // Black closes the last gap: white has no move, black still has one.
        {"white stuck", {"B.W", "WB."}, true, {0, 1}, false, false, engine::Black, 1},
        // Neither side can move on a two-column board with the computer to open.
        {"both stuck", {"BW", "BW"}, false, {0, 0}, false, true, engine::Black, 0},
        // White's only move leaves black at the edge beside it.
        {"black stuck", {"B.W"}, false, {0, 0}, true, true, engine::White, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Game game;
        SetUpBoard(game, c.Rows);
        std::optional<engine::TurnOutcome> played;
        if (c.BlackFirst) {
            ASSERT_FALSE(game.Play(true).ComputerMoves);
            played = Click(game, c.BlackMove.first, c.BlackMove.second);
        } else {
            played = Open(game);
        }
        ASSERT_TRUE(played);
        const engine::TurnOutcome turn = *played;
        EXPECT_EQ(turn.Answer.has_value(), c.WhiteMoves);
        EXPECT_EQ(turn.BlackStuck, c.BlackStuck);
        EXPECT_TRUE(turn.EndsGame());
        EXPECT_EQ(turn.Value.has_value(), !c.BlackStuck);
        EXPECT_TRUE(game.GameOver());
        EXPECT_EQ(game.Record().Winner, c.Winner);
        EXPECT_EQ(game.Endgame(), c.Endgame);
        EXPECT_EQ(game.Playing(), 1) << "the game is not locked after its end";
        EXPECT_EQ(game.CanHint(), Refusal::GameOver) << "nothing is left to win";
        EXPECT_EQ(game.CanShowWinningMoves(), Refusal::GameOver);
    }
}

TEST(Game, AMoveThatIsNotLegalChangesNothing) {
    Game game;
    SetUpBoard(game, {"B..W.", ".W.B."});
    EXPECT_FALSE(game.MoveBlack(0, 1)) << "in set-up";
    ScriptedRandom& random = FixComputer(game, {0});
    ASSERT_FALSE(game.Play(true).ComputerMoves);
    const State was = Now(game);
    for (const auto& [r, c] : {std::pair{0, 0},
                               {0, 3},
                               {0, 4},
                               {1, 0},
                               {1, 1},
                               {1, 3},
                               {2, 0},
                               {-1, 0},
                               {0, -1},
                               {0, 5}}) {
        EXPECT_FALSE(game.MoveBlack(r, c)) << r << ", " << c;
    }
    EXPECT_FALSE(game.ComputerToMove());
    EXPECT_EQ(Now(game), was);
    EXPECT_EQ(random.Calls, 0u);
}

// Every refusal of the teaching keys in each state of a game, each leaving the game as it was.
TEST(Game, EveryTeachingKeyThatCannotActSaysWhy) {
    // The winning moves are refused as the hint is, except at a value of 0, where they are an
    // empty list.
    struct Expected {
        std::optional<Refusal> TakeBack, Replay, Hint, LastMove, WinningMoves;
    };
    const auto check = [](const char* state, Game& game, const Expected& expected) {
        SCOPED_TRACE(state);
        const std::optional<State> was =
            game.Position() ? std::optional<State>(Now(game)) : std::nullopt;
        EXPECT_EQ(game.CanTakeBack(), expected.TakeBack);
        EXPECT_EQ(game.CanReplay(), expected.Replay);
        EXPECT_EQ(game.CanHint(), expected.Hint);
        EXPECT_EQ(game.CanShowLastMove(), expected.LastMove);
        EXPECT_EQ(game.CanShowWinningMoves(), expected.WinningMoves);
        if (expected.TakeBack) {
            EXPECT_EQ(game.TakeBack().Refused, expected.TakeBack);
        }
        if (expected.Replay) {
            EXPECT_EQ(game.Replay().Refused, expected.Replay);
        }
        if (expected.Hint) {
            EXPECT_EQ(game.Hint().Refused, expected.Hint);
        }
        EXPECT_EQ(game.LastMove().Refused, expected.LastMove);
        if (expected.WinningMoves) {
            EXPECT_TRUE(game.ShowWinningMoves().empty());
        }
        if (was) {
            EXPECT_EQ(Now(game), *was);
        }
    };
    const Refusal notInPlay = Refusal::NotInPlay;
    Game game;
    check("before SET", game, {notInPlay, notInPlay, notInPlay, notInPlay, notInPlay});
    SetUpBoard(game, {"B.W", ".BW"});
    check("in set-up", game, {notInPlay, notInPlay, notInPlay, notInPlay, notInPlay});
    ASSERT_FALSE(game.Play(true).Fault);
    check("at the start", game,
          {Refusal::NothingToTakeBack, Refusal::NothingToReplay, std::nullopt,
           Refusal::WhiteHasNotMoved, std::nullopt});
    SetUpBoard(game, {"B.W...", "B..W..", "B...W."});
    ASSERT_FALSE(game.Play(true).Fault);
    check("at value 0", game,
          {Refusal::NothingToTakeBack, Refusal::NothingToReplay, Refusal::NoWinningMove,
           Refusal::WhiteHasNotMoved, std::nullopt});
    SetUpBoard(game, {"BW.", "BW."});
    ASSERT_FALSE(game.Play(true).Fault);
    check("black stuck", game,
          {Refusal::NothingToTakeBack, Refusal::NothingToReplay, Refusal::BlackCannotMove,
           Refusal::WhiteHasNotMoved, Refusal::BlackCannotMove});
    EXPECT_FALSE(game.Record().TookBack || game.Record().Hinted || game.Record().ShownWins);
}

// Take back every round to the position at PLAY, then play every round again: each point gives
// back its cells, value and flags, the computer's draws are not touched, and the end shows again.
TEST(Game, TakeBackToTheStartAndReplayToTheEndGiveEveryPointBack) {
    Game game;
    SetUpBoard(game, {"B....W", "W...B.", ".B..W."});
    ScriptedRandom& random = FixComputer(game, {1, 0, 3});
    ASSERT_FALSE(game.Play(true).ComputerMoves);
    std::vector<State> points{Now(game)};
    bool ended = false;
    for (int round = 0; round < 60 && !ended; ++round) {
        const auto move = AnyBlackMove(*game.Position());
        ASSERT_TRUE(move);
        const auto turn = Click(game, move->first, move->second);
        ASSERT_TRUE(turn);
        ended = turn->EndsGame();
        points.push_back(Now(game));
    }
    ASSERT_GE(points.size(), 4u);
    ASSERT_TRUE(ended) << "the game did not end";
    const std::size_t draws = random.Calls;

    for (std::size_t i = points.size() - 1; i > 0; --i) {
        SCOPED_TRACE("take-back to point " + std::to_string(i - 1));
        const engine::TakeBackOutcome back = game.TakeBack();
        ASSERT_FALSE(back.Refused);
        State expected = points[i - 1];
        // The value black faces is shown again, also at the start, where there was none.
        expected.Value = engine::NimSum(*game.Position());
        EXPECT_EQ(Now(game), expected);
        EXPECT_EQ(back.Value, expected.Value);
    }
    EXPECT_EQ(game.CanTakeBack(), Refusal::NothingToTakeBack);
    for (std::size_t i = 1; i < points.size(); ++i) {
        SCOPED_TRACE("replay to point " + std::to_string(i));
        const std::optional<std::int32_t> valueBefore = game.LastValue();
        const engine::ReplayOutcome again = game.Replay();
        ASSERT_FALSE(again.Refused);
        EXPECT_EQ(again.Turn.EndsGame(), i + 1 == points.size());
        State expected = points[i];
        if (again.Turn.BlackStuck) {
            // The computer's win keeps the value shown before it: the one after the take-backs.
            expected.Value = valueBefore;
        }
        EXPECT_EQ(Now(game), expected);
    }
    EXPECT_EQ(game.CanReplay(), Refusal::NothingToReplay);
    EXPECT_EQ(random.Calls, draws) << "a replay drew from the computer's random source";
    EXPECT_TRUE(game.Record().TookBack);
}

// A new move after a take-back drops the rounds taken back; a game the computer opened goes back
// to the position after its opening move, which stays the last move.
TEST(Game, ANewMoveAfterATakeBackEndsTheReplayAndTheOpeningStays) {
    Game game;
    SetUpBoard(game, {"B....W", "W...B."});
    FixComputer(game, {0});
    const auto opened = Open(game);
    ASSERT_TRUE(opened && opened->Answer);
    const State atOpening = Now(game);
    const auto move = AnyBlackMove(*game.Position());
    ASSERT_TRUE(Click(game, move->first, move->second));
    ASSERT_FALSE(game.TakeBack().Refused);
    EXPECT_EQ(Now(game).Cells, atOpening.Cells);
    EXPECT_EQ(game.LastMove().Shown, *opened->Answer);
    const auto [b, w] = engine::FindPieces(*game.Position(), 1);
    ASSERT_GT(b, w + 1);
    const auto other = Click(game, 1, b - 1);
    ASSERT_TRUE(other);
    EXPECT_EQ(game.CanReplay(), Refusal::NothingToReplay);
    if (other->Answer) {
        EXPECT_EQ(game.LastMove().Shown, *other->Answer);
    }
}

// The hint gives a move that leaves white a lost position and counts as help.
TEST(Game, TheHintIsAWinningMoveAndCountsAsHelp) {
    Game game;
    SetUpBoard(game, {"B....W", "W...B.", ".B..W."});
    FixComputer(game, {0});
    ASSERT_FALSE(game.Play(true).ComputerMoves);
    const engine::ShownMove hint = game.Hint();
    ASSERT_FALSE(hint.Refused);
    EXPECT_EQ(hint.Shown, engine::WinningBlackMove(*game.Position()));
    EXPECT_TRUE(game.Record().Hinted);
    engine::Board after = *game.Position();
    engine::ApplyMove(after, hint.Shown);
    EXPECT_EQ(engine::NimSum(after), 0);
    // A new game starts a new record.
    ASSERT_FALSE(game.Play(true).Fault);
    EXPECT_FALSE(game.Record().Hinted);
}

// N: a valid random position from the game's own source, back in set-up, the computer's draws
// untouched; and its refusals.
TEST(Game, ARandomPositionComesFromItsOwnSource) {
    Game game;
    EXPECT_EQ(game.MakeRandomPosition(true), Refusal::NoBoard);
    SetUpBoard(game, {"B....W", "W...B."});
    ScriptedRandom& computer = FixComputer(game, {0});
    ASSERT_FALSE(game.Play(true).ComputerMoves);
    ASSERT_TRUE(Click(game, 0, 1));
    const std::size_t draws = computer.Calls;
    const std::uint8_t endgame = game.Endgame();
    const std::vector<std::int32_t> values{0, 0, 7, 6};
    game.UsePositionRandom(std::make_unique<ScriptedRandom>(values));
    EXPECT_EQ(game.MakeRandomPosition(false), Refusal::NoCellsShown);
    EXPECT_EQ(game.Playing(), 1) << "a refusal changes nothing";
    EXPECT_EQ(game.MakeRandomPosition(true), std::nullopt);
    engine::Board expected = *game.Position();
    ScriptedRandom same(values);
    ASSERT_TRUE(engine::MakeRandomPosition(expected, same));
    EXPECT_EQ(LettersOf(*game.Position()), LettersOf(expected));
    EXPECT_EQ(game.Playing(), 0);
    EXPECT_EQ(game.Endgame(), endgame);
    EXPECT_FALSE(game.LastValue());
    EXPECT_EQ(game.CanTakeBack(), Refusal::NotInPlay);
    EXPECT_EQ(computer.Calls, draws);

    ASSERT_EQ(game.NewBoard(3, 1), engine::BoardRefusal::None);
    EXPECT_EQ(game.MakeRandomPosition(true), Refusal::TooFewColumns);
    ASSERT_EQ(game.NewBoard(0, 8), engine::BoardRefusal::None);
    EXPECT_EQ(game.MakeRandomPosition(true), Refusal::NoCellsShown);
}

// SET during a game leaves play: no game, no value, no history; the endgame flag stays.
TEST(Game, LeavingPlayForgetsTheGameButNotTheEndgameFlag) {
    Game game;
    SetUpBoard(game, {"B.W", "WB."});
    ASSERT_FALSE(game.Play(true).Fault);
    ASSERT_TRUE(Click(game, 0, 1));
    ASSERT_EQ(game.Endgame(), 1);
    game.LeavePlay();
    EXPECT_EQ(game.Playing(), 0);
    EXPECT_EQ(game.Endgame(), 1);
    EXPECT_FALSE(game.LastValue());
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(game.CanTakeBack(), Refusal::NotInPlay);
    EXPECT_FALSE(game.Record().Winner);
}

// A board given whole goes to set-up as after SET, the game forgotten; one whose counts and cells
// disagree, or that is too large, changes nothing.
TEST(Game, APlacedPositionGoesToSetUpAndABadOneChangesNothing) {
    Game game;
    SetUpBoard(game, {"B.W", "WB."});
    ASSERT_FALSE(game.Play(true).Fault);
    ASSERT_TRUE(Click(game, 0, 1));
    const std::vector<std::string> before = LettersOf(*game.Position());
    const engine::Board wrong{2, 3, std::vector<engine::CellState>(5)};
    EXPECT_EQ(game.PlacePosition(wrong), engine::BoardRefusal::TooManyCells);
    EXPECT_EQ(game.PlacePosition({-1, 3, {}}), engine::BoardRefusal::NegativeRows);
    EXPECT_EQ(LettersOf(*game.Position()), before);
    EXPECT_EQ(game.Playing(), 1);
    EXPECT_EQ(game.PlacePosition(testsupport::MakeBoard({"BB.W", "...."})),
              engine::BoardRefusal::None);
    EXPECT_EQ(LettersOf(*game.Position()), (std::vector<std::string>{"BB.W", "...."}));
    EXPECT_EQ(game.Playing(), 0);
    EXPECT_EQ(game.CanTakeBack(), Refusal::NotInPlay);
    EXPECT_FALSE(game.LastValue());
}

} // namespace

namespace {

ScriptedRandom& FixMistakes(Game& game, std::vector<std::int32_t> values) {
    auto random = std::make_unique<ScriptedRandom>(std::move(values));
    ScriptedRandom& ref = *random;
    game.UseMistakeRandom(std::move(random));
    return ref;
}

// Black's every legal move, rows from the top.
std::vector<std::pair<std::int32_t, std::int32_t>> BlackMoves(const engine::Board& board) {
    std::vector<std::pair<std::int32_t, std::int32_t>> moves;
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        for (std::int32_t c = 0; c < board.ColCount; ++c) {
            if (engine::IsLegalBlackMove(board, r, c)) {
                moves.emplace_back(r, c);
            }
        }
    }
    return moves;
}

} // namespace

// At Perfect the game plays today's computer: each answer is ComputerMove's from the same one
// draw, and the mistakes' source is never drawn from. Below it, a draw under the level's chance
// plays the random legal move instead, and the usual draw is made all the same.
TEST(Game, ALevelPlaysTheUsualMoveOrARandomOneFromItsOwnSource) {
    const std::vector<std::string> start{"B....W", "W...B.", ".B..W."};
    struct Case {
        const char* What;
        engine::Level Level;
        std::vector<std::int32_t> Mistakes;
        bool Mistake;
    };
    const Case cases[] = {
        {"perfect", engine::Level::Perfect, {0, 0}, false},
        {"a beginner's mistake", engine::Level::Beginner, {49, 3}, true},
        {"a beginner's usual move", engine::Level::Beginner, {50}, false},
        {"a hard level's mistake", engine::Level::Hard, {104, 1}, true},
        {"a hard level's usual move", engine::Level::Hard, {5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Game game;
        SetUpBoard(game, start);
        game.SetLevel(c.Level);
        ScriptedRandom& usual = FixComputer(game, {1});
        ScriptedRandom& mistakes = FixMistakes(game, c.Mistakes);
        ASSERT_FALSE(game.Play(true).ComputerMoves);
        ASSERT_TRUE(game.MoveBlack(0, 1));
        engine::Board faced = *game.Position();
        const auto turn = game.RunComputerTurn();
        ASSERT_TRUE(turn);
        EXPECT_EQ(usual.Calls, 1u) << "one usual draw a turn at every level";
        EXPECT_EQ(turn->Mistake, c.Mistake);
        std::optional<engine::Move> expected;
        if (c.Mistake) {
            ScriptedRandom pick({c.Mistakes[1]});
            expected = engine::RandomWhiteMove(faced, pick);
            EXPECT_EQ(mistakes.Calls, 2u);
        } else {
            ScriptedRandom same({1});
            expected = engine::ComputerMove(faced, false, same);
            EXPECT_EQ(mistakes.Calls, c.Level == engine::Level::Perfect ? 0u : 1u);
        }
        EXPECT_EQ(turn->Answer, expected);
        EXPECT_EQ(game.Record().Easiest, c.Level);
    }
}

// A level changed in a game acts from the computer's next turn, and the game counts for the
// easiest level any of its turns was played at.
TEST(Game, ALevelChangedInAGameActsFromTheNextTurn) {
    Game game;
    SetUpBoard(game, {"B.........W", "W.........B"});
    FixComputer(game, {0});
    ScriptedRandom& mistakes = FixMistakes(game, {0});
    const auto move = [&] {
        const auto cell = AnyBlackMove(*game.Position());
        return cell && Click(game, cell->first, cell->second);
    };
    ASSERT_FALSE(game.Play(true).ComputerMoves);
    ASSERT_TRUE(move());
    EXPECT_EQ(mistakes.Calls, 0u);
    game.SetLevel(engine::Level::Easy);
    EXPECT_EQ(game.Record().Easiest, engine::Level::Perfect) << "no turn at Easy yet";
    ASSERT_TRUE(move());
    EXPECT_GT(mistakes.Calls, 0u);
    game.SetLevel(engine::Level::Perfect);
    const std::size_t calls = mistakes.Calls;
    ASSERT_TRUE(move());
    EXPECT_EQ(mistakes.Calls, calls) << "Perfect again draws no mistakes";
    EXPECT_EQ(game.Record().Easiest, engine::Level::Easy);
    EXPECT_EQ(game.CurrentLevel(), engine::Level::Perfect);
}

// The coach, when on, gives each answer the winning move black's move missed, exactly
// MissedWin's; with it off nothing is judged and the game is not coached.
TEST(Game, TheCoachNamesEveryMissedWinAndOnlyThose) {
    const std::vector<std::string> start{"B....W", "W...B.", ".B..W."};
    for (const bool coaching : {false, true}) {
        Game probe;
        SetUpBoard(probe, start);
        const engine::Board before = *probe.Position();
        for (const auto& [row, col] : BlackMoves(before)) {
            SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(col));
            Game game;
            SetUpBoard(game, start);
            game.SetCoaching(coaching);
            ASSERT_FALSE(game.Play(true).ComputerMoves);
            const auto move = game.MoveBlack(row, col);
            ASSERT_TRUE(move);
            const auto turn = game.RunComputerTurn();
            ASSERT_TRUE(turn);
            EXPECT_EQ(turn->Missed, coaching ? engine::MissedWin(before, *move) : std::nullopt);
            EXPECT_EQ(game.Record().Coached, coaching);
            EXPECT_EQ(game.Record().Assisted(), coaching);
        }
    }
}

// The winning moves are shown on black's turn only, count as help, and on a position of value 0
// are an empty list rather than a refusal.
TEST(Game, TheWinningMovesAreShownOnBlacksTurnAndCountAsHelp) {
    Game game;
    EXPECT_EQ(game.CanShowWinningMoves(), Refusal::NotInPlay);
    SetUpBoard(game, {"B....W", "W...B."});
    EXPECT_EQ(game.CanShowWinningMoves(), Refusal::NotInPlay);
    EXPECT_TRUE(game.ShowWinningMoves().empty());
    EXPECT_FALSE(game.Record().ShownWins) << "a refusal is no help";
    ASSERT_FALSE(game.Play(true).ComputerMoves);
    EXPECT_EQ(game.CanShowWinningMoves(), std::nullopt);
    EXPECT_EQ(game.ShowWinningMoves(), engine::WinningBlackMoves(*game.Position()));
    EXPECT_FALSE(game.ShowWinningMoves().empty());
    EXPECT_TRUE(game.Record().ShownWins);
    EXPECT_TRUE(game.Record().Assisted());

    // Shown on the board while black moves, they help that move too.
    Game shown;
    SetUpBoard(shown, {"B....W", "W...B."});
    shown.SetShowingWinningMoves(true);
    ASSERT_FALSE(shown.Play(true).ComputerMoves);
    EXPECT_FALSE(shown.Record().ShownWins);
    ASSERT_TRUE(Click(shown, 0, 1));
    EXPECT_TRUE(shown.Record().ShownWins);

    Game level;
    SetUpBoard(level, {"B..W", "W..B"});
    ASSERT_FALSE(level.Play(true).ComputerMoves);
    EXPECT_EQ(level.CanShowWinningMoves(), std::nullopt) << "value 0: nothing wins, said so";
    EXPECT_TRUE(level.ShowWinningMoves().empty());
}

// An end counts once: brought back by take-back and replay, it is not the game's first end.
TEST(Game, OnlyTheFirstEndOfAGameIsItsEnd) {
    Game game;
    SetUpBoard(game, {"B.W", "WB."});
    ASSERT_FALSE(game.Play(true).ComputerMoves);
    const auto ended = Click(game, 0, 1);
    ASSERT_TRUE(ended && ended->EndsGame());
    EXPECT_TRUE(ended->FirstEnd);
    ASSERT_FALSE(game.TakeBack().Refused);
    const auto replayed = game.Replay();
    ASSERT_FALSE(replayed.Refused);
    EXPECT_TRUE(replayed.Turn.EndsGame());
    EXPECT_FALSE(replayed.Turn.FirstEnd);
    ASSERT_FALSE(game.Play(true).Refused);
    EXPECT_EQ(game.Record().Winner, std::nullopt) << "a new game, a new record";
}
