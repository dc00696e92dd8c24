// The Qt objects behind the framework's, reached for tests and benchmarks.
#include "platform/qt/widget_access.h"

#include "platform/qt/canvas_impl.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/form_impl.h"

namespace platform {

QWidget* WidgetOf(TControl& control) {
    return control.Internals().Widget;
}

QImage& ImageOf(TForm& form) {
    FormImpl& self = FormImplOf(form);
    self.EnsureImage();
    return self.Image;
}

void ShutDownApplication() {
    Application->ShutDown();
}

std::unique_ptr<TCanvas> CanvasOver(QImage& image) {
    return std::make_unique<TCanvas>(std::make_unique<TCanvas::Impl>(image, nullptr));
}

} // namespace platform
