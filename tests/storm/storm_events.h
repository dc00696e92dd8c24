// The storm's events: what a person can do to the window, drawn at random and written out.
//
// The draw leans towards the moves that lead into real games, and a failing run's events can be
// read and replayed.
#pragma once

#include "engine/teaching.h"
#include "window/UKelvaro.h"

#include <QPoint>
#include <QSize>
#include <Qt>

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace storm {

enum class EventKind {
    Click,       // a press and release at a point of the window
    DoubleClick, // press, release, press, release at once, so that Qt makes a double click
    CellClick,   // a click at the centre of a cell, found on the board as it is when it runs
    Set,         // new texts in the two boxes, then SET
    Play,        // PLAY
    Radio,       // one of the two radio buttons
    Resize,      // a new client size
    Uncover,     // a paint the window did not ask for, as when it is uncovered
    Key,         // a key pressed and released, which goes where the keyboard focus is
    Setting,     // a level, the coach or the winning moves' marks chosen, as the menus do
};

enum class SettingKind { Level, Coach, WinningMoves };

struct StormEvent {
    EventKind Kind = EventKind::Click;
    QPoint At;                               // Click, DoubleClick
    Qt::MouseButton Button = Qt::LeftButton; // Click, DoubleClick, CellClick
    std::int32_t Row = 0, Col = 0;           // CellClick
    bool Double = false;                     // CellClick
    std::string RowsText, ColsText;          // Set
    bool Typed = false;            // Set: typed on the keyboard instead of put in the boxes
    bool ByMouse = false;          // Set, Play, Radio: a click on the control itself
    bool Second = false;           // Radio: RadioButton2; Uncover: through Qt, not Repaint
    QSize Size;                    // Resize
    Qt::Key KeyCode = Qt::Key_Tab; // Key
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier; // Key: Shift with Tab, Ctrl with Z and Y
    SettingKind Setting = SettingKind::Level;         // Setting: which; the coach and the marks
                                                      // switch to the other state
    engine::Level Level = engine::Level::Perfect;     // Setting: the level chosen
    bool ByCommand = false; // Setting: through the command's row, as its menu item runs it,
                            // instead of the form's function
    // Click, a single CellClick, and Key with Space or Return, which may make a move: the
    // coach's question after it answered Yes, taking the round back, rather than No with Esc.
    bool AnswerYes = false;
};

std::string Describe(const StormEvent& event);

// Draws the next event from the seed and from the window's state: mostly clicks on the current
// board's cells and, in a game, black's legal moves (half of them the nim strategy's, so that
// both sides win games); now and then a whole valid position set up by real clicks and played.
class StormGenerator {
public:
    explicit StormGenerator(std::uint64_t seed) : Random(seed) {}
    StormEvent Next(const TForm1& form);

private:
    StormEvent Draw(const TForm1& form);
    int Uniform(int low, int high);
    bool Chance(double p);
    Qt::MouseButton AnyButton();
    std::string CountText();
    void CountTexts(std::string& rows, std::string& cols);
    StormEvent SetEvent(std::string rows, std::string cols);
    StormEvent AnyPoint(const TForm1& form, bool gridLines);
    StormEvent MoveInGame(const TForm1& form);
    void QueueValidPosition();

    std::mt19937_64 Random;
    std::deque<StormEvent> Pending;
};

} // namespace storm
