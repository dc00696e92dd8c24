// Living with a window manager under X11: the frame asked for before a window maps, so that the
// framed window can be centred, and windows that another program destroys.
#include "platform/qt/window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

namespace {

// The X connection Qt uses, or none when Qt runs on another platform.
xcb_connection_t* XConnection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) {
        return nullptr;
    }
    const auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// AskAtom and AskValues send a request, AtomOf and ValuesOf wait for its answer, so that several
// requests go out before the first wait; Atom and Values do both at once.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, std::string_view name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    const auto reply = Own(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    return AtomOf(connection, AskAtom(connection, name));
}

xcb_get_property_cookie_t AskValues(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property) {
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
}

// The 32-bit values of a window property asked for before, or none.
std::vector<std::uint32_t> ValuesOf(xcb_connection_t* connection,
                                    xcb_get_property_cookie_t cookie) {
    const auto reply = Own(xcb_get_property_reply(connection, cookie, nullptr));
    if (reply == nullptr || reply->format != 32) {
        return {};
    }
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<std::uint32_t>(first, first + count);
}

// The 32-bit values of a window property, or none.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property) {
    return ValuesOf(connection, AskValues(connection, window, property));
}

} // namespace

// A window manager that announces the request answers it at once; should it not, the wait ends
// after a fifth of a second.
FrameExtents FrameOf(QWidget& window) {
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr) {
        return {};
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Every question is asked before the first answer is read, so the X server is waited for
    // twice rather than once a question; on a busy machine each wait is long.
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, id);
    const auto requestCookie = AskAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extentsCookie = AskAtom(connection, "_NET_FRAME_EXTENTS");
    const auto checkCookie = AskAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto supportedCookie = AskAtom(connection, "_NET_SUPPORTED");
    const auto tree = Own(xcb_query_tree_reply(connection, treeCookie, nullptr));
    const xcb_atom_t request = AtomOf(connection, requestCookie);
    const xcb_atom_t extents = AtomOf(connection, extentsCookie);
    const xcb_atom_t check = AtomOf(connection, checkCookie);
    const xcb_atom_t supportedAtom = AtomOf(connection, supportedCookie);
    if (tree == nullptr) {
        return {};
    }
    // A window manager that answers _NET_REQUEST_FRAME_EXTENTS, as EWMH asks of one, names its
    // check window on the root and lists the request among those it supports.
    const auto checkValues = AskValues(connection, tree->root, check);
    const auto supportedValues = AskValues(connection, tree->root, supportedAtom);
    const auto ownValues = AskValues(connection, id, extents);
    const bool managed = !ValuesOf(connection, checkValues).empty();
    const auto supported = ValuesOf(connection, supportedValues);
    auto values = ValuesOf(connection, ownValues);
    if (!managed || std::find(supported.begin(), supported.end(), request) == supported.end()) {
        return {};
    }
    if (values.size() != 4) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = request;
        xcb_send_event(connection, 0, tree->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while ((values = Values(connection, id, extents)).size() != 4 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (values.size() != 4) {
            return {};
        }
    }
    // X counts device pixels; the widget's geometry is logical.
    const double ratio = window.devicePixelRatioF();
    return {values[0] / ratio, values[1] / ratio, values[2] / ratio, values[3] / ratio};
}

namespace {

class DestroyedFromOutside final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & ~0x80;
        if (kind == 0) {
            // Qt still speaks to the vanished window as it hides and deletes it; the X server's
            // refusals are expected and say nothing a person needs to read.
            const auto* error = static_cast<const xcb_generic_error_t*>(message);
            return Gone.count(error->resource_id) != 0;
        }
        if (kind != XCB_DESTROY_NOTIFY) {
            return false;
        }
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->internalWinId() == destroyed->window) {
                Gone.insert(destroyed->window);
                if (auto* dialog = qobject_cast<QDialog*>(widget)) {
                    // At once: the clicks and keys the X server sent after the destruction may
                    // already wait behind this event, and Qt hands them out before it runs
                    // anything posted from here. A box still shown would refuse them all as
                    // input to a window it blocks, so the person's next SET would be lost.
                    // Ending the box only hides it and ends its loop; the code after the box
                    // runs once its loop returns, as after any other answer.
                    dialog->done(QDialog::Accepted);
                } else {
                    // Not from inside Qt's event handling: the form's close, with all that it
                    // runs, comes next, as for any other event.
                    QTimer::singleShot(0, widget, [window = QPointer<QWidget>(widget)] {
                        if (window != nullptr) {
                            window->close();
                        }
                    });
                }
                break;
            }
        }
        return false;
    }

private:
    std::set<std::uint32_t> Gone;
};

} // namespace

QPoint CentredClientPlace(const QRect& screen, const QRect& workArea, QSize client,
                          const FrameExtents& frame) {
    // Along one axis: the client's start for the centred frame, but never so far back that the
    // frame starts before the work area. The frame's widths can be fractions of a logical pixel,
    // so the client is rounded towards the inside.
    const auto place = [](int screenStart, int screenLength, int workStart, int length,
                          double before, double after) {
        const double framed = length + before + after;
        const auto centred =
            static_cast<int>(std::floor((screenLength - framed) / 2 + before)) + screenStart;
        return std::max(centred, workStart + static_cast<int>(std::ceil(before)));
    };
    return {
        place(screen.x(), screen.width(), workArea.x(), client.width(), frame.Left, frame.Right),
        place(screen.y(), screen.height(), workArea.y(), client.height(), frame.Top, frame.Bottom)};
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    // The client area's place is set; the window manager puts the frame around it.
    const QPoint place = CentredClientPlace(screen->geometry(), screen->availableGeometry(),
                                            window.size(), FrameOf(window));
    window.setGeometry(QRect(place, window.size()));
}

void ShowTitleAsGiven(QWidget& window) {
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr || !window.windowTitle().isEmpty()) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_NAME"),
                        Atom(connection, "UTF8_STRING"), 8, 0, nullptr);
    xcb_flush(connection);
}

void TakeFocusWithoutWindowManager(QWidget& window) {
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto tree =
        Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (tree == nullptr ||
        !Values(connection, tree->root, Atom(connection, "_NET_SUPPORTING_WM_CHECK")).empty()) {
        return;
    }
    // Qt sets the X focus itself when no window manager takes activation requests, once the
    // window is mapped.
    window.activateWindow();
}

void WatchForWindowsDestroyedFromOutside() {
    if (XConnection() == nullptr) {
        return;
    }
    // One watcher for the life of the program, given to each Qt application made; Qt keeps a
    // pointer to it.
    static DestroyedFromOutside watcher;
    static QPointer<QCoreApplication> watched;
    if (watched != QCoreApplication::instance()) {
        watched = QCoreApplication::instance();
        watched->installNativeEventFilter(&watcher);
    }
}

} // namespace platform
