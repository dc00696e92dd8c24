// The honest yardstick for the game's start-up and memory: the game's own window, written as a
// plain Qt Widgets program with none of the game's framework.
//
// It shows what the game shows at its start: the menu bar over the top of the window, with its
// four menus and their items, each item's key after a tab, and the level at the bar's right end;
// below the bar, a 742 x 600 client area in the form colour, the panel, the sixteen labels with
// the game's Japanese texts in the same faces, sizes and places, the two count boxes, SET and
// PLAY, and the two radio buttons, with the first count box focused. The window is the client
// area's size and the bar's height above it, as the game's is.
// What the game costs beyond this program is what its framework costs; what this program costs
// beyond baseline_window is what the texts and their fonts cost any program.
#include "bench/baseline_form.h"
#include "window/panel_layout.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QWidget>

#include <initializer_list>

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

// One item of a menu as the game shows it: its caption, and its key after a tab, or a separator
// where the caption is none. Choices (the levels, the coach, the languages) carry a check mark.
struct Item {
    const char* Caption;
    const char* Key = nullptr;
    bool Choice = false;
};

// The game's menus, their items and their separators in its order, with its captions and keys.
void AddMenu(QMenuBar& bar, const char* title, std::initializer_list<Item> items) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(title));
    for (const Item& item : items) {
        if (item.Caption == nullptr) {
            menu->addSeparator();
            continue;
        }
        QString text = QString::fromUtf8(item.Caption);
        if (item.Key != nullptr) {
            text += u'\t' + QString::fromLatin1(item.Key);
        }
        QAction* action = menu->addAction(text);
        action->setCheckable(item.Choice);
    }
}

QMenuBar* MakeMenuBar(QWidget& window) {
    auto* bar = new QMenuBar(&window);
    // In the window, as the game's is, even where a desktop offers a global menu.
    bar->setNativeMenuBar(false);
    // The desktop's menu font and colours, as the game's bar has, not the window's own.
    bar->setFont(QApplication::font(bar));
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, QApplication::palette(bar).color(QPalette::Window));
    bar->setPalette(colours);
    const Item separator{nullptr};
    AddMenu(*bar, "ゲーム(&G)",
            {{"ＳＥＴ（新しい盤）"},
             {"ランダムな局面", "N"},
             separator,
             {"局面をコピー", "Ctrl+C"},
             {"局面を貼り付け", "Ctrl+V"},
             separator,
             {"成績"},
             separator,
             {"終了", "Ctrl+Q"}});
    AddMenu(*bar, "手(&M)",
            {{"手を戻す", "Ctrl+Z"},
             {"戻した手をもう一度指す", "Ctrl+Shift+Z"},
             separator,
             {"ヒント", "H"},
             {"勝てる手をすべて読む", "W"},
             {"コンピュータの最後の手", "L"}});
    AddMenu(*bar, "設定(&S)",
            {{"入門", nullptr, true},
             {"初級", nullptr, true},
             {"中級", nullptr, true},
             {"上級", nullptr, true},
             {"完璧", nullptr, true},
             separator,
             {"コーチ", nullptr, true},
             {"勝てる手を盤に示す", nullptr, true},
             separator,
             {"日本語", nullptr, true},
             {"English", nullptr, true}});
    AddMenu(*bar, "ヘルプ(&H)", {{"遊び方とキー", "F1"}, {"このゲームについて"}});
    // The level at the bar's right end, set apart from the last title as the game sets it.
    auto* note = new QLabel(QStringLiteral("レベル：完璧"), bar);
    note->setContentsMargins(8, 0, 8, 0);
    note->setTextFormat(Qt::PlainText);
    bar->setCornerWidget(note, Qt::TopRightCorner);
    return bar;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QFont small = Face("DejaVu Sans", 11);
    QWidget window;
    SetUpBaselineWindow(window, QStringLiteral("Kelvaro content baseline"));
    window.setFont(small);

    // The bar over the top, as high as its one line of titles needs; the client area below it.
    QMenuBar* bar = MakeMenuBar(window);
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, FormClientWidth, barHeight);
    window.resize(FormClientWidth, FormClientHeight + barHeight);

    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setGeometry(Geometry(Panel1Place).translated(0, barHeight));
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
