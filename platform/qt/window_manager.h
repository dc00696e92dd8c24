// Living with a window manager under X11: centring a window with the frame it will get, and
// windows destroyed from outside the program.
#pragma once

class QWidget;

namespace platform {

// Places a top-level widget that is about to show so that the whole window, frame included, is
// at the centre of its screen. The frame is asked of the window manager before the window maps,
// so it does not jump. Without a window manager the client area is centred, as there is no
// frame; on Wayland, where no client places its windows, the compositor places it.
void CentreOnScreen(QWidget& window);

// Under X11, a top-level window that another program destroys is treated as closed: a box ends
// as if its OK were pressed, and a form closes, so that neither a blocked window nor a process
// with no window is left behind. X's complaints about the vanished window are not printed.
void WatchForWindowsDestroyedFromOutside();

} // namespace platform
