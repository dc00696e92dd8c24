// The game through a screen reader's eyes: the edit boxes' names, the board as an accessible
// table whose current cell follows the cursor, and the status label.
#include "platform/qt/accessible.h"
#include "tests/support/accessible_events.h"
#include "tests/window/keyboard_fixture.h"

#include <QAccessible>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::SeenEvent;

class ScreenReader : public Keyboard {
protected:
    void SetUp() override {
        Keyboard::SetUp();
        platform::SetAccessibleEventSink(testsupport::RecordInto(Events));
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
    bool Saw(QAccessible::Event type, const std::string& name) {
        return std::any_of(Events.begin(), Events.end(),
                           [&](const SeenEvent& e) { return e.Type == type && e.Name == name; });
    }
    std::vector<SeenEvent> Events;
};

TEST_F(ScreenReader, TheEditBoxesCarryTheirLabelsNames) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->Edit1))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "縦の数");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(platform::WidgetOf(*Form->Edit2))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "横の数");
}

TEST_F(ScreenReader, TheBoardIsATableOfItsCellsNamedByRowColumnAndPiece) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "盤");
    EXPECT_EQ(table->tableInterface()->rowCount(), 0) << "no board before the first SET";
    SetUpPosition({"B..", ".W."});
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "盤 2行3列");
    EXPECT_EQ(table->tableInterface()->rowCount(), 2);
    EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    EXPECT_EQ(CellName(0, 0), "1行1列 黒");
    EXPECT_EQ(CellName(1, 1), "2行2列 白");
    EXPECT_EQ(CellName(1, 2), "2行3列 空き");

    // The largest board SET accepts: its cells are there to read, made only when read.
    ASSERT_TRUE(Set("2048", "2048").empty());
    EXPECT_EQ(table->tableInterface()->rowCount(), 2048);
    EXPECT_EQ(table->childCount(), 2048 * 2048);
    EXPECT_EQ(CellName(2047, 2047), "2048行2048列 空き");
}

TEST_F(ScreenReader, TheCursorsCellHasTheFocusAndEachMoveIsAnnounced) {
    ASSERT_TRUE(Set("3", "3").empty());
    QAccessibleInterface* table = Table();
    EXPECT_EQ(table->focusChild(), nullptr);
    Events.clear();
    FocusBoard();
    QCoreApplication::processEvents();
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name).toStdString(), "1行1列 空き");
    EXPECT_TRUE(table->focusChild()->state().focused);
    EXPECT_TRUE(Saw(QAccessible::Focus, "1行1列 空き"));
    Events.clear();
    Key(Qt::Key_Right);
    EXPECT_TRUE(Saw(QAccessible::Focus, "1行2列 空き"));
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name).toStdString(), "1行2列 空き");
    Events.clear();
    Key(Qt::Key_Left);
    Key(Qt::Key_Left); // at the edge: no move, nothing to announce
    ASSERT_EQ(Events.size(), 1u);
    Events.clear();
    Key(Qt::Key_Space);
    EXPECT_TRUE(Saw(QAccessible::Focus, "1行1列 黒")) << "the changed cell is read out where it is";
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
    PressCell(0, 1);
    const std::string status = Form->Label16->Caption();
    ASSERT_FALSE(status.empty());
    QAccessibleTextInterface* text = label->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), status);
    EXPECT_EQ(label->text(QAccessible::Name).toStdString(), status);
    EXPECT_TRUE(Saw(QAccessible::NameChanged, status));
    EXPECT_TRUE(Saw(QAccessible::TextUpdated, status));
    // Announced, whatever has the focus: the computer's answer, then the status.
    std::vector<std::string> announced;
    for (const auto& e : Events) {
        if (e.Type == QAccessible::ObjectShow) {
            announced.push_back(e.Name);
        }
    }
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].rfind("白 ", 0), 0u) << announced[0];
    EXPECT_TRUE(announced[0].ends_with("列へ")) << announced[0];
    EXPECT_EQ(announced[1], status);
    Form->Repaint();
    EXPECT_EQ(text->characterCount(), 0) << "a repaint clears the status";
}

} // namespace
