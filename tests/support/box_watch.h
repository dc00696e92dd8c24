// Reads and closes the real message boxes that an action opens, as a person would, for tests.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct SeenBox {
    std::string Title;
    std::string Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    std::vector<std::string> Buttons;
    Qt::TextFormat Format = Qt::AutoText;
    QRect Geometry;
};

// Runs the action; every message box it opens is recorded and closed with Esc. A box that Esc
// does not close, or one still open after five seconds, fails the test instead of hanging it.
inline std::vector<SeenBox> WithBoxes(const std::function<void()>& action) {
    std::vector<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        SeenBox info;
        info.Title = box->windowTitle().toStdString();
        info.Text = box->text().toStdString();
        info.Icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            info.Buttons.push_back(button->text().remove('&').toStdString());
        }
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            info.Format = label->textFormat();
        }
        info.Geometry = box->geometry();
        seen.push_back(info);
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible()) {
            ADD_FAILURE() << "Esc did not close the box";
            box->done(0);
        }
    });
    poll.start();
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << "a message box stayed open";
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    watchdog.start(5000);
    action();
    poll.stop();
    watchdog.stop();
    return seen;
}
