// The form's Qt widget: turns Qt's paint, resize, show, mouse, key and close events into calls on
// the form it shows, which it knows only as a FormSurface.
#pragma once

#include "platform/controls.h"
#include "platform/qt/accessible.h"

#include <QImage>
#include <QWidget>

class QCloseEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

namespace platform {

// What a form's widget asks of the form it shows.
class FormSurface {
public:
    // Remakes the retained image, once one has been made, when the widget's size or pixel ratio
    // has changed; true if it did.
    virtual bool RefitImage() = 0;
    // Erases the image, unless it is known to be erased already, and runs OnPaint.
    virtual void PaintAll(bool erase) = 0;
    // The retained image, which every paint shows; null until the form first draws.
    virtual const QImage& Shown() const = 0;
    // The form's colour, which a paint shows while there is no image.
    virtual QRgb Background() const = 0;
    // Where the client area starts in the widget: below the form's menu bar, which lies over the
    // widget's top, or at 0 without one.
    virtual int ClientTop() const = 0;
    // A left, right or middle press on the client area, at client coordinates.
    virtual void MousePressed(TMouseButton button, TShiftState shift, int x, int y) = 0;
    // A key pressed anywhere in the window, before the widget with the focus sees it; true when
    // the form took it, and the widget is not to see it.
    virtual bool KeyPressed(TKey key, TShiftState shift) = 0;
    // A mouse button pressed anywhere in the window below the menu bar, on a control too, before
    // the control sees it.
    virtual void PressSeen() = 0;
    // The window has closed.
    virtual void WidgetClosed() = 0;

protected:
    ~FormSurface() = default;
};

class FormWidget final : public QWidget, public OwnAccessible {
public:
    explicit FormWidget(FormSurface& owner);

    // A form is a window to assistive technology, as a main window or a dialog is: a plain
    // top-level QWidget reaches AT-SPI as a filler, and a reader such as Orca looks for the
    // window around the focus, and its active state, before it says where the focus went.
    QAccessibleInterface* MakeAccessible() override;

    // The next paint starts afresh with OnPaint, as one the form did not ask for does.
    void PaintAfresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class KeyPreview;
    FormSurface& Owner;
    // Whether the next paint is one the form did not ask for (first showing, resize).
    bool Unrequested = true;
};

// Whether a form's paint event is running. A handler that fails inside one has its error box
// shown just after the paint instead of inside it, since a modal loop must not run while Qt's
// backing store is half painted.
bool InsidePaint();

} // namespace platform
