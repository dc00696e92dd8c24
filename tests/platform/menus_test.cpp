// The form's menu bar through its real widgets offscreen: the client area below it, the items'
// states and keys, opening and closing by the keyboard, how a reader reads it, and its texts in
// another language.
#include "platform/forms.h"
#include "platform/menus.h"
#include "platform/qt/accessible.h"
#include "platform/qt/translation.h"
#include "platform/qt/widget_access.h"
#include "tests/support/accessible_events.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr TColor FormColour = 0x40A0C0;
constexpr int ClientW = 240;
constexpr int ClientH = 160;

struct Press {
    int X, Y;
};

// A form whose OnPaint draws a white box at (10, 10) and whose presses are recorded; with a menu
// bar or without one, so that the two can be compared.
class PaintedForm : public TForm {
public:
    PaintedForm() {
        SetClientSize(ClientW, ClientH);
        SetColor(FormColour);
        OnPaint = [this](TObject*) {
            ++Paints;
            Canvas()->Brush.Color = clWhite;
            Canvas()->Rectangle(10, 10, 30, 30);
        };
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            Presses.push_back({x, y});
        };
    }
    int Paints = 0;
    std::vector<Press> Presses;
};

QImage Grab(TForm& form) {
    return WidgetOf(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QMenuBar* BarOf(TForm& form) {
    return WidgetOf(form)->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* Read(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

std::string NameOf(QAccessibleInterface* read) {
    return read != nullptr ? read->text(QAccessible::Name).toStdString() : "(none)";
}

// A form with a game menu of two items around a separator and a help menu of one, an edit box
// made before the menu bar and a button made after it; the form previews every key and takes it,
// so that a key it hears is lost to the control.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<PaintedForm>();
        Edit = new TEdit(Form.get());
        Edit->SetBounds(10, 50, 80, 24);
        TMenu& game = Form->Menu().AddMenu("ゲーム(&G)", "ゲーム");
        game.Add({"手を戻す(&U)",
                  "てを もどす",
                  "Ctrl+Z",
                  "コントロール ゼット",
                  [this] { ++TakeBacks; },
                  [this] { return CanTakeBack; },
                  {}});
        game.AddSeparator();
        game.Add({"ヒント(&H)",
                  "ヒント",
                  "H",
                  "エイチ",
                  [this] { ++Hints; },
                  {},
                  [this] { return HintShown; }});
        TMenu& help = Form->Menu().AddMenu("ヘルプ(&H)", "ヘルプ");
        help.Add({"遊び方とキー(&K)", "あそびかたと キー", "F1", "エフ ワン", [] {}, {}, {}});
        Button = new TButton(Form.get());
        Button->SetBounds(100, 50, 80, 25);
        Button->SetCaption("SET");
        Form->KeyPreview = true;
        Form->OnKeyDown = [this](TObject*, TKey& key, TShiftState) {
            Heard.push_back(key);
            key = 0;
        };
        Form->SetActiveControl(Edit);
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Paints > 0; }, 2000));
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    QWidget* Widget() { return WidgetOf(*Form); }
    QMenuBar* Bar() { return BarOf(*Form); }
    QMenu* MenuAt(int index) { return Bar()->actions().at(index)->menu<QMenu*>(); }
    QAction* ItemAt(int menu, int index) { return MenuAt(menu)->actions().at(index); }
    // As a real key arrives: to the open menu, or else to the window's focus widget.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = QApplication::activePopupWidget();
        if (to == nullptr) {
            to = Widget()->focusWidget() != nullptr ? Widget()->focusWidget() : Widget();
        }
        QTest::keyClick(to, key, modifiers);
    }
    int Top() const { return Form->MenuHeight(); }

    std::unique_ptr<PaintedForm> Form;
    TEdit* Edit = nullptr;
    TButton* Button = nullptr;
    bool CanTakeBack = true;
    bool HintShown = false;
    int TakeBacks = 0;
    int Hints = 0;
    std::vector<TKey> Heard;
};

} // namespace

TEST_F(MenuTest, TheClientAreaKeepsItsSizeAndItsControlsTheirPlacesBelowTheBar) {
    ASSERT_GT(Top(), 0);
    EXPECT_EQ(Bar()->geometry(), QRect(0, 0, ClientW, Top()));
    EXPECT_EQ(Form->ClientWidth(), ClientW);
    EXPECT_EQ(Form->ClientHeight(), ClientH);
    EXPECT_EQ(Widget()->size(), QSize(ClientW, ClientH + Top()));
    const struct {
        const char* What;
        TControl* Control;
        QRect Bounds;
    } controls[] = {
        {"made before the menu bar", Edit, {10, 50, 80, 24}},
        {"made after it", Button, {100, 50, 80, 25}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(
            QRect(c.Control->Left(), c.Control->Top(), c.Control->Width(), c.Control->Height()),
            c.Bounds);
        EXPECT_EQ(WidgetOf(*c.Control)->geometry(), c.Bounds.translated(0, Top()));
    }
    // Both ways of sizing the window size the client area; the bar spans the width.
    Form->SetClientSize(300, 200);
    EXPECT_EQ(Widget()->size(), QSize(300, 200 + Top()));
    EXPECT_EQ(Form->ClientHeight(), 200);
    Widget()->resize(320, 260);
    EXPECT_EQ(Form->ClientWidth(), 320);
    EXPECT_EQ(Form->ClientHeight(), 260 - Top());
    EXPECT_EQ(Bar()->geometry(), QRect(0, 0, 320, Top()));
    EXPECT_EQ(Edit->Top(), 50);
}

// The presses go to the window at the place a person clicks, so that a press on the bar reaches
// the bar as a real one would.
TEST_F(MenuTest, APressOnTheClientAreaReachesOnMouseDownInClientCoordinates) {
    QWindow* window = Widget()->windowHandle();
    const QPoint client[] = {{37, 21}, {0, 0}, {ClientW - 1, ClientH - 1}, {200, 120}};
    for (const QPoint& at : client) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, Top()));
    }
    // The bar's empty end, past its titles.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(ClientW - 5, Top() / 2));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(ClientW - 5, Top() / 2));
    ASSERT_EQ(Form->Presses.size(), std::size(client));
    for (std::size_t i = 0; i < std::size(client); ++i) {
        EXPECT_EQ(Form->Presses[i].X, client[i].x());
        EXPECT_EQ(Form->Presses[i].Y, client[i].y());
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MenuTest, TheCanvasDrawsTheClientAreaBelowTheBar) {
    const qreal ratio = Widget()->devicePixelRatioF();
    EXPECT_EQ(ImageOf(*Form).size(), QSize(ClientW, ClientH) * ratio);
    // Away from the controls, which lie over the image.
    Form->Canvas()->Brush.Color = clRed;
    Form->Canvas()->Rectangle(120, 90, 160, 130);
    const auto shownAt = [&](int x, int y) {
        return Grab(*Form).pixel(QPoint(x, y + Top()) * ratio);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAt(140, 110) == qRgb(255, 0, 0); }));
    EXPECT_EQ(shownAt(120, 90), qRgb(0, 0, 0));
    EXPECT_EQ(shownAt(159, 129), qRgb(0, 0, 0));
    EXPECT_EQ(shownAt(160, 130), qRgb(0xC0, 0xA0, 0x40));
    EXPECT_EQ(shownAt(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(shownAt(0, 0), qRgb(0xC0, 0xA0, 0x40));
    EXPECT_EQ(shownAt(ClientW - 1, ClientH - 1), qRgb(0xC0, 0xA0, 0x40));
    EXPECT_EQ(Form->Canvas()->Pixel(140, 110), clRed);
    EXPECT_EQ(Form->Paints, 1);
}

// The client area below the bar is the whole window of a form without one, pixel for pixel; and
// a form that never asks for a menu has no bar at all.
TEST_F(MenuTest, BelowTheBarTheWindowShowsWhatAFormWithoutOneShows) {
    PaintedForm plain;
    plain.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(plain)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain.Paints > 0; }, 2000));
    EXPECT_EQ(BarOf(plain), nullptr);
    EXPECT_EQ(plain.MenuHeight(), 0);
    EXPECT_EQ(WidgetOf(plain)->size(), QSize(ClientW, ClientH));
    for (TForm* form : {static_cast<TForm*>(&plain), static_cast<TForm*>(Form.get())}) {
        form->Canvas()->Brush.Color = clRed;
        form->Canvas()->Rectangle(50, 60, 90, 100);
        form->Canvas()->MoveTo(0, ClientH - 1);
        form->Canvas()->LineTo(ClientW, ClientH - 1);
    }
    QCoreApplication::processEvents();
    const QImage withoutBar = Grab(plain);
    const qreal ratio = withoutBar.devicePixelRatio();
    EXPECT_EQ(withoutBar, ImageOf(plain).convertToFormat(QImage::Format_RGB32));
    QImage plainPart = withoutBar.copy();
    QImage menuPart =
        Grab(*Form).copy(QRect(QPoint(0, Top()) * ratio, QSize(ClientW, ClientH) * ratio));
    // The controls are left out: the plain form has none.
    const QRect controls(QPoint(10, 50) * ratio, QSize(170, 25) * ratio);
    for (QImage* image : {&plainPart, &menuPart}) {
        for (int y = controls.top(); y <= controls.bottom(); ++y) {
            for (int x = controls.left(); x <= controls.right(); ++x) {
                image->setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    EXPECT_EQ(menuPart, plainPart);
}

TEST_F(MenuTest, EachItemShowsItsStateAsItsMenuOpens) {
    QAction* takeBack = ItemAt(0, 0);
    QAction* hint = ItemAt(0, 2);
    const struct {
        bool CanTakeBack, HintShown;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.CanTakeBack << c.HintShown);
        CanTakeBack = c.CanTakeBack;
        HintShown = c.HintShown;
        Form->Menu().OpenFirst();
        ASSERT_TRUE(MenuAt(0)->isVisible());
        EXPECT_EQ(takeBack->isEnabled(), c.CanTakeBack);
        EXPECT_FALSE(takeBack->isCheckable());
        EXPECT_TRUE(hint->isCheckable());
        EXPECT_EQ(hint->isChecked(), c.HintShown);
        QAccessibleInterface* readTakeBack = Read(takeBack);
        EXPECT_EQ(readTakeBack->state().disabled, !c.CanTakeBack);
        EXPECT_EQ(Read(hint)->state().checked, c.HintShown);
        EXPECT_TRUE(Read(hint)->state().checkable);
        Key(Qt::Key_Escape);
        ASSERT_FALSE(MenuAt(0)->isVisible());
    }
    // What an item's state looks like: a disabled item and a checked one each look otherwise.
    const auto lookOf = [&](QAction* action) {
        Form->Menu().OpenFirst();
        const QImage look = MenuAt(0)->grab(MenuAt(0)->actionGeometry(action)).toImage();
        Key(Qt::Key_Escape);
        return look;
    };
    CanTakeBack = true;
    HintShown = false;
    const QImage enabledLook = lookOf(takeBack);
    const QImage uncheckedLook = lookOf(hint);
    CanTakeBack = false;
    HintShown = true;
    EXPECT_NE(lookOf(takeBack), enabledLook);
    EXPECT_NE(lookOf(hint), uncheckedLook);
    // Refresh asks the states without a menu open.
    CanTakeBack = true;
    Form->Menu().Refresh();
    EXPECT_TRUE(takeBack->isEnabled());
}

TEST_F(MenuTest, AnItemRunsItsOnClickWhenChosenAndNotWhenDisabled) {
    // Chosen from the keyboard: the first item is active as the menu opens.
    Form->Menu().OpenFirst();
    Key(Qt::Key_Return);
    EXPECT_EQ(TakeBacks, 1);
    EXPECT_FALSE(MenuAt(0)->isVisible());
    // By the mouse.
    Form->Menu().OpenFirst();
    QTest::mouseClick(MenuAt(0), Qt::LeftButton, Qt::NoModifier,
                      MenuAt(0)->actionGeometry(ItemAt(0, 2)).center());
    EXPECT_EQ(Hints, 1);
    // A disabled item is active when the keyboard comes to it, but choosing it does nothing,
    // nor does triggering it, nor does a reader's press.
    CanTakeBack = false;
    Form->Menu().OpenFirst();
    ASSERT_EQ(MenuAt(0)->activeAction(), ItemAt(0, 0));
    Key(Qt::Key_Return);
    QTest::mouseClick(MenuAt(0), Qt::LeftButton, Qt::NoModifier,
                      MenuAt(0)->actionGeometry(ItemAt(0, 0)).center());
    ItemAt(0, 0)->trigger();
    Read(ItemAt(0, 0))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(TakeBacks, 1);
    // Its Enabled is asked again as it is chosen: a state that changed since the menu opened
    // counts.
    CanTakeBack = true;
    Form->Menu().Refresh();
    CanTakeBack = false;
    ItemAt(0, 0)->trigger();
    EXPECT_EQ(TakeBacks, 1);
    EXPECT_TRUE(Heard.empty());
}

// The key is shown in the shortcut column, after a tab, and nothing more: the form's own key
// handler does it.
TEST_F(MenuTest, AnItemsKeyIsShownButIsNoShortcut) {
    EXPECT_EQ(ItemAt(0, 0)->text().toStdString(), "手を戻す(&U)\tCtrl+Z");
    EXPECT_TRUE(ItemAt(0, 0)->shortcut().isEmpty());
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_H);
    EXPECT_EQ(TakeBacks, 0);
    EXPECT_EQ(Hints, 0);
    EXPECT_EQ(Heard, (std::vector<TKey>{'Z', 'H'}));
}

TEST_F(MenuTest, AltWithAMenusLetterOrOpenFirstOpensItWithItsFirstItemActive) {
    const struct {
        const char* What;
        std::function<void()> Open;
        int Menu;
    } openers[] = {
        {"Alt+G", [this] { Key(Qt::Key_G, Qt::AltModifier); }, 0},
        {"Alt+H", [this] { Key(Qt::Key_H, Qt::AltModifier); }, 1},
        {"OpenFirst", [this] { Form->Menu().OpenFirst(); }, 0},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.What);
        opener.Open();
        ASSERT_TRUE(MenuAt(opener.Menu)->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), MenuAt(opener.Menu));
        EXPECT_EQ(MenuAt(opener.Menu)->activeAction(), ItemAt(opener.Menu, 0));
        EXPECT_EQ(Bar()->activeAction(), MenuAt(opener.Menu)->menuAction());
        // Esc closes the menu and leaves its title selected in the bar, whose keys are its own
        // until a second Esc gives the keyboard back to the control that had it.
        Key(Qt::Key_Escape);
        EXPECT_FALSE(MenuAt(opener.Menu)->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(Bar()->hasFocus());
        Key(opener.Menu == 0 ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_EQ(Bar()->activeAction(), MenuAt(1 - opener.Menu)->menuAction());
        Key(Qt::Key_Escape);
        EXPECT_EQ(Bar()->activeAction(), nullptr);
        EXPECT_TRUE(Edit->Focused());
        EXPECT_TRUE(Heard.empty());
    }
    EXPECT_EQ(TakeBacks + Hints, 0);
}

// A reader hears each title and item by its spoken name, the item's key in words after it, and
// never the caption's mnemonic or the key's Latin letters.
TEST_F(MenuTest, TheBarAndItsMenusReadAsTheirSpokenNames) {
    CanTakeBack = false;
    Form->Menu().Refresh();
    QAccessibleInterface* bar = Read(Bar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::MenuBar);
    EXPECT_EQ(bar->parent()->object(), Widget());
    ASSERT_EQ(bar->childCount(), 2);
    const struct {
        std::string Title;
        std::vector<std::string> Items;
        std::vector<QAccessible::Role> Roles;
        std::vector<bool> Disabled;
    } menus[] = {
        {"ゲーム",
         {"てを もどす、コントロール ゼット", "", "ヒント、エイチ"},
         {QAccessible::MenuItem, QAccessible::Separator, QAccessible::MenuItem},
         {true, true, false}},
        {"ヘルプ", {"あそびかたと キー、エフ ワン"}, {QAccessible::MenuItem}, {false}},
    };
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(menus[m].Title);
        QAccessibleInterface* title = bar->child(m);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(NameOf(title), menus[m].Title);
        EXPECT_EQ(title->role(), QAccessible::MenuItem);
        EXPECT_EQ(title->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(title), m);
        EXPECT_EQ(title->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::showMenuAction()});
        ASSERT_EQ(title->childCount(), 1);
        QAccessibleInterface* menu = title->child(0);
        EXPECT_EQ(menu->object(), MenuAt(m));
        EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
        EXPECT_EQ(NameOf(menu), menus[m].Title);
        EXPECT_EQ(menu->parent(), title);
        EXPECT_EQ(title->indexOfChild(menu), 0);
        ASSERT_EQ(menu->childCount(), static_cast<int>(menus[m].Items.size()));
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->object(), MenuAt(m)->actions().at(i));
            EXPECT_EQ(NameOf(item), menus[m].Items[i]);
            EXPECT_EQ(item->role(), menus[m].Roles[i]);
            EXPECT_EQ(item->state().disabled, menus[m].Disabled[i]) << i;
            EXPECT_EQ(item->parent(), menu);
            EXPECT_EQ(menu->indexOfChild(item), i);
            EXPECT_EQ(item->childCount(), 0);
            EXPECT_TRUE(item->text(QAccessible::Accelerator).isEmpty());
            if (item->role() == QAccessible::MenuItem) {
                QAccessibleActionInterface* action = item->actionInterface();
                ASSERT_NE(action, nullptr);
                EXPECT_EQ(action->actionNames(),
                          QStringList{QAccessibleActionInterface::pressAction()});
                EXPECT_TRUE(action->keyBindingsForAction(action->actionNames().at(0)).isEmpty());
            }
        }
    }
}

// Qt tells a reader of the active item as a focus event for the menu or the bar with the
// action's index as its child, sent only while a reader listens; the interface the bridge then
// takes for the event is the item's own, named, placed and focused.
TEST_F(MenuTest, TheActiveItemIsWhatTheFocusEventOfItsMenuReadsAs) {
    CanTakeBack = false;
    const auto focusOf = [](QWidget* owner, QAction* active) {
        QAccessibleEvent focus(owner, QAccessible::Focus);
        focus.setChild(static_cast<int>(owner->actions().indexOf(active)));
        return focus.accessibleInterface();
    };
    Key(Qt::Key_G, Qt::AltModifier);
    QMenu* game = MenuAt(0);
    ASSERT_TRUE(game->isVisible());
    const struct {
        Qt::Key Key;
        int Active;
        std::string Name;
        bool Disabled;
    } steps[] = {
        {Qt::Key_unknown, 0, "てを もどす、コントロール ゼット", true},
        {Qt::Key_Down, 2, "ヒント、エイチ", false},
        {Qt::Key_Down, 0, "てを もどす、コントロール ゼット", true},
        {Qt::Key_Up, 2, "ヒント、エイチ", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        if (step.Key != Qt::Key_unknown) {
            Key(step.Key);
        }
        ASSERT_EQ(game->activeAction(), ItemAt(0, step.Active));
        QAccessibleInterface* read = focusOf(game, game->activeAction());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read, Read(game)->child(step.Active));
        EXPECT_EQ(NameOf(read), step.Name);
        EXPECT_TRUE(read->state().focused);
        EXPECT_EQ(read->state().disabled, step.Disabled);
        EXPECT_FALSE(read->state().invisible);
        const QRect place = game->actionGeometry(game->activeAction());
        EXPECT_EQ(read->rect(), QRect(game->mapToGlobal(place.topLeft()), place.size()));
        EXPECT_FALSE(Read(ItemAt(0, step.Active == 0 ? 2 : 0))->state().focused);
    }
    // The title stays the bar's focus while its menu is open; Right goes to the next one.
    QAccessibleInterface* title = focusOf(Bar(), Bar()->activeAction());
    EXPECT_EQ(NameOf(title), "ゲーム");
    EXPECT_TRUE(title->state().focused);
    Key(Qt::Key_Right);
    EXPECT_EQ(NameOf(focusOf(Bar(), Bar()->activeAction())), "ヘルプ");
    EXPECT_FALSE(title->state().focused);
}

TEST_F(MenuTest, AReadersActionsOpenAMenuAndChooseAnItem) {
    QAccessibleInterface* title = Read(Bar())->child(0);
    title->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(MenuAt(0)->isVisible());
    Read(ItemAt(0, 2))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Hints, 1);
    EXPECT_FALSE(MenuAt(0)->isVisible());
}

TEST(MenuTexts, RetranslateShowsAndNamesEveryTextInTheLanguageChosen) {
    TForm form;
    form.SetClientSize(ClientW, ClientH);
    TMenu& menu = form.Menu().AddMenu("ヒント", "ヒント");
    menu.Add({"手を戻す", "てを もどす", TText::Verbatim("Ctrl+Z"), "スペース", [] {}, {}, {}});
    QAction* title = BarOf(form)->actions().at(0);
    QAction* item = title->menu<QMenu*>()->actions().at(0);
    std::vector<testsupport::SeenEvent> events;
    SetAccessibleEventSink(testsupport::RecordInto(events));
    const struct {
        const char* Language;
        std::string Title, Item, Name;
    } languages[] = {
        {"en", "Hint", "Take Back\tCtrl+Z", "take back, space"},
        {"ja", "ヒント", "手を戻す\tCtrl+Z", "てを もどす、スペース"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.Language);
        ASSERT_TRUE(UseLanguage(language.Language));
        events.clear();
        form.Menu().Retranslate();
        EXPECT_EQ(title->text().toStdString(), language.Title);
        EXPECT_EQ(item->text().toStdString(), language.Item);
        EXPECT_EQ(NameOf(Read(title)), language.Title);
        EXPECT_EQ(NameOf(Read(item)), language.Name);
        // A reader that has read the names before hears that they changed.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].Type, QAccessible::NameChanged);
        EXPECT_EQ(events[0].Name, language.Title);
        EXPECT_EQ(events[1].Type, QAccessible::NameChanged);
        EXPECT_EQ(events[1].Name, language.Name);
    }
    SetAccessibleEventSink(nullptr);
    // The bar follows its titles' texts: the client area keeps its size in each language.
    EXPECT_EQ(form.ClientHeight(), ClientH);
    EXPECT_EQ(WidgetOf(form)->height(), ClientH + form.MenuHeight());
}

// The note at the bar's right end shows in sight, named for a reader, follows the language, and
// goes with an empty text; the client area keeps its size all the while.
TEST_F(MenuTest, TheNoteShowsAtTheBarsEndInTheLanguageChosen) {
    Form->Menu().SetNote("ヒント", "ひんと");
    auto* note = qobject_cast<QLabel*>(Bar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().toStdString(), "ヒント");
    EXPECT_EQ(note->accessibleName().toStdString(), "ひんと");
    EXPECT_GE(note->geometry().left(), Bar()->actionGeometry(Bar()->actions().back()).right());
    ASSERT_TRUE(UseLanguage("en"));
    Form->Menu().Retranslate();
    EXPECT_EQ(note->text().toStdString(), "Hint");
    ASSERT_TRUE(UseLanguage("ja"));
    Form->Menu().Retranslate();
    Form->Menu().SetNote({}, {});
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(Form->ClientHeight(), ClientH);
}

TEST(ShortCuts, AKeyIsShownAndSaidWithItsModifiers) {
    const struct {
        TKey Key;
        TShiftState Shift;
        const char *Shown, *Japanese, *English;
    } cases[] = {
        {'Z', ssCtrl, "Ctrl+Z", "コントロール ゼット", "Control z"},
        {'Z', ssCtrl | ssShift, "Ctrl+Shift+Z", "コントロール シフト ゼット", "Control Shift z"},
        {'H', 0, "H", "エイチ", "h"},
        {'3', ssAlt, "Alt+3", "オルト 3", "Alt 3"},
        {vkF1, 0, "F1", "エフ 1", "F1"},
        {vkReturn, 0, "Enter", "エンター", "Enter"},
        {vkLeft, ssCtrl, "", "", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(UseLanguage("ja"));
        EXPECT_EQ(ShortCutText(c.Key, c.Shift).Resolved(), c.Shown);
        EXPECT_EQ(SpokenShortCut(c.Key, c.Shift).Resolved(), c.Japanese);
        ASSERT_TRUE(UseLanguage("en"));
        EXPECT_EQ(SpokenShortCut(c.Key, c.Shift).Resolved(), c.English);
    }
    ASSERT_TRUE(UseLanguage("ja"));
}

// Every press in the window below the bar is seen first, on a control as on the client area;
// one on the bar is not, and a control still gets its press.
TEST_F(MenuTest, EveryPressBelowTheBarIsSeenBeforeTheControlGetsIt) {
    int seen = 0;
    Form->OnAnyMouseDown = [&](TObject*) { ++seen; };
    QWindow* window = Widget()->windowHandle();
    const auto press = [&](QPoint inWindow) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    };
    press(QPoint(150, Top() + 120));
    EXPECT_EQ(seen, 1) << "the client area";
    EXPECT_EQ(Form->Presses.size(), 1u);
    press(WidgetOf(*Edit)->mapTo(Widget(), QPoint(5, 5)));
    EXPECT_EQ(seen, 2) << "a control";
    EXPECT_TRUE(WidgetOf(*Edit)->hasFocus()) << "the control got its press";
    EXPECT_EQ(Form->Presses.size(), 1u) << "a control's press is no press on the client area";
    press(QPoint(ClientW - 5, Top() / 2));
    EXPECT_EQ(seen, 2) << "the bar";
}
