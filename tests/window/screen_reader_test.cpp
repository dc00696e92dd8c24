// The game through a screen reader's eyes: the edit boxes' names, the board as an accessible
// table whose current cell follows the cursor, and the status label.
#include "platform/qt/accessible.h"
#include "tests/support/accessible_events.h"
#include "tests/window/keyboard_fixture.h"
#include "window/Spoken.h"

#include "engine/nim.h"

#include "platform/qt/translation.h"

#include <QAccessible>
#include <QProcess>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using testsupport::SeenEvent;

class ScreenReader : public Keyboard {
protected:
    void SetUp() override {
        Keyboard::SetUp();
        platform::SetAccessibleEventSink([this](QAccessibleEvent& event) {
            QAccessibleInterface* about = event.accessibleInterface();
            if (event.type() == QAccessible::ObjectShow && about != nullptr &&
                about->role() == QAccessible::Notification) {
                // Marked when a box is up: what is said then comes after the box.
                const std::string name = about->text(QAccessible::Name).toStdString();
                Notes.push_back(QApplication::activeModalWidget() != nullptr ? "[box] " + name
                                                                             : name);
            }
            testsupport::RecordInto(Events)(event);
        });
    }
    void TearDown() override {
        platform::SetAccessibleEventSink(nullptr);
        Keyboard::TearDown();
    }
    QAccessibleInterface* Table() {
        return QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->BoardArea));
    }
    std::string CellName(int r, int c) {
        return Table()->tableInterface()->cellAt(r, c)->text(QAccessible::Name).toStdString();
    }
    // The announcements since the last call, in order.
    std::vector<std::string> Announced() { return std::exchange(Notes, {}); }
    bool Saw(QAccessible::Event type, const std::string& name) {
        return std::any_of(Events.begin(), Events.end(),
                           [&](const SeenEvent& e) { return e.Type == type && e.Name == name; });
    }
    std::vector<SeenEvent> Events;
    std::vector<std::string> Notes;
};

TEST_F(ScreenReader, TheEditBoxesAreNamedInKana) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->Edit1))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "たての かず");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->Edit2))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "よこの かず");
}

TEST_F(ScreenReader, TheBoardIsATableOfItsCellsNamedByRowColumnAndPiece) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "ばん");
    EXPECT_EQ(table->tableInterface()->rowCount(), 0) << "no board before the first SET";
    SetUpPosition({"B..", ".W."});
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "ばん 2ぎょう 3れつ");
    EXPECT_EQ(table->tableInterface()->rowCount(), 2);
    EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    // What stands there first, then where.
    EXPECT_EQ(CellName(0, 0), "くろ 1ぎょう 1れつ");
    EXPECT_EQ(CellName(1, 1), "しろ 2ぎょう 2れつ");
    EXPECT_EQ(CellName(1, 2), "あき 2ぎょう 3れつ");

    // The largest board SET accepts: its cells are there to read, made only when read.
    ASSERT_TRUE(Set("2048", "2048").empty());
    EXPECT_EQ(table->tableInterface()->rowCount(), 2048);
    EXPECT_EQ(table->childCount(), 2048 * 2048);
    EXPECT_EQ(CellName(2047, 2047), "あき 2048ぎょう 2048れつ");
}

TEST_F(ScreenReader, TheCursorsCellHasTheFocusAndEachMoveIsAnnounced) {
    ASSERT_TRUE(Set("3", "3").empty());
    QAccessibleInterface* table = Table();
    EXPECT_EQ(table->focusChild(), nullptr);
    Events.clear();
    FocusBoard();
    QCoreApplication::processEvents();
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name).toStdString(), "あき 1ぎょう 1れつ");
    EXPECT_TRUE(table->focusChild()->state().focused);
    EXPECT_TRUE(Saw(QAccessible::Focus, "あき 1ぎょう 1れつ"));
    Events.clear();
    Key(Qt::Key_Right);
    EXPECT_TRUE(Saw(QAccessible::Focus, "あき 1ぎょう 2れつ"));
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name).toStdString(), "あき 1ぎょう 2れつ");
    Events.clear();
    Key(Qt::Key_Left);
    ASSERT_EQ(Events.size(), 1u);
    Events.clear();
    Announced();
    Key(Qt::Key_Left); // at the edge: no move, and said so
    EXPECT_EQ(Announced(), std::vector<std::string>{"はしです"});
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 0}));
    Events.clear();
    Key(Qt::Key_Space);
    EXPECT_TRUE(Saw(QAccessible::Focus, "くろ 1ぎょう 1れつ"))
        << "the changed cell is read out where it is";
    Key(Qt::Key_Tab);
    EXPECT_EQ(table->focusChild(), nullptr);
}

TEST_F(ScreenReader, TheStatusLabelReadsAsItsTextAndAChangeIsAnnounced) {
    QAccessibleInterface* label =
        QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->Label16));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->textInterface(), nullptr);
    EXPECT_EQ(label->textInterface()->characterCount(), 0);
    SetUpPosition({"B...W", "B..W."});
    FixRandom({0});
    Form->Button2->Click();
    Events.clear();
    Announced();
    PressCell(0, 1);
    const std::string status = Form->Label16->Caption();
    ASSERT_EQ(status, engine::StatusText(engine::NimSum(*Form->Game().Position())));
    QAccessibleTextInterface* text = label->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), status);
    EXPECT_EQ(label->text(QAccessible::Name).toStdString(), status);
    EXPECT_TRUE(Saw(QAccessible::NameChanged, status));
    EXPECT_TRUE(Saw(QAccessible::TextUpdated, status));
    // Announced, whatever has the focus: the computer's answer, then the value and its meaning.
    const std::vector<std::string> announced = Announced();
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].rfind("しろ ", 0), 0u) << announced[0];
    EXPECT_TRUE(announced[0].ends_with("れつへ")) << announced[0];
    EXPECT_EQ(announced[1], ValueReading(engine::NimSum(*Form->Game().Position())).Resolved());
    Form->Repaint();
    EXPECT_EQ(text->characterCount(), 0) << "a repaint clears the status";
}

// Every key and button is answered, in words a voice can say; each case starts on a fresh window
// and is judged by all that was announced during its last step, boxes closed as they come.
struct SpokenCase;

// The fixture's steps, open to the cases' steps.
class Speaking : public ScreenReader {
public:
    using GameWindowTest::FixRandom;
    using GameWindowTest::Form;
    using GameWindowTest::Set;
    using GameWindowTest::SetUpPosition;
    using Keyboard::FocusBoard;
    using Keyboard::Key;
    using ScreenReader::Announced;
};

class EveryKey : public Speaking, public ::testing::WithParamInterface<SpokenCase> {};

struct SpokenCase {
    const char* What;
    std::function<void(Speaking&)> Before;
    std::function<void(Speaking&)> Step;
    std::vector<std::string> Said;
};

void PrintTo(const SpokenCase& c, std::ostream* out) {
    *out << c.What;
}

void Board(Speaking& t, std::vector<std::string> rows) {
    t.SetUpPosition(rows);
    t.FocusBoard();
}
void Play(Speaking& t, std::vector<std::string> rows, bool computerFirst = false) {
    Board(t, rows);
    t.FixRandom({0});
    (computerFirst ? t.Form->RadioButton2 : t.Form->RadioButton1)->SetChecked(true);
    t.Form->Button2->Click();
}
std::function<void(Speaking&)> Keys(std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    return [keys](Speaking& t) {
        for (const auto& [key, modifiers] : keys) {
            t.Key(key, modifiers);
        }
    };
}
const Qt::KeyboardModifiers None = Qt::NoModifier;

const SpokenCase SpokenCases[] = {
    {"a board key before the first SET",
     [](Speaking& t) { t.FocusBoard(); },
     Keys({{Qt::Key_Right, None}, {Qt::Key_R, None}}),
     {"まだ ばんが ありません、たての かずと よこの かずを きめて セットを おしてください",
      "まだ ばんが ありません、たての かずと よこの かずを きめて セットを おしてください"}},
    {"PLAY before the first SET",
     [](Speaking&) {},
     [](Speaking& t) { t.Form->Button2->Click(); },
     {"まだ ばんが ありません、さきに セットを おしてください"}},
    {"SET",
     [](Speaking&) {},
     [](Speaking& t) { t.Set("3", "4"); },
     {"あたらしい ばん 3ぎょう 4れつ"}},
    {"SET without cells",
     [](Speaking&) {},
     [](Speaking& t) { t.Set("0", "8"); },
     {"あたらしい ばん 0ぎょう 8れつ、うてる ますが ありません"}},
    {"SET of cells too small to show",
     [](Speaking&) {},
     [](Speaking& t) { t.Set("599", "2"); },
     {"あたらしい ばん 599ぎょう 2れつ、うてる ますが ありません"}},
    {"a board key on a board without cells",
     [](Speaking& t) {
         t.Set("0", "8");
         t.FocusBoard();
     },
     Keys({{Qt::Key_Space, None}}),
     {"この ばんには うてる ますが ありません、ほかの かずで セットを おしてください"}},
    {"PLAY, black first",
     [](Speaking& t) { Board(t, {"B.W"}); },
     [](Speaking& t) { t.Form->Button2->Click(); },
     {"ゲーム かいし、あなたの てばんです"}},
    {"PLAY, the computer first",
     [](Speaking& t) {
         Board(t, {"B.W.", "B..W"});
         t.FixRandom({0});
         t.Form->RadioButton2->SetChecked(true);
     },
     [](Speaking& t) { t.Form->Button2->Click(); },
     {"ゲーム かいし、コンピュータが さきに うちます", "しろ 2ぎょう 4れつ から 3れつへ",
      "あたい 0、かてる てが ありません"}},
    {"a move onto black's own piece",
     [](Speaking& t) { Play(t, {"B..W"}); },
     Keys({{Qt::Key_Space, None}}),
     {"うごかせません、くろの こまは ここです"}},
    {"a move onto the white piece",
     [](Speaking& t) { Play(t, {"B..W"}); },
     Keys({{Qt::Key_End, None}, {Qt::Key_Space, None}}),
     {"うごかせません、しろの こまが います"}},
    {"a move past the white piece",
     [](Speaking& t) { Play(t, {"B.W."}); },
     Keys({{Qt::Key_End, None}, {Qt::Key_Return, None}}),
     {"うごかせません、しろの こまが じゃまです"}},
    // The value after every computer turn, the same as the last one too.
    {"the value again unchanged",
     [](Speaking& t) {
         Play(t, {"B...W", "B...W"});
         Keys({{Qt::Key_Right, None}, {Qt::Key_Space, None}})(t);
         ASSERT_EQ(t.Form->Label16->Caption(), "0");
     },
     Keys({{Qt::Key_Right, None}, {Qt::Key_Space, None}}),
     {"しろ 2ぎょう 4れつ から 3れつへ", "あたい 0、かてる てが ありません"}},
    {"R reads the cursor's row",
     [](Speaking& t) {
         Board(t, {".B...W", "......"});
     },
     Keys({{Qt::Key_R, None}, {Qt::Key_Down, None}, {Qt::Key_R, None}}),
     {"1ぎょう くろ 2れつ、しろ 6れつ、あいだの あき 3", "2ぎょう すべて あき"}},
    {"R on a crowded row of set-up",
     [](Speaking& t) { Board(t, {"BBBBWWWW"}); },
     Keys({{Qt::Key_R, None}}),
     {"1ぎょう くろ 1れつ、くろ 2れつ、くろ 3れつ、くろ 4れつ、しろ 5れつ、しろ 6れつ、ほか 2こ"}},
    {"B reads every row, a run of empty rows once",
     [](Speaking& t) {
         Board(t, {"B..W", "....", "....", ".WB."});
     },
     Keys({{Qt::Key_B, None}}),
     {"1ぎょう くろ 1れつ、しろ 4れつ、あいだの あき 2。 2ぎょうから 3ぎょう すべて あき。 "
      "4ぎょう しろ 2れつ、くろ 3れつ、あいだの あき 0"}},
    {"V before the computer has moved",
     [](Speaking& t) { Play(t, {"B..W"}); },
     Keys({{Qt::Key_V, None}}),
     {"あたい スター2、かてる てが あります"}},
    {"V in set-up, of a position ready for play",
     [](Speaking& t) {
         Board(t, {"B..W", "BW.."});
     },
     Keys({{Qt::Key_V, None}}),
     {"この きょくめんの あたいは スター2、さきに うつと かてる てが あります"}},
    {"V in set-up, of a position of value 0",
     [](Speaking& t) {
         Board(t, {"B.W", "B.W"});
     },
     Keys({{Qt::Key_V, None}}),
     {"この きょくめんの あたいは 0、さきに うつと かてる てが ありません"}},
    {"V in set-up, of a position not ready",
     [](Speaking& t) { Board(t, {"B..."}); },
     Keys({{Qt::Key_V, None}}),
     {"エラー、1ぎょうに しろが ありません"}},
    {"R, B and V away from the board",
     [](Speaking& t) {
         Board(t, {"B..W"});
         t.Form->Button1->SetFocus();
     },
     Keys({{Qt::Key_R, None}, {Qt::Key_B, None}, {Qt::Key_V, None}}),
     {"1ぎょう くろ 1れつ、しろ 4れつ、あいだの あき 2",
      "1ぎょう くろ 1れつ、しろ 4れつ、あいだの あき 2",
      "この きょくめんの あたいは スター2、さきに うつと かてる てが あります"}},
    {"a key on the board that is no key of the game's",
     [](Speaking& t) { Board(t, {"B..W"}); },
     Keys({{Qt::Key_7, None}, {Qt::Key_Q, None}, {Qt::Key_Delete, None}}),
     {"その キーは ありません、エフワンで キーの いちらん",
      "その キーは ありません、エフワンで キーの いちらん",
      "その キーは ありません、エフワンで キーの いちらん"}},
    {"Page Up at the top row",
     [](Speaking& t) { Board(t, {"B..W"}); },
     Keys({{Qt::Key_PageUp, None}, {Qt::Key_Home, Qt::ControlModifier}}),
     {"はしです", "はしです"}},
    {"a second black piece in a row of set-up",
     [](Speaking& t) { Board(t, {"B..W"}); },
     Keys({{Qt::Key_Right, None},
           {Qt::Key_Space, None},
           {Qt::Key_Right, None},
           {Qt::Key_Space, None}}),
     {"1ぎょうに くろが 2こ あります", "1ぎょうに くろが 3こ あります"}},
    {"PLAY when black, to move first, cannot move",
     [](Speaking& t) {
         Board(t, {"BW.", "BW."});
     },
     [](Speaking& t) { t.Form->Button2->Click(); },
     {"ゲーム かいし、くろは うごかせる こまが ありません、あなたの まけです"}},
    {"PLAY again in a game, black to move",
     [](Speaking& t) { Play(t, {"B..W"}); },
     [](Speaking& t) { t.Form->Button2->Click(); },
     {"いまの ばんから やりなおします、あなたの てばんです"}},
    {"PLAY again in a game, the computer to move",
     [](Speaking& t) {
         Play(t, {"B...W", "B...W"});
         t.Form->RadioButton2->SetChecked(true);
     },
     [](Speaking& t) { t.Form->Button2->Click(); },
     {"いまの ばんから やりなおします、コンピュータが うちます", "しろ 1ぎょう 5れつ から 2れつへ",
      "あたい スター3、かてる てが あります"}},
    {"a take-back of a round with the computer's answer",
     [](Speaking& t) {
         Play(t, {"B...W", "B...W"});
         Keys({{Qt::Key_Right, None}, {Qt::Key_Space, None}})(t);
     },
     Keys({{Qt::Key_Z, Qt::ControlModifier}}),
     {"もどしました、くろは 1ぎょう 1れつへ、しろは 2ぎょう 5れつへ。あたい 0、かてる てが "
      "ありません"}},
    {"a take-back of a round the computer could not answer",
     [](Speaking& t) {
         Play(t, {"B.W", "WB."});
         Keys({{Qt::Key_Right, None}, {Qt::Key_Space, None}})(t);
     },
     Keys({{Qt::Key_Z, Qt::ControlModifier}}),
     {"もどしました、くろは 1ぎょう 1れつへ。あたい スター1、かてる てが あります"}},
    {"H once the game is over",
     [](Speaking& t) {
         Play(t, {"B.W"});
         Keys({{Qt::Key_Right, None}, {Qt::Key_Space, None}})(t);
     },
     Keys({{Qt::Key_H, None}}),
     {"ゲームは おわりました、セットか エヌで つぎの ゲームを はじめます"}},
    {"V after a move",
     [](Speaking& t) {
         Play(t, {"B...W", "B..W."});
     },
     [](Speaking& t) {
         Keys({{Qt::Key_Right, None}, {Qt::Key_Space, None}})(t);
         t.Announced();
         Keys({{Qt::Key_V, None}})(t);
     },
     {"あたい スター2、かてる てが あります"}},
    {"Ctrl+Left with no piece to the left",
     [](Speaking& t) { Board(t, {"..B.W"}); },
     Keys({{Qt::Key_Left, Qt::ControlModifier}}),
     {"ひだりに こまは ありません"}},
    {"Ctrl+Right past the last piece",
     [](Speaking& t) {
         Board(t, {"B.W.."});
         Keys({{Qt::Key_End, None}})(t);
     },
     Keys({{Qt::Key_Right, Qt::ControlModifier}}),
     {"みぎに こまは ありません"}},
    // The winning move, then the box; after it, no value.
    {"black's winning move",
     [](Speaking& t) { Play(t, {"B.W"}); },
     Keys({{Qt::Key_Right, None}, {Qt::Key_Space, None}}),
     {"くろ 1ぎょう 2れつ"}},
    // Black's move, the computer's answer, then the box.
    {"the computer's winning move",
     [](Speaking& t) { Play(t, {".B.W"}); },
     Keys({{Qt::Key_Space, None}}),
     {"くろ 1ぎょう 1れつ", "しろ 1ぎょう 4れつ から 2れつへ"}},
    {"V once the game is over",
     [](Speaking& t) {
         Play(t, {"B.W"});
         Keys({{Qt::Key_Right, None}, {Qt::Key_Space, None}})(t);
     },
     Keys({{Qt::Key_V, None}}),
     {"ゲームは おわりました、セットか エヌで つぎの ゲームを はじめます"}},
};

TEST_P(EveryKey, IsAnswered) {
    WithBoxes([&] { GetParam().Before(*this); });
    Announced();
    WithBoxes([&] { GetParam().Step(*this); });
    EXPECT_EQ(Announced(), GetParam().Said);
}

std::string TestName(const char* what) {
    std::string name;
    for (const char c : std::string(what)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, EveryKey, ::testing::ValuesIn(SpokenCases),
                         [](const auto& test) { return TestName(test.param.What); });

// PLAY's refusal shows the game's own text and is read in kana, with the piece and the row the
// text names; in English a reader reads the box as shown.
TEST_F(ScreenReader, ThePositionsRefusalIsReadInKana) {
    struct Case {
        std::vector<std::string> Rows;
        std::string Spoken;
    };
    const Case cases[] = {
        {{"B.W", "BBW"}, "エラー、2ぎょうに くろが ふたつ いじょう あります"},
        {{"..W"}, "エラー、1ぎょうに くろが ありません"},
        {{"B.W", "B.W", "BWW"}, "エラー、3ぎょうに しろが ふたつ いじょう あります"},
        {{"B.."}, "エラー、1ぎょうに しろが ありません"},
    };
    for (const Case& c : cases) {
        SetUpPosition(c.Rows);
        const std::vector<SeenBox> boxes = WithBoxes([&] { Form->Button2->Click(); });
        ASSERT_EQ(boxes.size(), 1u) << c.Spoken;
        EXPECT_EQ(boxes[0].Text, *engine::ValidatePosition(*Form->Game().Position()))
            << "shown as written";
        EXPECT_EQ(boxes[0].Spoken, c.Spoken);
    }
    ASSERT_TRUE(platform::UseLanguage("en"));
    SetUpPosition({"..W"});
    const std::vector<SeenBox> boxes = WithBoxes([&] { Form->Button2->Click(); });
    platform::UseLanguage("ja");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Spoken, boxes[0].Text);
}

// F1's box shows the help as written and reads it in kana, a line for each line shown.
TEST_F(ScreenReader, TheHelpIsReadInKana) {
    // Return walks the help through its parts: the rules, setting up, playing, the menus, the
    // keys.
    const std::vector<SeenBox> boxes = WithBoxes([&] { Key(Qt::Key_F1); }, Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 5u);
    const char* const headings[][2] = {
        {"遊び方", "あそびかた"},
        {"局面の並べ方", "きょくめんの ならべかた"},
        {"ゲームの進め方", "ゲームの すすめかた"},
        {"メニュー、強さ、コーチ、記録", "メニュー、つよさ、コーチ、きろく"},
        {"キー", "キー"}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const SeenBox& part = boxes[i];
        SCOPED_TRACE(headings[i][0]);
        EXPECT_TRUE(part.Text.starts_with(std::string(headings[i][0]) + "\n")) << part.Text;
        EXPECT_TRUE(part.Spoken.starts_with(std::string(headings[i][1]) + "\n")) << part.Spoken;
        EXPECT_EQ(std::count(part.Spoken.begin(), part.Spoken.end(), '\n'),
                  std::count(part.Text.begin(), part.Text.end(), '\n'));
        // Each part is a few lines a reader hears at once, not one block of them all.
        EXPECT_LT(QString::fromStdString(part.Spoken).size(), 700) << part.Spoken;
    }
    EXPECT_TRUE(boxes.back().Spoken.ends_with("エフワン、この ヘルプ")) << boxes.back().Spoken;
}

// Ctrl+Left and Ctrl+Right go from piece to piece along the cursor's row, over empty cells.
TEST_F(ScreenReader, CtrlArrowsGoFromPieceToPiece) {
    SetUpPosition({"..B...W."});
    FocusBoard();
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 2}));
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 6}));
    Key(Qt::Key_End);
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 6}));
    EXPECT_TRUE(Saw(QAccessible::Focus, "しろ 1ぎょう 7れつ"));
}

// On the largest board a window shows, B reads a bounded part: from the cursor's row, the lines
// it reads at once, and how many rows follow.
TEST_F(ScreenReader, BIsBoundedOnTheLargestBoard) {
    ASSERT_TRUE(Set("598", "598").empty());
    // Every other row holds its two pieces at the edges, as far down as B reads from rows 1 and 3.
    for (const bool black : {true, false}) {
        (black ? Form->RadioButton1 : Form->RadioButton2)->SetChecked(true);
        for (int r = 0; r < 40; r += 2) {
            PressCell(r, black ? 0 : 597);
        }
    }
    FocusBoard();
    Announced();
    Key(Qt::Key_B);
    const std::vector<std::string> said = Announced();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].starts_with("1ぎょう くろ 1れつ、しろ 598れつ、あいだの あき 596。 "
                                    "2ぎょう すべて あき。 "))
        << said[0];
    EXPECT_TRUE(said[0].ends_with(
        "16ぎょう すべて あき。 したに あと 582ぎょう、もう いちど ビーで つづき"))
        << said[0];
    // Pressed again straight away, B goes on where it stopped.
    Key(Qt::Key_B);
    EXPECT_TRUE(Announced().at(0).starts_with("17ぎょう くろ 1れつ")) << "on from row 17";
    CursorTo({2, 0});
    Key(Qt::Key_B);
    EXPECT_TRUE(Announced().at(0).starts_with("3ぎょう くろ 1れつ")) << "from the cursor's row";
}

// Every name and announcement as the language's own voice says it: espeak-ng, the voice of a
// free desktop's speech server, written out as phonemes. A letter the voice cannot say, such as a
// full-width ＳＥＴ or a kanji, it spells out as "letter ff53" or names a "Chinese letter"; and the
// names of black, white and empty must sound different, or a player cannot tell them apart.
class VoiceOf : public Speaking {
protected:
    virtual const char* Language() const = 0;
    void SetUp() override {
        ASSERT_TRUE(platform::UseLanguage(Language()));
        Speaking::SetUp();
        Letter = LetterWord();
        ASSERT_GE(Letter.size(), 3u) << "the voice spells nothing out: " << Letter;
    }
    void TearDown() override {
        Speaking::TearDown();
        platform::UseLanguage("ja");
    }
    // The phonemes, without the stress marks that differ for one word from place to place.
    std::string Phonemes(const std::string& text) const {
        QProcess espeak;
        espeak.start("espeak-ng", {"-q", "-x", "-v", Language(), "--stdin"});
        if (!espeak.waitForStarted(10000)) {
            ADD_FAILURE() << "espeak-ng does not run (scripts/deps.sh test installs it)";
            return {};
        }
        espeak.write(QByteArray::fromStdString(text));
        espeak.closeWriteChannel();
        EXPECT_TRUE(espeak.waitForFinished(10000));
        std::string said;
        for (const char c : espeak.readAllStandardOutput().toStdString()) {
            if (c != '\'' && c != ',' && c != '\n') {
                said += c;
            }
        }
        return said;
    }
    // How the voice says "letter" as it spells a character out by its code.
    std::string LetterWord() const {
        const std::string spelled = Phonemes("ｘ");
        return spelled.substr(0, spelled.find("_|"));
    }
    void ExpectSayable(const std::string& text) {
        if (std::string(Language()) != "ja") {
            for (const char32_t c : QString::fromStdString(text).toUcs4()) {
                EXPECT_LT(c, 0x3000u) << "'" << text << "' is left in Japanese";
            }
        }
        const std::string said = Phonemes(text);
        EXPECT_FALSE(said.empty()) << text;
        EXPECT_EQ(said.find(Letter), std::string::npos)
            << "'" << text << "' is spelled out: " << said;
    }
    void ExpectDistinct(const std::vector<std::string>& texts) {
        std::set<std::string> said;
        for (const std::string& text : texts) {
            EXPECT_TRUE(said.insert(Phonemes(text)).second) << "'" << text << "' sounds as another";
        }
    }
    std::string Letter;
};

class Voice : public VoiceOf,
              public ::testing::WithParamInterface<std::tuple<const char*, SpokenCase>> {
    const char* Language() const override { return std::get<0>(GetParam()); }
};
class VoiceNames : public VoiceOf, public ::testing::WithParamInterface<const char*> {
    const char* Language() const override { return GetParam(); }
};

TEST_P(Voice, SaysEveryAnnouncement) {
    const SpokenCase& c = std::get<1>(GetParam());
    WithBoxes([&] { c.Before(*this); });
    WithBoxes([&] { c.Step(*this); });
    for (const std::string& text : Announced()) {
        ExpectSayable(text);
    }
}

TEST_P(VoiceNames, SaysEveryNameAndTellsThePiecesApart) {
    SetUpPosition({"B.W"});
    for (platform::TWinControl* control : std::initializer_list<platform::TWinControl*>{
             Form->Edit1, Form->Edit2, Form->Button1, Form->RadioButton1, Form->RadioButton2,
             Form->Button2, Form->BoardArea}) {
        ExpectSayable(QAccessible::queryAccessibleInterface(platform::WidgetOf(*control))
                          ->text(QAccessible::Name)
                          .toStdString());
    }
    for (int col = 0; col < 3; ++col) {
        ExpectSayable(CellName(0, col));
    }
    // The same cell holding each piece or none, the two radio buttons, a row's two pieces.
    ExpectDistinct({::CellName(0, 0, engine::Black).Resolved(),
                    ::CellName(0, 0, engine::White).Resolved(),
                    ::CellName(0, 0, engine::Empty).Resolved()});
    ExpectDistinct({QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->RadioButton1))
                        ->text(QAccessible::Name)
                        .toStdString(),
                    QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->RadioButton2))
                        ->text(QAccessible::Name)
                        .toStdString()});
    engine::Board row{1, 2, {engine::Black, engine::Empty}};
    const std::string black = RowReading(row, 0).Resolved();
    row.Cells = {engine::White, engine::Empty};
    ExpectDistinct({black, RowReading(row, 0).Resolved()});
}

// The boxes a reader reads otherwise than shown: PLAY's refusals, which must tell black from white,
// and the help. What a box reads in English is its text.
TEST_P(VoiceNames, SaysTheBoxesAndTellsThePiecesApart) {
    const auto spokenBox = [&](const std::function<void()>& action) {
        const std::vector<SeenBox> boxes = WithBoxes(action);
        return boxes.size() == 1 ? boxes[0].Spoken : std::string();
    };
    std::vector<std::string> refusals;
    for (const std::vector<std::string>& rows :
         std::vector<std::vector<std::string>>{{"BBW"}, {"..W"}, {"BWW"}, {"B.."}}) {
        SetUpPosition(rows);
        refusals.push_back(spokenBox([&] { Form->Button2->Click(); }));
        ExpectSayable(refusals.back());
    }
    ExpectDistinct(refusals);
    // Every other box the window shows, its text, a line at a time, and its buttons as a reader
    // hears them: the help walked through its parts, SET's refusals, N's question in a game, and
    // both ends of a game.
    std::vector<SeenBox> boxes = WithBoxes([&] { Key(Qt::Key_F1); }, Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 5u) << "F1 showed no help in its five parts";
    for (const auto& [rows, cols] :
         {std::pair{"8 ", "8"}, {"-3", "8"}, {"abc", "8"}, {"", "8"}, {"2049", "2048"}}) {
        Form->Edit1->SetText(rows);
        Form->Edit2->SetText(cols);
        const auto refused = WithBoxes([&] { Form->Button1->Click(); });
        ASSERT_EQ(refused.size(), 1u) << rows;
        boxes.push_back(refused[0]);
    }
    SetUpPosition({"B..W.", "B...W"});
    FixRandom({0});
    Form->Button2->Click();
    QApplication::setActiveWindow(Widget());
    Form->Button2->SetFocus();
    const auto asked = WithBoxes([&] { Key(Qt::Key_N); });
    ASSERT_EQ(asked.size(), 1u) << "N in a game asked nothing";
    boxes.push_back(asked[0]);
    SetUpPosition({"B.W"});
    Form->Button2->Click();
    const auto won = WithBoxes([&] { PressCell(0, 1); });
    SetUpPosition({"B.W"});
    Form->RadioButton2->SetChecked(true);
    const auto lost = WithBoxes([&] { Form->Button2->Click(); });
    ASSERT_EQ(won.size(), 1u);
    ASSERT_EQ(lost.size(), 1u);
    boxes.push_back(won[0]);
    boxes.push_back(lost[0]);
    for (const SeenBox& box : boxes) {
        SCOPED_TRACE(box.Text);
        std::size_t start = 0;
        while (start < box.Spoken.size()) {
            const std::size_t end = std::min(box.Spoken.find('\n', start), box.Spoken.size());
            if (end > start) {
                ExpectSayable(box.Spoken.substr(start, end - start));
            }
            start = end + 1;
        }
        for (const std::string& button : box.SpokenButtons) {
            ExpectSayable(button);
        }
    }
    // The window's caption, which the game's own English writes.
    ExpectSayable(QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form))
                      ->text(QAccessible::Name)
                      .toStdString());
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, Voice,
                         ::testing::Combine(::testing::Values("ja", "en"),
                                            ::testing::ValuesIn(SpokenCases)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param)) + "_" +
                                    TestName(std::get<1>(test.param).What);
                         });
INSTANTIATE_TEST_SUITE_P(ScreenReader, VoiceNames, ::testing::Values("ja", "en"));

} // namespace
