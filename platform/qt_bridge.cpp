// The Qt objects behind the framework's, reached for tests.
#include "platform/qt_bridge.h"

#include "platform/impl.h"

namespace platform {

QWidget* WidgetOf(TControl& control) {
    return control.Internals().Widget;
}

QImage& ImageOf(TForm& form) {
    auto& self = static_cast<FormImpl&>(form.Internals());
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
