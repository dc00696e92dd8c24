// Modal message boxes.
#pragma once

#include "platform/texts.h"

#include <string>

namespace platform {

// Modal, the application title as caption, no icon, one "OK" button (Esc closes it too), placed
// at the centre of the screen; returns when it is closed. The text is shown in the chosen
// language's form, as the error box shows an exception's message. A screen reader reads
// `spoken` in its place when that is not empty: the same message in words a voice can say.
void ShowMessage(const TText& text, const TText& spoken = {});

// The same box with the information icon, for the program's own help: its text is shown whole,
// however long, where ShowMessage shortens a text of more than a thousand characters.
void ShowHelp(const TText& text, const TText& spoken = {});

// The error box's text: a "." is appended when the message is not empty and its last character
// (a UTF-8 code point) sorts after ".".
std::string ErrorBoxText(const std::string& message);

} // namespace platform
