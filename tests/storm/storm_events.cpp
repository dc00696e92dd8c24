// Drawing the storm's events and writing them out.
#include "tests/storm/storm_events.h"

#include "engine/record_book.h"
#include "platform/qt/convert.h"
#include "tests/storm/storm_model.h"
#include "window/BoardView.h"

#include <QKeySequence>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>
#include <vector>

namespace storm {

namespace {

const char* ButtonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    case Qt::MiddleButton:
        return "middle";
    default:
        return "other";
    }
}

// Texts whose conversion or whose board is an edge of what SET takes: the cell cap, 32-bit
// limits, zero counts with huge partners, and hexadecimal spellings of them.
const std::array<std::pair<const char*, const char*>, 16> EdgePairs{{
    {"2048", "2048"},
    {"2048", "2049"},
    {"2049", "2048"},
    {"1", "4194304"},
    {"4194304", "1"},
    {"4194305", "1"},
    {"1", "$400001"},
    {"0", "2147483647"},
    {"2147483647", "0"},
    {"0x800", "$800"},
    {"65536", "64"},
    {"65536", "65"},
    {"2", "2097152"},
    {"2", "2097153"},
    {"2147483647", "2147483647"},
    {"46341", "46341"},
}};

// Texts that are no integer, or only just one.
const std::array<const char*, 30> OddTexts{
    "",      " ",   "+",   "-",   "$",   "0x",    "x",         "8 ",         " 8",   "  +8",
    "+-8",   "--8", "8.0", "1e3", "abc", "８",    "１０",      "　8",        "0x-1", "$ 8",
    "0b101", "08",  "+0",  "-0",  "0xg", "$fFfF", "x7FFFFFFF", "-x80000000", "٣",    "𝟖"};

// The keys a person presses: every key of the window's table of commands, which moves the focus,
// the board's cursor, acts or reads out, and Esc, which no command takes and which closes a box.
struct NamedKey {
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers;
    std::string Name;
};

const std::vector<NamedKey>& Keys() {
    static const std::vector<NamedKey> keys = [] {
        std::vector<NamedKey> made;
        const auto add = [&made](Qt::Key code, Qt::KeyboardModifiers modifiers) {
            const bool known = std::any_of(made.begin(), made.end(), [&](const NamedKey& key) {
                return key.Code == code && key.Modifiers == modifiers;
            });
            if (!known) {
                made.push_back(
                    {code, modifiers, QKeySequence(modifiers | code).toString().toStdString()});
            }
        };
        for (const Command& command : TForm1::Commands()) {
            // Quitting would end the storm's window; closing is the platform tests' own.
            if (command.Id == CommandId::Quit) {
                continue;
            }
            for (const KeyChord& chord : command.Keys) {
                add(platform::QtKeyOf(chord.Key), platform::QtModifiersOf(chord.Required));
            }
        }
        add(Qt::Key_Escape, Qt::NoModifier);
        return made;
    }();
    return keys;
}

// How often a key is drawn: Tab and the arrows most, so that the focus gets around and the cursor
// travels; on the board, the arrows and the keys that act. In a game, take-back and replay often
// enough to walk a game back to its start and forward to its end; a new position and the help box
// seldom, as they end the game or only show a box.
double KeyWeight(const NamedKey& key, bool onBoard, bool inGame) {
    const bool ctrl = key.Modifiers.testFlag(Qt::ControlModifier);
    switch (key.Code) {
    case Qt::Key_Tab:
        return key.Modifiers.testFlag(Qt::ShiftModifier) ? (onBoard ? 1 : 2) : (onBoard ? 1 : 4);
    case Qt::Key_Left:
    case Qt::Key_Right:
        return ctrl ? (onBoard ? 1 : 0.3) : (onBoard ? 4 : 2);
    case Qt::Key_Up:
    case Qt::Key_Down:
        return onBoard ? 4 : 2;
    case Qt::Key_Space:
    case Qt::Key_Return:
        return onBoard ? 3 : 2;
    case Qt::Key_Z:
        return ctrl && !key.Modifiers.testFlag(Qt::ShiftModifier) ? (inGame ? 3 : 0.5) : 1;
    case Qt::Key_R:
    case Qt::Key_B:
    case Qt::Key_V:
        // Ctrl+V pastes; as seldom as a copy.
        return ctrl ? 0.3 : onBoard ? 0.5 : 0.2;
    case Qt::Key_N:
        return 0.3;
    case Qt::Key_C:
        return ctrl ? 0.3 : 1;
    case Qt::Key_F1:
        return 0.2;
    default:
        return 1;
    }
}

std::string KeyName(Qt::Key code, Qt::KeyboardModifiers modifiers) {
    for (const NamedKey& key : Keys()) {
        if (key.Code == code && key.Modifiers == modifiers) {
            return key.Name;
        }
    }
    return "code " + std::to_string(static_cast<int>(code));
}

} // namespace

std::string Describe(const StormEvent& event) {
    std::ostringstream out;
    switch (event.Kind) {
    case EventKind::Click:
    case EventKind::DoubleClick:
        out << (event.Kind == EventKind::Click ? "click " : "double-click ")
            << ButtonName(event.Button) << " at (" << event.At.x() << ", " << event.At.y() << ")";
        break;
    case EventKind::CellClick:
        out << (event.Double ? "double-click " : "click ") << ButtonName(event.Button)
            << " on the centre of cell (" << event.Row << ", " << event.Col << ")";
        break;
    case EventKind::Set:
        out << "SET rows \"" << event.RowsText << "\" cols \"" << event.ColsText << "\""
            << (event.Typed ? ", typed" : "") << (event.ByMouse ? ", button clicked" : "");
        break;
    case EventKind::Play:
        out << "PLAY" << (event.ByMouse ? ", button clicked" : "");
        break;
    case EventKind::Radio:
        out << (event.Second ? "RadioButton2" : "RadioButton1")
            << (event.ByMouse ? ", clicked" : ", checked");
        break;
    case EventKind::Resize:
        out << "client size " << event.Size.width() << " x " << event.Size.height();
        break;
    case EventKind::Uncover:
        out << (event.Second ? "uncover (Qt update)" : "uncover (Repaint)");
        break;
    case EventKind::Key:
        out << "key " << KeyName(event.KeyCode, event.Modifiers);
        break;
    case EventKind::Setting:
        switch (event.Setting) {
        case SettingKind::Level:
            out << "level " << engine::LevelKey(event.Level);
            break;
        case SettingKind::Coach:
            out << "coach switched";
            break;
        case SettingKind::WinningMoves:
            out << "winning moves' marks switched";
            break;
        }
        out << (event.ByCommand ? ", by its command" : "");
        break;
    }
    if (event.AnswerYes) {
        out << ", the coach answered Yes";
    }
    return out.str();
}

int StormGenerator::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(Random);
}

bool StormGenerator::Chance(double p) {
    return std::bernoulli_distribution(p)(Random);
}

Qt::MouseButton StormGenerator::AnyButton() {
    const int pick = Uniform(0, 19);
    return pick < 14 ? Qt::LeftButton : pick < 17 ? Qt::RightButton : Qt::MiddleButton;
}

std::string StormGenerator::CountText() {
    const int pick = Uniform(0, 99);
    if (pick < 55) {
        std::string text = std::to_string(Uniform(1, 10));
        if (Chance(0.1)) {
            const std::array<const char*, 5> prefixes{" ", "  ", "+", "0", "$"};
            text = prefixes[static_cast<std::size_t>(Uniform(0, 4))] + text;
        }
        return text;
    }
    if (pick < 59) {
        return std::to_string(Uniform(0, 1) == 0 ? 0 : Uniform(11, 40));
    }
    if (pick < 64) {
        const std::array<int, 6> wide{597, 598, 599, 600, 1000, 65535};
        return std::to_string(wide[static_cast<std::size_t>(Uniform(0, 5))]);
    }
    if (pick < 70) {
        const std::array<const char*, 6> limits{"2147483647", "-2147483648", "2147483648",
                                                "4294967296", "-2147483649", "99999999999"};
        if (Chance(0.7)) {
            return limits[static_cast<std::size_t>(Uniform(0, 5))];
        }
        // A long run of digits, as a stuck key types it.
        std::string digits(static_cast<std::size_t>(Uniform(11, 400)), '9');
        for (char& digit : digits) {
            digit = static_cast<char>('0' + Uniform(0, 9));
        }
        return (Chance(0.3) ? "-" : "") + digits;
    }
    if (pick < 76) {
        return "-" + std::to_string(Uniform(0, Chance(0.5) ? 10 : 2000000000));
    }
    if (pick < 84) {
        const std::array<const char*, 5> prefixes{"$", "x", "X", "0x", "0X"};
        std::string text = Chance(0.15) ? (Chance(0.5) ? "-" : "+") : "";
        text += prefixes[static_cast<std::size_t>(Uniform(0, 4))];
        const char* digits = "0123456789abcdefABCDEF";
        const int length = Chance(0.6) ? 1 : Uniform(2, 10);
        for (int i = 0; i < length; ++i) {
            text += digits[Uniform(0, 21)];
        }
        return text;
    }
    if (pick < 94) {
        return OddTexts[static_cast<std::size_t>(
            Uniform(0, static_cast<int>(OddTexts.size()) - 1))];
    }
    // Random keys from the ones that matter to the conversion, and some that do not.
    const std::array<const char*, 20> keys{"0", "1", "7", "9", " ", "+",  "-",  "$", "x", "X",
                                           "a", "F", "g", ".", ",", "８", "　", "e", "'", "%s"};
    std::string text;
    const int length = Uniform(1, 8);
    for (int i = 0; i < length; ++i) {
        text += keys[static_cast<std::size_t>(Uniform(0, 19))];
    }
    return text;
}

void StormGenerator::CountTexts(std::string& rows, std::string& cols) {
    if (Chance(0.12)) {
        const auto& pair = EdgePairs[static_cast<std::size_t>(Uniform(0, EdgePairs.size() - 1))];
        rows = pair.first;
        cols = pair.second;
        return;
    }
    rows = CountText();
    cols = Chance(0.5) ? std::to_string(Uniform(1, 10)) : CountText();
    if (Chance(0.5)) {
        std::swap(rows, cols);
    }
}

StormEvent StormGenerator::SetEvent(std::string rows, std::string cols) {
    StormEvent event;
    event.Kind = EventKind::Set;
    const auto typable = [](const std::string& text) {
        return text.size() <= 30 && std::all_of(text.begin(), text.end(),
                                                [](char ch) { return ch >= ' ' && ch <= '~'; });
    };
    event.Typed = typable(rows) && typable(cols) && Chance(0.3);
    event.ByMouse = Chance(0.5);
    event.RowsText = std::move(rows);
    event.ColsText = std::move(cols);
    return event;
}

StormEvent StormGenerator::AnyPoint(const TForm1& form, bool gridLines) {
    StormEvent event;
    event.Kind = Chance(0.15) ? EventKind::DoubleClick : EventKind::Click;
    event.Button = AnyButton();
    const int width = std::max(1, form.ClientWidth());
    const int height = std::max(1, form.ClientHeight());
    if (gridLines && form.Game().Position()) {
        // On a grid line, its neighbour pixels, and the right and bottom border that belongs to
        // no cell.
        const BoardLayout g =
            ComputeLayout(form.Game().Position()->RowCount, form.Game().Position()->ColCount);
        const int offset = Uniform(-1, 1);
        const int along = Uniform(-2, static_cast<int>(g.CellWidth) * 12 + 2);
        if (Chance(0.5)) {
            const int k = Uniform(0, std::min(form.Game().Position()->ColCount, 600));
            event.At = QPoint(static_cast<int>(g.GridLeft + k * g.CellWidth) + offset,
                              static_cast<int>(g.GridTop) + along);
        } else {
            const int k = Uniform(0, std::min(form.Game().Position()->RowCount, 600));
            event.At = QPoint(static_cast<int>(g.GridLeft) + along,
                              static_cast<int>(g.GridTop + k * g.CellWidth) + offset);
        }
    } else if (Chance(0.5)) {
        event.At = QPoint(Uniform(0, std::min(width, BoardSquareSize) - 1),
                          Uniform(0, std::min(height, BoardSquareSize) - 1));
    } else {
        event.At = QPoint(Uniform(0, width - 1), Uniform(0, height - 1));
    }
    // Qt's test functions take the point (0, 0) to mean the window's centre.
    event.At.setX(std::clamp(event.At.x(), 0, width - 1));
    event.At.setY(std::clamp(event.At.y(), 0, height - 1));
    if (event.At.isNull()) {
        event.At = QPoint(0, std::min(1, height - 1));
    }
    return event;
}

StormEvent StormGenerator::MoveInGame(const TForm1& form) {
    const engine::Board& board = *form.Game().Position();
    StormEvent event;
    event.Kind = EventKind::CellClick;
    event.Button = AnyButton();
    event.Double = Chance(0.05);
    const std::int32_t nim = NimValue(board);
    if (nim != 0 && Chance(0.5)) {
        // The nim strategy: shrink the first gap that can cancel all the others.
        for (std::int32_t r = 0; r < board.RowCount; ++r) {
            const RowPieces row = CountRow(board, r);
            const std::int32_t gap = (row.B < row.W ? row.W - row.B : row.B - row.W) - 1;
            const std::int32_t target = nim ^ gap;
            if (target < gap) {
                event.Row = r;
                event.Col = row.B < row.W ? row.W - 1 - target : row.W + 1 + target;
                return event;
            }
        }
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> moves;
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        for (std::int32_t c = 0; c < board.ColCount; ++c) {
            if (BlackMayMoveTo(board, r, c)) {
                moves.emplace_back(r, c);
            }
        }
    }
    if (moves.empty()) {
        event.Row = Uniform(0, std::max(0, board.RowCount - 1));
        event.Col = Uniform(0, std::max(0, board.ColCount - 1));
        return event;
    }
    const auto& move =
        moves[static_cast<std::size_t>(Uniform(0, static_cast<int>(moves.size()) - 1))];
    event.Row = move.first;
    event.Col = move.second;
    return event;
}

void StormGenerator::QueueValidPosition() {
    int rows = Uniform(1, 7);
    int cols = Uniform(2, 10);
    const int shape = Uniform(0, 99);
    if (shape < 4) {
        rows = 0;
    } else if (shape < 10) {
        rows = Uniform(8, 14);
    } else if (shape < 13) {
        // Cells of a pixel or two: every click must hit its one pixel.
        rows = Uniform(1, 3);
        cols = Uniform(150, 598);
    }
    Pending.push_back(SetEvent(std::to_string(rows), std::to_string(cols)));

    std::vector<std::pair<int, int>> pieces; // black, white column of each row
    for (int r = 0; r < rows; ++r) {
        const int b = Uniform(0, cols - 1);
        int w = b;
        if (Chance(0.3)) {
            w = b == 0 ? 1 : b == cols - 1 ? b - 1 : (Chance(0.5) ? b - 1 : b + 1);
        }
        while (w == b) {
            w = Uniform(0, cols - 1);
        }
        pieces.emplace_back(b, w);
    }
    // Now and then a position PLAY must refuse: a piece left out or one too many.
    const bool spoil = rows > 0 && Chance(0.08);
    const int spoiltRow = spoil ? Uniform(0, rows - 1) : -1;

    for (const bool black : {true, false}) {
        StormEvent radio;
        radio.Kind = EventKind::Radio;
        radio.Second = !black;
        radio.ByMouse = Chance(0.5);
        Pending.push_back(radio);
        for (int r = 0; r < rows; ++r) {
            StormEvent click;
            click.Kind = EventKind::CellClick;
            click.Button = AnyButton();
            click.Row = r;
            click.Col = black ? pieces[static_cast<std::size_t>(r)].first
                              : pieces[static_cast<std::size_t>(r)].second;
            if (r == spoiltRow && black == Chance(0.5)) {
                if (Chance(0.5)) {
                    continue;
                }
                Pending.push_back(click);
                click.Col = (click.Col + 1 + Uniform(0, cols - 2)) % cols;
            }
            Pending.push_back(click);
        }
    }
    StormEvent radio;
    radio.Kind = EventKind::Radio;
    radio.Second = Chance(0.35);
    radio.ByMouse = Chance(0.5);
    Pending.push_back(radio);
    StormEvent play;
    play.Kind = EventKind::Play;
    play.ByMouse = Chance(0.5);
    Pending.push_back(play);
}

namespace {

// An event that may make a move, after which the coach may ask whether to take it back. Not a
// double click: its second press would come after the box has closed, where a person's comes
// while the box is open and goes nowhere, and would make the move taken back once more.
bool MayMove(const StormEvent& event) {
    switch (event.Kind) {
    case EventKind::Click:
        return true;
    case EventKind::CellClick:
        return !event.Double;
    case EventKind::Key:
        return event.KeyCode == Qt::Key_Space || event.KeyCode == Qt::Key_Return;
    default:
        return false;
    }
}

} // namespace

// A person answers the coach either way: takes the move back to find the better one, or plays on.
StormEvent StormGenerator::Next(const TForm1& form) {
    StormEvent event = Draw(form);
    if (MayMove(event)) {
        event.AnswerYes = Chance(0.5);
    }
    return event;
}

StormEvent StormGenerator::Draw(const TForm1& form) {
    // A window too small to show the whole square hides cells from the clicks; a person soon
    // makes it larger again, also in the middle of setting up a position.
    const bool cramped =
        form.ClientWidth() < BoardSquareSize || form.ClientHeight() < BoardSquareSize;
    if (cramped && Chance(0.25)) {
        StormEvent event;
        event.Kind = EventKind::Resize;
        event.Size = QSize(742, 600);
        return event;
    }
    // A queued set-up runs in order, with an odd stray event between its steps.
    if (!Pending.empty() && !Chance(0.03)) {
        StormEvent event = Pending.front();
        Pending.pop_front();
        return event;
    }
    // In a game a person takes a round back now and then, and after a take-back often plays it
    // again, sometimes several in a row.
    if (form.Game().Playing() != 0) {
        const bool takenBack = !form.Game().CanReplay();
        if (Chance(takenBack ? 0.3 : 0.04)) {
            StormEvent event;
            event.Kind = EventKind::Key;
            const bool again = takenBack && Chance(0.7);
            event.KeyCode = again && Chance(0.5) ? Qt::Key_Y : Qt::Key_Z;
            event.Modifiers = Qt::ControlModifier;
            if (again && event.KeyCode == Qt::Key_Z) {
                event.Modifiers |= Qt::ShiftModifier;
            }
            return event;
        }
    }
    const bool hasBoard = form.Game().Position().has_value();
    const BoardLayout g =
        hasBoard ? ComputeLayout(form.Game().Position()->RowCount, form.Game().Position()->ColCount)
                 : BoardLayout{};
    const bool cellsShown = hasBoard && g.CellWidth > 0 && form.Game().Position()->RowCount > 0 &&
                            form.Game().Position()->ColCount > 0;
    const bool small = cellsShown && form.Game().Position()->RowCount <= 14 &&
                       form.Game().Position()->ColCount <= 14;
    const bool inGame =
        form.Game().Playing() == 1 && hasBoard && BlackHasMove(*form.Game().Position());
    const bool gameOver = form.Game().Playing() == 1 && !inGame;
    const bool stale = !small || gameOver;

    enum Choice {
        Move,
        CellClick,
        Position,
        Set,
        Point,
        GridPoint,
        Play,
        Radio,
        Resize,
        Uncover,
        Key,
        Setting
    };
    const std::array<double, 12> weights{
        inGame ? 55.0 : 0.0,                      // Move
        cellsShown ? (inGame ? 8.0 : 25.0) : 0.0, // CellClick
        stale ? 25.0 : (inGame ? 1.0 : 5.0),      // Position
        stale ? 10.0 : 5.0,                       // Set
        9.0,                                      // Point
        cellsShown ? 4.0 : 0.0,                   // GridPoint
        inGame ? 2.0 : 7.0,                       // Play
        4.0,                                      // Radio
        1.5,                                      // Resize
        1.0,                                      // Uncover
        // Once the board has the focus, a person plays on with the keys.
        form.CursorShown() ? 40.0 : 8.0, // Key
        // A person changes how the computer plays and what the game shows now and then, often
        // enough that games are played at every level, with the coach and without.
        2.0, // Setting
    };
    std::discrete_distribution<int> choose(weights.begin(), weights.end());
    StormEvent event;
    switch (choose(Random)) {
    case Move:
        return MoveInGame(form);
    case CellClick:
        event.Kind = EventKind::CellClick;
        event.Button = AnyButton();
        event.Double = Chance(0.12);
        event.Row = Uniform(0, form.Game().Position()->RowCount - 1);
        event.Col = Uniform(0, form.Game().Position()->ColCount - 1);
        return event;
    case Position:
        QueueValidPosition();
        return Draw(form);
    case Set: {
        std::string rows, cols;
        CountTexts(rows, cols);
        return SetEvent(std::move(rows), std::move(cols));
    }
    case Point:
        return AnyPoint(form, false);
    case GridPoint:
        return AnyPoint(form, true);
    case Play:
        event.Kind = EventKind::Play;
        event.ByMouse = Chance(0.5);
        return event;
    case Radio:
        event.Kind = EventKind::Radio;
        event.Second = Chance(0.5);
        event.ByMouse = Chance(0.5);
        return event;
    case Resize:
        event.Kind = EventKind::Resize;
        if (form.ClientWidth() != 742 || form.ClientHeight() != 600 || Chance(0.2)) {
            event.Size = Chance(0.6) ? QSize(742, 600) : QSize(Uniform(1, 1400), Uniform(1, 1000));
        } else {
            event.Size = QSize(Uniform(100, 1400), Uniform(80, 1000));
        }
        return event;
    case Uncover:
        event.Kind = EventKind::Uncover;
        event.Second = Chance(0.5);
        return event;
    case Setting: {
        event.Kind = EventKind::Setting;
        const int pick = Uniform(0, 9);
        event.Setting = pick < 6   ? SettingKind::Level
                        : pick < 8 ? SettingKind::Coach
                                   : SettingKind::WinningMoves;
        event.Level =
            static_cast<engine::Level>(Uniform(0, static_cast<int>(engine::LevelCount) - 1));
        event.ByCommand = Chance(0.5);
        return event;
    }
    default: {
        event.Kind = EventKind::Key;
        std::vector<double> keyWeights;
        for (const NamedKey& key : Keys()) {
            keyWeights.push_back(KeyWeight(key, form.CursorShown(), form.Game().Playing() != 0));
        }
        std::discrete_distribution<int> key(keyWeights.begin(), keyWeights.end());
        const NamedKey& chosen = Keys()[static_cast<std::size_t>(key(Random))];
        event.KeyCode = chosen.Code;
        event.Modifiers = chosen.Modifiers;
        return event;
    }
    }
}

} // namespace storm
