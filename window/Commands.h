// The shape of one row of the window's table of commands (TForm1::Commands()): what the key
// handlers, the help box of F1 and the tests read, so that a command is one row and its action.
#pragma once

#include "platform/controls.h"
#include "platform/texts.h"

#include <optional>
#include <vector>

class TForm1;

// A key and the modifiers it is pressed with. Only the modifiers in Mask are looked at, and they
// must be exactly Required: Ctrl+Z looks at Ctrl, Shift and Alt and wants Ctrl alone, while a
// key of the board looks at none and acts with any.
struct KeyChord {
    platform::TKey Key;
    platform::TShiftState Required = 0;
    platform::TShiftState Mask = 0;

    bool Matches(platform::TKey key, platform::TShiftState shift) const {
        return key == Key && (shift & Mask) == Required;
    }
};

// Where a command's keys act.
enum class KeyScope {
    Anywhere,   // wherever the focus is, a count box too
    Window,     // wherever the focus is but in a count box, where letters and Ctrl+Z are the box's
    CountBoxes, // in a count box only
    Board,      // while the board has the focus
    Focus,      // the framework's own keys, which move the focus; listed for the help alone
};

enum class CommandId {
    NewBoard,
    TakeBack,
    Replay,
    Hint,
    LastMove,
    RandomPosition,
    SetFromCountBox,
    NextControl,
    MoveCursor,
    ClickAtCursor,
    CursorToPiece,
    ReadRow,
    ReadBoard,
    ReadValue,
    WinningMoves,
    CopyPosition,
    PastePosition,
    Statistics,
    Quit,
    LevelBeginner,
    LevelEasy,
    LevelMedium,
    LevelHard,
    LevelPerfect,
    Coach,
    ShowWinningMoves,
    Japanese,
    English,
    OpenMenu,
    Help,
    About,
};

struct Command {
    CommandId Id;
    KeyScope Scope;
    // The keys, the first the one a menu item shows; none for a command that only a menu offers.
    std::vector<KeyChord> Keys;
    // A menu item's caption and the name a screen reader says for it; none for a key that no
    // menu offers.
    const char* Caption;
    const char* SpokenCaption;
    // The command's line in the help box of F1, shown and spoken; none when the line of a row
    // before it tells this one too.
    const char* HelpLine;
    const char* SpokenHelpLine;
    // Why it cannot act now, or nothing when it can; no check when it always can.
    std::optional<platform::TText> (TForm1::*Refusal)() const;
    // What it does, given the key that was pressed; none for the framework's own keys.
    void (TForm1::*Action)(const KeyChord& key);
};
