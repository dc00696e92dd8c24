// Living with a window manager under X11: centring a window with the frame it will get, and
// windows destroyed from outside the program.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The widths of a window manager's frame around a window's client area, in logical pixels.
struct FrameExtents {
    double Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// The frame the window manager puts, or will put, around a top-level window, in the widget's
// logical pixels; all zero without a window manager or off X11.
FrameExtents FrameOf(QWidget& window);

// Where the client area of a window goes so that the whole window, frame included, is at the
// centre of `screen`. A window whose frame would then reach above or left of the work area (one
// larger than the screen, or under a panel) keeps its frame's top-left corner on the work area
// instead, so that the title bar and its buttons can always be reached.
QPoint CentredClientPlace(const QRect& screen, const QRect& workArea, QSize client,
                          const FrameExtents& frame);

// Places a top-level widget that is about to show so that the whole window, frame included, is
// at the centre of its screen, as CentredClientPlace says. The frame is asked of the window manager
// before the window maps, so it does not jump. Without a window manager the client area is centred,
// as there is no frame; on Wayland, where no client places its windows, the compositor places it.
void CentreOnScreen(QWidget& window);

// Qt's X11 platform names a window whose title is empty after the application, so that no
// window goes nameless; this gives such a window, about to show, the empty title it has.
void ShowTitleAsGiven(QWidget& window);

// Without a window manager nothing gives a window the keyboard focus, neither when it shows nor
// when a box above it closes, so its keys would go nowhere until it is clicked. Under X11 with no
// window manager this gives the window the focus, as a window manager would; with one, or on
// another platform, the window manager decides and this does nothing.
void TakeFocusWithoutWindowManager(QWidget& window);

// Under X11, a top-level window that another program destroys is treated as closed: a box ends
// as if its OK were pressed, and a form closes, so that neither a blocked window nor a process
// with no window is left behind. X's complaints about the vanished window are not printed.
void WatchForWindowsDestroyedFromOutside();

} // namespace platform
