// The form's Qt widget: turns Qt's paint, resize, show, mouse and close events into the form's.
#pragma once

#include "platform/qt/form_impl.h"

#include <QWidget>

class QCloseEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

namespace platform {

class FormWidget final : public QWidget {
public:
    explicit FormWidget(FormImpl& owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FormImpl& Owner;
};

// Whether a form's paint event is running. A handler that fails inside one has its error box
// shown just after the paint instead of inside it, since a modal loop must not run while Qt's
// backing store is half painted.
bool InsidePaint();

} // namespace platform
