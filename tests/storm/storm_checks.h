// The storm's checks: what each event must have done to the game, and what must hold after any.
//
// They read one observation of an event (the state before and after it, what it showed and
// painted) and say what broke, so that they can be read against the game's rules on their own.
#pragma once

#include "engine/record_book.h"
#include "engine/teaching.h"
#include "tests/storm/storm_events.h"
#include "tests/support/box_watch.h"
#include "window/UKelvaro.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace storm {

using Problems = std::vector<std::string>;

// Which control holds the keyboard focus; Other is any widget else, such as the board.
enum class Focus { Nothing, Rows, Cols, SetButton, PlayButton, Black, White, Board, Other };

const char* FocusName(Focus focus);

// What the storm looks at before and after an event.
struct Snapshot {
    Focus FocusOn = Focus::Nothing;
    std::optional<engine::Board> Board;
    BoardLayout Layout{};
    std::uint8_t Playing = 0;
    std::uint8_t Endgame = 0;
    bool GameOver = false; // a box has ended the game in play
    std::string Status;
    bool BlackChosen = false;
    bool WhiteChosen = false;
    std::string RowsText, ColsText; // the two edit boxes
    bool Visible = false;
    bool CursorShown = false; // what the form says of its keyboard cursor
    CellRef Cursor{0, 0};
    engine::Level Level = engine::DefaultLevel;
    bool Coach = false;
    bool ShowingWins = false; // black's winning moves marked on the board
    engine::RecordBook Record;
};

// Where a click landed: on the form itself, on the panel of controls, or on nothing.
enum class Target { None, Form, Panel };

struct Performed {
    bool Ran = true; // false: the event found nothing to act on, such as a cell no longer there
    Target Where = Target::None;
    QPoint At;
    int Presses = 0;
};

// One event as the storm saw it.
struct Observation {
    const StormEvent& Event;
    Performed Done;
    const Snapshot& Before;
    const Snapshot& After;
    std::vector<SeenBox> Boxes; // every box it showed, in order
    bool Painted = false;       // the form's paint handler ran
    long Presses = 0;           // the form's mouse handler ran this often
    bool Answered = true;       // the window still answered a queued call afterwards
    // Both states have a board of the same counts, and these cells (row-major) differ.
    bool SameCounts = false;
    std::vector<std::size_t> Changed;
    // The values the computer's random source and its levels' own handed out during the event,
    // in order.
    std::vector<std::int32_t> ComputerDraws;
    std::vector<std::int32_t> MistakeDraws;
    // The clipboard's text after the key Ctrl+C; empty after any other event.
    std::string Clipboard;
};

bool SameBoard(const std::optional<engine::Board>& a, const std::optional<engine::Board>& b);
std::string Counts(const std::optional<engine::Board>& board);

// What SET must do with the two texts, found with the framework's own conversion.
struct SetOutcome {
    enum Kind { Accepted, NotANumber, Negative, TooLarge } What = Accepted;
    std::string RefusedText; // the text the refusal names
    std::int32_t Rows = 0, Cols = 0;
};
SetOutcome ExpectedSet(const std::string& rowsText, const std::string& colsText);

struct Tally {
    long Events = 0, Skipped = 0;
    long Clicks = 0, DoubleClicks = 0, Sets = 0, Plays = 0, Radios = 0, Resizes = 0, Uncovers = 0;
    long Keys = 0, KeysActed = 0;
    std::array<long, 9> KeysByFocus{};
    long PressesDelivered = 0, DoubleClicksDelivered = 0, Repaints = 0, PopupsClosed = 0;
    long BoardsMade = 0, LargestBoard = 0, GamesStarted = 0, HumanMoves = 0, ComputerMoves = 0;
    long HumanWins = 0, ComputerWinsCount = 0;
    long TakeBacks = 0, Replays = 0, RandomPositions = 0, HelpBoxes = 0;
    long Copies = 0, Pastes = 0;
    long LevelsChosen = 0, CoachSwitched = 0, WinningMovesSwitched = 0;
    std::array<long, engine::LevelCount> TurnsAtLevel{}; // the computer's turns at each level
    long Mistakes = 0, CoachYes = 0, CoachNo = 0, WinningMovesRead = 0;
    // The games the record counted, and those of them whose PLAY the storm could not be sure of,
    // which it could not hold to one level and kind.
    long GamesRecorded = 0, GamesUnplaced = 0;
    long NotANumber = 0, Negative = 0, TooLarge = 0, PositionRefused = 0, Questions = 0;
    long OtherBoxes = 0;
};

// The game since its PLAY as the storm saw it: what black faced at each point, the start and
// then after each round, so that a take-back and a replay can be held to the very position,
// flag, status and messages of that point.
struct LinePoint {
    engine::Board Board;
    std::uint8_t Endgame = 0;
    std::string Status;
    bool StatusSeen = false;        // no repaint cleared the label on the way
    std::vector<std::string> Boxes; // the messages the round that led here showed
};
struct GameLine {
    // False outside a game, and in a game the storm cannot follow: one begun by a click near
    // the edge of PLAY, or on a board too large to keep a copy of each point.
    bool Known = false;
    std::vector<LinePoint> Points;
    std::size_t At = 0; // the point on the board; those after it were taken back
};

// The game since its PLAY as its record will count it: once, at the first box that ends it, for
// the easiest level the computer played any of its turns at, among the assisted games when help
// was used before that box.
struct RecordedGame {
    // False after a press that may or may not have been PLAY, such as one on its button's edge:
    // whether the game was counted already, its level and its help are then unknown, until a box
    // ends it or a PLAY that is sure starts another.
    bool Known = true;
    bool Ended = false;
    engine::Level Easiest = engine::Level::Perfect;
    bool Assisted = false;
};

// A game the event must have added to the record.
struct CountedGame {
    engine::Level Level = engine::Level::Perfect;
    bool Assisted = false;
    bool Won = false;
};

// What the event must have added to the record: these games, and at most Unsure more of games
// whose start the storm could not be sure of.
struct RecordChange {
    std::vector<CountedGame> Games;
    long Unsure = 0;
};

class StormChecks {
public:
    // What the event must have done to the game, and that it did nothing else.
    void CheckEvent(const Observation& seen, Problems& problems);
    // What must hold after any event, looked at where the event changed something. False when
    // the board's counts and cells disagree, so that nothing may read the board further.
    bool CheckInvariants(const Observation& seen, Problems& problems);
    // Adds the event to the tally.
    void Count(const Observation& seen);

    Tally Counted;
    GameLine Line;
    // PLAY's place in client coordinates, so that a click on it can be told from one beside it.
    QRect PlayButton;
    // The board the last Ctrl+C put on the clipboard, which the storm started empty; a paste
    // must bring back exactly this board.
    std::optional<engine::Board> Copied;
    // The clipboard's text as the last Ctrl+C left it, so that a count box's own copy shows by
    // changing it.
    std::string CopiedText;
    RecordedGame Recorded;

private:
    void CheckEventItself(const Observation& seen, Problems& problems);
    void CheckKey(const Observation& seen, Problems& problems);
    void CheckCursorStays(const Observation& seen, Problems& problems);
    void CheckClick(const Observation& seen, const Performed& done, Problems& problems);
    void CheckSet(const Observation& seen, const StormEvent& event, Problems& problems);
    void CheckPlay(const Observation& seen, Problems& problems);
    // coach: the winning move the coach's box must name after the answer, when black's move
    // threw one away with the coach on.
    void CheckTurn(const Observation& seen, const engine::Board& faced, std::uint8_t endgameBefore,
                   const std::optional<engine::Move>& coach, Problems& problems);
    // The answer the computer must have given, none when white has no move, from the values its
    // sources handed out; mistake says it came from the level's random branch.
    std::optional<std::optional<engine::Move>> ChosenAnswer(const Observation& seen,
                                                            const engine::Board& faced,
                                                            std::uint8_t endgameBefore,
                                                            bool& mistake, Problems& problems);
    // A level, the coach or the winning moves' marks chosen as a menu does: that setting alone
    // changes, and nothing of the game.
    void CheckSetting(const Observation& seen, Problems& problems);
    // The record after the event: every count adds up, and it grew by exactly the games the event
    // ended for the first time.
    void CheckRecord(const Observation& seen, Problems& problems);
    // The window's own keys, whose outcome is known from the state before them.
    void CheckTakeBack(const Observation& seen, Problems& problems);
    void CheckReplay(const Observation& seen, Problems& problems);
    void CheckRandomPosition(const Observation& seen, Problems& problems);
    void CheckCopy(const Observation& seen, Problems& problems);
    void CheckPaste(const Observation& seen, Problems& problems);
    void CheckHelp(const Observation& seen, Problems& problems);
    void CheckHint(const Observation& seen, Problems& problems);
    void CheckWinningMoves(const Observation& seen, Problems& problems);
    // A key or event that must change nothing of the game.
    void CheckNothingChanged(const Observation& seen, const char* by, Problems& problems);
    // The same for any event, named by what.
    void CheckQuiet(const Observation& seen, const std::string& what, Problems& problems);
    // Follows the game's line after an event other than those keys.
    void FollowLine(const Observation& seen);
    LinePoint PointOf(const Observation& seen) const;

    // What the event under way must add to the record, as the checks of its turns find it.
    RecordChange Expected;
    // The round the event played and the coach's Yes took back at once, as a replay must show it.
    std::optional<LinePoint> TakenBackRound;
};

} // namespace storm
