// How the framework's widgets speak to assistive technology: their own accessible interfaces,
// made by one factory, and every event they send going through one function.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QObject>

#include <functional>

namespace platform {

// Installs the factory of the framework's own interfaces; each widget that has one calls this
// before Qt can ask for it.
void InstallAccessibleFactory();

// The interfaces of the board area and of labels, or nullptr when the object is no such widget.
QAccessibleInterface* BoardAreaAccessible(QObject* object);
QAccessibleInterface* LabelAccessible(QObject* object);

// True when a reader listens (or a test watches), so that events cost nothing otherwise.
bool AccessibleEventsWanted();
void SendAccessibleEvent(QAccessibleEvent& event);

// Tests watch the events here: offscreen, Qt has no accessibility bridge and drops them all.
using AccessibleEventSink = std::function<void(QAccessibleEvent& event)>;
void SetAccessibleEventSink(AccessibleEventSink sink);

} // namespace platform
