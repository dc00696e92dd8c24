// The Qt side of a form: its widget, its retained client image and the state of its repaint rule.
#pragma once

#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/form_widget.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

namespace platform {

class TForm;

class FormImpl final : public TControl::Impl, public FormSurface {
public:
    FormImpl();
    ~FormImpl() override;

    // Makes the retained image, or remakes it when the widget's size or pixel ratio has changed;
    // true if it did. A new image starts in the form colour.
    bool EnsureImage();
    bool RefitImage() override { return !Image.isNull() && EnsureImage(); }
    QRgb Background() const override;
    void Erase();
    // Erases, unless the image is known to be erased already, and runs OnPaint through the
    // dispatcher.
    void PaintAll(bool erase) override;
    const QImage& Shown() const override { return Image; }
    // Runs OnMouseDown through the dispatcher.
    void MousePressed(TMouseButton button, TShiftState shift, int x, int y) override;
    // Runs OnKeyDown through the dispatcher when the form previews keys.
    bool KeyPressed(TKey key, TShiftState shift) override;
    void WidgetClosed() override;
    void RequestUpdate(const QRect& rect);
    bool IsShownForm() const override;
    void ControlGone(const TWinControl& control) override;
    FormWidget& Window() const { return *static_cast<FormWidget*>(Widget); }

    TForm* Form = nullptr;
    QImage Image;
    std::unique_ptr<TCanvas> Canvas;
    TColor Color = clBtnFace;
    TWinControl* ActiveControl = nullptr;
    bool HasIcon = false;
    bool Centred = false;
    std::function<void()> Closed;
    // Set by the application that owns the form: run when the form is deleted.
    std::function<void()> Gone;
};

FormImpl& FormImplOf(TForm& form);
const FormImpl& FormImplOf(const TForm& form);

} // namespace platform
