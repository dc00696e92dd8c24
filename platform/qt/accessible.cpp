// The one way out for the framework's accessible events.
#include "platform/qt/accessible.h"

namespace platform {

namespace {

AccessibleEventSink& Sink() {
    static AccessibleEventSink sink;
    return sink;
}

} // namespace

bool AccessibleEventsWanted() {
    return QAccessible::isActive() || Sink() != nullptr;
}

void SendAccessibleEvent(QAccessibleEvent& event) {
    if (Sink()) {
        Sink()(event);
    }
    QAccessible::updateAccessibility(&event);
}

void SetAccessibleEventSink(AccessibleEventSink sink) {
    Sink() = std::move(sink);
}

} // namespace platform
