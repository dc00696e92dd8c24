// Modal message boxes.
#pragma once

#include "platform/texts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Modal, the application title as caption, no icon, one "OK" button (Esc closes it too), placed
// at the centre of the screen; returns when it is closed. The text is shown in the chosen
// language's form, as the error box shows an exception's message. A screen reader reads
// `spoken` in its place when that is not empty: the same message in words a voice can say.
void ShowMessage(const TText& text, const TText& spoken = {});

// The same box with the question icon and two buttons, Yes (はい), which Return presses, and No
// (いいえ), which Esc and the close button press. True for Yes.
bool AskYesNo(const TText& text, const TText& spoken = {});

// A button of a box of the program's own: its caption and the name a reader says for it.
struct TChoice {
    TText Caption;
    TText Spoken;
};

// A box with the information icon, the text shown whole, and the buttons in order, the first the
// one that Return, Esc and the close button press; returns the index of the button pressed, 0
// when there is no one to answer (no application: the text is printed).
std::size_t ShowChoices(const TText& text, const TText& spoken,
                        const std::vector<TChoice>& choices);

// One part of the program's own help, shown and spoken.
struct THelpPage {
    TText Text;
    TText Spoken;
};

// The program's help, a box with the information icon for each page in turn, each shown whole
// however long, where ShowMessage shortens a text of more than a thousand characters. A page
// before the last has Next (次へ), which Return presses, and Close (閉じる), which Esc presses;
// the last has Close alone. A reader hears each page as its box shows.
void ShowHelp(const std::vector<THelpPage>& pages);
void ShowHelp(const TText& text, const TText& spoken = {});

// How a reader says the boxes' title, which is the program's title, when that is `title`: the
// name a program is installed under may be a word that a voice would spell out.
void SetSpokenTitle(const std::string& title, const TText& spoken);

// The error box's text: a "." is appended when the message is not empty and its last character
// (a UTF-8 code point) sorts after ".".
std::string ErrorBoxText(const std::string& message);

} // namespace platform
