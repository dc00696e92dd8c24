// Counts the events of one type that a Qt object receives, for tests and benchmarks.
#pragma once

#include <QEvent>
#include <QObject>

namespace testsupport {

// Install it as an event filter; it lets every event through.
class EventCounter final : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : Type(type) {}
    long Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == Type) {
            ++Count;
        }
        return false;
    }

private:
    QEvent::Type Type;
};

} // namespace testsupport
