// The message box and the error box, both real QMessageBoxes, and the error box's full-stop rule.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/convert.h"
#include "platform/qt/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <iostream>

namespace platform {

namespace {

// Qt centres a box without a parent on the screen but shifts it by a guessed frame size, and
// one with a parent over that parent; this one puts its client area at the screen's centre.
class CentredBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // fixes the box's size
        if (const QScreen* target = screen()) {
            const QRect area = target->geometry();
            setGeometry(area.x() + (area.width() - width()) / 2,
                        area.y() + (area.height() - height()) / 2, width(), height());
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
    return nullptr;
}

} // namespace

void RunMessageBox(BoxKind kind, const std::string& text) {
    // The box has no parent widget, so it keeps the application's own font and colours instead
    // of the form's; it is made transient for the active window, so the window manager keeps it
    // above that window and ties it to it.
    CentredBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                   ToQString(Application->Title()), ToQString(text), QMessageBox::Ok);
    // Messages are shown exactly as given, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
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
