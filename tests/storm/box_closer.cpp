// Closing the window's boxes as they show.
#include "box_closer.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <algorithm>

namespace storm {

namespace {

// A box that ignores Esc for this many polls (2 ms apart, or more while a handler runs) counts as
// stuck and is closed by force, so that the storm goes on and reports it.
constexpr int StuckTicks = 250;

} // namespace

BoxCloser::BoxCloser() {
    // Every showing is seen, also a box object that the framework might show again.
    qApp->installEventFilter(this);
    Timer.setInterval(2);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
    Timer.start();
}

BoxCloser::~BoxCloser() {
    qApp->removeEventFilter(this);
}

bool BoxCloser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            Seen.push_back(
                {box->windowTitle().toStdString(), box->text().toStdString(), box->icon()});
            Open.push_back({box, 0});
        }
    }
    return false;
}

void BoxCloser::ClosePopups() {
    // A context menu (a right click on an edit box) would swallow the next click.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        ++PopupsClosed;
    }
}

void BoxCloser::Tick() {
    ClosePopups();
    Open.erase(std::remove_if(
                   Open.begin(), Open.end(),
                   [](const OpenBox& open) { return open.Box.isNull() || !open.Box->isVisible(); }),
               Open.end());
    // By index: closing a box runs code that might show the next one.
    for (std::size_t i = 0; i < Open.size(); ++i) {
        const QPointer<QMessageBox> box = Open[i].Box;
        const int ticks = Open[i].Ticks++;
        if (ticks == 0) {
            QTest::keyClick(box.data(), Qt::Key_Escape);
        } else if (ticks == StuckTicks && !box.isNull()) {
            Problems.push_back("the box \"" + box->text().toStdString() +
                               "\" stayed open after Esc");
            box->close();
        }
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && qobject_cast<QMessageBox*>(modal) == nullptr) {
        Problems.push_back(std::string("a modal window that is no message box: ") +
                           modal->metaObject()->className() + std::string(" \"") +
                           modal->windowTitle().toStdString() + "\"");
        modal->close();
    }
}

std::vector<SeenBox> BoxCloser::Take() {
    std::vector<SeenBox> seen;
    seen.swap(Seen);
    return seen;
}

std::vector<std::string> BoxCloser::TakeProblems() {
    std::vector<std::string> problems;
    problems.swap(Problems);
    return problems;
}

} // namespace storm
