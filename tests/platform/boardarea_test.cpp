// The board area through real widgets offscreen: its keys, the focus overlay beside the form's
// own image, and the accessible table that screen readers read.
#include "platform/boardarea.h"
#include "platform/forms.h"
#include "platform/qt/accessible.h"
#include "platform/qt/convert.h"
#include "platform/qt/widget_access.h"
#include "tests/support/accessible_events.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr TColor FormColour = 0x40A0C0;
constexpr TColor Overlay = 0x00FF00;

using testsupport::SeenEvent;

// A form with an edit box and, over its left part, a board area whose table has Rows x Cols
// cells named "r,c" and whose overlay fills the current cell's 10 x 10 box.
class BoardAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TForm>();
        Form->SetClientSize(200, 150);
        Form->SetColor(FormColour);
        Form->OnPaint = [this](TObject*) {
            Form->Canvas()->Brush.Color = clWhite;
            Form->Canvas()->Rectangle(0, 0, 100, 100);
        };
        Form->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            Presses.push_back({x, y});
        };
        Edit = new TEdit(Form.get());
        Edit->SetBounds(110, 10, 60, 20);
        Area = new TBoardArea(Form.get());
        Area->SetBounds(0, 0, 100, 100);
        Area->SetAccessibleName("board");
        Area->OnKeyDown = [this](TObject* sender, TKey& key, TShiftState shift) {
            EXPECT_EQ(sender, Area);
            Keys.push_back({key, shift});
            if (key != vkEnd) {
                key = 0;
            }
        };
        Area->OnPaintOverlay = [this](TObject*, TCanvas& canvas) {
            canvas.Brush.Color = Overlay;
            canvas.FillRect(CurrentCol * 10, CurrentRow * 10, CurrentCol * 10 + 10,
                            CurrentRow * 10 + 10);
        };
        Area->Table.RowCount = [this] { return Rows; };
        Area->Table.ColCount = [this] { return Cols; };
        Area->Table.CellName = [](int r, int c) {
            return platform::TText::Verbatim(std::to_string(r) + "," + std::to_string(c));
        };
        Area->Table.CurrentCell = [this](int& r, int& c) {
            r = CurrentRow;
            c = CurrentCol;
            return true;
        };
        Area->Table.CellBox = [](int r, int c, TRect& box) {
            box = {c * 10, r * 10, c * 10 + 10, r * 10 + 10};
            return true;
        };
        Area->Table.CellAt = [this](int x, int y, int& r, int& c) {
            r = y / 10;
            c = x / 10;
            return x >= 0 && y >= 0 && r < Rows && c < Cols;
        };
        Form->SetActiveControl(Edit);
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form)));
        SetAccessibleEventSink(testsupport::RecordInto(Events));
    }

    void TearDown() override { SetAccessibleEventSink(nullptr); }

    QWidget* Widget() { return WidgetOf(*Form); }

    // What the window shows at a point: Qt's backing store, not a new paint.
    TColor Shown(int x, int y) {
        QCoreApplication::processEvents();
        const QImage shown = Widget()->screen()->grabWindow(Widget()->winId()).toImage();
        return FromRgb(shown.pixel(x, y));
    }
    static TColor FromRgb(QRgb rgb) { return qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16; }

    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(WidgetOf(*Area)); }

    std::unique_ptr<TForm> Form;
    TEdit* Edit = nullptr;
    TBoardArea* Area = nullptr;
    int Rows = 3, Cols = 4, CurrentRow = 0, CurrentCol = 0;
    std::vector<std::pair<TKey, TShiftState>> Keys;
    std::vector<std::pair<int, int>> Presses;
    std::vector<SeenEvent> Events;
};

TEST_F(BoardAreaTest, TabGivesTheAreaTheFocusAndItsKeysArriveAsVirtualKeys) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(Area->Focused());
    const std::pair<Qt::Key, TKey> keys[] = {
        {Qt::Key_Left, vkLeft},   {Qt::Key_Right, vkRight},   {Qt::Key_Up, vkUp},
        {Qt::Key_Down, vkDown},   {Qt::Key_Home, vkHome},     {Qt::Key_End, vkEnd},
        {Qt::Key_Space, vkSpace}, {Qt::Key_Return, vkReturn}, {Qt::Key_Enter, vkReturn},
    };
    for (const auto& [qt, expected] : keys) {
        Keys.clear();
        QTest::keyClick(WidgetOf(*Area), qt);
        ASSERT_EQ(Keys.size(), 1u) << "Qt key " << qt;
        EXPECT_EQ(Keys[0].first, expected) << "Qt key " << qt;
    }
    Keys.clear();
    QTest::keyClick(WidgetOf(*Area), Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(Keys.size(), 1u);
    EXPECT_EQ(Keys[0].second, ssShift);
    // Tab is never a key of the area's own: it moves the focus on.
    Keys.clear();
    QTest::keyClick(WidgetOf(*Area), Qt::Key_Tab);
    EXPECT_TRUE(Keys.empty());
    EXPECT_TRUE(Edit->Focused());
}

// A key's code sent as a Qt key, as the tests that press a window's commands send them, arrives
// as that code with its modifiers; a code no key has is no Qt key.
TEST_F(BoardAreaTest, EveryKeyCodeSentAsAQtKeyArrivesAsItself) {
    Area->SetFocus();
    ASSERT_TRUE(Area->Focused());
    const TKey codes[] = {'A',      'Z',      '0',      '9',     vkF1,    vkF1 + 11, vkBack,
                          vkEscape, vkInsert, vkDelete, vkPrior, vkNext,  vkReturn,  vkSpace,
                          vkEnd,    vkHome,   vkLeft,   vkUp,    vkRight, vkDown};
    for (const TKey code : codes) {
        for (const TShiftState shift : {TShiftState{0}, ssShift, ssCtrl, ssCtrl | ssShift, ssAlt}) {
            Keys.clear();
            QTest::keyClick(WidgetOf(*Area), QtKeyOf(code), QtModifiersOf(shift));
            ASSERT_EQ(Keys.size(), 1u) << "code " << code << ", shift " << shift;
            EXPECT_EQ(Keys[0], std::make_pair(code, shift)) << "code " << code;
        }
    }
    EXPECT_EQ(QtKeyOf(0x07), Qt::Key_unknown);
}

// A held Space or Return acts once; its repeats are taken and dropped, while held arrows, Home
// and End go on moving the cursor.
TEST_F(BoardAreaTest, RepeatsOfAHeldSpaceOrReturnAreDroppedAndArrowRepeatsArrive) {
    Area->SetFocus();
    ASSERT_TRUE(Area->Focused());
    struct Case {
        Qt::Key Qt;
        const char* Text;
        bool Arrives;
    };
    const Case cases[] = {
        {Qt::Key_Space, " ", false}, {Qt::Key_Return, "\r", false}, {Qt::Key_Enter, "\r", false},
        {Qt::Key_Left, "", true},    {Qt::Key_Right, "", true},     {Qt::Key_Up, "", true},
        {Qt::Key_Down, "", true},    {Qt::Key_Home, "", true},      {Qt::Key_End, "", true},
    };
    for (const Case& c : cases) {
        Keys.clear();
        QKeyEvent repeat(QEvent::KeyPress, c.Qt, Qt::NoModifier, QString::fromLatin1(c.Text), true);
        QApplication::sendEvent(WidgetOf(*Area), &repeat);
        EXPECT_EQ(Keys.size(), c.Arrives ? 1u : 0u) << "Qt key " << c.Qt;
        if (!c.Arrives) {
            EXPECT_TRUE(repeat.isAccepted()) << "Qt key " << c.Qt;
        }
        // The first press of the same key always acts.
        Keys.clear();
        QKeyEvent first(QEvent::KeyPress, c.Qt, Qt::NoModifier, QString::fromLatin1(c.Text), false);
        QApplication::sendEvent(WidgetOf(*Area), &first);
        EXPECT_EQ(Keys.size(), 1u) << "Qt key " << c.Qt;
    }
    EXPECT_TRUE(Area->Focused());
}

// The overlay shows on screen while the area has the focus and is never drawn into the form's
// image; without the focus every pixel is the form's own again.
TEST_F(BoardAreaTest, TheOverlayShowsOnlyWithTheFocusAndNeverEntersTheFormImage) {
    const QImage before = ImageOf(*Form).copy();
    EXPECT_EQ(Shown(5, 5), clWhite);
    Area->SetFocus();
    ASSERT_TRUE(Area->Focused());
    EXPECT_EQ(Shown(5, 5), Overlay);
    EXPECT_EQ(Shown(15, 5), clWhite);
    CurrentCol = 1;
    Area->Invalidate();
    EXPECT_EQ(Shown(5, 5), clWhite);
    EXPECT_EQ(Shown(15, 5), Overlay);
    EXPECT_EQ(ImageOf(*Form), before);
    // Drawing on the form while the overlay shows keeps the overlay above it.
    Form->Canvas()->Brush.Color = clBlack;
    Form->Canvas()->Rectangle(10, 0, 30, 20);
    EXPECT_EQ(Shown(15, 5), Overlay);
    EXPECT_EQ(Shown(25, 5), clBlack);
    Edit->SetFocus();
    EXPECT_EQ(Shown(15, 5), clBlack);
    const QImage shown = Widget()->screen()->grabWindow(Widget()->winId()).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32).copy(0, 0, 100, 100),
              ImageOf(*Form).copy(0, 0, 100, 100));
}

// Marks that must show wherever the focus is: the overlay without the focus, still beside the
// form's image, and gone again when no longer asked for.
TEST_F(BoardAreaTest, TheOverlayCanShowWithoutTheFocus) {
    const QImage before = ImageOf(*Form).copy();
    ASSERT_TRUE(Edit->Focused());
    Area->OverlayWithoutFocus = true;
    Area->Invalidate();
    EXPECT_EQ(Shown(5, 5), Overlay);
    EXPECT_EQ(ImageOf(*Form), before);
    Area->OverlayWithoutFocus = false;
    Area->Invalidate();
    EXPECT_EQ(Shown(5, 5), clWhite);
}

TEST_F(BoardAreaTest, APressOverTheAreaReachesTheFormAndMovesNoFocus) {
    // Through the window, as a real press comes, so that Qt picks the widget under the point.
    QWindow* window = Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = Widget()->mapTo(Widget()->window(), QPoint(25, 35));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(Presses.size(), 1u);
    EXPECT_EQ(Presses[0], std::make_pair(25, 35));
    EXPECT_TRUE(Edit->Focused());
    EXPECT_FALSE(Area->Focused());
}

TEST_F(BoardAreaTest, TheTableHasTheCountsAndItsCellsAreMadeWhenAskedFor) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    // A canvas with the table interface: Orca reads a whole row of a table on every row change,
    // and walks all of a panel's descendants as the focus enters it.
    EXPECT_EQ(table->role(), QAccessible::Canvas);
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "board");
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(table->childCount(), 12);

    QAccessibleInterface* cell = grid->cellAt(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "2,1");
    EXPECT_EQ(cell->parent(), table);
    EXPECT_EQ(table->indexOfChild(cell), 9);
    EXPECT_EQ(table->child(9), cell) << "a cell is made once and kept";
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 1);
    const QPoint origin = WidgetOf(*Area)->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(cell->rect(), QRect(origin + QPoint(10, 20), QSize(10, 10)));
    EXPECT_EQ(table->childAt(origin.x() + 15, origin.y() + 25), cell);
    EXPECT_EQ(grid->cellAt(3, 0), nullptr);
    EXPECT_EQ(grid->cellAt(0, 4), nullptr);
    EXPECT_EQ(table->child(12), nullptr);

    // Once the counts change, the cells made before are gone and new ones describe the table.
    const QAccessible::Id old = QAccessible::uniqueId(cell);
    Rows = 2000;
    Cols = 2000;
    Area->TableChanged();
    EXPECT_EQ(QAccessible::accessibleInterface(old), nullptr);
    EXPECT_EQ(table->childCount(), 4000000);
    QAccessibleInterface* last = grid->cellAt(1999, 1999);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(QAccessible::Name).toStdString(), "1999,1999");
    EXPECT_EQ(table->indexOfChild(last), 3999999);
}

// A reader that walks every child of a huge board, as Qt's AT-SPI bridge does for GetChildren,
// leaves only a bounded number of cells behind; the focused current cell stays the same object,
// and a cell asked for again is made anew with its right name.
TEST_F(BoardAreaTest, WalkingAHugeTableKeepsABoundedNumberOfCells) {
    Rows = 2048;
    Cols = 2048;
    CurrentRow = 5;
    CurrentCol = 7;
    Area->TableChanged();
    Area->SetFocus();
    ASSERT_TRUE(Area->Focused());
    QAccessibleInterface* table = Table();
    ASSERT_EQ(table->childCount(), 2048 * 2048);
    QAccessibleInterface* current = table->focusChild();
    ASSERT_NE(current, nullptr);
    const QAccessible::Id currentId = QAccessible::uniqueId(current);

    constexpr int Walked = 50000;
    std::vector<QAccessible::Id> ids;
    ids.reserve(Walked);
    for (int i = 0; i < Walked; ++i) {
        QAccessibleInterface* cell = table->child(i * 83);
        ASSERT_NE(cell, nullptr);
        ids.push_back(QAccessible::uniqueId(cell));
    }
    const auto alive = std::count_if(ids.begin(), ids.end(), [](QAccessible::Id id) {
        return QAccessible::accessibleInterface(id) != nullptr;
    });
    EXPECT_GT(alive, 0);
    EXPECT_LE(alive, 10000);
    // The last asked is still there; the first asked is gone.
    EXPECT_NE(QAccessible::accessibleInterface(ids.back()), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(ids.front()), nullptr);

    EXPECT_EQ(QAccessible::accessibleInterface(currentId), current);
    EXPECT_EQ(table->focusChild(), current);
    EXPECT_TRUE(current->state().focused);
    EXPECT_EQ(current->text(QAccessible::Name).toStdString(), "5,7");

    QAccessibleInterface* again = table->child(0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(QAccessible::Name).toStdString(), "0,0");
    EXPECT_EQ(table->indexOfChild(again), 0);
    EXPECT_FALSE(again->state().focused);
    QAccessibleInterface* far = table->tableInterface()->cellAt(2047, 2047);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->text(QAccessible::Name).toStdString(), "2047,2047");
}

TEST_F(BoardAreaTest, TheCurrentCellHasTheFocusOnlyWhileTheAreaHasIt) {
    QAccessibleInterface* table = Table();
    CurrentRow = 1;
    CurrentCol = 2;
    EXPECT_EQ(table->focusChild(), nullptr);
    EXPECT_FALSE(table->tableInterface()->cellAt(1, 2)->state().focused);
    Events.clear();
    Area->SetFocus();
    QCoreApplication::processEvents();
    QAccessibleInterface* current = table->tableInterface()->cellAt(1, 2);
    EXPECT_EQ(table->focusChild(), current);
    EXPECT_TRUE(current->state().focused);
    EXPECT_TRUE(current->state().focusable);
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back().Type, QAccessible::Focus);
    EXPECT_EQ(Events.back().Name, "1,2");

    Events.clear();
    CurrentCol = 3;
    Area->CurrentCellChanged();
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].Type, QAccessible::Focus);
    EXPECT_EQ(Events[0].Name, "1,3");
    EXPECT_FALSE(current->state().focused);

    Edit->SetFocus();
    Events.clear();
    Area->CurrentCellChanged();
    EXPECT_TRUE(Events.empty()) << "no cell is current while the area has no focus";
    EXPECT_EQ(table->focusChild(), nullptr);
}

TEST_F(BoardAreaTest, AChangedCellIsAnnouncedOnceAReaderKnowsIt) {
    QAccessibleInterface* table = Table();
    Area->CellChanged(0, 1);
    EXPECT_TRUE(Events.empty()) << "no reader has asked for that cell";
    table->tableInterface()->cellAt(0, 1);
    Area->CellChanged(0, 1);
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].Type, QAccessible::NameChanged);
    EXPECT_EQ(Events[0].Name, "0,1");
    Events.clear();
    Area->CellChanged(5, 1);
    Area->CellChanged(-1, 0);
    EXPECT_TRUE(Events.empty());
}

// Orca ignores a cell's name change and a focus event for what it has as the focus already, so
// the focused cell that changes takes the focus again as a new object.
TEST_F(BoardAreaTest, AChangedFocusedCellTakesTheFocusAsANewObject) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(Area->Focused());
    CurrentRow = 1;
    CurrentCol = 2;
    Area->CurrentCellChanged();
    QAccessibleInterface* before = Table()->focusChild();
    ASSERT_NE(before, nullptr);
    const QAccessible::Id oldId = QAccessible::uniqueId(before);
    Events.clear();
    Area->CellChanged(1, 2);
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].Type, QAccessible::Focus);
    EXPECT_EQ(Events[0].Name, "1,2");
    QAccessibleInterface* after = Table()->focusChild();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(QAccessible::uniqueId(after), oldId);
    EXPECT_EQ(QAccessible::accessibleInterface(oldId), nullptr) << "the old cell is let go of";
    EXPECT_TRUE(after->state().focused);
    EXPECT_EQ(after->tableCellInterface()->rowIndex(), 1);

    // Another cell that changes keeps its object and does not take the focus.
    Table()->tableInterface()->cellAt(0, 0);
    Events.clear();
    Area->CellChanged(0, 0);
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].Type, QAccessible::NameChanged);
    EXPECT_EQ(Table()->focusChild(), after);
}

// Orca presents the focus only inside an active window, which it finds by role: the form is a
// window, the panel a pane (Qt would make it a frame, which Orca takes for a window).
TEST_F(BoardAreaTest, TheFormIsAnActiveWindowAndAPanelIsAPane) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_TRUE(window->state().active);
    auto* panel = new TPanel(Form.get());
    panel->SetBounds(110, 40, 80, 100);
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(WidgetOf(*panel));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->role(), QAccessible::Pane);
    EXPECT_EQ(pane->parent(), window);
}

// An announcement is a notification that shows, an object of its own for each text, so that a
// reader that asks later still reads the text it was told; a bounded number of them is kept.
TEST_F(BoardAreaTest, AnAnnouncementShowsANotificationOfItsOwn) {
    std::vector<QAccessible::Id> ids;
    SetAccessibleEventSink([&](QAccessibleEvent& event) {
        QAccessibleInterface* about = event.accessibleInterface();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(event.type(), QAccessible::ObjectShow);
        EXPECT_EQ(about->role(), QAccessible::Notification);
        EXPECT_EQ(about->parent(), QAccessible::queryAccessibleInterface(Widget()));
        ids.push_back(QAccessible::uniqueId(about));
        Events.push_back({event.type(), about->text(QAccessible::Name).toStdString()});
    });
    Form->Announce("first");
    Form->Announce("");
    Form->Announce("second");
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[0].Name, "first");
    EXPECT_EQ(Events[1].Name, "second");
    EXPECT_EQ(QAccessible::accessibleInterface(ids[0])->text(QAccessible::Name).toStdString(),
              "first")
        << "a later announcement leaves an earlier one as it was";
    for (int i = 0; i < 40; ++i) {
        Form->Announce("more");
    }
    EXPECT_EQ(QAccessible::accessibleInterface(ids[0]), nullptr) << "old ones are deleted";
    EXPECT_NE(QAccessible::accessibleInterface(ids.back()), nullptr);
}

} // namespace
