// The one way out for the accessible events of the framework's widgets. Each widget with an
// accessible interface of its own installs its factory in its own file.
#pragma once

#include <QAccessible>

#include <functional>

namespace platform {

// True when a reader listens (or a test watches), so that events cost nothing otherwise.
bool AccessibleEventsWanted();
void SendAccessibleEvent(QAccessibleEvent& event);

// Tests watch the events here: offscreen, Qt has no accessibility bridge and drops them all.
using AccessibleEventSink = std::function<void(QAccessibleEvent& event)>;
void SetAccessibleEventSink(AccessibleEventSink sink);

} // namespace platform
