// The door through which tests and benchmarks reach the Qt objects behind the framework's; the
// game itself never includes it.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace platform {

QWidget* WidgetOf(TControl& control);

// The form's retained client image, at the widget's device pixel ratio.
QImage& ImageOf(TForm& form);

// Deletes the application's forms and its Qt application, as Run does when the program ends.
// A test main that never calls Run calls this before it returns, because Qt cannot be taken
// down from a static destructor, and leaving it running leaks what it holds.
void ShutDownApplication();

// A canvas that draws on the given image, which must outlive it.
std::unique_ptr<TCanvas> CanvasOver(QImage& image);

} // namespace platform
