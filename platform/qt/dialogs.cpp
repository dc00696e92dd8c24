// The message box and the error box, both real QMessageBoxes, and the error box's full-stop rule.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_manager.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <iostream>

namespace platform {

namespace {

// Qt centres a box without a parent on the screen but shifts it by a guessed frame size, and
// one with a parent over that parent; this one puts the whole box, frame and all, at the
// screen's centre.
class CentredBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // fixes the box's size
        CentreOnScreen(*this);
    }

    // The box offers no minimise button, yet some window managers minimise a dialog anyway, and
    // its main window with it; the box comes straight back, and so does the game's window.
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isMinimized()) {
            QTimer::singleShot(0, this, [this] {
                showNormal();
                raise();
                activateWindow();
            });
        }
    }
};

QWidget* OwnerWindow() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    // With the focus elsewhere on the desktop, the box still belongs to the game's form.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<FormWidget*>(window) != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

void RunMessageBox(BoxKind kind, const std::string& text) {
    // The box has no parent widget, so it keeps the application's own font and colours instead
    // of the form's; it is made transient for the active window, so the window manager keeps it
    // above that window and ties it to it.
    CentredBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                   ToQString(Application->Title()), ToQString(text), QMessageBox::NoButton);
    // A dialog of the window: a title and a close button, nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    // A plain "OK", where the style would give Qt's own OK button an icon.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setIcon(QIcon());
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Messages are shown exactly as given, never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (QWidget* owner = OwnerWindow(); owner != nullptr && owner->windowHandle() != nullptr) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    box.exec();
}

void ShowMessage(const std::string& text) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::cout << text << '\n';
        return;
    }
    RunMessageBox(BoxKind::Message, text);
}

// The last character sorts after "." exactly when the last byte does: an ASCII last byte is the
// last character itself, and any byte from 0x80 up ends either a character above U+007F or a
// broken sequence, which shows as U+FFFD; both sort after ".". So no decoding is needed, and an
// invalid tail cannot be misread.
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

} // namespace platform
