// Times a program's start on the X display to the moment its first window shows its colour.
//
// It prints the milliseconds from the start to the moment the first window shows a given colour at
// a given point, then closes the window as a window manager would.
//
// Usage: first_paint [-x X] [-y Y] [-c RRGGBB] [-H HEIGHT] [-t SECONDS] -- PROGRAM [ARGUMENTS...]
//        first_paint [-x X] [-y Y] [-c RRGGBB] [-H HEIGHT] [-t SECONDS] --wait WINDOW-ID
//        first_paint --close WINDOW-ID
// The second form waits until the window shows the colour at the point, the third asks it to
// close; the start-up script uses them around runs whose memory it reads.
//
// With -H, the window has a menu bar over its top and its client area below it, HEIGHT pixels
// high, and the point is counted from the client area's top-left corner. The bar is as high as
// its font makes it, so the probe does not know it in advance: the client area is the window's
// bottom HEIGHT rows, and what lies above them is the bar. The frame is then only full once the
// bar shows as well: its rows painted (light, where the unpainted window shows the black root)
// with ink at both its ends, the titles at the left and the note at the right. A window no taller
// than its client area has not got its bar yet, and does not count.
//
// The clock starts just before the fork that executes PROGRAM, so it holds the whole start of the
// process: loading, the toolkit's set-up, building the window, mapping it and its first paint. It
// stops when a pixel of the first window mapped on the display reads the colour: a window whose
// background is left unpainted shows the screen behind it, never the window's own colour. The
// display must be private to the measurement (no window manager, no other clients), so that the
// first window mapped is the program's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int IgnoreErrors(Display*, XErrorEvent*) {
    // A pixel read before the window is viewable fails with BadMatch; the next read will do.
    return 0;
}

// Reads one pixel as 0xRRGGBB, or -1 when it cannot be read yet.
long PixelAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return -1;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return static_cast<long>(pixel & 0xFFFFFF);
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits for the child to end by itself, then ends it for sure; returns its exit status.
int Reap(pid_t child, Clock::duration patience) {
    const auto deadline = Clock::now() + patience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::fprintf(stderr, "first_paint: the program did not close when asked\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What makes a frame full: the colour at a point of the client area, and, when the client area
// lies below a menu bar, the bar painted.
struct Frame {
    int X, Y;
    long Colour;
    // The client area's height below the bar; 0 for a window that is all client area.
    int ClientHeight;
};

// Does the bar, the window's top `height` rows, show? Its own colours are light, and its texts
// dark: a bar painted shows mostly light pixels, and ink in both the left and right quarters of
// its width. Before the bar is painted, its rows show the black root.
bool BarShown(Display* display, Window window, int width, int height) {
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    long light = 0;
    bool inkLeft = false, inkRight = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
            if (red >= 0xC0 && green >= 0xC0 && blue >= 0xC0) {
                ++light;
            } else if (red <= 0x60 && green <= 0x60 && blue <= 0x60) {
                inkLeft = inkLeft || x < width / 4;
                inkRight = inkRight || x >= width - width / 4;
            }
        }
    }
    XDestroyImage(image);
    return light * 4 >= static_cast<long>(width) * height * 3 && inkLeft && inkRight;
}

// Is the frame full now? The bar is only looked at once the client area shows its colour, so
// that the cheap one-pixel read is the one repeated while the program starts.
bool FrameShown(Display* display, Window window, const Frame& frame) {
    int top = 0;
    int width = 0;
    if (frame.ClientHeight > 0) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) == 0) {
            return false;
        }
        top = attributes.height - frame.ClientHeight;
        width = attributes.width;
        if (top <= 0) {
            return false;
        }
    }
    if (PixelAt(display, window, frame.X, top + frame.Y) != frame.Colour) {
        return false;
    }
    return top == 0 || BarShown(display, window, width, top);
}

// Waits until the frame is full; false at the deadline.
bool WaitForFrame(Display* display, Window window, const Frame& frame, Clock::time_point deadline) {
    while (!FrameShown(display, window, frame)) {
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "first_paint: the window never showed #%06lx at %d, %d%s\n",
                         frame.Colour, frame.X, frame.Y,
                         frame.ClientHeight > 0 ? " of its client area below a painted bar" : "");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

Window WindowId(const char* text) {
    char* end = nullptr;
    const unsigned long id = std::strtoul(text, &end, 0);
    return end != text && *end == '\0' ? static_cast<Window>(id) : 0;
}

} // namespace

int main(int argc, char** argv) {
    Frame frame{300, 300, 0xF0F0F0, 0};
    double timeout = 20;
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-' && argv[i][1] != '-'; i += 2) {
        const std::string option = argv[i];
        if (option == "-x") {
            frame.X = std::atoi(argv[i + 1]);
        } else if (option == "-y") {
            frame.Y = std::atoi(argv[i + 1]);
        } else if (option == "-c") {
            frame.Colour = std::strtol(argv[i + 1], nullptr, 16);
        } else if (option == "-H") {
            frame.ClientHeight = std::atoi(argv[i + 1]);
        } else if (option == "-t") {
            timeout = std::atof(argv[i + 1]);
        } else {
            break;
        }
    }
    const std::string mode = i < argc ? argv[i] : "";
    if (i + 1 >= argc || (mode != "--" && mode != "--wait" && mode != "--close") ||
        (mode != "--" && (i + 2 != argc || WindowId(argv[i + 1]) == 0))) {
        std::fprintf(stderr,
                     "usage: %s [-x X] [-y Y] [-c RRGGBB] [-H HEIGHT] [-t SECONDS] -- PROGRAM...\n"
                     "       %s [-x X] [-y Y] [-c RRGGBB] [-H HEIGHT] [-t SECONDS] --wait "
                     "WINDOW-ID\n"
                     "       %s --close WINDOW-ID\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_paint: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const auto start = Clock::now();
    const auto deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
    if (mode == "--close") {
        AskToClose(display, WindowId(argv[i + 1]));
        XCloseDisplay(display);
        return 0;
    }
    if (mode == "--wait") {
        const bool shown = WaitForFrame(display, WindowId(argv[i + 1]), frame, deadline);
        if (shown) {
            std::printf("%.2f\n",
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        XCloseDisplay(display);
        return shown ? 0 : 1;
    }
    char** program = argv + i + 1;

    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto launched = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_paint: fork");
        return 2;
    }
    if (child == 0) {
        execvp(program[0], program);
        std::perror("first_paint: exec");
        _exit(127);
    }

    Window window = 0;
    while (window == 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root &&
                !event.xmap.override_redirect) {
                window = event.xmap.window;
                break;
            }
        }
        if (window != 0) {
            break;
        }
        if (Clock::now() > deadline || waitpid(child, nullptr, WNOHANG) != 0) {
            std::fprintf(stderr, "first_paint: no window was mapped\n");
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, 5);
    }
    // The window is mapped; from here on the first pixel of its own colour is its first paint.
    if (!WaitForFrame(display, window, frame, deadline)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
    std::printf("%.2f\n", milliseconds);
    std::fflush(stdout);

    AskToClose(display, window);
    const int status = Reap(child, std::chrono::seconds(10));
    XCloseDisplay(display);
    return status;
}
