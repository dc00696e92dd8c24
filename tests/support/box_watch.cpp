// Watching, reading and closing message boxes as they show.
#include "tests/support/box_watch.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

namespace {

// A box that ignores Esc for this many polls (or longer while a handler runs) counts as stuck and
// is closed by force, so that the caller goes on and reports it.
constexpr int StuckTicks = 250;

// What only a shown box can tell: its buttons, its text format and where it stands.
void ReadShown(const QMessageBox& box, SeenBox& seen) {
    seen.Buttons.clear();
    seen.SpokenButtons.clear();
    for (QAbstractButton* button : box.buttons()) {
        seen.Buttons.push_back(button->text().remove('&').toStdString());
        seen.SpokenButtons.push_back(
            QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).toStdString());
    }
    seen.SpokenTitle = QAccessible::queryAccessibleInterface(const_cast<QMessageBox*>(&box))
                           ->text(QAccessible::Name)
                           .toStdString();
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.Format = label->textFormat();
        // Its longest unbreakable piece fits across, and all its lines fit down.
        seen.WholeTextShown = label->minimumSizeHint().width() <= label->width() &&
                              label->heightForWidth(label->width()) <= label->height();
    }
    seen.Geometry = box.geometry();
    seen.Flags = box.windowFlags();
}

} // namespace

BoxWatcher::BoxWatcher(int pollMilliseconds) {
    // Every showing is seen, also a box object that the framework might show again.
    qApp->installEventFilter(this);
    Timer.setInterval(pollMilliseconds);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
    Timer.start();
}

BoxWatcher::~BoxWatcher() {
    qApp->removeEventFilter(this);
}

bool BoxWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            SeenBox seen;
            seen.Title = box->windowTitle().toStdString();
            // The zero-width spaces a box puts in long runs only mark where a line may break;
            // a reader sees nothing of them.
            seen.Text = box->text().remove(QChar(0x200B)).toStdString();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                seen.Spoken = QAccessible::queryAccessibleInterface(label)
                                  ->text(QAccessible::Name)
                                  .remove(QChar(0x200B))
                                  .toStdString();
            }
            seen.Icon = box->icon();
            Seen.push_back(seen);
            Open.push_back({box, Seen.size() - 1, 0});
        }
    }
    return false;
}

void BoxWatcher::ClosePopups() {
    // A context menu (a right click on an edit box) would swallow the next click.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        ++PopupsClosed;
    }
}

void BoxWatcher::Tick() {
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
            if (Open[i].Seen < Seen.size()) {
                ReadShown(*box, Seen[Open[i].Seen]);
            }
            QAbstractButton* chosen = nullptr;
            if (Pressed < Presses.size()) {
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text().toStdString() == Presses[Pressed]) {
                        chosen = button;
                    }
                }
                ++Pressed;
            }
            if (chosen == nullptr && !QuestionPress.empty() &&
                box->icon() == QMessageBox::Question) {
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text().toStdString() == QuestionPress) {
                        chosen = button;
                    }
                }
            }
            if (chosen != nullptr) {
                chosen->click();
            } else {
                QTest::keyClick(box.data(), Answer);
            }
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

std::vector<SeenBox> BoxWatcher::Take() {
    std::vector<SeenBox> seen;
    seen.swap(Seen);
    // The open boxes' entries went with them.
    for (OpenBox& open : Open) {
        open.Seen = static_cast<std::size_t>(-1);
    }
    return seen;
}

std::vector<std::string> BoxWatcher::TakeProblems() {
    std::vector<std::string> problems;
    problems.swap(Problems);
    return problems;
}

namespace {

std::vector<SeenBox> Watched(const std::function<void()>& action, Qt::Key answer,
                             std::vector<std::string> presses) {
    BoxWatcher watcher;
    watcher.Answer = answer;
    watcher.Presses = std::move(presses);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a message box stayed open";
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    watchdog.start(5000);
    action();
    watchdog.stop();
    for (const std::string& problem : watcher.TakeProblems()) {
        ADD_FAILURE() << problem;
    }
    return watcher.Take();
}

} // namespace

std::vector<SeenBox> WithBoxes(const std::function<void()>& action, Qt::Key answer) {
    return Watched(action, answer, {});
}

std::vector<SeenBox> WithBoxes(const std::function<void()>& action,
                               std::vector<std::string> presses) {
    return Watched(action, Qt::Key_Escape, std::move(presses));
}

} // namespace testsupport
