// The Qt side of the boxes: the one modal message box behind ShowMessage, AskYesNo, ShowHelp
// and the application's error box.
#pragma once

#include "platform/texts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

enum class BoxKind {
    Message,  // no icon, as ShowMessage's box
    Error,    // the critical icon, as the box for an exception
    Help,     // the information icon, and the program's own long text shown whole
    Question, // the question icon
};

// A button of a box: its caption and the name a reader says for it.
struct BoxButton {
    TText Caption;
    TText Spoken;
};

// Shows a modal box with the application's title and the buttons, the first the default one that
// Return presses, the one at `escape` the one that Esc and the close button press, and waits for
// it to close; returns the index of the button pressed. No buttons gives one OK button. A screen
// reader reads `spoken` for the text when it is not empty.
std::size_t RunMessageBox(BoxKind kind, const std::string& text, const std::string& spoken = {},
                          const std::vector<BoxButton>& buttons = {}, std::size_t escape = 0);

} // namespace platform
