// The event storm: thousands of random events against the real game window offscreen.
//
// Each event is followed by checks that the window's state, its picture and its answers still
// make sense.
//
// Replay a run with the seed it prints: KELVARO_STORM_SEED=<seed>, and KELVARO_STORM_EVENTS=<n>
// to stop after the failing event. KELVARO_STORM_SECONDS bounds the run's time and
// KELVARO_STORM_VERBOSE=1 prints every event as it runs.
#include "square_check.h"
#include "storm_events.h"
#include "storm_model.h"

#include "engine/computer.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/widget_access.h"
#include "platform/sysutils.h"
#include "tests/support/box_watch.h"
#include "tests/support/event_counter.h"
#include "window/UKelvaro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace storm {

namespace {

const std::string YouWin = "Congratulation!! You Win!!";
const std::string ComputerWins = "Computer Win!!";

// A form that does not answer a queued call within this long is taken as hung; this is far
// beyond anything a handler needs, so it never measures speed.
constexpr qint64 AnswerMilliseconds = 30000;
// The watchdog thread ends a run whose event loop has stopped turning for this long.
constexpr int HangSeconds = 120;
// A resize asks for a paint; the storm waits this long for it before it looks at the square.
constexpr qint64 ResizePaintMilliseconds = 500;

struct Settings {
    std::uint64_t Seed = 0;
    long Events = KELVARO_STORM_DEFAULT_EVENTS;
    long Seconds = KELVARO_STORM_DEFAULT_SECONDS;
    bool Verbose = false;
};

std::optional<std::uint64_t> NumberFrom(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    if (*end != '\0') {
        ADD_FAILURE() << name << " is no number: " << text;
        return std::nullopt;
    }
    return value;
}

Settings SettingsFromEnvironment() {
    Settings settings;
    std::random_device entropy;
    settings.Seed = NumberFrom("KELVARO_STORM_SEED")
                        .value_or((std::uint64_t{entropy()} << 32) ^ std::uint64_t{entropy()});
    settings.Events = static_cast<long>(
        NumberFrom("KELVARO_STORM_EVENTS").value_or(KELVARO_STORM_DEFAULT_EVENTS));
    settings.Seconds = static_cast<long>(
        NumberFrom("KELVARO_STORM_SECONDS").value_or(KELVARO_STORM_DEFAULT_SECONDS));
    settings.Verbose = std::getenv("KELVARO_STORM_VERBOSE") != nullptr;
    return settings;
}

// What the storm looks at before and after an event.
// Which control holds the keyboard focus; Other is any widget else, such as the board.
enum class Focus { Nothing, Rows, Cols, SetButton, PlayButton, Black, White, Other };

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
    case Focus::Other:
        break;
    }
    return "another widget";
}

struct Snapshot {
    Focus FocusOn = Focus::Nothing;
    std::optional<engine::Board> Board;
    BoardLayout Layout{};
    std::uint8_t Playing = 0;
    std::uint8_t Endgame = 0;
    std::string Status;
    bool BlackChosen = false;
    bool WhiteChosen = false;
};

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

// What SET must do with the two texts, found with the framework's own conversion.
struct SetOutcome {
    enum Kind { Accepted, NotANumber, Negative, TooLarge } What = Accepted;
    std::string RefusedText; // the text the refusal names
    std::int32_t Rows = 0, Cols = 0;
};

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
    } else if (std::int64_t{outcome.Rows} * outcome.Cols > TForm1::MaxCells) {
        outcome.What = SetOutcome::TooLarge;
    }
    return outcome;
}

// The resident set size now, in MiB; 0 where /proc cannot tell.
double ResidentMiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return 0;
    }
    unsigned long long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%llu %llu", &size, &resident);
    std::fclose(statm);
    if (read != 2) {
        return 0;
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The bytes the program has allocated and not yet freed, in MiB. Under AddressSanitizer the
// resident size also holds the freed blocks it keeps in quarantine to catch late uses, up to
// 256 MiB of them, so this is the figure that shows whether the program itself grows.
double HeapMiB() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    // Blocks in the arenas and the large ones mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#endif
}

// The highest resident size and heap seen in each tenth of the run's events, so that a long run
// shows whether its memory stays flat.
struct MemoryPeaks {
    std::array<double, 10> Resident{};
    std::array<double, 10> Heap{};

    void Sample(long index, long events) {
        const auto tenth =
            static_cast<std::size_t>(std::min<long>(9, events > 0 ? index * 10 / events : 0));
        Resident[tenth] = std::max(Resident[tenth], ResidentMiB());
        Heap[tenth] = std::max(Heap[tenth], HeapMiB());
    }
};

struct Tally {
    long Events = 0, Skipped = 0;
    long Clicks = 0, DoubleClicks = 0, Sets = 0, Plays = 0, Radios = 0, Resizes = 0, Uncovers = 0;
    long Keys = 0, KeysActed = 0;
    std::array<long, 8> KeysByFocus{};
    long PressesDelivered = 0, DoubleClicksDelivered = 0, Repaints = 0, PopupsClosed = 0;
    long BoardsMade = 0, LargestBoard = 0, GamesStarted = 0, HumanMoves = 0, ComputerMoves = 0;
    long HumanWins = 0, ComputerWinsCount = 0;
    long NotANumber = 0, Negative = 0, TooLarge = 0, PositionRefused = 0, OtherBoxes = 0;
};

// Where a click landed: on the form itself, on the panel of controls, or on nothing.
enum class Target { None, Form, Panel };

struct Performed {
    bool Ran = true; // false: the event found nothing to act on, such as a cell no longer there
    Target Where = Target::None;
    QPoint At;
    int Presses = 0;
};

class Storm {
public:
    explicit Storm(const Settings& settings);
    ~Storm();
    Storm(const Storm&) = delete;
    Storm& operator=(const Storm&) = delete;

    // Runs the storm; false after the first event that broke a rule, which it reports.
    bool Run();

private:
    using Problems = std::vector<std::string>;

    // Fills the snapshot, reusing its storage: the largest board holds 16 MiB of cells.
    void Take(Snapshot& snapshot) const;
    Performed Perform(const StormEvent& event);
    Performed ClickAt(QPoint at, Qt::MouseButton button, bool twice);
    bool ClickControl(platform::TControl& control, QPoint inside);
    void TypeInto(platform::TEdit& edit, const std::string& text);
    bool Settle();
    bool InsideClient(QPoint p) const;
    Target TargetOf(QPoint p) const;

    void CheckModel(const StormEvent& event, const Performed& done, const Snapshot& before,
                    const Snapshot& after, const std::vector<SeenBox>& boxes, bool painted,
                    long presses, Problems& problems);
    void CheckClick(const Performed& done, const Snapshot& before, const Snapshot& after,
                    const std::vector<SeenBox>& boxes, bool painted, Problems& problems);
    void CheckSet(const StormEvent& event, const Snapshot& before, const Snapshot& after,
                  const std::vector<SeenBox>& boxes, bool painted, Problems& problems);
    void CheckKey(const StormEvent& event, const Snapshot& before, const Snapshot& after,
                  const std::vector<SeenBox>& boxes, bool painted, Problems& problems);
    void CheckPlay(const Snapshot& before, const Snapshot& after, const std::vector<SeenBox>& boxes,
                   bool painted, Problems& problems);
    void CheckTurn(const engine::Board& faced, const Snapshot& after,
                   const std::vector<SeenBox>& boxes, std::uint8_t endgameBefore, bool painted,
                   Problems& problems);
    void CheckInvariants(const Snapshot& before, const Snapshot& after, bool answered,
                         Problems& problems, SquareDifference& square);
    void UpdateErased(const StormEvent& event, const Performed& done, const Snapshot& before,
                      const Snapshot& after, bool painted);
    void Count(const StormEvent& event, const Performed& done, const std::vector<SeenBox>& boxes);
    void Report(long index, const StormEvent& event, const Problems& problems,
                const SquareDifference& square);
    void PrintTally(double seconds, bool stoppedByTime) const;

    Settings Config;
    TForm1* Form = nullptr;
    QWidget* Widget = nullptr;
    QWindow* Window = nullptr;
    testsupport::BoxWatcher Closer;
    SquareCheck Square;
    // The state before and after the event under way; the one after becomes the next one before.
    Snapshot Before, After;
    // Both have a board of the same counts, and these cells differ between them.
    bool SameCounts = false;
    std::vector<std::size_t> Changed;
    // The double clicks Qt made for the window, to show that the storm's double clicks are real.
    testsupport::EventCounter DoubleClicks{QEvent::MouseButtonDblClick};
    StormGenerator Generator;
    std::vector<std::uint8_t> Erased;
    long Presses = 0;
    long Paints = 0;
    Tally Counted;
    std::deque<std::string> Recent;
    MemoryPeaks Memory;
    struct {
        double Generate = 0, Snapshots = 0, Perform = 0, Settle = 0, Checks = 0, Invariants = 0;
    } Spent;

    // Read by the watchdog thread.
    std::atomic<long> Progress{0};
    std::atomic<bool> Finished{false};
    std::mutex CurrentLock;
    std::string Current;
    std::thread Watchdog;
};

Storm::Storm(const Settings& settings) : Config(settings), Generator(settings.Seed) {
    Form = new TForm1();
    Form1 = Form;
    Form->DoCreate();
    // The computer's choices follow the storm's seed instead of the clock, so a run replays.
    Form->Random = std::make_unique<engine::GameRandom>(static_cast<std::int64_t>(settings.Seed));
    const platform::TMouseEvent mouseDown = Form->OnMouseDown;
    Form->OnMouseDown = [this, mouseDown](platform::TObject* sender, platform::TMouseButton button,
                                          platform::TShiftState shift, int x, int y) {
        ++Presses;
        mouseDown(sender, button, shift, x, y);
    };
    const platform::TNotifyEvent paint = Form->OnPaint;
    Form->OnPaint = [this, paint](platform::TObject* sender) {
        ++Paints;
        paint(sender);
    };
    Widget = platform::WidgetOf(*Form);
    Widget->installEventFilter(&DoubleClicks);
    Form->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Widget));
    // The keyboard focus lives in the active window, as on a desktop where the person has
    // clicked the game.
    Widget->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Widget));
    Window = Widget->windowHandle();

    Watchdog = std::thread([this] {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!Finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = Progress;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since >
                       std::chrono::seconds(HangSeconds)) {
                const std::lock_guard<std::mutex> lock(CurrentLock);
                std::fprintf(stderr,
                             "storm: HUNG for %d s in event %ld (%s); seed %llu; replay with "
                             "KELVARO_STORM_SEED=%llu KELVARO_STORM_EVENTS=%ld\n",
                             HangSeconds, now, Current.c_str(),
                             static_cast<unsigned long long>(Config.Seed),
                             static_cast<unsigned long long>(Config.Seed), now + 1);
                std::fflush(stderr);
                std::abort();
            }
        }
    });
}

Storm::~Storm() {
    Finished = true;
    Watchdog.join();
    Form1 = nullptr;
    delete Form;
}

void Storm::Take(Snapshot& snapshot) const {
    const QWidget* focus = QApplication::focusWidget();
    const std::array<std::pair<platform::TControl*, Focus>, 6> controls{{
        {Form->Edit1, Focus::Rows},
        {Form->Edit2, Focus::Cols},
        {Form->Button1, Focus::SetButton},
        {Form->Button2, Focus::PlayButton},
        {Form->RadioButton1, Focus::Black},
        {Form->RadioButton2, Focus::White},
    }};
    snapshot.FocusOn = focus == nullptr ? Focus::Nothing : Focus::Other;
    for (const auto& [control, name] : controls) {
        if (focus == platform::WidgetOf(*control)) {
            snapshot.FocusOn = name;
        }
    }
    snapshot.Board = Form->Board;
    snapshot.Layout = Form->Layout;
    snapshot.Playing = Form->Playing;
    snapshot.Endgame = Form->Endgame;
    snapshot.Status = Form->Label16->Caption();
    snapshot.BlackChosen = Form->RadioButton1->Checked();
    snapshot.WhiteChosen = Form->RadioButton2->Checked();
}

bool Storm::InsideClient(QPoint p) const {
    return p.x() >= 0 && p.y() >= 0 && p.x() < Form->ClientWidth() && p.y() < Form->ClientHeight();
}

Target Storm::TargetOf(QPoint p) const {
    if (!InsideClient(p)) {
        return Target::None;
    }
    const platform::TPanel& panel = *Form->Panel1;
    const bool onPanel = p.x() >= panel.Left() && p.x() < panel.Left() + panel.Width() &&
                         p.y() >= panel.Top() && p.y() < panel.Top() + panel.Height();
    return onPanel ? Target::Panel : Target::Form;
}

Performed Storm::ClickAt(QPoint at, Qt::MouseButton button, bool twice) {
    Performed done;
    done.At = at;
    done.Where = TargetOf(at);
    if (done.Where == Target::None || at.isNull()) {
        done.Ran = false;
        return done;
    }
    done.Presses = twice ? 2 : 1;
    // The window's own overloads, so that Qt itself turns a quick second press into a double
    // click as it does for a person's.
    if (twice) {
        QTest::mouseDClick(Window, button, Qt::NoModifier, at);
    } else {
        QTest::mouseClick(Window, button, Qt::NoModifier, at);
    }
    return done;
}

// A left click at a point of the control, through the window like a person's; false when that
// point is outside the (perhaps shrunken) window, so that the caller acts another way.
bool Storm::ClickControl(platform::TControl& control, QPoint inside) {
    QWidget* widget = platform::WidgetOf(control);
    const QPoint at = widget->mapTo(Widget, inside);
    if (!widget->isVisible() || !InsideClient(at) || at.isNull()) {
        return false;
    }
    QTest::mouseClick(Window, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

void Storm::TypeInto(platform::TEdit& edit, const std::string& text) {
    QWidget* widget = platform::WidgetOf(edit);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, QString::fromStdString(text));
}

Performed Storm::Perform(const StormEvent& event) {
    Performed done;
    switch (event.Kind) {
    case EventKind::Click:
    case EventKind::DoubleClick:
        return ClickAt(event.At, event.Button, event.Kind == EventKind::DoubleClick);
    case EventKind::CellClick: {
        if (!Form->Board || event.Row >= Form->Board->RowCount ||
            event.Col >= Form->Board->ColCount) {
            done.Ran = false;
            return done;
        }
        const Geometry g = GeometryOf(Form->Board->RowCount, Form->Board->ColCount);
        if (g.Cell <= 0) {
            done.Ran = false;
            return done;
        }
        const QPoint centre(static_cast<int>(g.Left + event.Col * g.Cell + g.Cell / 2),
                            static_cast<int>(g.Top + event.Row * g.Cell + g.Cell / 2));
        return ClickAt(centre, event.Button, event.Double);
    }
    case EventKind::Set:
        if (event.Typed) {
            TypeInto(*Form->Edit1, event.RowsText);
            TypeInto(*Form->Edit2, event.ColsText);
        } else {
            Form->Edit1->SetText(event.RowsText);
            Form->Edit2->SetText(event.ColsText);
        }
        if (!event.ByMouse || !ClickControl(*Form->Button1, QPoint(37, 12))) {
            Form->Button1->Click();
        }
        return done;
    case EventKind::Play:
        if (!event.ByMouse || !ClickControl(*Form->Button2, QPoint(37, 12))) {
            Form->Button2->Click();
        }
        return done;
    case EventKind::Radio: {
        platform::TRadioButton& radio = event.Second ? *Form->RadioButton2 : *Form->RadioButton1;
        // The round indicator at the left of the button.
        if (!event.ByMouse || !ClickControl(radio, QPoint(7, radio.Height() / 2))) {
            radio.SetChecked(true);
        }
        return done;
    }
    case EventKind::Resize: {
        const QSize before(Form->ClientWidth(), Form->ClientHeight());
        const long paints = Paints;
        Form->SetClientSize(event.Size.width(), event.Size.height());
        if (QSize(Form->ClientWidth(), Form->ClientHeight()) != before) {
            QElapsedTimer clock;
            clock.start();
            while (Paints == paints && clock.elapsed() < ResizePaintMilliseconds) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            }
        }
        return done;
    }
    case EventKind::Uncover:
        if (event.Second) {
            Widget->update();
        } else {
            Form->Repaint();
        }
        return done;
    case EventKind::Key: {
        // Where a person's key goes: to the focus, or to the window when nothing has it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : Widget, event.KeyCode, event.Modifiers);
        return done;
    }
    }
    return done;
}

// Lets everything the event queued run, and checks that the window still answers: a queued call
// must come back, twice over, so that what the first round posted has run as well.
bool Storm::Settle() {
    for (int round = 0; round < 2; ++round) {
        bool answered = false;
        QTimer::singleShot(0, Widget, [&answered] { answered = true; });
        QElapsedTimer clock;
        clock.start();
        while (!answered) {
            if (clock.elapsed() > AnswerMilliseconds) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        Closer.ClosePopups();
        // When a box closes, a desktop gives the activation back to the window the box belonged
        // to; the offscreen platform leaves no window active, which would leave the keys nowhere.
        if (round == 0 && QApplication::activeModalWidget() == nullptr &&
            QApplication::activeWindow() != Widget) {
            Widget->activateWindow();
        }
    }
    return true;
}

void Storm::CheckModel(const StormEvent& event, const Performed& done, const Snapshot& before,
                       const Snapshot& after, const std::vector<SeenBox>& boxes, bool painted,
                       long presses, Problems& problems) {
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
        CheckClick(done, before, after, boxes, painted, problems);
        return;
    case EventKind::Set:
        CheckSet(event, before, after, boxes, painted, problems);
        return;
    case EventKind::Play:
        CheckPlay(before, after, boxes, painted, problems);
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
        CheckKey(event, before, after, boxes, painted, problems);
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
    }
}

// A key may do nothing to the game, or what the focused control does when it is pressed: SET,
// PLAY, a radio button, or a click on a cell of a board that takes keys. Whichever the window did
// must have been done in full; which one it was is read off the outcome.
void Storm::CheckKey(const StormEvent& event, const Snapshot& before, const Snapshot& after,
                     const std::vector<SeenBox>& boxes, bool painted, Problems& problems) {
    ++Counted.KeysByFocus[static_cast<std::size_t>(before.FocusOn)];
    Problems nothing;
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
        return;
    }
    // It did something: try what the focused control does, keeping the tally only for the one
    // that matches.
    const Tally counted = Counted;
    std::vector<Problems> tried;
    const auto attempt = [&](const auto& check) {
        Problems found;
        check(found);
        if (found.empty()) {
            ++Counted.KeysActed;
            return true;
        }
        Counted = counted;
        tried.push_back(std::move(found));
        return false;
    };
    switch (before.FocusOn) {
    case Focus::SetButton: {
        StormEvent set;
        set.Kind = EventKind::Set;
        set.RowsText = Form->Edit1->Text();
        set.ColsText = Form->Edit2->Text();
        if (attempt(
                [&](Problems& found) { CheckSet(set, before, after, boxes, painted, found); })) {
            return;
        }
        break;
    }
    case Focus::PlayButton:
        if (attempt([&](Problems& found) { CheckPlay(before, after, boxes, painted, found); })) {
            return;
        }
        break;
    case Focus::Other:
        // A click on one of the cells that changed.
        if (SameCounts && before.Board) {
            const auto columns = static_cast<std::size_t>(before.Board->ColCount);
            const Geometry g = GeometryOf(before.Board->RowCount, before.Board->ColCount);
            for (const std::size_t i : Changed) {
                Performed click;
                click.Where = Target::Form;
                click.Presses = 1;
                click.At = QPoint(
                    static_cast<int>(g.Left + static_cast<std::int64_t>(i % columns) * g.Cell +
                                     g.Cell / 2),
                    static_cast<int>(g.Top + static_cast<std::int64_t>(i / columns) * g.Cell +
                                     g.Cell / 2));
                if (attempt([&](Problems& found) {
                        CheckClick(click, before, after, boxes, painted, found);
                    })) {
                    return;
                }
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

void Storm::CheckClick(const Performed& done, const Snapshot& before, const Snapshot& after,
                       const std::vector<SeenBox>& boxes, bool painted, Problems& problems) {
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
    const auto cell = CellUnder(GeometryOf(board.RowCount, board.ColCount), board.RowCount,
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
    CheckTurn(faced, after, boxes, before.Endgame, painted, problems);
}

void Storm::CheckSet(const StormEvent& event, const Snapshot& before, const Snapshot& after,
                     const std::vector<SeenBox>& boxes, bool painted, Problems& problems) {
    const std::string rowsText = Form->Edit1->Text();
    const std::string colsText = Form->Edit2->Text();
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

void Storm::CheckPlay(const Snapshot& before, const Snapshot& after,
                      const std::vector<SeenBox>& boxes, bool painted, Problems& problems) {
    if (!before.Board) {
        if (after.Board || after.Playing != before.Playing || !boxes.empty()) {
            problems.push_back("PLAY before the first SET did something");
        }
        return;
    }
    if (after.Endgame != 0 && (before.BlackChosen || PositionError(*before.Board))) {
        problems.push_back("PLAY did not clear the endgame flag");
    }
    if (const auto error = PositionError(*before.Board)) {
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
    CheckTurn(*before.Board, after, boxes, 0, painted, problems);
}

// The computer's turn from the position it faced to the one it left: one legal white move, a
// winning one whenever one exists, or the human's win when white cannot move; then the
// computer's win when black cannot move, else the endgame flag and the nim value in the label.
void Storm::CheckTurn(const engine::Board& faced, const Snapshot& after,
                      const std::vector<SeenBox>& boxes, std::uint8_t endgameBefore, bool painted,
                      Problems& problems) {
    std::size_t next = 0;
    const auto expectBox = [&](const std::string& text) {
        if (next >= boxes.size() || boxes[next].Text != text ||
            boxes[next].Icon != QMessageBox::NoIcon) {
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
    const engine::Board& left = *after.Board;
    if (!WhiteHasMove(faced)) {
        expectBox(YouWin);
        if (left.Cells != faced.Cells) {
            problems.push_back("white had no move, yet the computer changed the board");
        }
    } else {
        ++Counted.ComputerMoves;
        const std::vector<std::size_t> changed = ChangedCells(faced, left);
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
            oneMove = faced.Cells[from] == engine::White && left.Cells[from] == engine::Empty &&
                      faced.Cells[to] == engine::Empty && left.Cells[to] == engine::White &&
                      fromCol == row.W && (toCol > row.B) == (row.W > row.B);
        }
        if (!oneMove) {
            problems.push_back("the computer's answer changed " + std::to_string(changed.size()) +
                               " cells and is no legal white move");
        }
        const std::int32_t facedValue = NimValue(faced);
        if (oneMove && facedValue != 0 && NimValue(left) != 0) {
            problems.push_back("facing nim value " + std::to_string(facedValue) +
                               " the computer left " + std::to_string(NimValue(left)) +
                               " instead of a winning 0");
        }
    }
    if (!BlackHasMove(left)) {
        expectBox(ComputerWins);
        if (after.Endgame != endgameBefore) {
            problems.push_back("the computer's win changed the endgame flag");
        }
    } else {
        const std::uint8_t endgame = AllSideBySide(left) ? 1 : endgameBefore;
        if (after.Endgame != endgame) {
            problems.push_back("the endgame flag is " + std::to_string(after.Endgame) +
                               " after the computer's turn, not " + std::to_string(endgame));
        }
        if (!painted && after.Status != StatusOf(NimValue(left))) {
            problems.push_back("the status label reads \"" + after.Status + "\", not \"" +
                               StatusOf(NimValue(left)) + "\"");
        }
    }
    for (; next < boxes.size(); ++next) {
        problems.push_back("the computer's turn showed the extra box \"" + boxes[next].Text + "\"");
    }
}

// Each check looks at what the event changed: the cells were valid and the rows of a game whole
// before it, so only the changed cells and their rows are read again, and every cell of a board
// that is new.
void Storm::CheckInvariants(const Snapshot& before, const Snapshot& after, bool answered,
                            Problems& problems, SquareDifference& square) {
    if (after.Board) {
        const engine::Board& board = *after.Board;
        if (board.RowCount < 0 || board.ColCount < 0 ||
            board.Cells.size() !=
                static_cast<std::uint64_t>(std::int64_t{board.RowCount} * board.ColCount)) {
            problems.push_back("the counts " + Counts(after.Board) + " and the " +
                               std::to_string(board.Cells.size()) + " cells disagree");
            return; // nothing below can read such a board safely
        }
        const auto badCode = [&](engine::CellState state) {
            if (state != engine::Empty && state != engine::Black && state != engine::White) {
                problems.push_back("a cell holds the code " + std::to_string(state));
                return true;
            }
            return false;
        };
        if (SameCounts) {
            for (const std::size_t i : Changed) {
                if (badCode(board.Cells[i])) {
                    return;
                }
            }
        } else if (!AllEmpty(board)) {
            for (const engine::CellState state : board.Cells) {
                if (badCode(state)) {
                    return;
                }
            }
        }
        const Geometry g = GeometryOf(board.RowCount, board.ColCount);
        if (after.Layout.CellWidth != g.Cell || after.Layout.CellHeight != g.Cell ||
            after.Layout.GridTop != g.Top || after.Layout.GridLeft != g.Left) {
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
            if (SameCounts && before.Playing == 1) {
                const auto columns = static_cast<std::size_t>(after.Board->ColCount);
                for (const std::size_t i : Changed) {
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
    square = Square.Compare(*Form, Erased);
    if (!square.What.empty()) {
        problems.push_back(square.What);
    }
    if (!answered) {
        problems.push_back("the window stopped answering: a queued call did not come back");
    } else if (!Form->Visible()) {
        problems.push_back("the window is no longer shown");
    }
}

// Keeps the cells whose erase outline the square may still show: reset whenever the square was
// drawn whole (a new board, a repaint), then every cell that changed or was clicked.
void Storm::UpdateErased(const StormEvent& event, const Performed& done, const Snapshot& before,
                         const Snapshot& after, bool painted) {
    if (!after.Board) {
        Erased.clear();
        return;
    }
    const engine::Board& board = *after.Board;
    const std::size_t cells = board.Cells.size();
    const bool sameCounts = before.Board && before.Board->RowCount == board.RowCount &&
                            before.Board->ColCount == board.ColCount;
    const bool newBoard =
        event.Kind == EventKind::Set &&
        ExpectedSet(Form->Edit1->Text(), Form->Edit2->Text()).What == SetOutcome::Accepted;
    if (painted || newBoard || !sameCounts || Erased.size() != cells) {
        Erased.assign(cells, 0);
    }
    if (sameCounts && !newBoard) {
        for (const std::size_t i : Changed) {
            Erased[i] = 1;
        }
    }
    if (done.Ran && done.Where == Target::Form) {
        const auto cell = CellUnder(GeometryOf(board.RowCount, board.ColCount), board.RowCount,
                                    board.ColCount, done.At.x(), done.At.y());
        if (cell) {
            Erased[static_cast<std::size_t>(cell->Row) * static_cast<std::size_t>(board.ColCount) +
                   static_cast<std::size_t>(cell->Col)] = 1;
        }
    }
}

void Storm::Count(const StormEvent& event, const Performed& done,
                  const std::vector<SeenBox>& boxes) {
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
    }
    if (Form->Board) {
        Counted.LargestBoard =
            std::max(Counted.LargestBoard, static_cast<long>(Form->Board->Cells.size()));
    }
    for (const SeenBox& box : boxes) {
        const auto has = [&](const char* part) { return box.Text.find(part) != std::string::npos; };
        if (box.Text == YouWin) {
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

void Storm::Report(long index, const StormEvent& event, const Problems& problems,
                   const SquareDifference& square) {
    std::ostringstream out;
    out << "event " << index << " of seed " << Config.Seed << " (" << Describe(event)
        << ") broke the window:\n";
    for (const std::string& problem : problems) {
        out << "  - " << problem << "\n";
    }
    out << "the events up to it:\n";
    for (const std::string& line : Recent) {
        out << "  " << line << "\n";
    }
    out << "replay: KELVARO_STORM_SEED=" << Config.Seed << " KELVARO_STORM_EVENTS=" << index + 1
        << " KELVARO_STORM_VERBOSE=1 storm_tests\n";
    if (!square.What.empty() && !square.Shown.isNull()) {
        square.Shown.save("storm-shown.png");
        square.Fresh.save("storm-fresh.png");
        out << "the square as shown and as repainted: storm-shown.png, storm-fresh.png\n";
    }
    ADD_FAILURE() << out.str();
}

void Storm::PrintTally(double seconds, bool stoppedByTime) const {
    const Tally& t = Counted;
    std::printf("storm: %ld events in %.1f s%s (seed %llu)\n", t.Events, seconds,
                stoppedByTime ? ", stopped by the time bound" : "",
                static_cast<unsigned long long>(Config.Seed));
    std::printf("  clicks %ld, double clicks %ld, SET %ld, PLAY %ld, radio %ld, resizes %ld, "
                "uncovers %ld, nothing to act on %ld\n",
                t.Clicks, t.DoubleClicks, t.Sets, t.Plays, t.Radios, t.Resizes, t.Uncovers,
                t.Skipped);
    std::printf(
        "  keys %ld, of them %ld acted on the game; the focus before them: nothing %ld, the "
        "boxes %ld and %ld, SET %ld, PLAY %ld, the radio buttons %ld and %ld, elsewhere "
        "%ld\n",
        t.Keys, t.KeysActed, t.KeysByFocus[0], t.KeysByFocus[1], t.KeysByFocus[2], t.KeysByFocus[3],
        t.KeysByFocus[4], t.KeysByFocus[5], t.KeysByFocus[6], t.KeysByFocus[7]);
    std::printf("  the form saw %ld presses and %ld double clicks, ran %ld repaints; %ld context "
                "menus closed\n",
                t.PressesDelivered, t.DoubleClicksDelivered, t.Repaints, t.PopupsClosed);
    std::printf("  %ld games started, %ld human moves, %ld computer moves; won by the human %ld, "
                "by the computer %ld\n",
                t.GamesStarted, t.HumanMoves, t.ComputerMoves, t.HumanWins, t.ComputerWinsCount);
    std::printf("  refused: %ld texts that are no integer, %ld negative counts, %ld boards too "
                "large, %ld positions at PLAY; %ld other boxes; largest board %ld cells\n",
                t.NotANumber, t.Negative, t.TooLarge, t.PositionRefused, t.OtherBoxes,
                t.LargestBoard);
    std::printf("  seconds spent: drawing events %.1f, snapshots %.1f, performing %.1f, settling "
                "%.1f, checks %.1f, invariants and the square %.1f\n",
                Spent.Generate, Spent.Snapshots, Spent.Perform, Spent.Settle, Spent.Checks,
                Spent.Invariants);
    const auto tenths = [](const std::array<double, 10>& peaks) {
        std::string text;
        for (const double peak : peaks) {
            text += " " + std::to_string(static_cast<long>(peak + 0.5));
        }
        return text;
    };
    std::printf("storm: memory peak %.1f MiB resident, %.1f MiB heap in the first tenth of the "
                "events; %.1f MiB resident, %.1f MiB heap in the last tenth\n",
                Memory.Resident.front(), Memory.Heap.front(), Memory.Resident.back(),
                Memory.Heap.back());
    std::printf("  peaks by tenth (MiB): resident%s; heap%s\n", tenths(Memory.Resident).c_str(),
                tenths(Memory.Heap).c_str());
    std::fflush(stdout);
}

bool Storm::Run() {
    std::printf("storm: seed %llu, up to %ld events and %ld s; replay with "
                "KELVARO_STORM_SEED=%llu\n",
                static_cast<unsigned long long>(Config.Seed), Config.Events, Config.Seconds,
                static_cast<unsigned long long>(Config.Seed));
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    bool stoppedByTime = false;
    bool passed = true;
    // Whatever the first showing left queued has run before the first look at the square.
    Settle();
    Closer.Take();
    Take(After);
    for (long index = 0; index < Config.Events; ++index) {
        if (clock.elapsed() >= Config.Seconds * 1000) {
            stoppedByTime = true;
            break;
        }
        auto mark = std::chrono::steady_clock::now();
        const auto phase = [&mark](double& total) {
            const auto now = std::chrono::steady_clock::now();
            total += std::chrono::duration<double>(now - mark).count();
            mark = now;
        };
        const StormEvent event = Generator.Next(*Form);
        phase(Spent.Generate);
        const std::string line = std::to_string(index) + ": " + Describe(event);
        {
            const std::lock_guard<std::mutex> lock(CurrentLock);
            Current = line;
        }
        Recent.push_back(line);
        if (Recent.size() > 40) {
            Recent.pop_front();
        }
        if (Config.Verbose) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        }

        std::swap(Before, After);
        const Snapshot& before = Before;
        const long presses = Presses;
        const long paints = Paints;
        phase(Spent.Snapshots);
        const Performed done = Perform(event);
        phase(Spent.Perform);
        const bool answered = Settle();
        phase(Spent.Settle);
        const std::vector<SeenBox> boxes = Closer.Take();
        Problems problems = Closer.TakeProblems();
        Take(After);
        const Snapshot& after = After;
        const bool painted = Paints != paints;
        SameCounts = before.Board && after.Board &&
                     before.Board->RowCount == after.Board->RowCount &&
                     before.Board->ColCount == after.Board->ColCount;
        Changed =
            SameCounts ? ChangedCells(*before.Board, *after.Board) : std::vector<std::size_t>{};
        phase(Spent.Snapshots);

        if (done.Ran) {
            CheckModel(event, done, before, after, boxes, painted, Presses - presses, problems);
        } else if (Presses != presses || !boxes.empty() || !SameBoard(before.Board, after.Board)) {
            problems.push_back("an event that did nothing changed something");
        }
        UpdateErased(event, done, before, after, painted);
        phase(Spent.Checks);
        SquareDifference square;
        CheckInvariants(before, after, answered, problems, square);
        phase(Spent.Invariants);
        Count(event, done, boxes);
        Memory.Sample(index, Config.Events);
        ++Progress;
        if (!problems.empty()) {
            Report(index, event, problems, square);
            passed = false;
            break;
        }
    }
    Counted.PressesDelivered = Presses;
    Counted.DoubleClicksDelivered = DoubleClicks.Count;
    Counted.Repaints = Paints;
    Counted.PopupsClosed = Closer.PopupsClosed;
    PrintTally(static_cast<double>(clock.elapsed()) / 1000.0, stoppedByTime);
    return passed;
}

TEST(EventStorm, TheWindowSurvivesAndStaysConsistent) {
    Storm storm(SettingsFromEnvironment());
    EXPECT_TRUE(storm.Run());
}

} // namespace

} // namespace storm
