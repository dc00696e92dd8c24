// How an edit box reads to assistive technology.
#pragma once

#include <QAccessibleInterface>

class QLineEdit;

namespace platform {

// An edit box reads as its name, then its whole text, with the caret and the selection where the
// box has them. Qt's own interface gives every offset a text-attribute run of no length, and a
// reader that joins the runs then reads all but the last character ("300" for "3000"), or
// nothing of a one-character text; here the text is one run.
QAccessibleInterface* MakeEditAccessible(QLineEdit* edit);

} // namespace platform
