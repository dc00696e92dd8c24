// The yardstick for the game's start-up and memory: a plain Qt Widgets window of the game's size.
//
// It holds what a small Qt form holds: a panel with a few labels, two edit boxes, two buttons and
// two radio buttons, on a client area of the game's 742 x 600 in the game's form colour. Timed
// and measured beside the game in the same run, it turns the game's figures into ratios that hold
// on any machine, where absolute times differ from one machine to the next by a factor of two.
#include "bench/baseline_form.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    SetUpBaselineWindow(window, QStringLiteral("Kelvaro baseline"));

    auto* panel = new QFrame(&window);
    panel->setFrameShape(QFrame::Panel);
    panel->setGeometry(600, 8, 134, 584);
    const char* texts[] = {"Rows", "Columns", "Status"};
    int y = 16;
    for (const char* text : texts) {
        auto* label = new QLabel(QString::fromLatin1(text), panel);
        label->move(8, y);
        y += 40;
    }
    auto* rows = new QLineEdit(QStringLiteral("8"), panel);
    rows->setGeometry(8, 140, 60, 22);
    auto* cols = new QLineEdit(QStringLiteral("8"), panel);
    cols->setGeometry(8, 196, 60, 22);
    auto* set = new QPushButton(QStringLiteral("SET"), panel);
    set->setGeometry(8, 230, 75, 25);
    auto* black = new QRadioButton(QStringLiteral("Black"), panel);
    black->move(8, 270);
    black->setChecked(true);
    auto* white = new QRadioButton(QStringLiteral("White"), panel);
    white->move(8, 300);
    auto* play = new QPushButton(QStringLiteral("PLAY"), panel);
    play->setGeometry(8, 340, 75, 25);

    window.show();
    return QApplication::exec();
}
