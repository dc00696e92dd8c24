// What the framework's widgets tell a screen reader, recorded for tests: offscreen, Qt has no
// accessibility bridge, so the events are watched where they leave the framework.
#pragma once

#include "platform/qt/accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <string>
#include <vector>

namespace testsupport {

struct SeenEvent {
    QAccessible::Event Type;
    std::string Name; // of the object the event is about; "?" when there is none
};

// A sink for platform::SetAccessibleEventSink that appends each event to `events`.
inline platform::AccessibleEventSink RecordInto(std::vector<SeenEvent>& events) {
    return [&events](QAccessibleEvent& event) {
        QAccessibleInterface* about = event.accessibleInterface();
        events.push_back({event.type(), about != nullptr
                                            ? about->text(QAccessible::Name).toStdString()
                                            : std::string("?")});
    };
}

} // namespace testsupport
