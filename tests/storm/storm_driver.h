// The storm's driver: the real game window offscreen, the random events sent to it as a person
// sends them, and the run that observes each event and has it checked.
#pragma once

#include "tests/storm/square_check.h"
#include "tests/storm/storm_checks.h"
#include "tests/storm/storm_events.h"
#include "tests/support/box_watch.h"
#include "tests/support/event_counter.h"
#include "window/UKelvaro.h"

#include <QPoint>
#include <QWidget>
#include <QWindow>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace storm {

struct Settings {
    std::uint64_t Seed = 0;
    long Events = KELVARO_STORM_DEFAULT_EVENTS;
    long Seconds = KELVARO_STORM_DEFAULT_SECONDS;
    bool Verbose = false;
};

// The highest resident size and heap seen in each tenth of the run's events, so that a long run
// shows whether its memory stays flat.
struct MemoryPeaks {
    std::array<double, 10> Resident{};
    std::array<double, 10> Heap{};

    void Sample(long index, long events);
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
    // Fills the snapshot, reusing its storage: the largest board holds 16 MiB of cells.
    void Take(Snapshot& snapshot) const;
    Performed Perform(const StormEvent& event);
    Performed ClickAt(QPoint at, Qt::MouseButton button, bool twice);
    bool ClickControl(platform::TControl& control, QPoint inside);
    void TypeInto(platform::TEdit& edit, const std::string& text);
    bool Settle();
    bool InsideClient(QPoint p) const;
    Target TargetOf(QPoint p) const;
    void UpdateErased(const Observation& seen);
    std::string Replay(long events) const;
    void Report(long index, const StormEvent& event, const Problems& problems,
                const SquareDifference& square);
    void PrintTally(double seconds, bool stoppedByTime) const;

    Settings Config;
    TForm1* Form = nullptr;
    QWidget* Widget = nullptr;
    QWindow* Window = nullptr;
    testsupport::BoxWatcher Closer;
    StormChecks Checks;
    SquareCheck Square;
    // The state before and after the event under way; the one after becomes the next one before.
    Snapshot Before, After;
    // What the computer's random source and its levels' own hand out, each value as it is drawn,
    // emptied before each event; the window's sources write here.
    std::vector<std::int32_t> ComputerDraws, MistakeDraws;
    // The double clicks Qt made for the window, to show that the storm's double clicks are real.
    testsupport::EventCounter DoubleClicks{QEvent::MouseButtonDblClick};
    StormGenerator Generator;
    // The cells whose erase outline the square may still show, one flag per cell.
    std::vector<std::uint8_t> Erased;
    long Presses = 0;
    long Paints = 0;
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

} // namespace storm
