// Checking each event of the storm against the game's rules.
#include "tests/storm/storm_checks.h"

#include "engine/board.h"
#include "engine/computer.h"
#include "engine/nim.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "tests/storm/storm_model.h"
#include "tests/support/scripted_random.h"
#include "window/BoardView.h"
#include "window/Opponent.h"

#include <algorithm>
#include <utility>

namespace storm {

namespace {

const std::string YouWin = "Congratulation!! You Win!!";
const std::string ComputerWins = "Computer Win!!";

// A game on a larger board is not followed: the line keeps a copy of the board at each point.
constexpr std::size_t LineCellLimit = 4096;

bool SameCells(const engine::Board& a, const std::optional<engine::Board>& b) {
    return b && a.RowCount == b->RowCount && a.ColCount == b->ColCount && a.Cells == b->Cells;
}

// The window's own keys act wherever the focus is, except in a count box, where letters are text
// and Ctrl+Z and its siblings the box's undo and redo. Return there is SET, which the focus
// checks of CheckKey try.
enum class OwnKey {
    None,
    TakeBack,
    Replay,
    Hint,
    WinningMoves,
    LastMove,
    RandomPosition,
    Copy,
    Paste,
    Help
};

OwnKey OwnKeyOf(const StormEvent& event, Focus focus) {
    if (event.KeyCode == Qt::Key_F1) {
        return OwnKey::Help;
    }
    if (focus == Focus::Rows || focus == Focus::Cols) {
        return OwnKey::None;
    }
    const bool ctrl = event.Modifiers.testFlag(Qt::ControlModifier);
    const bool shift = event.Modifiers.testFlag(Qt::ShiftModifier);
    switch (event.KeyCode) {
    case Qt::Key_Z:
        return !ctrl ? OwnKey::None : shift ? OwnKey::Replay : OwnKey::TakeBack;
    case Qt::Key_Y:
        return ctrl && !shift ? OwnKey::Replay : OwnKey::None;
    case Qt::Key_H:
        return ctrl ? OwnKey::None : OwnKey::Hint;
    case Qt::Key_W:
        return ctrl ? OwnKey::None : OwnKey::WinningMoves;
    case Qt::Key_L:
        return ctrl ? OwnKey::None : OwnKey::LastMove;
    case Qt::Key_N:
        return ctrl ? OwnKey::None : OwnKey::RandomPosition;
    case Qt::Key_C:
        return ctrl && !shift ? OwnKey::Copy : OwnKey::None;
    case Qt::Key_V:
        return ctrl && !shift ? OwnKey::Paste : OwnKey::None;
    default:
        return OwnKey::None;
    }
}

bool EndBox(const SeenBox& box) {
    return box.Icon == QMessageBox::NoIcon && (box.Text == YouWin || box.Text == ComputerWins);
}

long EndBoxes(const std::vector<SeenBox>& boxes) {
    return static_cast<long>(std::count_if(boxes.begin(), boxes.end(), EndBox));
}

std::string MoveText(const std::optional<engine::Move>& move) {
    if (!move) {
        return "no move";
    }
    return "row " + std::to_string(move->FromRow) + " from column " +
           std::to_string(move->FromCol) + " to column " + std::to_string(move->ToCol);
}

std::string TallyText(const engine::LevelTally& tally) {
    return "played " + std::to_string(tally.Played) + ", won " + std::to_string(tally.Won) +
           ", lost " + std::to_string(tally.Lost) + ", streak " + std::to_string(tally.Streak) +
           ", best streak " + std::to_string(tally.BestStreak);
}

// A game counted as the record's rules say: a win lengthens the streak, a loss ends it.
void CountGame(engine::LevelTally& tally, bool won) {
    ++tally.Played;
    if (won) {
        ++tally.Won;
        ++tally.Streak;
        tally.BestStreak = std::max(tally.BestStreak, tally.Streak);
    } else {
        ++tally.Lost;
        tally.Streak = 0;
    }
}

} // namespace

const char* FocusName(Focus focus) {
    switch (focus) {
    case Focus::Nothing:
        return "nothing";
    case Focus::Rows:
        return "the rows box";
    case Focus::Cols:
        return "the columns box";
    case Focus::SetButton:
        return "SET";
    case Focus::PlayButton:
        return "PLAY";
    case Focus::Black:
        return "RadioButton1";
    case Focus::White:
        return "RadioButton2";
    case Focus::Board:
        return "the board";
    case Focus::Other:
        break;
    }
    return "another widget";
}

bool SameBoard(const std::optional<engine::Board>& a, const std::optional<engine::Board>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->RowCount == b->RowCount && a->ColCount == b->ColCount && a->Cells == b->Cells);
}

std::string Counts(const std::optional<engine::Board>& board) {
    if (!board) {
        return "no board";
    }
    return std::to_string(board->RowCount) + " x " + std::to_string(board->ColCount);
}

SetOutcome ExpectedSet(const std::string& rowsText, const std::string& colsText) {
    SetOutcome outcome;
    // The columns are read first, so a bad column text is the one reported.
    for (const std::string* text : {&colsText, &rowsText}) {
        try {
            (text == &colsText ? outcome.Cols : outcome.Rows) = platform::StrToInt(*text);
        } catch (const platform::EConvertError&) {
            outcome.What = SetOutcome::NotANumber;
            outcome.RefusedText = *text;
            return outcome;
        }
    }
    if (outcome.Cols < 0 || outcome.Rows < 0) {
        outcome.What = SetOutcome::Negative;
        outcome.RefusedText = outcome.Cols < 0 ? colsText : rowsText;
    } else if (std::int64_t{outcome.Rows} * outcome.Cols > engine::Game::MaxCells) {
        outcome.What = SetOutcome::TooLarge;
    }
    return outcome;
}

void StormChecks::CheckEvent(const Observation& seen, Problems& problems) {
    const StormEvent& event = seen.Event;
    Expected = {};
    TakenBackRound.reset();
    CheckEventItself(seen, problems);
    if (event.Kind != EventKind::Key || OwnKeyOf(event, seen.Before.FocusOn) == OwnKey::None) {
        FollowLine(seen);
    }
    // A click on the panel is left to the invariants, and may have pressed PLAY once, twice or
    // not at all, and so may Return on PLAY: each end box it showed may or may not be the first
    // of its game, and the game after it is one the storm cannot be sure of.
    const bool panelClick =
        seen.Done.Ran && seen.Done.Where == Target::Panel &&
        (event.Kind == EventKind::Click || event.Kind == EventKind::DoubleClick ||
         event.Kind == EventKind::CellClick);
    const bool onPlay =
        panelClick && event.Button == Qt::LeftButton && PlayButton.contains(seen.Done.At);
    const bool returnOnPlay = event.Kind == EventKind::Key && event.KeyCode == Qt::Key_Return &&
                              seen.Before.FocusOn == Focus::PlayButton;
    const long ends = EndBoxes(seen.Boxes);
    if (onPlay || returnOnPlay || (panelClick && ends > 0)) {
        Expected = {};
        Expected.Unsure = ends;
        Recorded.Known = false;
    }
    CheckRecord(seen, problems);
    if (seen.After.Playing == 0) {
        Recorded = {};
    }
}

void StormChecks::CheckEventItself(const Observation& seen, Problems& problems) {
    const StormEvent& event = seen.Event;
    const Performed& done = seen.Done;
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    const std::vector<SeenBox>& boxes = seen.Boxes;
    const bool painted = seen.Painted;
    const long presses = seen.Presses;
    // The keyboard cursor: SET takes it to the top-left cell, keys move it as CheckKey says, and
    // a click on a cell takes it there while the board has the focus; nothing else moves it. A
    // click on the panel may have pressed SET, so only the invariants speak for it.
    const bool panelClick = done.Where == Target::Panel;
    if (event.Kind != EventKind::Set && event.Kind != EventKind::Key && !panelClick) {
        CellRef cursor = before.Cursor;
        const bool onForm =
            done.Ran && done.Where == Target::Form &&
            (event.Kind == EventKind::Click || event.Kind == EventKind::DoubleClick ||
             event.Kind == EventKind::CellClick);
        if (onForm && before.FocusOn == Focus::Board && before.Board) {
            const engine::Board& board = *before.Board;
            if (const auto cell =
                    CellAt(ComputeLayout(board.RowCount, board.ColCount), board.RowCount,
                           board.ColCount, done.At.x(), done.At.y())) {
                cursor = {cell->Row, cell->Col};
            }
        }
        if (after.Cursor != cursor) {
            problems.push_back("the keyboard cursor moved to (" + std::to_string(after.Cursor.Row) +
                               ", " + std::to_string(after.Cursor.Col) + "), not to (" +
                               std::to_string(cursor.Row) + ", " + std::to_string(cursor.Col) +
                               ")");
        }
    }
    if (event.Kind != EventKind::Setting &&
        (after.Level != before.Level || after.Coach != before.Coach ||
         after.ShowingWins != before.ShowingWins)) {
        problems.push_back("the level, the coach or the winning moves' marks changed by no choice "
                           "of theirs");
    }
    if (!done.Ran) {
        if (presses != 0 || !boxes.empty() || !SameBoard(before.Board, after.Board)) {
            problems.push_back("an event that did nothing changed something");
        }
        return;
    }
    const auto unchanged = [&](const char* by) {
        if (!SameBoard(before.Board, after.Board)) {
            problems.push_back(std::string(by) + " changed the board (" + Counts(before.Board) +
                               " before, " + Counts(after.Board) + " after)");
        }
        if (after.Playing != before.Playing || after.Endgame != before.Endgame) {
            problems.push_back(std::string(by) + " changed the game's flags");
        }
        if (!painted && after.Status != before.Status) {
            problems.push_back(std::string(by) + " changed the status label from \"" +
                               before.Status + "\" to \"" + after.Status + "\"");
        }
    };
    const auto noBoxes = [&](const char* by) {
        for (const SeenBox& box : boxes) {
            problems.push_back(std::string(by) + " showed the box \"" + box.Text + "\"");
        }
    };
    for (const SeenBox& box : boxes) {
        if (box.Title != platform::Application->Title()) {
            problems.push_back("a box is captioned \"" + box.Title + "\", not \"" +
                               platform::Application->Title() + "\"");
        }
    }

    switch (event.Kind) {
    case EventKind::Click:
    case EventKind::DoubleClick:
    case EventKind::CellClick:
        if (done.Where == Target::Panel) {
            // The panel's controls take these; only the invariants below speak for them.
            if (presses != 0) {
                problems.push_back("a click on the panel reached the form's mouse handler");
            }
            return;
        }
        if (presses != done.Presses) {
            problems.push_back("the form's mouse handler ran " + std::to_string(presses) +
                               " times for " + std::to_string(done.Presses) + " presses");
        }
        CheckClick(seen, done, problems);
        return;
    case EventKind::Set:
        CheckSet(seen, event, problems);
        return;
    case EventKind::Play:
        CheckPlay(seen, problems);
        return;
    case EventKind::Radio: {
        const bool second = after.WhiteChosen;
        if (after.BlackChosen == after.WhiteChosen || second != event.Second) {
            problems.push_back(std::string("after choosing ") +
                               (event.Second ? "RadioButton2" : "RadioButton1") +
                               " the buttons read " + (after.BlackChosen ? "checked" : "clear") +
                               " and " + (after.WhiteChosen ? "checked" : "clear"));
        }
        unchanged("a radio button");
        noBoxes("a radio button");
        return;
    }
    case EventKind::Resize:
        unchanged("a resize");
        noBoxes("a resize");
        return;
    case EventKind::Key:
        if (presses != 0) {
            problems.push_back("a key reached the form's mouse handler");
        }
        CheckKey(seen, problems);
        return;
    case EventKind::Uncover:
        if (!event.Second && (!painted || after.Status != "")) {
            problems.push_back("Repaint did not run the paint handler and clear the status label");
        }
        if (!SameBoard(before.Board, after.Board) || after.Playing != before.Playing ||
            after.Endgame != before.Endgame) {
            problems.push_back("a repaint changed the game's state");
        }
        noBoxes("a repaint");
        return;
    case EventKind::Setting:
        CheckSetting(seen, problems);
        return;
    }
}

// A key may do nothing to the game, or what the focused control does when it is pressed: SET,
// PLAY, a radio button, or a click on a cell of a board that takes keys. Whichever the window did
// must have been done in full; which one it was is read off the outcome.
void StormChecks::CheckKey(const Observation& seen, Problems& problems) {
    const StormEvent& event = seen.Event;
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    const std::vector<SeenBox>& boxes = seen.Boxes;
    const bool painted = seen.Painted;
    ++Counted.KeysByFocus[static_cast<std::size_t>(before.FocusOn)];
    switch (OwnKeyOf(event, before.FocusOn)) {
    case OwnKey::TakeBack:
        CheckTakeBack(seen, problems);
        return;
    case OwnKey::Replay:
        CheckReplay(seen, problems);
        return;
    case OwnKey::Hint:
        // Its marks lie over the board, never in the form's image, which the square check holds
        // to the cells; a hint takes the keyboard cursor to the hinted piece.
        CheckHint(seen, problems);
        return;
    case OwnKey::WinningMoves:
        CheckWinningMoves(seen, problems);
        return;
    case OwnKey::LastMove:
        CheckNothingChanged(seen, "L", problems);
        return;
    case OwnKey::RandomPosition:
        CheckRandomPosition(seen, problems);
        return;
    case OwnKey::Copy:
        CheckCopy(seen, problems);
        return;
    case OwnKey::Paste:
        CheckPaste(seen, problems);
        return;
    case OwnKey::Help:
        CheckHelp(seen, problems);
        return;
    case OwnKey::None:
        break;
    }
    // In a count box Ctrl+C is the box's own copy, of its selection when it has one, which the
    // storm does not see: a clipboard it changed holds a count's text, which is no position code.
    const bool countBox = before.FocusOn == Focus::Rows || before.FocusOn == Focus::Cols;
    if (countBox && event.KeyCode == Qt::Key_C && event.Modifiers == Qt::ControlModifier &&
        seen.Clipboard != CopiedText) {
        Copied.reset();
        CopiedText = seen.Clipboard;
    }
    // On the board the arrows move the cursor one cell and stop at the edges, Ctrl with Left or
    // Right takes it to the next piece of its row that way, if there is one, and Home and End take
    // it to the ends of its row; every other key leaves it where it was.
    CellRef cursor = before.Cursor;
    if (before.FocusOn == Focus::Board && before.CursorShown && before.Board) {
        const std::int32_t lastRow = before.Board->RowCount - 1;
        const std::int32_t lastCol = before.Board->ColCount - 1;
        const bool ctrl = event.Modifiers.testFlag(Qt::ControlModifier);
        const auto nextPiece = [&](int step) {
            for (std::int32_t c = cursor.Col + step; c >= 0 && c <= lastCol; c += step) {
                if (engine::StateAt(*before.Board, cursor.Row, c) != engine::Empty) {
                    return c;
                }
            }
            return cursor.Col;
        };
        switch (event.KeyCode) {
        case Qt::Key_Left:
            cursor.Col = ctrl ? nextPiece(-1) : std::max(cursor.Col - 1, 0);
            break;
        case Qt::Key_Right:
            cursor.Col = ctrl ? nextPiece(1) : std::min(cursor.Col + 1, lastCol);
            break;
        case Qt::Key_Up:
            cursor.Row = std::max(cursor.Row - 1, 0);
            break;
        case Qt::Key_Down:
            cursor.Row = std::min(cursor.Row + 1, lastRow);
            break;
        // Ctrl takes Home and End to the top and bottom rows; a page is sixteen rows.
        case Qt::Key_Home:
            (ctrl ? cursor.Row : cursor.Col) = 0;
            break;
        case Qt::Key_End:
            (ctrl ? cursor.Row : cursor.Col) = ctrl ? lastRow : lastCol;
            break;
        case Qt::Key_PageUp:
            cursor.Row = std::max(cursor.Row - 16, 0);
            break;
        case Qt::Key_PageDown:
            cursor.Row = std::min(cursor.Row + 16, lastRow);
            break;
        default:
            break;
        }
    }
    const auto cursorText = [](CellRef cell) {
        return "(" + std::to_string(cell.Row) + ", " + std::to_string(cell.Col) + ")";
    };
    Problems nothing;
    if (after.Cursor != cursor) {
        nothing.push_back("moved the cursor from " + cursorText(before.Cursor) + " to " +
                          cursorText(after.Cursor) + ", not to " + cursorText(cursor));
    }
    if (!SameBoard(before.Board, after.Board) || after.Playing != before.Playing ||
        after.Endgame != before.Endgame) {
        nothing.push_back("changed the game's state");
    }
    if (!painted && after.Status != before.Status) {
        nothing.push_back("changed the status label");
    }
    for (const SeenBox& box : boxes) {
        nothing.push_back("showed the box \"" + box.Text + "\"");
    }
    const bool radioOnly = before.FocusOn == Focus::Black || before.FocusOn == Focus::White;
    if (!radioOnly &&
        (after.BlackChosen != before.BlackChosen || after.WhiteChosen != before.WhiteChosen)) {
        nothing.push_back("changed the radio buttons");
    }
    if (radioOnly && after.BlackChosen == after.WhiteChosen) {
        nothing.push_back("left the radio buttons reading both the same");
    }
    if (nothing.empty()) {
        // Space presses PLAY, which starts the game again from the board as it stands without a
        // sign when black moves first in a game under way: a new game all the same.
        if (before.FocusOn == Focus::PlayButton && event.KeyCode == Qt::Key_Space && before.Board &&
            !engine::ValidatePosition(*before.Board)) {
            Recorded = {};
        }
        return;
    }
    // It did something: try what the focused control does, keeping the tally and what the
    // record is to count only for the one that matches.
    const Tally counted = Counted;
    const RecordedGame recorded = Recorded;
    const RecordChange expected = Expected;
    const std::optional<LinePoint> takenBack = TakenBackRound;
    std::vector<Problems> tried;
    const auto attempt = [&](const auto& check) {
        Problems found;
        check(found);
        if (found.empty()) {
            ++Counted.KeysActed;
            return true;
        }
        Counted = counted;
        Recorded = recorded;
        Expected = expected;
        TakenBackRound = takenBack;
        tried.push_back(std::move(found));
        return false;
    };
    // SET pressed with the counts the boxes hold.
    const auto checkSet = [&](Problems& found) {
        StormEvent set;
        set.Kind = EventKind::Set;
        set.RowsText = after.RowsText;
        set.ColsText = after.ColsText;
        CheckSet(seen, set, found);
    };
    switch (before.FocusOn) {
    case Focus::Rows:
    case Focus::Cols:
        // Return in a count box presses SET.
        if (event.KeyCode == Qt::Key_Return && attempt(checkSet)) {
            return;
        }
        break;
    case Focus::SetButton:
        if (attempt(checkSet)) {
            return;
        }
        break;
    case Focus::PlayButton:
        if (attempt([&](Problems& found) {
                CheckPlay(seen, found);
                CheckCursorStays(seen, found);
            })) {
            return;
        }
        break;
    case Focus::Board:
        // Space and Return act on the cursor's cell as a click on it does, and leave the cursor.
        if (before.CursorShown &&
            (event.KeyCode == Qt::Key_Space || event.KeyCode == Qt::Key_Return)) {
            const BoardLayout g = ComputeLayout(before.Board->RowCount, before.Board->ColCount);
            Performed click;
            click.Where = Target::Form;
            click.Presses = 1;
            click.At = QPoint(
                static_cast<int>(g.GridLeft + before.Cursor.Col * g.CellWidth + g.CellWidth / 2),
                static_cast<int>(g.GridTop + before.Cursor.Row * g.CellWidth + g.CellWidth / 2));
            if (attempt([&](Problems& found) {
                    CheckClick(seen, click, found);
                    CheckCursorStays(seen, found);
                })) {
                return;
            }
        }
        break;
    default:
        break;
    }
    const Problems& shown = tried.empty() ? nothing : tried.front();
    for (const std::string& problem : shown) {
        problems.push_back("the key " + Describe(event).substr(4) + " with the focus on " +
                           FocusName(before.FocusOn) + ": " + problem);
    }
}

void StormChecks::CheckNothingChanged(const Observation& seen, const char* by, Problems& problems) {
    CheckQuiet(
        seen, std::string("the key ") + by + " with the focus on " + FocusName(seen.Before.FocusOn),
        problems);
}

void StormChecks::CheckQuiet(const Observation& seen, const std::string& what, Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    if (!seen.ComputerDraws.empty() || !seen.MistakeDraws.empty()) {
        problems.push_back(what + " drew from the computer's random sources");
    }
    if (!SameBoard(before.Board, after.Board) || after.Playing != before.Playing ||
        after.Endgame != before.Endgame) {
        problems.push_back(what + " changed the game's state");
    }
    if (!seen.Painted && after.Status != before.Status) {
        problems.push_back(what + " changed the status label");
    }
    for (const SeenBox& box : seen.Boxes) {
        problems.push_back(what + " showed the box \"" + box.Text + "\"");
    }
    if (after.BlackChosen != before.BlackChosen || after.WhiteChosen != before.WhiteChosen) {
        problems.push_back(what + " changed the radio buttons");
    }
    if (after.Cursor != before.Cursor) {
        problems.push_back(what + " moved the keyboard cursor");
    }
}

// Back to the point before the last round on the board: its position and flag, the value black
// faces there in the status label, no box.
void StormChecks::CheckTakeBack(const Observation& seen, Problems& problems) {
    const Snapshot& after = seen.After;
    // A round taken back always moves black's piece back, and is help in the game's record.
    if (!SameBoard(seen.Before.Board, after.Board)) {
        Recorded.Assisted = true;
    }
    if (seen.Before.Playing == 0 || (Line.Known && Line.At == 0)) {
        CheckNothingChanged(
            seen, seen.Before.Playing == 0 ? "Ctrl+Z before PLAY" : "Ctrl+Z at the game's start",
            problems);
        return;
    }
    CheckCursorStays(seen, problems);
    if (after.Playing != 1 || !seen.Boxes.empty()) {
        problems.push_back("Ctrl+Z left play mode or showed a box");
    }
    if (!Line.Known) {
        return;
    }
    const LinePoint& point = Line.Points[Line.At - 1];
    const std::string where = "Ctrl+Z from point " + std::to_string(Line.At) + " of the game";
    if (!SameCells(point.Board, after.Board)) {
        problems.push_back(where + " did not give back the position of the point before it");
    }
    if (after.Endgame != point.Endgame) {
        problems.push_back(where + " left the endgame flag at " + std::to_string(after.Endgame) +
                           ", not " + std::to_string(point.Endgame));
    }
    const std::string value = engine::StatusText(NimValue(point.Board));
    // The first point's label may have held anything; every later one showed the value.
    const bool seenBefore = Line.At > 1 && point.StatusSeen && BlackHasMove(point.Board);
    if (!seen.Painted && (after.Status != value || (seenBefore && after.Status != point.Status))) {
        problems.push_back(where + " shows \"" + after.Status + "\", not \"" + value + "\"");
    }
    --Line.At;
    ++Counted.TakeBacks;
}

// On to the next point taken back: its position and flag, and the same messages and label as the
// round showed the first time.
void StormChecks::CheckReplay(const Observation& seen, Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    if (before.Playing == 0 || (Line.Known && Line.At + 1 >= Line.Points.size())) {
        CheckNothingChanged(
            seen, before.Playing == 0 ? "Ctrl+Y before PLAY" : "Ctrl+Y with nothing taken back",
            problems);
        return;
    }
    CheckCursorStays(seen, problems);
    if (after.Playing != 1) {
        problems.push_back("Ctrl+Y left play mode");
    }
    if (!Line.Known) {
        return;
    }
    const LinePoint& point = Line.Points[Line.At + 1];
    const std::string where = "Ctrl+Y to point " + std::to_string(Line.At + 1) + " of the game";
    if (!SameCells(point.Board, after.Board)) {
        problems.push_back(where + " did not give back that point's position");
    }
    if (after.Endgame != point.Endgame) {
        problems.push_back(where + " left the endgame flag at " + std::to_string(after.Endgame) +
                           ", not " + std::to_string(point.Endgame));
    }
    std::vector<std::string> boxes;
    for (const SeenBox& box : seen.Boxes) {
        boxes.push_back(box.Text);
    }
    if (boxes != point.Boxes) {
        problems.push_back(where + " showed " + std::to_string(boxes.size()) +
                           " boxes, where the round first showed " +
                           std::to_string(point.Boxes.size()));
    }
    // After the computer's win the label keeps what it showed; otherwise it shows the value, as
    // it did the first time.
    const bool shown = BlackHasMove(point.Board);
    const std::string status = shown ? engine::StatusText(NimValue(point.Board)) : before.Status;
    if (!seen.Painted &&
        (after.Status != status || (shown && point.StatusSeen && after.Status != point.Status))) {
        problems.push_back(where + " shows \"" + after.Status + "\", not \"" + status + "\"");
    }
    ++Line.At;
    ++Counted.Replays;
}

// A random position on the same board, back in set-up: one black and one white piece in every
// row, the label empty, the endgame flag and the cursor as they were.
void StormChecks::CheckRandomPosition(const Observation& seen, Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    // What N cannot act on it refuses first, with no question.
    if (!before.Board) {
        CheckNothingChanged(seen, "N before SET", problems);
        return;
    }
    const engine::Board& board = *before.Board;
    if (board.RowCount <= 0 || board.ColCount <= 0 ||
        ComputeLayout(board.RowCount, board.ColCount).CellWidth <= 0) {
        CheckNothingChanged(seen, "N on a board without cells to show", problems);
        return;
    }
    if (board.ColCount < 2) {
        CheckNothingChanged(seen, "N on one column", problems);
        return;
    }
    if (before.Playing != 0 && !before.GameOver) {
        // A game that N would throw away is asked for first, and the storm's Esc answers No.
        if (seen.Boxes.size() != 1 || seen.Boxes[0].Icon != QMessageBox::Question) {
            problems.push_back("N in a game did not ask first");
        }
        Observation rest = seen;
        rest.Boxes.clear();
        CheckNothingChanged(rest, "N answered No", problems);
        return;
    }
    CheckCursorStays(seen, problems);
    if (!after.Board || after.Board->RowCount != before.Board->RowCount ||
        after.Board->ColCount != before.Board->ColCount) {
        problems.push_back("N changed the board's counts");
        return;
    }
    for (std::int32_t r = 0; r < after.Board->RowCount; ++r) {
        const RowPieces row = CountRow(*after.Board, r);
        if (row.Blacks != 1 || row.Whites != 1) {
            problems.push_back("N left row " + std::to_string(r) + " with " +
                               std::to_string(row.Blacks) + " black and " +
                               std::to_string(row.Whites) + " white pieces");
            break;
        }
    }
    if (after.Playing != 0 || after.Endgame != before.Endgame || after.Status != "" ||
        !seen.Boxes.empty()) {
        problems.push_back("N did not return to set-up as SET does, or showed a box");
    }
    ++Counted.RandomPositions;
    Line = {};
}

// Ctrl+C changes nothing in the window; with a board, the clipboard holds it from then on.
void StormChecks::CheckCopy(const Observation& seen, Problems& problems) {
    CheckNothingChanged(seen, "Ctrl+C", problems);
    if (seen.Before.Board) {
        Copied = seen.Before.Board;
        CopiedText = seen.Clipboard;
        ++Counted.Copies;
    }
}

// Ctrl+V: nothing copied yet is no code, refused in one box; in a game it asks first, which Esc
// answers No; otherwise the board copied is back exactly, in set-up, its counts in the boxes.
void StormChecks::CheckPaste(const Observation& seen, Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    if (!Copied || (before.Board && before.Playing != 0 && !before.GameOver)) {
        if (seen.Boxes.size() != 1) {
            problems.push_back(Copied ? "Ctrl+V in a game did not ask first"
                                      : "Ctrl+V of no code did not refuse it in a box");
        }
        Observation rest = seen;
        rest.Boxes.clear();
        CheckNothingChanged(rest, "a refused or declined Ctrl+V", problems);
        return;
    }
    if (!SameBoard(after.Board, Copied)) {
        problems.push_back("Ctrl+V did not set up the board Ctrl+C copied");
    }
    if (after.Playing != 0 || after.Status != "" || !seen.Boxes.empty()) {
        problems.push_back("Ctrl+V did not return to set-up as SET does, or showed a box");
    }
    if (after.RowsText != std::to_string(Copied->RowCount) ||
        after.ColsText != std::to_string(Copied->ColCount)) {
        problems.push_back("Ctrl+V left the count boxes reading " + after.RowsText + " and " +
                           after.ColsText);
    }
    if (after.Cursor != CellRef{0, 0}) {
        problems.push_back("Ctrl+V did not take the cursor to the top-left cell");
    }
    ++Counted.Pastes;
    Line = {};
}

// The help shows its first part, the rules, which the storm's Esc closes, and with it the help.
// H: in a game that is not over, on black's turn with a winning move, the cursor goes to the
// piece of the topmost row whose gap the move shrinks; otherwise nothing changes.
void StormChecks::CheckHint(const Observation& seen, Problems& problems) {
    const Snapshot& before = seen.Before;
    CellRef cursor = before.Cursor;
    if (before.Board && before.Playing != 0 && !before.GameOver && BlackHasMove(*before.Board)) {
        const std::int32_t nim = NimValue(*before.Board);
        // A hint given is help in the game's record.
        if (nim != 0) {
            Recorded.Assisted = true;
        }
        for (std::int32_t r = 0; nim != 0 && r < before.Board->RowCount; ++r) {
            const RowPieces row = CountRow(*before.Board, r);
            const std::int32_t gap = (row.B < row.W ? row.W - row.B : row.B - row.W) - 1;
            if ((nim ^ gap) < gap) {
                cursor = {r, row.B};
                break;
            }
        }
    }
    if (cursor == before.Cursor) {
        CheckNothingChanged(seen, "H", problems);
        return;
    }
    Snapshot moved = before;
    moved.Cursor = cursor;
    const Observation expected{
        seen.Event,         seen.Done,         moved,         seen.After,      seen.Boxes,
        seen.Painted,       seen.Presses,      seen.Answered, seen.SameCounts, seen.Changed,
        seen.ComputerDraws, seen.MistakeDraws, seen.Clipboard};
    CheckNothingChanged(expected, "H", problems);
}

// W reads black's winning moves out and changes nothing; on black's turn in a game that is not
// over it has shown them, which is help in the game's record.
void StormChecks::CheckWinningMoves(const Observation& seen, Problems& problems) {
    CheckNothingChanged(seen, "W", problems);
    const Snapshot& before = seen.Before;
    if (before.Board && before.Playing != 0 && !before.GameOver && BlackHasMove(*before.Board)) {
        Recorded.Assisted = true;
        ++Counted.WinningMovesRead;
    }
}

// The setting chosen holds from now on, the others stay, and nothing of the game changes: the
// level acts from the computer's next turn, and the marks lie over the board, never in the form's
// image, which the square check holds to the cells.
void StormChecks::CheckSetting(const Observation& seen, Problems& problems) {
    const StormEvent& event = seen.Event;
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    engine::Level level = before.Level;
    bool coach = before.Coach;
    bool shown = before.ShowingWins;
    switch (event.Setting) {
    case SettingKind::Level:
        level = event.Level;
        ++Counted.LevelsChosen;
        break;
    case SettingKind::Coach:
        coach = !coach;
        ++Counted.CoachSwitched;
        break;
    case SettingKind::WinningMoves:
        shown = !shown;
        ++Counted.WinningMovesSwitched;
        break;
    }
    const std::string what = Describe(event);
    if (after.Level != level) {
        problems.push_back(what + ": the computer plays at " + engine::LevelKey(after.Level) +
                           ", not " + engine::LevelKey(level));
    }
    if (after.Coach != coach || after.ShowingWins != shown) {
        problems.push_back(what + ": the coach is " + (after.Coach ? "on" : "off") +
                           " and the marks " + (after.ShowingWins ? "on" : "off") + ", not " +
                           (coach ? "on" : "off") + " and " + (shown ? "on" : "off"));
    }
    CheckQuiet(seen, what, problems);
}

// Every level's counts add up after any event, and only the games the event ended for the first
// time since their PLAY were added, each to its level and kind, once.
void StormChecks::CheckRecord(const Observation& seen, Problems& problems) {
    const engine::RecordBook& before = seen.Before.Record;
    const engine::RecordBook& after = seen.After.Record;
    std::array<std::array<engine::LevelTally, 2>, engine::LevelCount> expected{};
    for (std::size_t l = 0; l < engine::LevelCount; ++l) {
        for (const bool assisted : {false, true}) {
            expected[l][assisted ? 1 : 0] = before.Of(static_cast<engine::Level>(l), assisted);
        }
    }
    for (const CountedGame& game : Expected.Games) {
        CountGame(expected[static_cast<std::size_t>(game.Level)][game.Assisted ? 1 : 0], game.Won);
    }
    long unsure = 0;
    for (std::size_t l = 0; l < engine::LevelCount; ++l) {
        for (const bool assisted : {false, true}) {
            const auto level = static_cast<engine::Level>(l);
            const engine::LevelTally& tally = after.Of(level, assisted);
            const std::string which = std::string("the record of ") + engine::LevelKey(level) +
                                      (assisted ? " games with help" : " games alone");
            if (tally.Played < 0 || tally.Won < 0 || tally.Lost < 0 || tally.Streak < 0 ||
                tally.Won + tally.Lost != tally.Played || tally.Streak > tally.BestStreak ||
                tally.BestStreak > tally.Won) {
                problems.push_back(which + " does not add up: " + TallyText(tally));
            }
            Counted.GamesRecorded += tally.Played - before.Of(level, assisted).Played;
            const engine::LevelTally& want = expected[l][assisted ? 1 : 0];
            if (tally == want) {
                continue;
            }
            // A game the storm cannot place may have been counted here.
            const std::int64_t games = tally.Played - want.Played;
            if (games > 0 && tally.Won >= want.Won && tally.Lost >= want.Lost &&
                (tally.Won - want.Won) + (tally.Lost - want.Lost) == games) {
                unsure += games;
                continue;
            }
            problems.push_back(which + " went from " + TallyText(before.Of(level, assisted)) +
                               " to " + TallyText(tally) + ", not to " + TallyText(want));
        }
    }
    Counted.GamesUnplaced += unsure;
    if (unsure > Expected.Unsure) {
        problems.push_back(std::to_string(unsure - Expected.Unsure) +
                           " more games entered the record than the boxes that ended a game for "
                           "the first time");
    }
}

void StormChecks::CheckHelp(const Observation& seen, Problems& problems) {
    const std::vector<SeenBox>& boxes = seen.Boxes;
    if (boxes.size() != 1 || boxes[0].Icon != QMessageBox::Information ||
        boxes[0].Text.find("遊び方") != 0 || boxes[0].Buttons.size() != 2) {
        problems.push_back("F1 showed " + std::to_string(boxes.size()) +
                           " boxes instead of the help's first part");
    }
    Observation rest = seen;
    rest.Boxes.clear();
    CheckNothingChanged(rest, "F1", problems);
}

LinePoint StormChecks::PointOf(const Observation& seen) const {
    LinePoint point{*seen.After.Board, seen.After.Endgame, seen.After.Status, !seen.Painted, {}};
    // The coach asks only when the move is first made, never when it is played again.
    for (const SeenBox& box : seen.Boxes) {
        if (box.Icon != QMessageBox::Question) {
            point.Boxes.push_back(box.Text);
        }
    }
    return point;
}

// PLAY starts the line afresh; each round of black's move and the computer's answer adds a point,
// dropping those taken back. SET and N end it.
void StormChecks::FollowLine(const Observation& seen) {
    const StormEvent& event = seen.Event;
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    if (after.Playing == 0 || !after.Board) {
        Line = {};
        return;
    }
    const auto start = [&] {
        Line = {};
        Line.Known = after.Board->Cells.size() <= LineCellLimit;
        if (Line.Known) {
            Line.Points.push_back(PointOf(seen));
        }
    };
    const auto round = [&] {
        // The coach's Yes left the board as it was, and the round among those taken back.
        if (TakenBackRound) {
            if (Line.Known) {
                Line.Points.resize(Line.At + 1);
                Line.Points.push_back(*TakenBackRound);
            }
            return;
        }
        if (before.Playing == 1 && !SameBoard(before.Board, after.Board) && Line.Known) {
            Line.Points.resize(Line.At + 1);
            Line.Points.push_back(PointOf(seen));
            ++Line.At;
        }
    };
    switch (event.Kind) {
    case EventKind::Play:
        start();
        return;
    case EventKind::Click:
    case EventKind::DoubleClick:
    case EventKind::CellClick:
        if (seen.Done.Where == Target::Panel) {
            // A press well inside PLAY presses it; one on its edge may or may not. Buttons
            // answer the left button alone, so another leaves the game where it is.
            if (event.Button != Qt::LeftButton) {
                return;
            }
            if (PlayButton.adjusted(4, 4, -4, -4).contains(seen.Done.At)) {
                start();
            } else if (PlayButton.contains(seen.Done.At)) {
                Line = {};
            }
            return;
        }
        round();
        return;
    case EventKind::Key:
        if (before.FocusOn == Focus::PlayButton && event.KeyCode == Qt::Key_Space) {
            start();
        } else if (before.FocusOn == Focus::PlayButton && event.KeyCode == Qt::Key_Return) {
            Line = {};
        } else if (before.FocusOn == Focus::Board) {
            round();
        }
        return;
    default:
        return;
    }
}

void StormChecks::CheckCursorStays(const Observation& seen, Problems& problems) {
    if (seen.After.Cursor != seen.Before.Cursor) {
        problems.push_back("the keyboard cursor moved");
    }
}

void StormChecks::CheckClick(const Observation& seen, const Performed& done, Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    const std::vector<SeenBox>& boxes = seen.Boxes;
    const bool painted = seen.Painted;
    const auto expectQuiet = [&](const char* what) {
        if (!SameBoard(before.Board, after.Board) || after.Playing != before.Playing ||
            after.Endgame != before.Endgame) {
            problems.push_back(std::string(what) + " changed the game's state");
        }
        if (!painted && after.Status != before.Status) {
            problems.push_back(std::string(what) + " changed the status label");
        }
        for (const SeenBox& box : boxes) {
            problems.push_back(std::string(what) + " showed the box \"" + box.Text + "\"");
        }
    };
    if (!before.Board) {
        expectQuiet("a click before the first SET");
        return;
    }
    const engine::Board& board = *before.Board;
    const auto cell = CellAt(ComputeLayout(board.RowCount, board.ColCount), board.RowCount,
                             board.ColCount, done.At.x(), done.At.y());
    if (!cell) {
        expectQuiet("a click outside every cell");
        return;
    }
    const std::size_t index =
        static_cast<std::size_t>(cell->Row) * static_cast<std::size_t>(board.ColCount) +
        static_cast<std::size_t>(cell->Col);
    if (before.Playing == 0) {
        // Each press toggles the chosen colour in the cell, replacing the other colour.
        engine::Board expected = board;
        const engine::CellState colour = before.BlackChosen ? engine::Black : engine::White;
        for (int press = 0; press < done.Presses; ++press) {
            expected.Cells[index] = expected.Cells[index] == colour ? engine::Empty : colour;
        }
        if (!SameBoard(expected, after.Board)) {
            problems.push_back("a set-up click on cell (" + std::to_string(cell->Row) + ", " +
                               std::to_string(cell->Col) + ") did not toggle it as it should");
        }
        if (after.Playing != 0 || after.Endgame != before.Endgame) {
            problems.push_back("a set-up click changed the game's flags");
        }
        for (const SeenBox& box : boxes) {
            problems.push_back("a set-up click showed the box \"" + box.Text + "\"");
        }
        return;
    }
    // In a game only black's legal moves count; the second press of a double click then lands
    // on black's own new cell, which is no move.
    if (!BlackMayMoveTo(board, cell->Row, cell->Col)) {
        expectQuiet("an illegal move");
        return;
    }
    ++Counted.HumanMoves;
    engine::Board faced = board;
    const RowPieces row = CountRow(board, cell->Row);
    faced.Cells[index] = engine::Black;
    faced.Cells[static_cast<std::size_t>(cell->Row) * static_cast<std::size_t>(board.ColCount) +
                static_cast<std::size_t>(row.B)] = engine::Empty;
    if (after.Playing != 1) {
        problems.push_back("a move left play mode");
    }
    // A move made with the coach watching or the winning moves shown is made with help; the
    // coach asks about one that threw a win away, naming the first it missed.
    if (before.Coach || before.ShowingWins) {
        Recorded.Assisted = true;
    }
    std::optional<engine::Move> missed;
    if (before.Coach && NimValue(board) != 0 && NimValue(faced) != 0) {
        missed = FirstWinningBlackMove(board);
    }
    CheckTurn(seen, faced, before.Endgame, missed, problems);
}

void StormChecks::CheckSet(const Observation& seen, const StormEvent& event, Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    const std::vector<SeenBox>& boxes = seen.Boxes;
    const bool painted = seen.Painted;
    const std::string rowsText = after.RowsText;
    const std::string colsText = after.ColsText;
    if (rowsText != event.RowsText || colsText != event.ColsText) {
        problems.push_back("the boxes hold \"" + rowsText + "\" and \"" + colsText + "\" after " +
                           (event.Typed ? "typing" : "putting") + " \"" + event.RowsText +
                           "\" and \"" + event.ColsText + "\"");
    }
    if (after.Playing != 0) {
        problems.push_back("SET did not return to set-up mode");
    }
    if (after.Endgame != before.Endgame) {
        problems.push_back("SET changed the endgame flag");
    }
    if (after.Cursor != CellRef{0, 0}) {
        problems.push_back("SET left the keyboard cursor at (" + std::to_string(after.Cursor.Row) +
                           ", " + std::to_string(after.Cursor.Col) + "), not at the top left");
    }
    const SetOutcome outcome = ExpectedSet(rowsText, colsText);
    if (outcome.What == SetOutcome::Accepted) {
        for (const SeenBox& box : boxes) {
            problems.push_back("an accepted SET showed the box \"" + box.Text + "\"");
        }
        const bool rightBoard =
            after.Board && after.Board->RowCount == outcome.Rows &&
            after.Board->ColCount == outcome.Cols &&
            after.Board->Cells.size() ==
                static_cast<std::size_t>(std::int64_t{outcome.Rows} * outcome.Cols) &&
            AllEmpty(*after.Board);
        if (!rightBoard) {
            problems.push_back("SET of " + std::to_string(outcome.Rows) + " x " +
                               std::to_string(outcome.Cols) + " made " + Counts(after.Board) +
                               " or left pieces on it");
        }
        if (after.Status != "") {
            problems.push_back("SET left the status label at \"" + after.Status + "\"");
        }
        return;
    }
    // A refusal: one error box, and the board, its layout and the label as they were.
    if (boxes.size() != 1 || boxes[0].Icon != QMessageBox::Critical) {
        problems.push_back("a refused SET showed " + std::to_string(boxes.size()) +
                           " boxes instead of one error box");
    } else if (outcome.What == SetOutcome::NotANumber) {
        const std::string expected =
            platform::ErrorBoxText("'" + outcome.RefusedText + "' は整数ではありません");
        if (boxes[0].Text != expected) {
            problems.push_back("the conversion error reads \"" + boxes[0].Text + "\", not \"" +
                               expected + "\"");
        }
    } else if (outcome.What == SetOutcome::Negative &&
               boxes[0].Text.rfind("'" + outcome.RefusedText + "'", 0) != 0) {
        problems.push_back("the refusal of a negative count reads \"" + boxes[0].Text +
                           "\" and does not name \"" + outcome.RefusedText + "\"");
    }
    if (!SameBoard(before.Board, after.Board)) {
        problems.push_back("a refused SET changed the board from " + Counts(before.Board) + " to " +
                           Counts(after.Board));
    }
    if (after.Layout.CellWidth != before.Layout.CellWidth ||
        after.Layout.GridLeft != before.Layout.GridLeft ||
        after.Layout.GridTop != before.Layout.GridTop) {
        problems.push_back("a refused SET changed the layout");
    }
    if (!painted && after.Status != before.Status) {
        problems.push_back("a refused SET changed the status label");
    }
}

void StormChecks::CheckPlay(const Observation& seen, Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    const std::vector<SeenBox>& boxes = seen.Boxes;
    const bool painted = seen.Painted;
    if (!before.Board) {
        if (after.Board || after.Playing != before.Playing || !boxes.empty()) {
            problems.push_back("PLAY before the first SET did something");
        }
        return;
    }
    if (after.Endgame != 0 && (before.BlackChosen || engine::ValidatePosition(*before.Board))) {
        problems.push_back("PLAY did not clear the endgame flag");
    }
    if (const auto error = engine::ValidatePosition(*before.Board)) {
        if (boxes.size() != 1 || boxes[0].Text != *error || boxes[0].Icon != QMessageBox::NoIcon) {
            problems.push_back("PLAY on an invalid position should show only \"" + *error +
                               "\"; it showed " + std::to_string(boxes.size()) + " boxes" +
                               (boxes.empty() ? "" : ", the first \"" + boxes[0].Text + "\""));
        }
        if (!SameBoard(before.Board, after.Board) || after.Playing != before.Playing) {
            problems.push_back("a refused PLAY changed the board or the mode");
        }
        if (!painted && after.Status != before.Status) {
            problems.push_back("a refused PLAY changed the status label");
        }
        return;
    }
    ++Counted.GamesStarted;
    Recorded = {};
    if (after.Playing != 1) {
        problems.push_back("PLAY accepted a valid position but did not enter play mode");
    }
    if (before.BlackChosen) {
        if (!SameBoard(before.Board, after.Board) || !boxes.empty()) {
            problems.push_back("PLAY with black to move changed the board or showed a box");
        }
        if (!painted && after.Status != before.Status) {
            problems.push_back("PLAY with black to move changed the status label");
        }
        return;
    }
    CheckTurn(seen, *before.Board, 0, std::nullopt, problems);
}

// The computer's turn from the position it faced to the one it left: one legal white move, the
// one its level chooses with the values its sources handed out, or the human's win when white
// cannot move; then the computer's win when black cannot move, else the endgame flag and the nim
// value in the label; then the coach's question. Esc answers it No, leaving the board as the
// answer left it; Yes takes the round back, so that the board, the flags and the label are those
// black moved from, and the answer is known only from the draws. The first box that ends a game
// enters it in the record.
void StormChecks::CheckTurn(const Observation& seen, const engine::Board& faced,
                            std::uint8_t endgameBefore, const std::optional<engine::Move>& coach,
                            Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    const std::vector<SeenBox>& boxes = seen.Boxes;
    const bool painted = seen.Painted;
    std::size_t next = 0;
    const auto expectBox = [&](const std::string& text, QMessageBox::Icon icon) {
        if (next >= boxes.size() || boxes[next].Text != text || boxes[next].Icon != icon) {
            problems.push_back("expected the message \"" + text + "\", saw " +
                               (next < boxes.size() ? "\"" + boxes[next].Text + "\"" : "none"));
        }
        ++next;
    };
    if (!after.Board || after.Board->RowCount != faced.RowCount ||
        after.Board->ColCount != faced.ColCount) {
        problems.push_back("the computer's turn replaced the board");
        return;
    }
    ++Counted.TurnsAtLevel[static_cast<std::size_t>(before.Level)];
    const bool whiteMoves = WhiteHasMove(faced);
    const bool takenBack = coach && seen.Event.AnswerYes;
    bool mistake = false;
    const std::optional<std::optional<engine::Move>> chosen =
        ChosenAnswer(seen, faced, endgameBefore, mistake, problems);
    // The position the answer left, which after the coach's Yes is on the board no longer.
    const engine::Board* left = &*after.Board;
    engine::Board answered;
    std::optional<engine::Move> answer;
    if (takenBack) {
        if (!chosen) {
            return;
        }
        answer = *chosen;
        left = &faced;
        if (answer) {
            answered = faced;
            engine::ApplyMove(answered, *answer);
            left = &answered;
        }
    } else if (!whiteMoves) {
        if (left->Cells != faced.Cells) {
            problems.push_back("white had no move, yet the computer changed the board");
        }
    } else {
        const std::vector<std::size_t> changed = ChangedCells(faced, *left);
        const auto columns = static_cast<std::size_t>(faced.ColCount);
        bool oneMove = changed.size() == 2 && changed[0] / columns == changed[1] / columns;
        if (oneMove) {
            const auto r = static_cast<std::int32_t>(changed[0] / columns);
            const RowPieces row = CountRow(faced, r);
            std::size_t from = changed[0], to = changed[1];
            if (faced.Cells[from] != engine::White) {
                std::swap(from, to);
            }
            const auto fromCol = static_cast<std::int32_t>(from % columns);
            const auto toCol = static_cast<std::int32_t>(to % columns);
            oneMove = faced.Cells[from] == engine::White && left->Cells[from] == engine::Empty &&
                      faced.Cells[to] == engine::Empty && left->Cells[to] == engine::White &&
                      fromCol == row.W && (toCol > row.B) == (row.W > row.B);
            if (oneMove) {
                answer = engine::Move{fromCol, r, toCol, r};
            }
        }
        if (!oneMove) {
            problems.push_back("the computer's answer changed " + std::to_string(changed.size()) +
                               " cells and is no legal white move");
        }
    }
    if (whiteMoves) {
        ++Counted.ComputerMoves;
        if (mistake) {
            ++Counted.Mistakes;
        }
    }
    const std::string at =
        std::string("at ") + engine::LevelKey(before.Level) + " the computer's turn";
    if (chosen && !takenBack && whiteMoves == answer.has_value() && answer != *chosen) {
        problems.push_back(at + (mistake ? ", a random one," : "") + " played " + MoveText(answer) +
                           ", not " + MoveText(*chosen));
    }
    // Its usual choice wins whenever it can: after it black faces a value of 0.
    const std::int32_t facedValue = NimValue(faced);
    if (!mistake && answer && facedValue != 0 && NimValue(*left) != 0) {
        problems.push_back(at + " faced nim value " + std::to_string(facedValue) + " and left " +
                           std::to_string(NimValue(*left)) + " instead of a winning 0");
    }
    if (!whiteMoves) {
        expectBox(YouWin, QMessageBox::NoIcon);
    }
    const bool blackStuck = !BlackHasMove(*left);
    const std::uint8_t endgame =
        blackStuck ? endgameBefore : (AllSideBySide(*left) ? 1 : endgameBefore);
    if (blackStuck) {
        expectBox(ComputerWins, QMessageBox::NoIcon);
    }
    if (takenBack) {
        const std::string what = "the coach's Yes";
        if (!SameCells(*before.Board, after.Board)) {
            problems.push_back(what + " did not give back the position black moved from");
        }
        if (after.Endgame != endgameBefore || after.GameOver != before.GameOver) {
            problems.push_back(what + " did not give back the flags black moved with");
        }
        const std::string value = engine::StatusText(NimValue(*before.Board));
        if (!painted && after.Status != value) {
            problems.push_back(what + " left the status label at \"" + after.Status + "\", not \"" +
                               value + "\"");
        }
    } else if (after.Endgame != endgame) {
        problems.push_back("the endgame flag is " + std::to_string(after.Endgame) +
                           " after the computer's turn, not " + std::to_string(endgame));
    } else if (!blackStuck && !painted && after.Status != engine::StatusText(NimValue(*left))) {
        problems.push_back("the status label reads \"" + after.Status + "\", not \"" +
                           engine::StatusText(NimValue(*left)) + "\"");
    }
    if (coach) {
        expectBox(MissedWinText(*coach).Resolved(), QMessageBox::Question);
        ++(takenBack ? Counted.CoachYes : Counted.CoachNo);
    }
    for (; next < boxes.size(); ++next) {
        problems.push_back("the computer's turn showed the extra box \"" + boxes[next].Text + "\"");
    }
    // The round taken back can be played again, and then shows what it showed now, but for the
    // coach's question.
    if (takenBack) {
        TakenBackRound = LinePoint{*left, endgame, engine::StatusText(NimValue(*left)), false, {}};
        for (const SeenBox& box : boxes) {
            if (box.Icon != QMessageBox::Question) {
                TakenBackRound->Boxes.push_back(box.Text);
            }
        }
    }
    // The record counts a game at the level of the easiest turn the computer played in it.
    if (Recorded.Known && before.Level < Recorded.Easiest) {
        Recorded.Easiest = before.Level;
    }
    if (!whiteMoves || blackStuck) {
        if (!Recorded.Known) {
            ++Expected.Unsure;
        } else if (!Recorded.Ended) {
            Expected.Games.push_back({Recorded.Easiest, Recorded.Assisted, !whiteMoves});
        }
        Recorded.Known = true;
        Recorded.Ended = true;
    }
}

// The computer draws one value from its own source each turn, and chooses as ComputerMove does
// with it. Below Perfect it then draws one from its levels' source, and when that falls within
// the level's chance a second, which picks white's legal move at that place in their list. None,
// with the reason in problems, when the draws were not those.
std::optional<std::optional<engine::Move>>
StormChecks::ChosenAnswer(const Observation& seen, const engine::Board& faced,
                          std::uint8_t endgameBefore, bool& mistake, Problems& problems) {
    const engine::Level level = seen.Before.Level;
    const std::string at = std::string("at ") + engine::LevelKey(level) + " the computer's turn";
    mistake = false;
    if (seen.ComputerDraws.size() != 1) {
        problems.push_back(at + " drew " + std::to_string(seen.ComputerDraws.size()) +
                           " values from its random source, not one");
        return std::nullopt;
    }
    const std::vector<std::int32_t>& slips = seen.MistakeDraws;
    if (level == engine::Level::Perfect) {
        if (!slips.empty()) {
            problems.push_back(at + " drew from the levels' source");
            return std::nullopt;
        }
    } else {
        const bool slip = !slips.empty() && slips.front() % 100 < engine::MistakeChance(level);
        if (slips.size() != (slip ? 2u : 1u)) {
            problems.push_back(at + " drew " + std::to_string(slips.size()) +
                               " values from the levels' source" +
                               (slips.empty() ? "" : ", the first " + std::to_string(slips[0])));
            return std::nullopt;
        }
        if (slip) {
            const std::int64_t moves = WhiteMoveCount(faced);
            std::optional<engine::Move> random;
            if (moves > 0) {
                random = WhiteMoveAt(faced, slips[1] % moves);
            }
            mistake = random.has_value();
            return std::make_optional(random);
        }
    }
    testsupport::ScriptedRandom drawn({seen.ComputerDraws.front()});
    return std::make_optional(engine::ComputerMove(faced, endgameBefore != 0, drawn));
}

// Each check looks at what the event changed: the cells were valid and the rows of a game whole
// before it, so only the changed cells and their rows are read again, and every cell of a board
// that is new.
bool StormChecks::CheckInvariants(const Observation& seen, Problems& problems) {
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    const bool answered = seen.Answered;
    if (after.Board) {
        const engine::Board& board = *after.Board;
        if (board.RowCount < 0 || board.ColCount < 0 ||
            board.Cells.size() !=
                static_cast<std::uint64_t>(std::int64_t{board.RowCount} * board.ColCount)) {
            problems.push_back("the counts " + Counts(after.Board) + " and the " +
                               std::to_string(board.Cells.size()) + " cells disagree");
            return false; // nothing below can read such a board safely
        }
        const auto badCode = [&](engine::CellState state) {
            if (state != engine::Empty && state != engine::Black && state != engine::White) {
                problems.push_back("a cell holds the code " + std::to_string(state));
                return true;
            }
            return false;
        };
        if (seen.SameCounts) {
            for (const std::size_t i : seen.Changed) {
                if (badCode(board.Cells[i])) {
                    return false;
                }
            }
        } else if (!AllEmpty(board)) {
            for (const engine::CellState state : board.Cells) {
                if (badCode(state)) {
                    return false;
                }
            }
        }
        const BoardLayout g = ComputeLayout(board.RowCount, board.ColCount);
        if (after.Layout.CellWidth != g.CellWidth || after.Layout.CellHeight != g.CellWidth ||
            after.Layout.GridTop != g.GridTop || after.Layout.GridLeft != g.GridLeft) {
            problems.push_back("the layout does not belong to the board's counts " +
                               Counts(after.Board));
        }
    }
    if (after.Playing > 1 || after.Endgame > 1) {
        problems.push_back("a flag holds neither 0 nor 1");
    }
    if (after.Playing == 1) {
        if (!after.Board) {
            problems.push_back("play mode without a board");
        } else {
            std::vector<std::int32_t> rows;
            if (seen.SameCounts && before.Playing == 1) {
                const auto columns = static_cast<std::size_t>(after.Board->ColCount);
                for (const std::size_t i : seen.Changed) {
                    const auto r = static_cast<std::int32_t>(i / columns);
                    if (rows.empty() || rows.back() != r) {
                        rows.push_back(r);
                    }
                }
            } else {
                for (std::int32_t r = 0; r < after.Board->RowCount; ++r) {
                    rows.push_back(r);
                }
            }
            for (const std::int32_t r : rows) {
                const RowPieces row = CountRow(*after.Board, r);
                if (row.Blacks != 1 || row.Whites != 1) {
                    problems.push_back("in play mode row " + std::to_string(r) + " holds " +
                                       std::to_string(row.Blacks) + " black and " +
                                       std::to_string(row.Whites) + " white pieces");
                    break;
                }
            }
        }
    }
    // The keyboard cursor shows exactly while the board has the focus and its cells can be seen,
    // and then on one of them.
    const bool cellsSeen =
        after.Board && after.Board->RowCount > 0 && after.Board->ColCount > 0 &&
        ComputeLayout(after.Board->RowCount, after.Board->ColCount).CellWidth > 0;
    if (after.CursorShown != (after.FocusOn == Focus::Board && cellsSeen)) {
        problems.push_back(std::string("the keyboard cursor is ") +
                           (after.CursorShown ? "shown" : "hidden") + " with the focus on " +
                           FocusName(after.FocusOn) + (cellsSeen ? "" : " and no cells to see"));
    }
    if (after.CursorShown && (after.Cursor.Row < 0 || after.Cursor.Row >= after.Board->RowCount ||
                              after.Cursor.Col < 0 || after.Cursor.Col >= after.Board->ColCount)) {
        problems.push_back("the keyboard cursor (" + std::to_string(after.Cursor.Row) + ", " +
                           std::to_string(after.Cursor.Col) + ") lies outside the board " +
                           Counts(after.Board));
    }
    if (!answered) {
        problems.push_back("the window stopped answering: a queued call did not come back");
    } else if (!after.Visible) {
        problems.push_back("the window is no longer shown");
    }
    return true;
}

void StormChecks::Count(const Observation& seen) {
    const StormEvent& event = seen.Event;
    const Performed& done = seen.Done;
    const std::vector<SeenBox>& boxes = seen.Boxes;
    ++Counted.Events;
    if (!done.Ran) {
        ++Counted.Skipped;
    }
    switch (event.Kind) {
    case EventKind::Click:
        ++Counted.Clicks;
        break;
    case EventKind::DoubleClick:
        ++Counted.DoubleClicks;
        break;
    case EventKind::CellClick:
        ++(event.Double ? Counted.DoubleClicks : Counted.Clicks);
        break;
    case EventKind::Set:
        ++Counted.Sets;
        break;
    case EventKind::Play:
        ++Counted.Plays;
        break;
    case EventKind::Radio:
        ++Counted.Radios;
        break;
    case EventKind::Resize:
        ++Counted.Resizes;
        break;
    case EventKind::Uncover:
        ++Counted.Uncovers;
        break;
    case EventKind::Key:
        ++Counted.Keys;
        break;
    case EventKind::Setting:
        break;
    }
    if (seen.After.Board) {
        Counted.LargestBoard =
            std::max(Counted.LargestBoard, static_cast<long>(seen.After.Board->Cells.size()));
    }
    for (const SeenBox& box : boxes) {
        const auto has = [&](const char* part) { return box.Text.find(part) != std::string::npos; };
        if (box.Icon == QMessageBox::Information) {
            ++Counted.HelpBoxes;
        } else if (box.Icon == QMessageBox::Question) {
            ++Counted.Questions;
        } else if (box.Text == YouWin) {
            ++Counted.HumanWins;
        } else if (box.Text == ComputerWins) {
            ++Counted.ComputerWinsCount;
        } else if (box.Text.rfind("エラー：", 0) == 0) {
            ++Counted.PositionRefused;
        } else if (has("は整数ではありません")) {
            ++Counted.NotANumber;
        } else if (has("0以上")) {
            ++Counted.Negative;
        } else if (has("盤")) {
            ++Counted.TooLarge;
        } else {
            ++Counted.OtherBoxes;
        }
    }
}

} // namespace storm
