// The desktop's clipboard, as text.
#pragma once

#include <string>

namespace platform {

// The text on the system clipboard (the one Ctrl+C and Ctrl+V use, not the X selection of the
// mouse), as UTF-8; empty when it holds no text, or before the application has started Qt.
std::string ClipboardText();

// Puts the UTF-8 text on the system clipboard, for this program and every other; an empty text
// leaves the clipboard empty. Does nothing before the application has started Qt.
void SetClipboardText(const std::string& text);

} // namespace platform
