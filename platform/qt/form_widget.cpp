// The form's Qt widget: Qt's events turned into the form's paint rule and its handlers.
#include "platform/qt/form_widget.h"
#include "platform/qt/convert.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindow>

#include <cmath>
#include <optional>

namespace platform {

namespace {

// How many paint events are running.
int PaintDepth = 0;

} // namespace

// Hands the form every key pressed in its window first, as the old framework's KeyPreview did. Qt
// gives a key to the focus widget and, while that ignores it, to each parent in turn, and an
// application's filter sees each of those deliveries; only the first, to the window's focus
// widget (or the window itself without one), is the key's own press.
class FormWidget::KeyPreview final : public QObject {
public:
    explicit KeyPreview(FormWidget& form) : QObject(&form), Form(form) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // A press comes to the window itself once, before Qt hands it to the widget under the
        // pointer and on to its parents; a press on the menu bar is the bar's.
        if (event->type() == QEvent::MouseButtonPress &&
            receiver == static_cast<QObject*>(Form.windowHandle()) &&
            static_cast<QMouseEvent*>(event)->position().y() >= Form.Owner.ClientTop()) {
            Form.Owner.PressSeen();
            return false;
        }
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(receiver);
        QWidget* first = Form.focusWidget() != nullptr ? Form.focusWidget() : &Form;
        if (widget != first || widget->window() != &Form) {
            return false;
        }
        // The menu bar has the focus only while the keyboard goes through its menus (after Esc
        // in an open menu, or Alt alone): those keys are the bar's, as an open menu's are, and
        // as the old framework's menu loop kept them from the form.
        if (qobject_cast<QMenuBar*>(widget) != nullptr) {
            return false;
        }
        auto* press = static_cast<QKeyEvent*>(event);
        const TKey key = KeyOf(press->key());
        if (key == 0 || !Form.Owner.KeyPressed(key, ShiftStateOf(press->modifiers()))) {
            return false;
        }
        press->accept();
        return true;
    }

private:
    FormWidget& Form;
};

bool InsidePaint() {
    return PaintDepth > 0;
}

FormWidget::FormWidget(FormSurface& owner) : Owner(owner) {
    // A child object: Qt removes its filter when it is deleted with the widget.
    new KeyPreview(*this);
    // Every paint covers its whole region from the retained image, so Qt need not erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QAccessibleInterface* FormWidget::MakeAccessible() {
    return new QAccessibleWidget(this, QAccessible::Window);
}

// Qt paints the widget for its first showing, for our own update requests and for every
// resize. The requests only show what the canvas has already drawn; the other paints start
// afresh with OnPaint, as the old framework's paint message did. They are told apart by
// their cause (show, resize, a new pixel ratio) rather than by their region, which Qt may
// merge or round, and so a grab of the widget shows the image without running OnPaint.
void FormWidget::paintEvent(QPaintEvent*) {
    const bool remade = Owner.RefitImage();
    if (remade || Unrequested) {
        Unrequested = false;
        ++PaintDepth;
        // A remade image starts erased.
        Owner.PaintAll(!remade);
        --PaintDepth;
    }
    // The menu bar paints the widget's top itself.
    const int top = Owner.ClientTop();
    QPainter painter(this);
    if (Owner.Shown().isNull()) {
        painter.fillRect(rect().adjusted(0, top, 0, 0), QColor::fromRgb(Owner.Background()));
        return;
    }
    painter.drawImage(QPoint(0, top), Owner.Shown());
}

void FormWidget::PaintAfresh() {
    Unrequested = true;
    update();
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Owner.RefitImage();
    PaintAfresh();
}

// A spontaneous show is the window system mapping the window again (after minimising),
// which Qt restores from its backing store without painting; only our own show paints.
void FormWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        PaintAfresh();
    }
}

// A double click's second press arrives as a double-click event, which QWidget's default
// handler forwards here, so it is reported like any other press.
void FormWidget::mousePressEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = MouseButtonOf(event->button());
    const QPointF at = event->position();
    const int x = static_cast<int>(std::floor(at.x()));
    const int y = static_cast<int>(std::floor(at.y())) - Owner.ClientTop();
    // The menu bar takes its own presses; none above the client area is the form's.
    if (!button || y < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    shift |= event->type() == QEvent::MouseButtonDblClick ? ssDouble : 0;
    Owner.MousePressed(*button, shift, x, y);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        Owner.WidgetClosed();
    }
}

} // namespace platform
