// The Qt side of a form: its widget, its retained client image and the state of its repaint rule.
#pragma once

#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/qt/control_impl.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

namespace platform {

class FormImpl final : public TControl::Impl {
public:
    FormImpl();
    ~FormImpl() override;

    // Remakes the retained image when the widget's size or pixel ratio has changed; a new image
    // starts in the form colour.
    bool EnsureImage();
    void Erase();
    // Erases and runs OnPaint through the dispatcher.
    void PaintAll();
    void RequestUpdate(const QRect& rect);

    TForm* Form = nullptr;
    QImage Image;
    std::unique_ptr<TCanvas> Canvas;
    TColor Color = clBtnFace;
    TWinControl* ActiveControl = nullptr;
    bool HasIcon = false;
    bool Centred = false;
    // Whether the next paint is one the form did not ask for (first showing, resize).
    bool Unrequested = true;
    std::function<void()> Closed;
};

inline FormImpl& FormImplOf(TForm& form) {
    return static_cast<FormImpl&>(form.Internals());
}

inline const FormImpl& FormImplOf(const TForm& form) {
    return static_cast<const FormImpl&>(const_cast<TForm&>(form).Internals());
}

} // namespace platform
