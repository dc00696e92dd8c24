// The game window driven from the keyboard: keys to the focused control, the board's focus and
// cursor, and the window's pixels as they are on screen.
#pragma once

#include "platform/qt/accessible.h"
#include "tests/support/accessible_events.h"
#include "tests/window/form_fixture.h"

#include <QScreen>

class Keyboard : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        QApplication::setActiveWindow(Widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget()));
    }

    // A key to the focused control. A closed box leaves no window active offscreen, where no
    // window manager hands the activation back as a desktop does, so the test does.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (QApplication::focusWidget() == nullptr) {
            QApplication::setActiveWindow(Widget());
        }
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no control has the focus";
        QTest::keyClick(focused, key, modifiers);
    }

    // The focus on a control that takes no letters, where every key of the window acts.
    void FocusSet() {
        QApplication::setActiveWindow(Widget());
        Form->Button1->SetFocus();
        ASSERT_TRUE(Form->Button1->Focused());
    }

    void FocusBoard() {
        Form->BoardArea->SetFocus();
        ASSERT_TRUE(Form->BoardArea->Focused());
    }

    // Walks the cursor to the cell with the arrow keys.
    void CursorTo(CellRef cell) {
        for (int step = 0; step < 100 && Form->Cursor() != cell; ++step) {
            const CellRef at = Form->Cursor();
            Key(at.Col < cell.Col   ? Qt::Key_Right
                : at.Col > cell.Col ? Qt::Key_Left
                : at.Row < cell.Row ? Qt::Key_Down
                                    : Qt::Key_Up);
        }
        ASSERT_EQ(Form->Cursor(), cell) << "the cursor did not get there";
    }

    // The client area as it is on screen, below the menu bar: Qt's backing store, read without
    // painting again, in the client coordinates the layout uses.
    QImage Shown() {
        QCoreApplication::processEvents();
        return Widget()
            ->screen()
            ->grabWindow(Widget()->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(0, Form->MenuHeight(), Form->ClientWidth(), Form->ClientHeight());
    }
    static platform::TColor ColourAt(const QImage& image, int x, int y) {
        const QRgb rgb = image.pixel(x, y);
        return qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
    }
    static bool Holds(const QImage& image, platform::TColor colour) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (ColourAt(image, x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

// The keyboard fixture that also hears what the window tells screen readers to say.
class HeardKeyboard : public Keyboard {
protected:
    void SetUp() override {
        Keyboard::SetUp();
        platform::SetAccessibleEventSink(testsupport::RecordInto(Events));
    }
    void TearDown() override {
        platform::SetAccessibleEventSink(nullptr);
        Keyboard::TearDown();
    }

    // What screen readers were told to say since the last call.
    std::vector<std::string> Said() {
        std::vector<std::string> said;
        for (const testsupport::SeenEvent& e : Events) {
            if (e.Type == QAccessible::ObjectShow) {
                said.push_back(e.Name);
            }
        }
        Events.clear();
        return said;
    }

    std::vector<testsupport::SeenEvent> Events;
};
