// The Qt side of a form: its widget, its retained client image and the state of its repaint rule.
#pragma once

#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/menus.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/form_widget.h"

#include <QImage>
#include <QRect>
#include <QSize>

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
    void PressSeen() override;
    void WidgetClosed() override;
    void RequestUpdate(const QRect& rect);
    bool IsShownForm() const override;
    void ControlGone(const TWinControl& control) override;
    int ClientTop() const override { return BarHeight; }
    FormWidget& Window() const { return *static_cast<FormWidget*>(Widget); }

    // The client area's size: the widget's, less the menu bar above it.
    QSize ClientSize() const;
    // The menu bar above the client area is now `height` high: the client area keeps its size,
    // and each control on the form its place in it, and the window grows or shrinks by the
    // difference.
    void SetBarHeight(int height);

    TForm* Form = nullptr;
    QImage Image;
    std::unique_ptr<TCanvas> Canvas;
    TColor Color = clBtnFace;
    TWinControl* ActiveControl = nullptr;
    bool HasIcon = false;
    bool Centred = false;
    // The height of the menu bar over the top of the widget; 0 without one.
    int BarHeight = 0;
    // Made by TForm::Menu, and gone before the widget.
    std::unique_ptr<TMainMenu> MainMenu;
    std::function<void()> Closed;
    // Set by the application that owns the form: run when the form is deleted.
    std::function<void()> Gone;
};

FormImpl& FormImplOf(TForm& form);
const FormImpl& FormImplOf(const TForm& form);

// A menu bar over the top of the form's widget, which tells the form its height whenever that
// changes (platform/qt/menus.cpp).
std::unique_ptr<TMainMenu> MakeMainMenu(FormImpl& form);

} // namespace platform
