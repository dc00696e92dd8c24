// The honest yardstick for the game's start-up and memory: the game's own window, written as a
// plain Qt Widgets program with none of the game's framework.
//
// It shows what the game shows at its start: a 742 x 600 client area in the form colour, the
// panel, the sixteen labels with the game's Japanese texts in the same faces, sizes and places,
// the two count boxes, SET and PLAY, and the two radio buttons, with the first count box focused.
// What the game costs beyond this program is what its framework costs; what this program costs
// beyond baseline_window is what the texts and their fonts cost any program.
#include "bench/baseline_form.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

struct Text {
    int Left, Top;
    const char* Caption;
};

const Text Instructions[] = {
    {8, 16, "黒の駒を左右に白の駒を"},
    {8, 35, "飛び越さずに移動させます"},
    {8, 54, "コンピュータは白の駒を移"},
    {8, 73, "動させます"},
    {8, 92, "移動させる駒がなくなった方"},
    {8, 112, "が負けです"},
    {8, 131, "まず、縦の数、横の数を決"},
    {8, 152, "め、ＳＥＴボタンをクリックし"},
    {8, 176, "局面をマウスでセットします"},
    {8, 200, "先手か後手かをセットし"},
    {8, 219, "ＰＬＡＹボタンをクリックし"},
    {8, 238, "マウスで移動する位置を"},
    {8, 257, "指示します"},
    {24, 313, "縦の数"},
    {24, 369, "横の数"},
};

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
    panel->setGeometry(600, 8, 150, 600);
    for (const Text& text : Instructions) {
        auto* label = new QLabel(QString::fromUtf8(text.Caption), panel);
        label->move(text.Left, text.Top);
        label->adjustSize();
    }
    // The status label, empty at the start.
    auto* status = new QLabel(panel);
    status->setFont(Face("IPAGothic", 19));
    status->setGeometry(16, 288, 10, 19);

    const auto countBox = [panel](int top) {
        auto* box = new QLineEdit(QStringLiteral("8"), panel);
        box->setFont(Face("DejaVu Sans", 19));
        box->setGeometry(24, top, 65, 31);
        return box;
    };
    auto* rows = countBox(332);
    countBox(388);
    auto* set = new QPushButton(QStringLiteral("ＳＥＴ"), panel);
    set->setFont(Face("IPAPGothic", 16));
    set->setGeometry(24, 425, 75, 25);
    auto* black = new QRadioButton(QStringLiteral("先手 / 黒"), panel);
    black->setGeometry(24, 464, 113, 17);
    black->setChecked(true);
    auto* white = new QRadioButton(QStringLiteral("後手 / 白"), panel);
    white->setGeometry(24, 497, 113, 17);
    auto* play = new QPushButton(QStringLiteral("ＰＬＡＹ"), panel);
    play->setFont(Face("IPAGothic", 16));
    play->setGeometry(24, 520, 75, 25);

    window.show();
    rows->setFocus();
    return QApplication::exec();
}
