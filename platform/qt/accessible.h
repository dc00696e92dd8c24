// The framework's accessibility: the one way out for its widgets' accessible events, and the one
// factory through which a widget gives Qt an accessible interface of its own.
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// A widget that reads to assistive technology otherwise than Qt would read it makes its own
// interface here, and the factory asks it for that.
class OwnAccessible {
public:
    virtual QAccessibleInterface* MakeAccessible() = 0;

protected:
    ~OwnAccessible() = default;
};

// Installs that factory. Qt forgets its factories when its application object goes, so each new
// application object needs it once, before any widget is asked for.
void InstallAccessibleFactory();

// True when a reader listens (or a test watches), so that events cost nothing otherwise.
bool AccessibleEventsWanted();
void SendAccessibleEvent(QAccessibleEvent& event);

// Tells readers of a change away from the focus, such as the other side's move: a notification
// of the window, which Orca speaks as it shows; nothing without a reader or for an empty text.
void Announce(QWidget* window, const QString& text);

// Tests watch the events here: offscreen, Qt has no accessibility bridge and drops them all.
using AccessibleEventSink = std::function<void(QAccessibleEvent& event)>;
void SetAccessibleEventSink(AccessibleEventSink sink);

} // namespace platform
