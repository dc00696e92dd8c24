// The Qt side of the framework's objects, shared by platform/'s sources and its tests only.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace platform {

QRgb ToQRgb(TColor color);
TColor FromQRgb(QRgb rgb);
QFont ToQFont(const TFont& font);
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// Each control owns its widget; the widget's Qt parent is the parent control's widget, and the
// framework deletes children before their parent, so Qt never deletes one of ours itself.
class TControl::Impl {
public:
    explicit Impl(QWidget* widget) : Widget(widget) {}
    virtual ~Impl() { delete Widget; }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Places the widget at the requested bounds; a label grows them to fit its text.
    virtual void ApplyBounds() { Widget->setGeometry(Bounds); }

    QWidget* Widget;
    QRect Bounds;
    TFont Font;
    // Until SetFont is called a control shows its parent's font, as Qt propagates it.
    bool ParentFont = true;
};

// Reaches the private lists of a TWinControl for the framework's own bookkeeping.
struct WinControlAccess {
    static const std::vector<TControl*>& Children(const TWinControl& control) {
        return control.Children;
    }
    static std::vector<TWinControl*>& TabList(TWinControl& control) { return control.TabList; }
};

// Chains the keyboard focus of every control under root in the order of their TabOrder,
// depth first, so that Tab walks the controls as the form lists them.
void ApplyTabOrder(TWinControl& root);

// Called by a control that is deleted: its form no longer gives it the focus at first show.
void ForgetActiveControl(TWinControl& control);

class TCanvas::Impl {
public:
    // changed is told the logical rectangle that a drawing touched, clipped to the surface.
    Impl(QImage& surface, std::function<void(const QRect&)> changed);

    QImage& Surface;
    std::function<void(const QRect&)> Changed;
    int PenX = 0;
    int PenY = 0;
};

class FormWidget;

class FormImpl final : public TControl::Impl {
public:
    FormImpl();
    ~FormImpl() override;

    FormWidget* Window() const;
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

} // namespace platform
