// The one way out for the accessible events of the framework's widgets. Each widget with an
// accessible interface of its own installs its factory in its own file.
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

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
