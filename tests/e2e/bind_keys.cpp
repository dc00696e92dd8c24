// Gives Xvfb's keymap a key of its own for each Unicode character named in hex, for xdotool.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    int low = 0;
    int high = 0;
    XDisplayKeycodes(display, &low, &high);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perCode);
    int status = 0;
    // Each character goes to the highest keycode that has no symbol yet.
    int code = high;
    for (int i = 1; i < argc; ++i) {
        const KeySym symbol = 0x01000000 + std::strtoul(argv[i], nullptr, 16);
        while (code >= low) {
            bool empty = true;
            for (int j = 0; j < perCode; ++j) {
                empty = empty && map[(code - low) * perCode + j] == NoSymbol;
            }
            if (empty) {
                break;
            }
            --code;
        }
        if (code < low) {
            std::fprintf(stderr, "%s: no free key for U+%s\n", argv[0], argv[i]);
            status = 1;
            break;
        }
        KeySym both[2] = {symbol, symbol};
        XChangeKeyboardMapping(display, code, 2, both, 1);
        --code;
    }
    XFree(map);
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}
