// Asks an X window to close the way a window manager's close button does, by a WM_DELETE_WINDOW
// message, because bare Xvfb has no window manager and xdotool can only destroy or kill windows.
// With --destroy it destroys the window from outside instead, as a crashed window manager or a
// careless tool may, while leaving its program's connection open. With --wm-ready it waits until
// the window manager answers a request, which it does only once it has finished starting.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

bool TakesDeleteWindow(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found = found || protocols[i] == deleteWindow;
    }
    XFree(protocols);
    return found;
}

// A window manager announces itself before it has made all of its own windows, and answers
// requests only from its event loop, after all of that. So the answer to a frame request for a
// window of our own says that it is up. A request that reaches it before it listens is lost, so
// the request goes again every half second until the answer is there; the window goes again
// before this returns.
bool WindowManagerAnswers(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = probe;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    bool answered = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto next = std::chrono::steady_clock::now();
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        if (std::chrono::steady_clock::now() >= next) {
            XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &message);
            next += std::chrono::milliseconds(500);
        }
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, probe, extents, 0, 4, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success) {
            answered = type != None && count == 4;
            XFree(data);
        }
        if (!answered) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return answered;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--wm-ready") == 0) {
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
            return 1;
        }
        const bool answered = WindowManagerAnswers(display);
        XCloseDisplay(display);
        if (!answered) {
            std::fprintf(stderr, "%s: the window manager did not answer\n", argv[0]);
        }
        return answered ? 0 : 1;
    }
    const bool destroy = argc == 3 && std::strcmp(argv[1], "--destroy") == 0;
    if (argc != 2 && !destroy) {
        std::fprintf(stderr, "usage: %s [--destroy] WINDOW-ID | --wm-ready\n", argv[0]);
        return 2;
    }
    const char* const idText = argv[argc - 1];
    char* end = nullptr;
    const unsigned long id = std::strtoul(idText, &end, 0);
    if (end == idText || *end != '\0' || id == 0) {
        std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], idText);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Window window = id;
    if (destroy) {
        XDestroyWindow(display, window);
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // A window that does not take part in the protocol would ignore the message, and the caller
    // would only notice by a timeout; say so at once instead.
    if (!TakesDeleteWindow(display, window, deleteWindow)) {
        std::fprintf(stderr, "%s: window %s does not accept WM_DELETE_WINDOW\n", argv[0], idText);
        XCloseDisplay(display);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
