// The form through its real widget offscreen: the repaint rule, the mouse, the keys it previews,
// its close, the dispatcher, and the application's start-up and run.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/widget_access.h"
#include "tests/support/box_watch.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

constexpr TColor FormColour = 0x40A0C0;

struct Press {
    TMouseButton Button;
    TShiftState Shift;
    int X, Y;
};

// A form that records its paints and presses; its OnPaint draws a fixed box at (10, 10).
class RecordingForm : public TForm {
public:
    RecordingForm() {
        SetClientSize(200, 150);
        SetColor(FormColour);
        SetCaption("test form");
        OnPaint = [this](TObject*) {
            ++Paints;
            Canvas()->Brush.Color = clWhite;
            Canvas()->Rectangle(10, 10, 30, 30);
        };
        OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                             int y) {
            EXPECT_EQ(sender, this);
            Presses.push_back({button, shift, x, y});
        };
    }
    int Paints = 0;
    std::vector<Press> Presses;
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<RecordingForm>();
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Paints > 0; }, 2000));
    }

    QWidget* Widget() { return WidgetOf(*Form); }

    // The colour the window shows at a logical point: offscreen, a grab of the window reads
    // Qt's backing store, in device pixels, and does not paint the widget again.
    QRgb Shown(int x, int y) {
        QCoreApplication::processEvents();
        const QPixmap grab = Widget()->screen()->grabWindow(Widget()->winId());
        const qreal ratio = grab.devicePixelRatio();
        return grab.toImage().pixel(static_cast<int>((x + 0.5) * ratio),
                                    static_cast<int>((y + 0.5) * ratio));
    }

    std::unique_ptr<RecordingForm> Form;
};

// Runs the application until its main form closes, or fails the test after five seconds rather
// than hang it.
void RunWithWatchdog() {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "Run did not end";
        QCoreApplication::quit();
    });
    watchdog.start(5000);
    Application->Run();
}

} // namespace

TEST_F(FormTest, FirstShowingErasesToTheFormColourAndCallsOnPaintOnce) {
    EXPECT_EQ(Form->Paints, 1);
    EXPECT_EQ(Form->Canvas()->Pixel(100, 100), FormColour);
    EXPECT_EQ(Form->Canvas()->Pixel(20, 20), clWhite);
    EXPECT_EQ(Shown(100, 100), qRgb(0xC0, 0xA0, 0x40));
    EXPECT_EQ(Shown(20, 20), qRgb(255, 255, 255));
}

TEST_F(FormTest, DrawingShowsAtOnceWithoutOnPaint) {
    Form->Canvas()->Brush.Color = clRed;
    Form->Canvas()->Rectangle(50, 60, 90, 100);
    Form->Canvas()->MoveTo(0, 120);
    Form->Canvas()->LineTo(200, 120);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(70, 80) == qRgb(255, 0, 0); }, 2000));
    EXPECT_EQ(Shown(50, 60), qRgb(0, 0, 0));
    EXPECT_EQ(Shown(199, 120), qRgb(0, 0, 0));
    EXPECT_EQ(Form->Paints, 1);
    // A grab of the widget shows the image as it is and is no paint of the form's either.
    const QImage grabbed = Widget()->grab().toImage();
    const qreal ratio = Widget()->devicePixelRatioF();
    EXPECT_EQ(grabbed.pixel(static_cast<int>(70 * ratio), static_cast<int>(80 * ratio)),
              qRgb(255, 0, 0));
    EXPECT_EQ(Form->Paints, 1);
}

TEST_F(FormTest, ResizeErasesCallsOnPaintAndMovesNothing) {
    Form->Canvas()->Brush.Color = clRed;
    Form->Canvas()->Rectangle(50, 60, 90, 100); // not drawn by OnPaint, so a repaint loses it
    Widget()->resize(320, 240);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Paints == 2; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(Form->Paints, 2);
    EXPECT_EQ(Form->ClientWidth(), 320);
    EXPECT_EQ(Form->ClientHeight(), 240);
    // The image covers the whole enlarged client area, at the widget's pixel ratio.
    const qreal ratio = Widget()->devicePixelRatioF();
    EXPECT_EQ(ImageOf(*Form).width(), static_cast<int>(320 * ratio));
    EXPECT_EQ(ImageOf(*Form).height(), static_cast<int>(240 * ratio));
    EXPECT_EQ(ImageOf(*Form).devicePixelRatio(), ratio);
    EXPECT_EQ(Form->Canvas()->Pixel(319, 239), FormColour);
    EXPECT_EQ(Form->Canvas()->Pixel(70, 80), FormColour);
    // OnPaint's box is where it was, at its own size.
    EXPECT_EQ(Form->Canvas()->Pixel(10, 10), clBlack);
    EXPECT_EQ(Form->Canvas()->Pixel(29, 29), clBlack);
    EXPECT_EQ(Form->Canvas()->Pixel(30, 30), FormColour);
    EXPECT_EQ(Shown(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(Shown(300, 200), qRgb(0xC0, 0xA0, 0x40));
}

TEST_F(FormTest, RepaintErasesAndCallsOnPaintAtOnce) {
    Form->Canvas()->Brush.Color = clRed;
    Form->Canvas()->Rectangle(50, 60, 90, 100);
    Form->Repaint();
    EXPECT_EQ(Form->Paints, 2);
    EXPECT_EQ(Form->Canvas()->Pixel(70, 80), FormColour);
    EXPECT_EQ(Form->Canvas()->Pixel(20, 20), clWhite);
    QTest::qWait(20);
    EXPECT_EQ(Form->Paints, 2);
}

TEST_F(FormTest, EveryPressOfEachButtonReachesOnMouseDownInClientCoordinates) {
    QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(37, 21));
    QTest::mouseClick(Widget(), Qt::RightButton, Qt::ShiftModifier, QPoint(5, 140));
    QTest::mouseClick(Widget(), Qt::MiddleButton, Qt::NoModifier, QPoint(199, 0));
    ASSERT_EQ(Form->Presses.size(), 3u);
    EXPECT_EQ(Form->Presses[0].Button, TMouseButton::mbLeft);
    EXPECT_EQ(Form->Presses[0].X, 37);
    EXPECT_EQ(Form->Presses[0].Y, 21);
    EXPECT_EQ(Form->Presses[0].Shift, ssLeft);
    EXPECT_EQ(Form->Presses[1].Button, TMouseButton::mbRight);
    EXPECT_EQ(Form->Presses[1].Shift, ssShift | ssRight);
    EXPECT_EQ(Form->Presses[1].X, 5);
    EXPECT_EQ(Form->Presses[1].Y, 140);
    EXPECT_EQ(Form->Presses[2].Button, TMouseButton::mbMiddle);
    EXPECT_EQ(Form->Presses[2].X, 199);
    EXPECT_EQ(Form->Presses[2].Y, 0);
}

// A real double click is press, release, press, release; Qt turns the second press into a
// double-click event, which must still count as a press.
TEST_F(FormTest, DoubleClickGivesTwoPresses) {
    QWindow* window = Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    ASSERT_EQ(Form->Presses.size(), 2u);
    for (const Press& p : Form->Presses) {
        EXPECT_EQ(p.Button, TMouseButton::mbLeft);
        EXPECT_EQ(p.X, 40);
        EXPECT_EQ(p.Y, 50);
    }
    EXPECT_EQ(Form->Presses[0].Shift & ssDouble, 0u);
    EXPECT_EQ(Form->Presses[1].Shift & ssDouble, ssDouble);
}

TEST_F(FormTest, PressesOnControlsDoNotReachTheForm) {
    auto* panel = new TPanel(Form.get());
    panel->SetBounds(100, 0, 60, 60);
    auto* label = new TLabel(Form.get());
    label->SetBounds(0, 100, 50, 20);
    label->SetCaption("label");
    QTest::qWait(10);
    QTest::mouseClick(WidgetOf(*panel), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QTest::mouseClick(WidgetOf(*label), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Form->Presses.empty());
    QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(99, 30));
    EXPECT_EQ(Form->Presses.size(), 1u);
}

// An exception in a handler ends that handler, shows in the error box, and the next event is
// handled as usual.
TEST_F(FormTest, ExceptionInAClickHandlerReachesTheErrorBoxAndTheNextClickIsHandled) {
    auto* button = new TButton(Form.get());
    button->SetBounds(100, 100, 80, 25);
    button->SetCaption("SET");
    int clicks = 0;
    bool reachedTheEnd = false;
    button->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
        if (clicks == 1) {
            StrToInt("8 ");
        }
        reachedTheEnd = true;
    };
    QTest::qWait(10);
    const auto first = WithBoxes([&] { QTest::mouseClick(WidgetOf(*button), Qt::LeftButton); });
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Text, "'8 ' は整数ではありません.");
    EXPECT_EQ(first[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(first[0].Title, Application->Title());
    EXPECT_FALSE(reachedTheEnd);
    const auto second = WithBoxes([&] { QTest::mouseClick(WidgetOf(*button), Qt::LeftButton); });
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(reachedTheEnd);
}

TEST_F(FormTest, EveryKindOfExceptionInAMouseHandlerIsShown) {
    struct Case {
        std::function<void()> Raise;
        std::string Text;
    };
    const Case cases[] = {
        {[] { throw Exception("1行目の駒がありません"); }, "1行目の駒がありません."},
        {[] { throw std::runtime_error("plain failure"); }, "plain failure."},
        {[] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        Form->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { c.Raise(); };
        const auto boxes = WithBoxes([&] { QTest::mouseClick(Widget(), Qt::LeftButton); });
        ASSERT_EQ(boxes.size(), 1u) << c.Text;
        EXPECT_EQ(boxes[0].Text, c.Text);
    }
}

// A failing OnPaint shows its error box once the paint is over, and the form keeps working.
TEST_F(FormTest, ExceptionInOnPaintIsShownAfterThePaint) {
    Form->OnPaint = [](TObject*) { throw Exception("paint failed"); };
    const auto boxes = WithBoxes([&] {
        Widget()->resize(260, 180);
        QTest::qWait(200);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "paint failed.");
    EXPECT_EQ(Form->Canvas()->Pixel(20, 20), FormColour);
}

// OnClose runs once for each closing of the shown window, by Close or by the window system's
// close (its close button); a window already closed closes no more.
TEST_F(FormTest, OnCloseRunsOnceEachTimeTheShownWindowCloses) {
    int closes = 0;
    Form->OnClose = [&](TObject* sender) {
        EXPECT_EQ(sender, Form.get());
        EXPECT_TRUE(Form->Visible()) << "the window is still there to be read";
        ++closes;
    };
    Form->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Form->Visible());
    Form->Close();
    EXPECT_EQ(closes, 1) << "closed twice";
    // A close request of the window system's that arrives late, at the window already closed.
    QCloseEvent late;
    QCoreApplication::sendEvent(Widget()->windowHandle(), &late);
    EXPECT_EQ(closes, 1) << "a late close request";

    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget()));
    Widget()->windowHandle()->close();
    EXPECT_EQ(closes, 2) << "shown again and closed by the window system";
    EXPECT_FALSE(Form->Visible());
}

TEST_F(FormTest, AnExceptionInOnCloseReachesTheErrorBoxAndTheWindowStillCloses) {
    Form->OnClose = [](TObject*) { throw Exception("close failed"); };
    const auto boxes = WithBoxes([&] { Form->Close(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "close failed.");
    EXPECT_FALSE(Form->Visible());
}

TEST(Form, ShowPlacesTheClientAreaAtTheCentreOfTheScreenAndFocusesTheActiveControl) {
    TForm form;
    form.SetClientSize(300, 200);
    auto* first = new TEdit(&form);
    auto* second = new TEdit(&form);
    first->SetBounds(10, 10, 80, 24);
    second->SetBounds(10, 50, 80, 24);
    form.SetActiveControl(second);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect client = WidgetOf(form)->geometry();
    EXPECT_EQ(client.x(), screen.x() + (screen.width() - 300) / 2);
    EXPECT_EQ(client.y(), screen.y() + (screen.height() - 200) / 2);
    EXPECT_TRUE(second->Focused());
    EXPECT_FALSE(first->Focused());
}

TEST(Form, IconComesFromTheResourcesWhenItExists) {
    TForm form;
    form.SetIcon("NO_SUCH_ICON");
    EXPECT_FALSE(form.HasIcon());
    EXPECT_TRUE(WidgetOf(form)->windowIcon().isNull());
}

namespace {

// Records that the reference was already set when OnCreate ran, then fails in OnCreate.
class FailingCreateForm : public TForm {
public:
    static FailingCreateForm** Reference;
    FailingCreateForm() {
        OnCreate = [this](TObject*) {
            SeenItself = *Reference == this;
            throw Exception("create failed");
        };
    }
    ~FailingCreateForm() override { Destroyed = true; }
    bool SeenItself = false;
    static bool Destroyed;
};

FailingCreateForm** FailingCreateForm::Reference = nullptr;
bool FailingCreateForm::Destroyed = false;

} // namespace

TEST(Application, CreateFormShowsAnOnCreateErrorAndGoesOnThenRunEndsWhenTheFormCloses) {
    FailingCreateForm* form = nullptr;
    FailingCreateForm::Reference = &form;
    const auto boxes = WithBoxes([&] { Application->CreateForm(form); });
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->SeenItself);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "create failed.");

    form->SetClientSize(240, 160);
    bool sawItShown = false;
    QRect client, screen;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (form->Visible()) {
            sawItShown = true;
            client = WidgetOf(*form)->geometry();
            screen = QGuiApplication::primaryScreen()->geometry();
            form->Close();
        }
    });
    closer.start();
    RunWithWatchdog();
    closer.stop();
    EXPECT_TRUE(sawItShown);
    EXPECT_EQ(client.x(), screen.x() + (screen.width() - 240) / 2);
    EXPECT_EQ(client.y(), screen.y() + (screen.height() - 160) / 2);
    // When Run is over the application deletes the forms it owns, and its Qt application.
    EXPECT_TRUE(FailingCreateForm::Destroyed);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    // The following tests of this process need a Qt application again.
    Application->Initialize();
    ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
}

// However the session ends the main form while Run runs, OnClose runs once before Run returns, so
// that a program keeps its settings at the end.
TEST(Application, RunRunsOnCloseOnceHoweverTheMainFormCloses) {
    const struct {
        const char* What;
        std::function<void(TForm&)> End;
    } ends[] = {
        {"Close", [](TForm& form) { form.Close(); }},
        {"the close button", [](TForm& form) { WidgetOf(form)->windowHandle()->close(); }},
        {"SIGTERM", [](TForm&) { std::raise(SIGTERM); }},
        {"SIGINT", [](TForm&) { std::raise(SIGINT); }},
        {"SIGHUP", [](TForm&) { std::raise(SIGHUP); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.What);
        TForm* form = nullptr;
        Application->CreateForm(form);
        form->SetClientSize(120, 80);
        int closes = 0;
        form->OnClose = [&closes](TObject*) { ++closes; };
        // Once the window shows, the end comes, once.
        bool ended = false;
        QTimer ender;
        ender.setInterval(10);
        QObject::connect(&ender, &QTimer::timeout, [&] {
            if (!ended && form->Visible()) {
                ended = true;
                end.End(*form);
            }
        });
        ender.start();
        RunWithWatchdog();
        ender.stop();
        EXPECT_TRUE(ended);
        EXPECT_EQ(closes, 1);
        Application->Initialize();
        ASSERT_NE(QCoreApplication::instance(), nullptr);
    }
}

// A form that the program deletes itself leaves the application's list, so that it is not
// deleted twice.
TEST(Application, AFormDeletedByTheProgramIsNotDeletedAgain) {
    TForm* form = nullptr;
    Application->CreateForm(form);
    delete form;
    // With no form left Run has nothing to show: it returns at once, without running the loop.
    bool loopRan = false;
    QTimer tick;
    tick.setSingleShot(true);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        loopRan = true;
        QCoreApplication::exit(0);
    });
    tick.start(0);
    Application->Run();
    tick.stop();
    EXPECT_FALSE(loopRan);
    ASSERT_NE(QCoreApplication::instance(), nullptr);
}

namespace {

// A form with two edit boxes that previews keys: it takes F1 and 'H' without Ctrl, and lets every
// other key on to the control with the focus.
class KeyPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TForm>();
        Form->SetClientSize(200, 150);
        First = new TEdit(Form.get());
        First->SetBounds(10, 10, 80, 24);
        Second = new TEdit(Form.get());
        Second->SetBounds(10, 50, 80, 24);
        Form->KeyPreview = true;
        Form->OnKeyDown = [this](TObject* sender, TKey& key, TShiftState shift) {
            EXPECT_EQ(sender, Form.get());
            Keys.push_back({key, shift});
            if (key == vkF1 || (key == 'H' && (shift & ssCtrl) == 0)) {
                key = 0;
            }
        };
        Form->SetActiveControl(First);
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form)));
    }

    // As a real key arrives: to the window's focus widget.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = WidgetOf(*Form)->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : WidgetOf(*Form), key, modifiers);
    }

    std::unique_ptr<TForm> Form;
    TEdit* First = nullptr;
    TEdit* Second = nullptr;
    std::vector<std::pair<TKey, TShiftState>> Keys;
};

TEST_F(KeyPreviewTest, TheFormHearsEachKeyOnceBeforeTheFocusedControl) {
    const struct {
        Qt::Key QtKey;
        Qt::KeyboardModifiers Modifiers;
        TKey Heard;
        TShiftState Shift;
        const char* TextAfter; // the focused box's text after the key
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A', 0, "a"},
        {Qt::Key_H, Qt::NoModifier, 'H', 0, "a"}, // taken: the box never sees it
        {Qt::Key_H, Qt::ShiftModifier, 'H', ssShift, "a"},
        {Qt::Key_F1, Qt::NoModifier, vkF1, 0, "a"},
        {Qt::Key_F5, Qt::NoModifier, vkF1 + 4, 0, "a"},
        {Qt::Key_7, Qt::NoModifier, '7', 0, "a7"},
        {Qt::Key_Z, Qt::ControlModifier, 'Z', ssCtrl, ""}, // the box's own undo
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 'Z', ssCtrl | ssShift, "a7"},
        {Qt::Key_Return, Qt::NoModifier, vkReturn, 0, "a7"},
        {Qt::Key_Escape, Qt::NoModifier, vkEscape, 0, "a7"},
        {Qt::Key_Backspace, Qt::NoModifier, vkBack, 0, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.QtKey | c.Modifiers).toString().toStdString());
        Keys.clear();
        Key(c.QtKey, c.Modifiers);
        ASSERT_EQ(Keys.size(), 1u);
        EXPECT_EQ(Keys[0].first, c.Heard);
        EXPECT_EQ(Keys[0].second, c.Shift);
        EXPECT_EQ(First->Text(), c.TextAfter);
    }
    // A key the form lets through and the box ignores goes on to the form's widget, and is still
    // heard once only.
    Keys.clear();
    Key(Qt::Key_F2);
    EXPECT_EQ(Keys.size(), 1u);
    // Modifiers pressed alone have no code and are not heard.
    Keys.clear();
    Key(Qt::Key_Shift);
    Key(Qt::Key_Control);
    EXPECT_TRUE(Keys.empty());
}

TEST_F(KeyPreviewTest, TabIsHeardAndStillMovesTheFocus) {
    Key(Qt::Key_Tab);
    ASSERT_EQ(Keys.size(), 1u);
    EXPECT_EQ(Keys[0].first, vkTab);
    EXPECT_TRUE(Second->Focused());
    Key(Qt::Key_H);
    EXPECT_EQ(Keys.size(), 2u);
    EXPECT_EQ(Second->Text(), "");
}

TEST_F(KeyPreviewTest, WithoutKeyPreviewOrInAMessageBoxTheFormHearsNothing) {
    Form->KeyPreview = false;
    Key(Qt::Key_H);
    EXPECT_TRUE(Keys.empty());
    EXPECT_EQ(First->Text(), "h");
    Form->KeyPreview = true;
    // Keys pressed in a box belong to the box: the watcher closes it with Esc.
    const auto boxes = WithBoxes([&] {
        Keys.clear();
        platform::ShowMessage("box");
    });
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Keys.empty());
}

TEST_F(KeyPreviewTest, AnExceptionInTheHandlerReachesTheErrorBoxAndLetsTheKeyOn) {
    Form->OnKeyDown = [](TObject*, TKey&, TShiftState) { throw Exception("key failed"); };
    const auto boxes = WithBoxes([&] { Key(Qt::Key_J); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "key failed.");
    EXPECT_EQ(First->Text(), "j");
}

} // namespace
