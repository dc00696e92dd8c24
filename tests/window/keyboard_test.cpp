// The game on the keyboard: the tab cycle, the radio arrows, the board's cursor and its pixels,
// and keys acting as clicks.
#include "tests/window/keyboard_fixture.h"

#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <string>

namespace {

using Position = std::vector<std::string>;
using platform::TWinControl;

struct TabCase {
    bool WhiteChecked;
    bool Backwards;
};

TEST_F(Keyboard, TabGoesRoundTheControlsAndTheBoardInBothDirections) {
    const TabCase cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const TabCase& c : cases) {
        (c.WhiteChecked ? Form->RadioButton2 : Form->RadioButton1)->SetChecked(true);
        TWinControl* radio = c.WhiteChecked ? Form->RadioButton2 : Form->RadioButton1;
        std::vector<std::pair<const char*, TWinControl*>> cycle = {
            {"Edit2", Form->Edit2},     {"Button1", Form->Button1}, {"radio", radio},
            {"Button2", Form->Button2}, {"board", Form->BoardArea}, {"Edit1", Form->Edit1},
        };
        if (c.Backwards) {
            std::reverse(cycle.begin(), cycle.end() - 1);
        }
        Form->Edit1->SetFocus();
        ASSERT_TRUE(Form->Edit1->Focused());
        for (const auto& [name, control] : cycle) {
            if (c.Backwards) {
                Key(Qt::Key_Backtab, Qt::ShiftModifier);
            } else {
                Key(Qt::Key_Tab);
            }
            EXPECT_TRUE(control->Focused())
                << "expected the focus in " << name << (c.Backwards ? " after Shift+Tab" : "")
                << (c.WhiteChecked ? " with 後手 / 白 checked" : "");
        }
    }
}

TEST_F(Keyboard, TheArrowsMoveTheCheckAndTheFocusBetweenTheRadioButtons) {
    ASSERT_TRUE(Set("2", "3").empty());
    Form->Button1->SetFocus();
    Key(Qt::Key_Tab);
    ASSERT_TRUE(Form->RadioButton1->Focused());
    const std::pair<Qt::Key, TWinControl*> steps[] = {
        {Qt::Key_Down, Form->RadioButton2},  {Qt::Key_Up, Form->RadioButton1},
        {Qt::Key_Right, Form->RadioButton2}, {Qt::Key_Left, Form->RadioButton1},
        {Qt::Key_Down, Form->RadioButton2},
    };
    for (const auto& [key, control] : steps) {
        Key(key);
        EXPECT_TRUE(control->Focused()) << "after key " << key;
        EXPECT_EQ(Form->RadioButton2->Checked(), control == Form->RadioButton2);
    }
    // The check chose the colour the board places.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_TRUE(Form->BoardArea->Focused());
    Key(Qt::Key_Space);
    EXPECT_EQ(Picture(), (Position{"W..", "..."}));
}

TEST_F(Keyboard, SpaceAndReturnPressTheFocusedButtons) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        Form->Edit1->SetText("3");
        Form->Edit2->SetText(key == Qt::Key_Space ? "4" : "5");
        Form->Button1->SetFocus();
        Key(key);
        ASSERT_TRUE(Form->Game().Position().has_value()) << "key " << key;
        EXPECT_EQ(Form->Game().Position()->ColCount, key == Qt::Key_Space ? 4 : 5) << "key " << key;
        Form->Button2->SetFocus();
        EXPECT_EQ(TextsOf([&] { Key(key); }),
                  std::vector<std::string>{"エラー：1行に黒がありません。"})
            << "key " << key;
    }
}

struct CursorStep {
    Qt::Key Key;
    CellRef Expected;
};

TEST_F(Keyboard, TheCursorMovesOneCellAndStopsAtTheEdges) {
    ASSERT_TRUE(Set("3", "4").empty());
    FocusBoard();
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 0}));
    const CursorStep steps[] = {
        {Qt::Key_Left, {0, 0}}, {Qt::Key_Up, {0, 0}},    {Qt::Key_Right, {0, 1}},
        {Qt::Key_End, {0, 3}},  {Qt::Key_Right, {0, 3}}, {Qt::Key_Down, {1, 3}},
        {Qt::Key_Down, {2, 3}}, {Qt::Key_Down, {2, 3}},  {Qt::Key_Left, {2, 2}},
        {Qt::Key_Home, {2, 0}}, {Qt::Key_Left, {2, 0}},  {Qt::Key_Up, {1, 0}},
        {Qt::Key_Home, {1, 0}}, {Qt::Key_End, {1, 3}},   {Qt::Key_Up, {0, 3}},
    };
    for (const CursorStep& step : steps) {
        Key(step.Key);
        EXPECT_EQ(Form->Cursor(), step.Expected)
            << "after key " << step.Key << ": at " << Form->Cursor().Row << ", "
            << Form->Cursor().Col;
    }
    EXPECT_EQ(Picture(), (Position{"....", "....", "...."})) << "moving places nothing";

    // The cursor keeps its cell while the focus is elsewhere, and SET puts it back at the start.
    Key(Qt::Key_Tab);
    EXPECT_FALSE(Form->CursorShown());
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Form->CursorShown());
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 3}));
    ASSERT_TRUE(Set("5", "5").empty());
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 0}));
}

TEST_F(Keyboard, NoCursorWithoutABoardWithVisibleCells) {
    FocusBoard();
    EXPECT_FALSE(Form->CursorShown()) << "before the first SET";
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 0}));
    ASSERT_TRUE(Set("0", "5").empty());
    FocusBoard();
    EXPECT_FALSE(Form->CursorShown()) << "a board of no rows";
    ASSERT_TRUE(Set("600", "3").empty());
    FocusBoard();
    EXPECT_FALSE(Form->CursorShown()) << "cells of no size";
    Key(Qt::Key_Space);
    EXPECT_EQ(engine::StateAt(*Form->Game().Position(), 0, 0), engine::Empty);
    ASSERT_TRUE(Set("3", "3").empty());
    FocusBoard();
    EXPECT_TRUE(Form->CursorShown());
}

// Every step is done with the keyboard on one window and with the mouse on another, and the two
// must agree in everything a person sees: cells, drawing, status label and boxes.
TEST_F(Keyboard, SpaceAndReturnAtTheCursorDoWhatAClickOnTheCellDoes) {
    auto mouse = std::make_unique<TForm1>();
    mouse->DoCreate();
    mouse->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform::WidgetOf(*mouse)));
    QApplication::setActiveWindow(Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Widget()));
    for (TForm1* form : {Form, mouse.get()}) {
        form->Edit1->SetText("2");
        form->Edit2->SetText("6");
        ASSERT_TRUE(WithBoxes([&] { form->Button1->Click(); }).empty());
        form->UseComputerRandom(
            std::make_unique<ScriptedRandom>(std::vector<std::int32_t>{0, 1, 0, 1}));
    }
    FocusBoard();

    struct Step {
        const char* What;
        std::function<void(TForm1&)> Before; // done the same way on both windows
        CellRef Cell;
    };
    const auto black = [](TForm1& f) { f.RadioButton1->SetChecked(true); };
    const auto white = [](TForm1& f) { f.RadioButton2->SetChecked(true); };
    const auto playWhite = [](TForm1& f) {
        f.Button2->Click();
        f.RadioButton2->SetChecked(true);
    };
    const auto playBlack = [](TForm1& f) {
        f.RadioButton1->SetChecked(true);
        f.Button2->Click();
    };
    const auto none = [](TForm1&) {};
    std::vector<Step> steps = {
        {"black placed", black, {0, 0}},
        {"black placed", black, {1, 5}},
        {"black removed", black, {1, 5}},
        {"black placed again", black, {1, 3}},
        {"white placed", white, {0, 4}},
        {"white replaces black", white, {1, 3}},
        {"white removed", white, {1, 3}},
        {"white placed after PLAY refused a row without black", playWhite, {1, 1}},
        {"black placed", black, {1, 5}},
        {"a move onto white is ignored", playBlack, {0, 4}},
        {"a move beyond white is ignored", none, {0, 5}},
        {"a move onto black itself is ignored", none, {1, 5}},
    };
    bool sawLabel = false, sawBox = false;
    bool useReturn = false;
    // The set-up steps, then black's longest advance in the first row that has one (or else the
    // first retreat), so that the game ends, until a box ends it.
    const std::size_t limit = steps.size() + 20;
    for (std::size_t i = 0; i < limit && !sawBox; ++i) {
        if (i == steps.size()) {
            for (std::int32_t r = 0; r < 2 && steps.size() == i; ++r) {
                const engine::Pieces pieces = engine::FindPieces(*Form->Game().Position(), r);
                const std::int32_t c =
                    pieces.BlackCol < pieces.WhiteCol ? pieces.WhiteCol - 1 : pieces.WhiteCol + 1;
                if (engine::IsLegalBlackMove(*Form->Game().Position(), r, c)) {
                    steps.push_back({"a move", none, {r, c}});
                }
            }
            for (std::int32_t c = 0; c < 6 * 2 && steps.size() == i; ++c) {
                if (engine::IsLegalBlackMove(*Form->Game().Position(), c / 6, c % 6)) {
                    steps.push_back({"a retreat", none, {c / 6, c % 6}});
                }
            }
            ASSERT_LT(i, steps.size()) << "no move and no box";
        }
        const Step step = steps[i];
        const auto keyTexts = TextsOf([&] { step.Before(*Form); });
        const auto mouseTexts = TextsOf([&] { step.Before(*mouse); });
        EXPECT_EQ(keyTexts, mouseTexts) << step.What << " (before)";
        if (!keyTexts.empty()) {
            QApplication::setActiveWindow(Widget()); // as a desktop does once a box closes
        }
        ASSERT_TRUE(Form->BoardArea->Focused()) << step.What;
        CursorTo(step.Cell);
        const auto keyBoxes = TextsOf([&] { Key(useReturn ? Qt::Key_Return : Qt::Key_Space); });
        const CellBox box = CellBoxOf(mouse->Layout(), step.Cell);
        const auto mouseBoxes = TextsOf([&] {
            QTest::mouseClick(platform::WidgetOf(*mouse), Qt::LeftButton, Qt::NoModifier,
                              QPoint((box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2));
        });
        useReturn = !useReturn;
        EXPECT_EQ(keyBoxes, mouseBoxes) << step.What;
        EXPECT_EQ(Form->Game().Position()->Cells, mouse->Game().Position()->Cells) << step.What;
        EXPECT_EQ(Form->Label16->Caption(), mouse->Label16->Caption()) << step.What;
        EXPECT_EQ(Form->Game().Playing(), mouse->Game().Playing()) << step.What;
        EXPECT_EQ(platform::ImageOf(*Form).copy(0, 0, 600, 600),
                  platform::ImageOf(*mouse).copy(0, 0, 600, 600))
            << step.What;
        sawLabel = sawLabel || !Form->Label16->Caption().empty();
        sawBox = sawBox || !keyBoxes.empty();
        if (i == 8) {
            ASSERT_EQ(Picture(), (Position{"B...W.", ".W...B"})) << "the set-up went astray";
        }
    }
    EXPECT_TRUE(sawLabel) << "the computer never answered";
    EXPECT_TRUE(sawBox) << "no game ended";
}

TEST_F(Keyboard, AClickLeavesTheFocusAndThePixelsAloneUnlessTheBoardHasTheFocus) {
    ASSERT_TRUE(Set("8", "8").empty());
    ASSERT_TRUE(Form->Edit1->Focused());
    PressCell(2, 3);
    EXPECT_EQ(engine::StateAt(*Form->Game().Position(), 2, 3), engine::Black);
    EXPECT_TRUE(Form->Edit1->Focused());
    EXPECT_FALSE(Form->CursorShown());
    EXPECT_EQ(Form->Cursor(), (CellRef{0, 0}));
    EXPECT_EQ(Shown().copy(0, 0, 600, 600), Square()) << "the screen shows the game's drawing";

    FocusBoard();
    PressCell(4, 5);
    EXPECT_EQ(Form->Cursor(), (CellRef{4, 5})) << "with the focus, the cursor follows the click";
    EXPECT_EQ(engine::StateAt(*Form->Game().Position(), 4, 5), engine::Black);
    EXPECT_TRUE(Form->BoardArea->Focused());
    Press(10, 10); // the margin, no cell
    EXPECT_EQ(Form->Cursor(), (CellRef{4, 5}));
}

// The cursor is drawn over the board on screen only: a frame that shows in every corner of an
// empty, a black and a white cell at every cell size, whole round an empty one, while a disc keeps
// every pixel of its own, so that it stays round. Its colour is none the board uses, and once the
// board loses the focus the screen is the game's drawing again, pixel for pixel.
TEST_F(Keyboard, TheCursorFramesEveryKindOfCellLeavesDiscsRoundAndVanishes) {
    // One row of black, white and empty cells: 3 columns give cells of 120 pixels, 7 of 66 (the
    // 8 x 8 board's), 20 of 27, 48 of 12, 118 of 5, the smallest whose disc stays round, and 198
    // of 3, whose disc the frame covers so as to be seen at all.
    for (const int columns : {3, 7, 20, 48, 118, 198}) {
        SCOPED_TRACE("columns " + std::to_string(columns));
        SetUpPosition({"BW" + std::string(static_cast<std::size_t>(columns - 2), '.')});
        const QImage drawn = Square();
        ASSERT_FALSE(Holds(drawn, CursorColour));
        const QImage before = Shown().copy(0, 0, 600, 600);
        ASSERT_EQ(before, drawn);
        FocusBoard();
        for (const int col : {0, 1, 2}) {
            CursorTo({0, col});
            const QImage shown = Shown();
            const CellBox box = CellBoxOf(Form->Layout(), {0, col});
            SCOPED_TRACE("cell 0, " + std::to_string(col) + ", " + std::to_string(box.X2 - box.X1) +
                         " pixels");
            for (const QPoint p : {QPoint(box.X1, box.Y1), QPoint(box.X2 - 1, box.Y1),
                                   QPoint(box.X1, box.Y2 - 1), QPoint(box.X2 - 1, box.Y2 - 1)}) {
                EXPECT_EQ(ColourAt(shown, p.x(), p.y()), CursorColour)
                    << "no frame in the corner " << p.x() << ", " << p.y();
            }
            // Only the cursor's cell differs from the game's drawing.
            QImage outside = shown.copy(0, 0, 600, 600);
            QImage expected = drawn;
            for (int y = box.Y1; y < box.Y2; ++y) {
                for (int x = box.X1; x < box.X2; ++x) {
                    outside.setPixel(x, y, 0);
                    expected.setPixel(x, y, 0);
                }
            }
            EXPECT_EQ(outside, expected);
            if (box.X2 - box.X1 < SmallestRoundDisc) {
                continue;
            }
            // Where a disc touches its box, in the middle of each side, the disc's edge shows.
            const int midY = (box.Y1 + box.Y2) / 2;
            const int midX = (box.X1 + box.X2) / 2;
            for (const QPoint p : {QPoint(box.X1, midY), QPoint(box.X2 - 1, midY),
                                   QPoint(midX, box.Y1), QPoint(midX, box.Y2 - 1)}) {
                EXPECT_EQ(ColourAt(shown, p.x(), p.y()),
                          col == 2 ? CursorColour : ColourAt(drawn, p.x(), p.y()))
                    << "at the middle of a side, " << p.x() << ", " << p.y();
            }
            // The frame covers the red and the grid lines of the cell's top and left edge only.
            int covered = 0;
            for (int y = box.Y1; y < box.Y2; ++y) {
                for (int x = box.X1; x < box.X2; ++x) {
                    const bool disc =
                        ColourAt(drawn, x, y) != BoardColour && x != box.X1 && y != box.Y1;
                    if (disc && ColourAt(shown, x, y) != ColourAt(drawn, x, y)) {
                        ++covered;
                    }
                }
            }
            EXPECT_EQ(covered, 0) << "pixels of the disc the frame covers";
        }
        EXPECT_EQ(Square(), drawn) << "the cursor never enters the form's image";
        Key(Qt::Key_Tab);
        EXPECT_EQ(Shown().copy(0, 0, 600, 600), before);
    }
}

TEST_F(Keyboard, MovingTheCursorLeavesTheStatusLabelAlone) {
    SetUpPosition({"B..W", "B..W"});
    FixRandom({0});
    Form->Button2->Click();
    FocusBoard();
    CursorTo({0, 1});
    ASSERT_TRUE(TextsOf([&] { Key(Qt::Key_Return); }).empty());
    const std::string status = Form->Label16->Caption();
    ASSERT_FALSE(status.empty());
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    Shown();
    EXPECT_EQ(Form->Label16->Caption(), status);
}

// The game's open box, if any.
QMessageBox* OpenBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// While a box is open, keys go to it alone: keys that the window system delivers to the main
// window move no cursor and place nothing, and Return on the box closes it.
TEST_F(Keyboard, WhileABoxIsOpenKeysReachOnlyTheBoxAndReturnClosesIt) {
    SetUpPosition({"B.W"});
    Form->Button2->Click();
    FocusBoard();
    CursorTo({0, 1});
    bool sawBox = false, closed = false;
    CellRef cursorDuringBox{-1, -1};
    Position pictureDuringBox;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = OpenBox();
        if (box == nullptr || sawBox || box->windowHandle() == nullptr) {
            return;
        }
        sawBox = true;
        EXPECT_EQ(box->text().toStdString(), "Congratulation!! You Win!!");
        QTest::keyClick(Widget()->windowHandle(), Qt::Key_Left);
        QTest::keyClick(Widget()->windowHandle(), Qt::Key_Space);
        cursorDuringBox = Form->Cursor();
        pictureDuringBox = Picture();
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        closed = !box->isVisible();
        if (!closed) {
            box->done(0);
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the box stayed open";
        while (QMessageBox* box = OpenBox()) {
            box->done(0);
        }
    });
    poll.start();
    watchdog.start(5000);
    Key(Qt::Key_Space);
    poll.stop();
    watchdog.stop();
    ASSERT_TRUE(sawBox);
    EXPECT_TRUE(closed) << "Return did not close the box";
    EXPECT_EQ(cursorDuringBox, (CellRef{0, 1})) << "an arrow reached the board under the box";
    EXPECT_EQ(pictureDuringBox, (Position{".BW"})) << "Space reached the board under the box";
    EXPECT_EQ(Picture(), (Position{".BW"}));
}

} // namespace
