// Driving the real game window with the storm's events and observing each one.
#include "tests/storm/storm_driver.h"

#include "engine/computer.h"
#include "engine/record_book.h"
#include "platform/clipboard.h"
#include "platform/forms.h"
#include "platform/qt/widget_access.h"
#include "tests/storm/storm_model.h"
#include "window/BoardView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace storm {

namespace {

// A form that does not answer a queued call within this long is taken as hung; this is far
// beyond anything a handler needs, so it never measures speed.
constexpr qint64 AnswerMilliseconds = 30000;
// The watchdog thread ends a run whose event loop has stopped turning for this long.
constexpr int HangSeconds = 120;
// A resize asks for a paint; the storm waits this long for it before it looks at the square.
constexpr qint64 ResizePaintMilliseconds = 500;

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

// A seeded source of the game's own kind that also writes down each value it hands out, so that
// the checks can replay the computer's choice from the very draw it made.
class RecordingRandom final : public engine::RandomSource {
public:
    RecordingRandom(std::int64_t seed, std::vector<std::int32_t>& drawn)
        : Source(seed), Drawn(drawn) {}
    std::int32_t Next() override {
        const std::int32_t value = Source.Next();
        Drawn.push_back(value);
        return value;
    }

private:
    engine::GameRandom Source;
    std::vector<std::int32_t>& Drawn;
};

CommandId LevelCommand(engine::Level level) {
    switch (level) {
    case engine::Level::Beginner:
        return CommandId::LevelBeginner;
    case engine::Level::Easy:
        return CommandId::LevelEasy;
    case engine::Level::Medium:
        return CommandId::LevelMedium;
    case engine::Level::Hard:
        return CommandId::LevelHard;
    case engine::Level::Perfect:
        break;
    }
    return CommandId::LevelPerfect;
}

} // namespace

void MemoryPeaks::Sample(long index, long events) {
    const auto tenth =
        static_cast<std::size_t>(std::min<long>(9, events > 0 ? index * 10 / events : 0));
    Resident[tenth] = std::max(Resident[tenth], ResidentMiB());
    Heap[tenth] = std::max(Heap[tenth], HeapMiB());
}

Storm::Storm(const Settings& settings) : Config(settings), Generator(settings.Seed) {
    // A paste before any copy finds no code, whatever an earlier run left on the clipboard.
    platform::SetClipboardText("");
    Form = new TForm1();
    Form1 = Form;
    Form->DoCreate();
    // The computer's choices follow the storm's seed instead of the clock, so a run replays.
    Form->UseComputerRandom(
        std::make_unique<RecordingRandom>(static_cast<std::int64_t>(settings.Seed), ComputerDraws));
    // So do its random positions and its levels' mistakes.
    Form->UsePositionRandom(
        std::make_unique<engine::GameRandom>(static_cast<std::int64_t>(settings.Seed) + 1));
    Form->UseMistakeRandom(std::make_unique<RecordingRandom>(
        static_cast<std::int64_t>(settings.Seed) + 2, MistakeDraws));
    Checks.PlayButton = QRect(Form->Panel1->Left() + Form->Button2->Left(),
                              Form->Panel1->Top() + Form->Button2->Top(), Form->Button2->Width(),
                              Form->Button2->Height());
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
                             "storm: HUNG for %d s in event %ld (%s); seed %llu; replay: %s\n",
                             HangSeconds, now, Current.c_str(),
                             static_cast<unsigned long long>(Config.Seed), Replay(now + 1).c_str());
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
    snapshot.FocusOn = focus == nullptr                                ? Focus::Nothing
                       : focus == platform::WidgetOf(*Form->BoardArea) ? Focus::Board
                                                                       : Focus::Other;
    for (const auto& [control, name] : controls) {
        if (focus == platform::WidgetOf(*control)) {
            snapshot.FocusOn = name;
        }
    }
    snapshot.Board = Form->Game().Position();
    snapshot.Layout = Form->Layout();
    snapshot.Playing = Form->Game().Playing();
    snapshot.Endgame = Form->Game().Endgame();
    snapshot.GameOver = Form->Game().GameOver();
    snapshot.Status = Form->Label16->Caption();
    snapshot.BlackChosen = Form->RadioButton1->Checked();
    snapshot.WhiteChosen = Form->RadioButton2->Checked();
    snapshot.RowsText = Form->Edit1->Text();
    snapshot.ColsText = Form->Edit2->Text();
    snapshot.Visible = Form->Visible();
    snapshot.CursorShown = Form->CursorShown();
    snapshot.Cursor = Form->Cursor();
    snapshot.Level = Form->Game().CurrentLevel();
    snapshot.Coach = Form->CoachOn();
    snapshot.ShowingWins = Form->ShowingWinningMoves();
    snapshot.Record = Form->Record();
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
    // click as it does for a person's; the client area lies below the menu bar.
    const QPoint inWindow = at + QPoint(0, Form->MenuHeight());
    if (twice) {
        QTest::mouseDClick(Window, button, Qt::NoModifier, inWindow);
    } else {
        QTest::mouseClick(Window, button, Qt::NoModifier, inWindow);
    }
    return done;
}

// A left click at a point of the control, through the window like a person's; false when that
// point is outside the (perhaps shrunken) window, so that the caller acts another way.
bool Storm::ClickControl(platform::TControl& control, QPoint inside) {
    QWidget* widget = platform::WidgetOf(control);
    const QPoint at = widget->mapTo(Widget, inside);
    const QPoint inClient = at - QPoint(0, Form->MenuHeight());
    if (!widget->isVisible() || !InsideClient(inClient) || inClient.isNull()) {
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
        if (!Form->Game().Position() || event.Row >= Form->Game().Position()->RowCount ||
            event.Col >= Form->Game().Position()->ColCount) {
            done.Ran = false;
            return done;
        }
        const BoardLayout g =
            ComputeLayout(Form->Game().Position()->RowCount, Form->Game().Position()->ColCount);
        if (g.CellWidth <= 0) {
            done.Ran = false;
            return done;
        }
        const QPoint centre(
            static_cast<int>(g.GridLeft + event.Col * g.CellWidth + g.CellWidth / 2),
            static_cast<int>(g.GridTop + event.Row * g.CellWidth + g.CellWidth / 2));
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
    case EventKind::Setting:
        // What a menu item does: its row run, or the form's function the row calls.
        switch (event.Setting) {
        case SettingKind::Level:
            if (event.ByCommand) {
                Form->RunCommand(TForm1::CommandById(LevelCommand(event.Level)));
            } else {
                Form->ChooseLevel(event.Level);
            }
            return done;
        case SettingKind::Coach:
            if (event.ByCommand) {
                Form->RunCommand(TForm1::CommandById(CommandId::Coach));
            } else {
                Form->SetCoach(!Form->CoachOn());
            }
            return done;
        case SettingKind::WinningMoves:
            if (event.ByCommand) {
                Form->RunCommand(TForm1::CommandById(CommandId::ShowWinningMoves));
            } else {
                Form->SetShowWinningMoves(!Form->ShowingWinningMoves());
            }
            return done;
        }
        return done;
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

// Keeps the cells whose erase outline the square may still show: reset whenever the square was
// drawn whole (a new board, a repaint), then every cell that changed or was clicked.
void Storm::UpdateErased(const Observation& seen) {
    const StormEvent& event = seen.Event;
    const Performed& done = seen.Done;
    const Snapshot& before = seen.Before;
    const Snapshot& after = seen.After;
    const bool painted = seen.Painted;
    if (!after.Board) {
        Erased.clear();
        return;
    }
    const engine::Board& board = *after.Board;
    const std::size_t cells = board.Cells.size();
    const bool sameCounts = before.Board && before.Board->RowCount == board.RowCount &&
                            before.Board->ColCount == board.ColCount;
    const bool newBoard = event.Kind == EventKind::Set &&
                          ExpectedSet(after.RowsText, after.ColsText).What == SetOutcome::Accepted;
    if (painted || newBoard || !sameCounts || Erased.size() != cells) {
        Erased.assign(cells, 0);
    }
    if (sameCounts && !newBoard) {
        for (const std::size_t i : seen.Changed) {
            Erased[i] = 1;
        }
        // A double click on the panel may press PLAY twice, and the computer may then move twice:
        // a cell its first move erased may hold again what it held before, so that no change
        // tells which cells were erased.
        if (event.Kind == EventKind::DoubleClick && done.Where == Target::Panel) {
            std::fill(Erased.begin(), Erased.end(), std::uint8_t{1});
        }
    }
    if (done.Ran && done.Where == Target::Form) {
        const auto cell = CellAt(ComputeLayout(board.RowCount, board.ColCount), board.RowCount,
                                 board.ColCount, done.At.x(), done.At.y());
        if (cell) {
            Erased[static_cast<std::size_t>(cell->Row) * static_cast<std::size_t>(board.ColCount) +
                   static_cast<std::size_t>(cell->Col)] = 1;
        }
    }
}

// The command that runs the same events again, up to the given count, and prints each one.
std::string Storm::Replay(long events) const {
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string program = length > 0 ? std::string(self, static_cast<std::size_t>(length))
                                           : std::string("storm_tests");
    return "QT_QPA_PLATFORM=offscreen KELVARO_STORM_SEED=" + std::to_string(Config.Seed) +
           " KELVARO_STORM_EVENTS=" + std::to_string(events) + " KELVARO_STORM_VERBOSE=1 " +
           program;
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
    out << "replay: " << Replay(index + 1) << "\n";
    if (!square.What.empty() && !square.Shown.isNull()) {
        square.Shown.save("storm-shown.png");
        square.Fresh.save("storm-fresh.png");
        out << "the square as shown and as repainted: storm-shown.png, storm-fresh.png\n";
    }
    ADD_FAILURE() << out.str();
}

void Storm::PrintTally(double seconds, bool stoppedByTime) const {
    const Tally& t = Checks.Counted;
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
        "%ld, the board %ld\n",
        t.Keys, t.KeysActed, t.KeysByFocus[0], t.KeysByFocus[1], t.KeysByFocus[2], t.KeysByFocus[3],
        t.KeysByFocus[4], t.KeysByFocus[5], t.KeysByFocus[6], t.KeysByFocus[8], t.KeysByFocus[7]);
    std::printf("  the form saw %ld presses and %ld double clicks, ran %ld repaints; %ld context "
                "menus closed\n",
                t.PressesDelivered, t.DoubleClicksDelivered, t.Repaints, t.PopupsClosed);
    std::printf("  %ld games started, %ld human moves, %ld computer moves; won by the human %ld, "
                "by the computer %ld\n",
                t.GamesStarted, t.HumanMoves, t.ComputerMoves, t.HumanWins, t.ComputerWinsCount);
    std::printf("  %ld rounds taken back, %ld played again, %ld random positions, %ld help boxes, "
                "%ld positions copied, %ld pasted\n",
                t.TakeBacks, t.Replays, t.RandomPositions, t.HelpBoxes, t.Copies, t.Pastes);
    std::string byLevel;
    for (const long turns : t.TurnsAtLevel) {
        byLevel += " " + std::to_string(turns);
    }
    std::printf("  settings: %ld levels chosen, the coach switched %ld times, the winning moves' "
                "marks %ld times; the computer's turns by level, beginner to perfect:%s, %ld of "
                "them random moves\n",
                t.LevelsChosen, t.CoachSwitched, t.WinningMovesSwitched, byLevel.c_str(),
                t.Mistakes);
    std::printf("  the coach's boxes answered Yes %ld times and No %ld times, W read the winning "
                "moves %ld times; %ld games entered the record, %ld of them begun by a press "
                "the storm could not be sure of\n",
                t.CoachYes, t.CoachNo, t.WinningMovesRead, t.GamesRecorded, t.GamesUnplaced);
    std::string played;
    for (std::size_t l = 0; l < engine::LevelCount; ++l) {
        const auto level = static_cast<engine::Level>(l);
        played += " " + std::to_string(Form->Record().Of(level, false).Played) + "/" +
                  std::to_string(Form->Record().Of(level, true).Played);
    }
    std::printf("  the record's games alone and with help, beginner to perfect:%s\n",
                played.c_str());
    std::printf("  refused: %ld texts that are no integer, %ld negative counts, %ld boards too "
                "large, %ld positions at PLAY; %ld questions, %ld other boxes; largest board %ld "
                "cells\n",
                t.NotANumber, t.Negative, t.TooLarge, t.PositionRefused, t.Questions, t.OtherBoxes,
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
        const long presses = Presses;
        const long paints = Paints;
        ComputerDraws.clear();
        MistakeDraws.clear();
        phase(Spent.Snapshots);
        // The Yes button's caption in the language the storm's window speaks.
        Closer.QuestionPress = event.AnswerYes ? "はい" : "";
        const Performed done = Perform(event);
        phase(Spent.Perform);
        const bool answered = Settle();
        Closer.QuestionPress.clear();
        phase(Spent.Settle);
        Observation seen{event, done, Before, After, {}, false, 0, true, false, {}, {}, {}, {}};
        seen.Boxes = Closer.Take();
        Problems problems = Closer.TakeProblems();
        Take(After);
        seen.Painted = Paints != paints;
        seen.Presses = Presses - presses;
        seen.Answered = answered;
        seen.SameCounts = Before.Board && After.Board &&
                          Before.Board->RowCount == After.Board->RowCount &&
                          Before.Board->ColCount == After.Board->ColCount;
        if (seen.SameCounts) {
            seen.Changed = ChangedCells(*Before.Board, *After.Board);
        }
        seen.ComputerDraws = ComputerDraws;
        seen.MistakeDraws = MistakeDraws;
        if (event.Kind == EventKind::Key && event.KeyCode == Qt::Key_C &&
            event.Modifiers == Qt::ControlModifier) {
            seen.Clipboard = platform::ClipboardText();
        }
        phase(Spent.Snapshots);

        Checks.CheckEvent(seen, problems);
        UpdateErased(seen);
        phase(Spent.Checks);
        SquareDifference square;
        if (Checks.CheckInvariants(seen, problems)) {
            square = Square.Compare(*Form, Erased);
            if (!square.What.empty()) {
                problems.push_back(square.What);
            }
        }
        phase(Spent.Invariants);
        Checks.Count(seen);
        Memory.Sample(index, Config.Events);
        ++Progress;
        if (!problems.empty()) {
            Report(index, event, problems, square);
            passed = false;
            break;
        }
    }
    Checks.Counted.PressesDelivered = Presses;
    Checks.Counted.DoubleClicksDelivered = DoubleClicks.Count;
    Checks.Counted.Repaints = Paints;
    Checks.Counted.PopupsClosed = Closer.PopupsClosed;
    PrintTally(static_cast<double>(clock.elapsed()) / 1000.0, stoppedByTime);
    return passed;
}

} // namespace storm
