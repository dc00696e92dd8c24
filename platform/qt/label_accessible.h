// How a label reads to assistive technology.
#pragma once

#include <QAccessibleInterface>

class QLabel;

namespace platform {

// A label reads as its text, both as its name and through the text interface, so that a reader
// can tell an empty status from "0"; it names the control it is the label of.
QAccessibleInterface* MakeLabelAccessible(QLabel* label);

} // namespace platform
