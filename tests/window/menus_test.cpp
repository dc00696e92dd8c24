// The game's menu bar: each item a row of the table of commands with its key, greyed while the
// row cannot act in each state of a game, checked for the choices, and every text in the other
// language at once.
#include "platform/menus.h"
#include "platform/settings.h"
#include "tests/window/keyboard_fixture.h"
#include "window/program.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class GameMenus : public Keyboard {
protected:
    QMenuBar* Bar() {
        return Widget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Every item of every menu, separators left out, by the caption it shows before the key.
    std::map<std::string, QAction*> Items() {
        Form->Menu().Refresh();
        std::map<std::string, QAction*> items;
        for (QAction* title : Bar()->actions()) {
            for (QAction* item : title->menu()->actions()) {
                if (!item->isSeparator()) {
                    items[item->text().split(u'\t').front().toStdString()] = item;
                }
            }
        }
        return items;
    }

    std::set<std::string> Enabled() {
        std::set<std::string> enabled;
        for (const auto& [caption, item] : Items()) {
            if (item->isEnabled()) {
                enabled.insert(caption);
            }
        }
        return enabled;
    }

    std::set<std::string> Checked() {
        std::set<std::string> checked;
        for (const auto& [caption, item] : Items()) {
            if (item->isChecked()) {
                checked.insert(caption);
            }
        }
        return checked;
    }

    void Choose(const std::string& caption) {
        QAction* item = Items().at(caption);
        ASSERT_TRUE(item->isEnabled()) << caption;
        item->trigger();
    }
};

// Every row with a caption is one item, showing its first key and read with its spoken name
// and key; and every item is such a row.
TEST_F(GameMenus, EveryRowWithACaptionIsAnItemWithItsKey) {
    const std::map<std::string, QAction*> items = Items();
    std::size_t rows = 0;
    for (const Command& row : TForm1::Commands()) {
        if (row.Caption == nullptr) {
            continue;
        }
        ++rows;
        SCOPED_TRACE(row.Caption);
        const auto found = items.find(platform::TText(row.Caption).Resolved());
        ASSERT_NE(found, items.end());
        QAction* item = found->second;
        std::string shown = platform::TText(row.Caption).Resolved();
        std::string spoken = platform::TText(row.SpokenCaption).Resolved();
        if (!row.Keys.empty()) {
            const KeyChord& key = row.Keys.front();
            shown += "\t" + platform::ShortCutText(key.Key, key.Required).Resolved();
            spoken += "、" + platform::SpokenShortCut(key.Key, key.Required).Resolved();
        }
        EXPECT_EQ(item->text().toStdString(), shown);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(item);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name).toStdString(), spoken);
        // A key is only shown: the window's own handler does it, wherever the focus is.
        EXPECT_TRUE(item->shortcut().isEmpty());
    }
    EXPECT_EQ(items.size(), rows);
    // The ones a player asks for by name.
    for (const char* caption : {"手を戻す", "戻した手をもう一度指す", "ヒント", "遊び方とキー",
                                "局面をコピー", "局面を貼り付け", "終了", "このゲームについて"}) {
        EXPECT_TRUE(items.contains(caption)) << caption;
    }
    EXPECT_EQ(items.at("手を戻す")->text().toStdString(), "手を戻す\tCtrl+Z");
}

// What a player can choose in each state of a game: the rest is greyed, and the state follows
// the mouse, the keys and the menus alike.
TEST_F(GameMenus, AnItemIsGreyedWhileItCannotAct) {
    // Always there: the board, the settings, the record, the help and quitting.
    const std::set<std::string> always{"ＳＥＴ（新しい盤）",
                                       "局面を貼り付け",
                                       "成績",
                                       "終了",
                                       "入門",
                                       "初級",
                                       "中級",
                                       "上級",
                                       "完璧",
                                       "コーチ",
                                       "勝てる手を盤に示す",
                                       "日本語",
                                       "English",
                                       "遊び方とキー",
                                       "このゲームについて"};
    const auto with = [&](std::initializer_list<const char*> more) {
        std::set<std::string> items = always;
        items.insert(more.begin(), more.end());
        return items;
    };
    EXPECT_EQ(Enabled(), always) << "before the first SET";
    SetUpPosition({"B....W", "W...B."});
    EXPECT_EQ(Enabled(), with({"ランダムな局面", "局面をコピー"})) << "in set-up";
    FixRandom({0});
    Choose("ＳＥＴ（新しい盤）");
    EXPECT_EQ(Picture(), (std::vector<std::string>{"......", "......"})) << "SET from the menu";
    SetUpPosition({"B....W", "W...B."});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Enabled(), with({"ランダムな局面", "局面をコピー", "ヒント", "勝てる手をすべて読む"}))
        << "black to move, white not moved yet";
    PressCell(0, 1);
    EXPECT_EQ(Enabled(), with({"ランダムな局面", "局面をコピー", "手を戻す", "ヒント",
                               "勝てる手をすべて読む", "コンピュータの最後の手"}))
        << "after a round";
    FocusSet();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Enabled(), with({"ランダムな局面", "局面をコピー", "戻した手をもう一度指す", "ヒント",
                               "勝てる手をすべて読む"}))
        << "after a take-back by key";
    Choose("戻した手をもう一度指す");
    EXPECT_TRUE(Enabled().contains("手を戻す")) << "after a replay from the menu";

    SetUpPosition({"B.W"});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    ASSERT_EQ(TextsOf([&] { PressCell(0, 1); }).size(), 1u);
    EXPECT_EQ(Enabled(), with({"ランダムな局面", "局面をコピー", "手を戻す"}))
        << "once a box has ended the game";
}

// The choices show their check marks, and choosing one changes the setting it stands for.
TEST_F(GameMenus, TheLevelsTheCoachAndTheWinningMovesAreChoicesWithChecks) {
    EXPECT_EQ(Checked(), (std::set<std::string>{"完璧", "日本語"}));
    Choose("入門");
    Choose("コーチ");
    Choose("勝てる手を盤に示す");
    EXPECT_EQ(Form->Game().CurrentLevel(), engine::Level::Beginner);
    EXPECT_TRUE(Form->CoachOn());
    EXPECT_TRUE(Form->ShowingWinningMoves());
    EXPECT_EQ(Checked(), (std::set<std::string>{"入門", "コーチ", "勝てる手を盤に示す", "日本語"}));
    Choose("コーチ");
    EXPECT_FALSE(Form->CoachOn());
    // The level is in sight at the bar's end.
    auto* note = qobject_cast<QLabel*>(Bar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text().toStdString(), "レベル：入門");
}

// An item chosen is a click like any other: it takes the note and the marks away, and an item
// that marks or says something shows only its own.
TEST_F(GameMenus, AnItemChosenTakesTheNoteAndTheMarksAway) {
    SetUpPosition({"B..W", "W..B"});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    FocusSet();
    Key(Qt::Key_H);
    ASSERT_TRUE(Form->NoticeShown().has_value());
    // Perfect again: a choice that leaves the computer's answers as they are.
    Choose("完璧");
    EXPECT_EQ(Form->NoticeShown(), std::nullopt);

    PressCell(0, 1);
    FocusSet();
    Key(Qt::Key_L);
    ASSERT_FALSE(Form->Marks().empty());
    Choose("コーチ");
    EXPECT_TRUE(Form->Marks().empty());

    FocusSet();
    Key(Qt::Key_H);
    ASSERT_TRUE(Form->NoticeShown().has_value());
    Choose("コンピュータの最後の手");
    EXPECT_EQ(Form->NoticeShown(), std::nullopt);
    EXPECT_EQ(Form->Marks().size(), 2u) << "the last move's own marks";
}

// English from the menu: every text at once, the menus' own and the level's note too, kept for
// the next start; and back.
TEST_F(GameMenus, TheLanguageChangesAtOnceAndIsKept) {
    SetUpPosition({"B..W"});
    Choose("English");
    EXPECT_EQ(Form->Button1->Caption(), "SET");
    EXPECT_EQ(Form->Button2->Caption(), "PLAY");
    EXPECT_EQ(Form->RadioButton1->Caption(), "First / Black");
    EXPECT_EQ(Bar()->actions().at(0)->text().toStdString(), "&Game");
    EXPECT_TRUE(Items().contains("Take Back"));
    EXPECT_EQ(qobject_cast<QLabel*>(Bar()->cornerWidget(Qt::TopRightCorner))->text().toStdString(),
              "Level: Perfect");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->BoardArea))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Board of 1 rows and 4 columns");
    std::ifstream file(platform::SettingsPath(KelvaroSettingsName));
    const std::string kept{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(kept.find("language=en\n"), std::string::npos) << kept;
    {
        auto next = std::make_unique<TForm1>();
        next->DoCreate();
        EXPECT_EQ(next->Button1->Caption(), "SET") << "the next start is in English";
    }
    Choose("日本語");
    EXPECT_EQ(Form->Button1->Caption(), "ＳＥＴ");
    EXPECT_EQ(Bar()->actions().at(0)->text().toStdString(), "ゲーム(&G)");
}

} // namespace

namespace {

TEST_F(GameMenus, AboutTellsTheNameTheVersionWhatItIsAndTheLicence) {
    const auto boxes = WithBoxes([&] { Choose("このゲームについて"); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Kelvaro's Game バージョン " KELVARO_TEST_VERSION
                             "\n黒の駒を動かして、ニムの必勝法で打つコンピュータと戦うゲームです。"
                             "\nMIT ライセンス");
    EXPECT_EQ(boxes[0].Spoken.find("ケルバロズ ゲーム バージョン"), 0u) << boxes[0].Spoken;
}

TEST_F(GameMenus, QuitClosesTheWindowAndKeepsTheSettings) {
    ASSERT_TRUE(Set("3", "5").empty());
    Choose("終了");
    EXPECT_FALSE(Form->Visible());
    auto next = std::make_unique<TForm1>();
    next->DoCreate();
    EXPECT_EQ(next->Edit1->Text(), "3");
    EXPECT_EQ(next->Edit2->Text(), "5");
}

} // namespace
