// Times a program's start on the X display to the moment its first window shows its colour.
//
// It prints the milliseconds from the start to the moment the first window shows a given colour at
// a given point, then closes the window as a window manager would.
//
// Usage: first_paint [-x X] [-y Y] [-c RRGGBB] [-t SECONDS] -- PROGRAM [ARGUMENTS...]
//        first_paint [-x X] [-y Y] [-c RRGGBB] [-t SECONDS] --wait WINDOW-ID
//        first_paint --close WINDOW-ID
// The second form waits until the window shows the colour at the point, the third asks it to
// close; the start-up script uses them around runs whose memory it reads.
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

// Waits until the pixel reads the colour; false at the deadline.
bool WaitForColour(Display* display, Window window, int x, int y, long colour,
                   Clock::time_point deadline) {
    while (PixelAt(display, window, x, y) != colour) {
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "first_paint: the window never showed #%06lx at %d, %d\n", colour,
                         x, y);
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
    int x = 300, y = 300;
    long colour = 0xF0F0F0;
    double timeout = 20;
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-' && argv[i][1] != '-'; i += 2) {
        const std::string option = argv[i];
        if (option == "-x") {
            x = std::atoi(argv[i + 1]);
        } else if (option == "-y") {
            y = std::atoi(argv[i + 1]);
        } else if (option == "-c") {
            colour = std::strtol(argv[i + 1], nullptr, 16);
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
                     "usage: %s [-x X] [-y Y] [-c RRGGBB] [-t SECONDS] -- PROGRAM...\n"
                     "       %s [-x X] [-y Y] [-c RRGGBB] [-t SECONDS] --wait WINDOW-ID\n"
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
        const bool shown = WaitForColour(display, WindowId(argv[i + 1]), x, y, colour, deadline);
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
    if (!WaitForColour(display, window, x, y, colour, deadline)) {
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
