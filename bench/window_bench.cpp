// What a person feels, measured through the real game window offscreen.
//
// From one click to the computer's answer on screen, and a full repaint, on a small, the largest
// playable and the largest accepted board; with the engine's answer and the bare drawing beside
// them. The same click with the levels, the coach and the winning moves' marks all on, W's list
// of winning moves up to the largest boards SET accepts, and a repaint with every row's winning
// move marked.
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/teaching.h"
#include "platform/forms.h"
#include "platform/qt/widget_access.h"
#include "tests/support/box_watch.h"
#include "tests/support/event_counter.h"
#include "tests/support/private_folders.h"
#include "window/BoardView.h"
#include "window/UKelvaro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A measurement ends when the changed picture has been painted to the window, not merely drawn
// into its image. What is drawn over the board (marks, the note) is painted by the board area.
testsupport::EventCounter Paints{QEvent::Paint};
testsupport::EventCounter OverlayPaints{QEvent::Paint};

TForm1* Form = nullptr;
QWidget* Widget = nullptr;

// Runs the event loop until the window has painted again; false when no paint came within a
// second, which means the measured action drew nothing.
bool WaitForPaint(long before, const testsupport::EventCounter& paints = Paints) {
    QElapsedTimer clock;
    clock.start();
    while (paints.Count == before) {
        if (clock.elapsed() > 1000) {
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// No box should open in these set-ups; if one does, it is closed so the run reports instead of
// hangs. It polls seldom, to stay out of the measurements.
testsupport::BoxWatcher* Boxes = nullptr;

bool Set(int rows, int cols) {
    Form->Edit1->SetText(std::to_string(rows));
    Form->Edit2->SetText(std::to_string(cols));
    Boxes->Take();
    Form->Button1->Click();
    Settle();
    return Boxes->Take().empty() && Form->Game().Position() &&
           Form->Game().Position()->RowCount == rows && Form->Game().Position()->ColCount == cols;
}

QPoint CentreOf(int r, int c) {
    const CellBox box = CellBoxOf(Form->Layout(), {r, c});
    return {(box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2};
}

// A click at client coordinates, which start below the menu bar.
void Click(QPoint at) {
    QTest::mouseClick(Widget, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, Form->MenuHeight()));
}

// An n x n game with black at the left edge and white at the right edge of every row, set up by
// clicks as a person would, and started with black to move: every cell between is a legal move.
bool SetUpWideOpenGame(int n) {
    if (!Set(n, n)) {
        return false;
    }
    Form->RadioButton1->SetChecked(true);
    for (int r = 0; r < n; ++r) {
        Click(CentreOf(r, 0));
    }
    Form->RadioButton2->SetChecked(true);
    for (int r = 0; r < n; ++r) {
        Click(CentreOf(r, n - 1));
    }
    Form->RadioButton1->SetChecked(true);
    Form->Button2->Click();
    Settle();
    return Form->Game().Playing() == 1;
}

// Takes the round back, as Ctrl+Z does, so the next click meets the same position.
void TakeBack() {
    Form->RunCommand(TForm1::CommandById(CommandId::TakeBack));
}

// The legal target of the i-th click: rows in turn, and in each a column strictly between the
// edges, so black always moves and the position is never one in which white cannot answer.
QPoint TargetOf(long i, int n, int& row, int& col) {
    row = static_cast<int>(i % n);
    col = 1 + static_cast<int>((i / n) % (n - 2));
    return CentreOf(row, col);
}

void BM_ClickToAnswer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!SetUpWideOpenGame(n)) {
        state.SkipWithError("could not set up the game");
        return;
    }
    Form->UseComputerRandom(std::make_unique<engine::GameRandom>(1));
    long i = 0;
    for (auto _ : state) {
        int row = 0, col = 0;
        const QPoint at = TargetOf(i++, n, row, col);
        const long painted = Paints.Count;
        Click(at);
        const bool shown = WaitForPaint(painted);
        state.PauseTiming();
        // The click must have been a move and the computer must have answered it.
        const bool moved = engine::StateAt(*Form->Game().Position(), row, col) == engine::Black &&
                           Form->Label16->Caption() == "0";
        TakeBack();
        const long restoring = Paints.Count;
        WaitForPaint(restoring);
        state.ResumeTiming();
        if (!shown || !moved) {
            state.SkipWithError("the click was no move, or its answer was never painted");
            break;
        }
    }
    state.SetLabel(std::to_string(n) + " x " + std::to_string(n));
}

// The engine's answer alone, on the same positions the clicks above make.
void BM_EngineAnswer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Board board{n, n, std::vector<engine::CellState>(static_cast<std::size_t>(n) * n)};
    for (int r = 0; r < n; ++r) {
        board.Cells[static_cast<std::size_t>(r) * n] = engine::Black;
        board.Cells[static_cast<std::size_t>(r) * n + n - 1] = engine::White;
    }
    engine::GameRandom random(1);
    long i = 0;
    for (auto _ : state) {
        const int row = static_cast<int>(i % n);
        const int col = 1 + static_cast<int>((i / n) % (n - 2));
        ++i;
        const std::size_t base = static_cast<std::size_t>(row) * n;
        board.Cells[base] = engine::Empty;
        board.Cells[base + col] = engine::Black;
        std::int32_t fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
        benchmark::DoNotOptimize(
            engine::ChooseComputerMove(board, false, random, fromCol, fromRow, toCol, toRow));
        board.Cells[base + col] = engine::Empty;
        board.Cells[base] = engine::Black;
    }
    state.SetLabel(std::to_string(n) + " x " + std::to_string(n));
}

// --- The levels, the coach and the winning moves ---------------------------------------------

// What a player who wants every help has on: the easiest level, whose turns are random half the
// time, the coach, and the winning moves marked on the board; or all of it off again.
void TeachingOn(bool on) {
    Form->ChooseLevel(on ? engine::Level::Beginner : engine::Level::Perfect);
    Form->SetCoach(on);
    Form->SetShowWinningMoves(on);
    Settle();
}

// The click of BM_ClickToAnswer with every help on. The wide-open position has a value of 0, so
// the coach looks through black's move and finds no win to miss, and opens no box; the answer is
// the usual one or a random one, after which the marks show black's winning moves, found again
// at the paint that ends the measurement.
void BM_ClickToAnswerTeaching(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!SetUpWideOpenGame(n)) {
        state.SkipWithError("could not set up the game");
        return;
    }
    TeachingOn(true);
    Form->UseComputerRandom(std::make_unique<engine::GameRandom>(1));
    Form->UseMistakeRandom(std::make_unique<engine::GameRandom>(2));
    long i = 0;
    for (auto _ : state) {
        int row = 0, col = 0;
        const QPoint at = TargetOf(i++, n, row, col);
        const long painted = OverlayPaints.Count;
        Click(at);
        const bool shown = WaitForPaint(painted, OverlayPaints);
        state.PauseTiming();
        // The click must have been a move, and the computer's turn must have come and gone.
        const bool moved = engine::StateAt(*Form->Game().Position(), row, col) == engine::Black &&
                           !Form->Game().ComputerToMove() && Boxes->Take().empty();
        TakeBack();
        WaitForPaint(OverlayPaints.Count, OverlayPaints);
        state.ResumeTiming();
        if (!shown || !moved) {
            state.SkipWithError("the click was no move, its answer was never painted, or a box "
                                "opened");
            break;
        }
    }
    TeachingOn(false);
    state.SetLabel(std::to_string(n) + " x " + std::to_string(n) + ", every help on");
}

// A position given whole, as a pasted code gives it, and PLAY with black to move first.
bool PlaceAndPlay(engine::Board board) {
    const int rows = board.RowCount;
    Form->PlacePosition(std::move(board));
    Form->RadioButton1->SetChecked(true);
    Boxes->Take();
    Form->Button2->Click();
    Settle();
    return Boxes->Take().empty() && Form->Game().Playing() == 1 && !Form->Game().ComputerToMove() &&
           Form->Game().Position()->RowCount == rows;
}

// Every row holds a winning move of black's: white at the right edge of every row, black at the
// left edge of every row but the last, where it stands one cell in. An even number of rows leaves
// an odd number of equal gaps and a value of gap ^ (gap - 1).
engine::Board EveryRowWinsBoard(int rows, int cols) {
    engine::Board board{rows, cols,
                        std::vector<engine::CellState>(static_cast<std::size_t>(rows) * cols)};
    for (int r = 0; r < rows; ++r) {
        engine::StateAt(board, r, r + 1 < rows ? 0 : 1) = engine::Black;
        engine::StateAt(board, r, cols - 1) = engine::White;
    }
    return board;
}

// The case's board (rows, columns) with every row winning, in play with black to move, and the
// case labelled with it; false, with the case skipped, when it could not be set up.
bool SetUpEveryRowWins(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int cols = static_cast<int>(state.range(1));
    if (!PlaceAndPlay(EveryRowWinsBoard(rows, cols)) ||
        engine::WinningBlackMoves(*Form->Game().Position()).size() !=
            static_cast<std::size_t>(rows)) {
        state.SkipWithError("could not set up a game in which every row wins");
        return false;
    }
    state.SetLabel(std::to_string(rows) + " x " + std::to_string(cols) + ", every row wins");
    return true;
}

// W: every winning move found, the first of them read out and the note over the board painted.
void BM_WinningMovesKey(benchmark::State& state) {
    if (!SetUpEveryRowWins(state)) {
        return;
    }
    const auto& w = TForm1::CommandById(CommandId::WinningMoves);
    for (auto _ : state) {
        const long painted = OverlayPaints.Count;
        Form->RunCommand(w);
        const bool shown = WaitForPaint(painted, OverlayPaints);
        state.PauseTiming();
        const bool noted = Form->NoticeShown().has_value();
        // A click anywhere takes the note away, so that the next W shows a new one.
        Form->OnAnyMouseDown(Form);
        WaitForPaint(OverlayPaints.Count, OverlayPaints);
        state.ResumeTiming();
        if (!shown || !noted) {
            state.SkipWithError("W showed no note");
            break;
        }
    }
}

// A full repaint of a board on which every row's winning move is marked, or the same board
// without the marks (range 2: 1 marked, 0 not).
void BM_RepaintWinningMarks(benchmark::State& state) {
    if (!SetUpEveryRowWins(state)) {
        return;
    }
    const bool marked = state.range(2) != 0;
    Form->SetShowWinningMoves(marked);
    Settle();
    state.SetLabel(std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)) +
                   (marked ? ", every row's winning move marked" : ", no marks"));
    for (auto _ : state) {
        const long painted = OverlayPaints.Count;
        Form->Repaint();
        if (!WaitForPaint(painted, OverlayPaints)) {
            state.SkipWithError("the repaint was never painted");
            break;
        }
    }
    Form->SetShowWinningMoves(false);
    Settle();
}

enum Filling { TwoPiecesARow = 0, EveryCell = 1, NoPieces = 2 };

bool SetUpRepaint(int rows, int cols, Filling filling) {
    if (filling == TwoPiecesARow) {
        return SetUpWideOpenGame(rows);
    }
    if (!Set(rows, cols)) {
        return false;
    }
    if (filling == EveryCell) {
        // Set-up allows any mixture. The clicks go to the window's handler at once, without
        // Qt's events, since 357,604 of those would only make the set-up slow.
        const engine::Board& board = *Form->Game().Position();
        for (const bool black : {true, false}) {
            (black ? Form->RadioButton1 : Form->RadioButton2)->SetChecked(true);
            for (std::int32_t r = 0; r < board.RowCount; ++r) {
                for (std::int32_t c = black ? 0 : 1; c < board.ColCount; c += 2) {
                    const QPoint at = CentreOf(r, c);
                    Form->OnMouseDown(Form, platform::TMouseButton::mbLeft, 0, at.x(), at.y());
                }
            }
        }
        Form->Repaint();
        Settle();
    }
    return true;
}

std::string RepaintLabel(int rows, int cols, Filling filling) {
    const char* what = filling == TwoPiecesARow ? "game position"
                       : filling == EveryCell   ? "a piece in every cell"
                                                : "empty";
    return std::to_string(rows) + " x " + std::to_string(cols) + ", " + what;
}

// Sets up the board a repaint case names in its arguments (rows, columns, filling) and labels
// the case with it; false, with the case skipped, when the board could not be set up.
bool SetUpRepaintCase(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int cols = static_cast<int>(state.range(1));
    const auto filling = static_cast<Filling>(state.range(2));
    if (!SetUpRepaint(rows, cols, filling)) {
        state.SkipWithError("could not set up the board");
        return false;
    }
    state.SetLabel(RepaintLabel(rows, cols, filling));
    return true;
}

void BM_Repaint(benchmark::State& state) {
    if (!SetUpRepaintCase(state)) {
        return;
    }
    for (auto _ : state) {
        const long painted = Paints.Count;
        Form->Repaint();
        if (!WaitForPaint(painted)) {
            state.SkipWithError("the repaint was never painted");
            break;
        }
    }
}

// The board's drawing alone, into an image of the square's size, without the window.
void BM_DrawBoardOnly(benchmark::State& state) {
    if (!SetUpRepaintCase(state)) {
        return;
    }
    QImage image(platform::ImageOf(*Form).size(), platform::ImageOf(*Form).format());
    const auto canvas = platform::CanvasOver(image);
    for (auto _ : state) {
        DrawBoard(*canvas, Form->Layout(), *Form->Game().Position());
    }
}

constexpr int Largest = 2048; // 2048 x 2048 is engine::Game::MaxCells, the most SET accepts
static_assert(std::int64_t{Largest} * Largest == engine::Game::MaxCells);

BENCHMARK(BM_ClickToAnswer)->Arg(8)->Arg(598)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EngineAnswer)->Arg(8)->Arg(598)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The boards both repaint benchmarks run on.
void RepaintCases(benchmark::internal::Benchmark* cases) {
    cases->Args({8, 8, TwoPiecesARow})
        ->Args({598, 598, TwoPiecesARow})
        ->Args({598, 598, EveryCell})
        ->Args({Largest, Largest, NoPieces})
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}
BENCHMARK(BM_Repaint)->Apply(RepaintCases);
BENCHMARK(BM_DrawBoardOnly)->Apply(RepaintCases);
BENCHMARK(BM_ClickToAnswerTeaching)->Arg(8)->Arg(598)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The largest board whose cells can be clicked, and the largest SET accepts as a square and with
// the most rows a position can have, three columns each.
BENCHMARK(BM_WinningMovesKey)
    ->Args({8, 8})
    ->Args({598, 598})
    ->Args({Largest, Largest})
    ->Args({1398100, 3})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
static_assert(std::int64_t{1398100} * 3 <= engine::Game::MaxCells);
BENCHMARK(BM_RepaintWinningMarks)
    ->Args({598, 598, 0})
    ->Args({598, 598, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Through the real window, but without a display, like the window tests.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The window keeps its settings; a benchmark keeps them in folders of its own.
    const std::optional<std::filesystem::path> folders = testsupport::MakePrivateFolders();
    if (!folders) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    platform::Application->Initialize();
    Form = new TForm1();
    Form1 = Form;
    Form->DoCreate();
    Widget = platform::WidgetOf(*Form);
    Widget->installEventFilter(&Paints);
    platform::WidgetOf(*Form->BoardArea)->installEventFilter(&OverlayPaints);
    Form->Show();
    if (!QTest::qWaitForWindowExposed(Widget)) {
        return 1;
    }
    {
        // Before Qt goes, since it watches the application.
        testsupport::BoxWatcher boxes(10);
        Boxes = &boxes;
        benchmark::RunSpecifiedBenchmarks();
        Boxes = nullptr;
    }
    benchmark::Shutdown();
    Form1 = nullptr;
    delete Form;
    // Qt cannot be taken down by a static destructor; the program entry's Run would do this.
    platform::ShutDownApplication();
    std::error_code ignored;
    std::filesystem::remove_all(*folders, ignored);
    return 0;
}
