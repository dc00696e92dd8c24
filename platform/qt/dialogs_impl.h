// The Qt side of the boxes: the one modal message box behind ShowMessage and the application's
// error box.
#pragma once

#include <string>

namespace platform {

enum class BoxKind {
    Message, // no icon, as ShowMessage's box
    Error,   // the critical icon, as the box for an exception
    Help,    // the information icon, and the program's own long text shown whole
};

// Shows a modal box with the application's title and one OK button, and waits for it to close.
// A screen reader reads `spoken` for the text when it is not empty.
void RunMessageBox(BoxKind kind, const std::string& text, const std::string& spoken = {});

} // namespace platform
