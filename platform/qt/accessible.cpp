// The framework's accessible events, and the factory for its widgets' own interfaces.
#include "platform/qt/accessible.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <deque>
#include <utility>

namespace platform {

namespace {

AccessibleEventSink& Sink() {
    static AccessibleEventSink sink;
    return sink;
}

// One announcement: a notification that a reader speaks as it shows. Each text has an object of
// its own, since a reader asks for the text only when it comes to the event, by which time a
// shared object would hold the next one. It sits in no list of children: it exists only to be
// spoken.
class Announcement final : public QAccessibleInterface {
public:
    Announcement(QWidget* window, QString text) : Window(window), Text(std::move(text)) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Window ? Window->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return Window ? QAccessible::queryAccessibleInterface(Window) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> Window;
    QString Text;
};

// The announcements a reader may still be about to read, oldest first; older ones are deleted,
// so that a long game keeps a bounded number.
std::deque<QAccessible::Id>& Announced() {
    static std::deque<QAccessible::Id> announced;
    return announced;
}
constexpr std::size_t KeptAnnouncements = 16;

// Qt calls this for each class of a widget, most derived first, until a factory answers; a
// widget of ours answers at the first.
QAccessibleInterface* MakeOwnInterface(const QString&, QObject* object) {
    auto* own = dynamic_cast<OwnAccessible*>(object);
    return own != nullptr ? own->MakeAccessible() : nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    QAccessible::installFactory(MakeOwnInterface);
}

void Announce(QWidget* window, const QString& text) {
    if (!AccessibleEventsWanted() || window == nullptr || text.isEmpty()) {
        return;
    }
    auto* note = new Announcement(window, text);
    auto& announced = Announced();
    announced.push_back(QAccessible::registerAccessibleInterface(note));
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    SendAccessibleEvent(shown);
    while (announced.size() > KeptAnnouncements) {
        QAccessible::deleteAccessibleInterface(announced.front());
        announced.pop_front();
    }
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
