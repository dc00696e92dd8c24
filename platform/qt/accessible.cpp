// The one factory of the framework's accessible interfaces, and the one way out for its events.
#include "platform/qt/accessible.h"

namespace platform {

namespace {

AccessibleEventSink& Sink() {
    static AccessibleEventSink sink;
    return sink;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (QAccessibleInterface* board = BoardAreaAccessible(object)) {
        return board;
    }
    return LabelAccessible(object);
}

} // namespace

// Qt forgets its factories when its application object goes, and a program may make a new one
// (tests do), so this asks every time; Qt keeps one entry per factory.
void InstallAccessibleFactory() {
    QAccessible::installFactory(Factory);
}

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
