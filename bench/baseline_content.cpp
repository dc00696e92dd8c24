// The honest yardstick for the game's start-up and memory: the game's own window, written as a
// plain Qt Widgets program with none of the game's framework.
//
// It shows what the game shows at its start: a 742 x 600 client area in the form colour, the
// panel, the sixteen labels with the game's Japanese texts in the same faces, sizes and places,
// the two count boxes, SET and PLAY, and the two radio buttons, with the first count box focused.
// What the game costs beyond this program is what its framework costs; what this program costs
// beyond baseline_window is what the texts and their fonts cost any program.
#include "bench/baseline_form.h"
#include "window/panel_layout.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QWidget>

namespace {

// The installed faces the game's fonts come out as: DejaVu Sans for its Latin face with the
// proportional IPA Gothic for Japanese glyphs, and the two IPA faces the buttons name.
QFont Face(const char* family, int pixels) {
    QFont font;
    font.setFamilies({QString::fromUtf8(family), QStringLiteral("IPAPGothic")});
    font.setPixelSize(pixels);
    return font;
}

QRect Geometry(const ControlPlace& place) {
    return {place.Left, place.Top, place.Width, place.Height};
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QFont small = Face("DejaVu Sans", 11);
    QWidget window;
    SetUpBaselineWindow(window, QStringLiteral("Kelvaro content baseline"));
    window.setFont(small);

    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setGeometry(Geometry(Panel1Place));
    for (const PanelLabel& text : PanelLabels) {
        auto* label = new QLabel(QString::fromUtf8(text.Caption), panel);
        label->move(text.Left, text.Top);
        label->adjustSize();
    }
    // The status label, empty at the start.
    auto* status = new QLabel(panel);
    status->setFont(Face("IPAGothic", 19));
    status->setGeometry(Geometry(Label16Place));

    const auto countBox = [panel](const ControlPlace& place) {
        auto* box = new QLineEdit(QStringLiteral("8"), panel);
        box->setFont(Face("DejaVu Sans", 19));
        box->setGeometry(Geometry(place));
        return box;
    };
    auto* rows = countBox(Edit1Place);
    countBox(Edit2Place);
    auto* set = new QPushButton(QStringLiteral("ＳＥＴ"), panel);
    set->setFont(Face("IPAPGothic", 16));
    set->setGeometry(Geometry(Button1Place));
    auto* black = new QRadioButton(QStringLiteral("先手 / 黒"), panel);
    black->setGeometry(Geometry(RadioButton1Place));
    black->setChecked(true);
    auto* white = new QRadioButton(QStringLiteral("後手 / 白"), panel);
    white->setGeometry(Geometry(RadioButton2Place));
    auto* play = new QPushButton(QStringLiteral("ＰＬＡＹ"), panel);
    play->setFont(Face("IPAGothic", 16));
    play->setGeometry(Geometry(Button2Place));

    window.show();
    rows->setFocus();
    return QApplication::exec();
}
