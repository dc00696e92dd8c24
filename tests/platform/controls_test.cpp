// The controls through their real widgets: label sizes and glyphs, fonts, radio groups, tab
// order and focus, the panel's bevel, ownership, buttons and radio groups on the keyboard, disabled
// controls, and labels as screen readers read them.
#include "platform/forms.h"
#include "platform/qt/accessible.h"
#include "platform/qt/convert.h"
#include "platform/qt/widget_access.h"
#include "tests/support/accessible_events.h"
#include "window/panel_layout.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

const TFont FormFont{"Tahoma", -11, clWindowText};

// The number of dark pixels in an image of text drawn black on white.
int InkIn(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += qGray(image.pixel(x, y)) < 128;
        }
    }
    return ink;
}

// The glyph runs Qt lays one line of the text out in, in the form's font.
QList<QGlyphRun> GlyphRunsInFormFont(const QString& text) {
    QTextLayout layout(text, ToQFont(FormFont));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

QImage WhiteImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TForm>();
        Form->SetClientSize(400, 300);
        Form->SetFont(FormFont);
        Panel = new TPanel(Form.get());
        Panel->SetBounds(200, 8, 150, 280);
    }
    void ShowForm() {
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form)));
    }
    std::unique_ptr<TForm> Form;
    TPanel* Panel = nullptr;
};

// The controls as a screen reader sees them, with the events they send recorded.
class ControlsReadTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        SetAccessibleEventSink(testsupport::RecordInto(Events));
    }
    void TearDown() override { SetAccessibleEventSink(nullptr); }
    std::vector<testsupport::SeenEvent> Events;
};

} // namespace

TEST(Fonts, TheWindowsFaceNamesMapToInstalledFonts) {
    const std::pair<const char*, const char*> faces[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"Tahoma", "DejaVu Sans"},
    };
    for (const auto& [asked, installed] : faces) {
        const QFontInfo info(QFont(QString::fromUtf8(asked)));
        EXPECT_EQ(info.family().toStdString(), installed) << asked;
    }
}

TEST(Fonts, NegativeHeightIsThePixelSize) {
    EXPECT_EQ(QFontInfo(WidgetOf(*std::make_unique<TForm>())->font()).pixelSize(), 11);
    TForm form;
    auto* label = new TLabel(&form);
    label->SetFont({"ＭＳ ゴシック", -19, clWindowText});
    EXPECT_EQ(QFontInfo(WidgetOf(*label)->font()).pixelSize(), 19);
    EXPECT_EQ(label->Font().Height, -19);
}

// Every Japanese character of a Tahoma text is drawn from a font that has it, not as a box.
TEST(Fonts, JapaneseTextInTahomaShowsRealGlyphs) {
    QString text = QString::fromUtf8("ＳＥＴ 先手 / 黒");
    for (const PanelLabel& label : PanelLabels) {
        text += QLatin1Char(' ') + QString::fromUtf8(label.Caption);
    }
    int glyphs = 0;
    for (const QGlyphRun& run : GlyphRunsInFormFont(text)) {
        const QRawFont font = run.rawFont();
        for (const quint32 index : run.glyphIndexes()) {
            EXPECT_NE(index, 0u) << "missing glyph in " << font.familyName().toStdString();
            ++glyphs;
        }
    }
    EXPECT_EQ(glyphs, text.size());
}

TEST_F(ControlsTest, LabelsGrowToTheirTextSoNothingIsClipped) {
    struct Case {
        std::string Caption;
        TFont Font;
        int Width, Height;
    };
    // The game's panel labels at the sizes its layout gives them, and texts in a larger face.
    std::vector<Case> cases;
    for (const PanelLabel& label : PanelLabels) {
        cases.push_back({label.Caption, FormFont, label.Width, label.Height});
    }
    cases.push_back({"Nim value: 12345", {"ＭＳ ゴシック", -19, clWindowText}, 10, 19});
    cases.push_back({"", {"ＭＳ ゴシック", -19, clWindowText}, 10, 19});
    for (const Case& c : cases) {
        auto* label = new TLabel(Panel);
        label->SetFont(c.Font);
        label->SetBounds(8, 16, c.Width, c.Height);
        label->SetCaption(platform::TText::Verbatim(c.Caption));
        EXPECT_EQ(label->Left(), 8);
        EXPECT_EQ(label->Top(), 16);
        const QFontMetrics metrics(ToQFont(c.Font));
        const QRect ink = metrics.boundingRect(QString::fromUtf8(c.Caption.c_str()));
        if (c.Caption.empty()) {
            // No text to fit: the width stays as given; the height is still one line.
            EXPECT_EQ(label->Width(), c.Width);
            EXPECT_GE(label->Height(), std::max(c.Height, metrics.height()));
            delete label;
            continue;
        }
        EXPECT_GE(label->Width(), std::max(c.Width, ink.right() + 1)) << c.Caption;
        EXPECT_GE(label->Height(), std::max(c.Height, metrics.height())) << c.Caption;
        // The label draws as much ink at its own size as when it is given room to spare.
        QWidget* widget = WidgetOf(*label);
        QImage own = WhiteImage(widget->size());
        widget->render(&own);
        const QSize fitted = widget->size();
        widget->resize(fitted + QSize(60, 30));
        QImage roomy = WhiteImage(widget->size());
        widget->render(&roomy);
        widget->resize(fitted);
        EXPECT_EQ(InkIn(own), InkIn(roomy)) << c.Caption;
        delete label;
    }
}

// Latin text keeps its own face; the Japanese text beside it comes from the proportional
// Japanese face, whose narrower kana keep a line of instructions inside the panel.
TEST(Fonts, JapaneseTextInALatinFaceUsesTheProportionalJapaneseFace) {
    std::vector<std::string> faces;
    for (const QGlyphRun& run :
         GlyphRunsInFormFont(QStringLiteral("SET ") + QString::fromUtf8(PanelLabels[4].Caption))) {
        faces.push_back(run.rawFont().familyName().toLower().toStdString());
    }
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(faces, (std::vector<std::string>{"dejavu sans", "ipapgothic"}));
}

TEST_F(ControlsTest, LabelsFollowTheirParentsFont) {
    auto* label = new TLabel(Form.get());
    label->SetBounds(0, 0, 1, 1);
    label->SetCaption(PanelLabels[0].Caption);
    EXPECT_EQ(label->Font().Height, -11);
    const int narrow = label->Width();
    Form->SetFont({"Tahoma", -22, clWindowText});
    EXPECT_EQ(label->Font().Height, -22);
    EXPECT_GE(label->Width(), 2 * narrow - 2);
}

TEST_F(ControlsTest, TextsAndCaptionsRoundTripInUtf8) {
    auto* edit = new TEdit(Panel);
    auto* button = new TButton(Panel);
    auto* radio = new TRadioButton(Panel);
    edit->SetText("８ x");
    button->SetCaption("ＳＥＴ");
    radio->SetCaption("先手 / 黒");
    Panel->SetCaption("");
    Form->SetCaption("Kelvaro's Game ver.1.2");
    EXPECT_EQ(edit->Text(), "８ x");
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(*edit))->text(), QString::fromUtf8("８ x"));
    EXPECT_EQ(button->Caption(), "ＳＥＴ");
    EXPECT_EQ(radio->Caption(), "先手 / 黒");
    EXPECT_EQ(Panel->Caption(), "");
    EXPECT_EQ(WidgetOf(*Form)->windowTitle().toStdString(), "Kelvaro's Game ver.1.2");
}

// However it arrives, set by the program, pasted or typed, a long text is kept whole: Qt's own
// limit of 32,767 characters would cut a count into another number without a word.
TEST_F(ControlsTest, EditBoxesHoldTextsOfAnyLength) {
    auto* edit = new TEdit(Panel);
    auto* line = static_cast<QLineEdit*>(WidgetOf(*edit));
    const std::string longCount = std::string(40000, '0') + "8";
    edit->SetText(longCount);
    EXPECT_EQ(edit->Text(), longCount) << "set by the program";

    edit->SetText("");
    line->insert(QString::fromStdString(longCount)); // what a paste does
    EXPECT_EQ(edit->Text(), longCount) << "pasted";

    ShowForm();
    edit->SetFocus();
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, QStringLiteral("9"));
    EXPECT_EQ(edit->Text(), longCount + "9") << "typed after the pasted text";
}

TEST_F(ControlsTest, RadioButtonsExcludeOthersOnTheSameParentOnly) {
    auto* black = new TRadioButton(Panel);
    auto* white = new TRadioButton(Panel);
    auto* other = new TRadioButton(Form.get());
    black->SetChecked(true);
    other->SetChecked(true);
    EXPECT_TRUE(black->Checked());
    EXPECT_FALSE(white->Checked());
    white->SetChecked(true);
    EXPECT_FALSE(black->Checked());
    EXPECT_TRUE(white->Checked());
    EXPECT_TRUE(other->Checked());
    ShowForm();
    QTest::mouseClick(WidgetOf(*black), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    EXPECT_TRUE(black->Checked());
    EXPECT_FALSE(white->Checked());
    EXPECT_TRUE(other->Checked());
    // Unchecking leaves the group with none checked.
    black->SetChecked(false);
    EXPECT_FALSE(black->Checked());
    EXPECT_FALSE(white->Checked());
}

// Tab walks the controls by TabOrder, whatever order they were made in, and skips those that
// are no tab stop.
TEST_F(ControlsTest, TabFollowsTabOrder) {
    auto* button = new TButton(Panel);
    auto* second = new TEdit(Panel);
    auto* first = new TEdit(Panel);
    auto* noStop = new TRadioButton(Panel);
    auto* last = new TRadioButton(Panel);
    first->SetTabOrder(0);
    second->SetTabOrder(1);
    button->SetTabOrder(2);
    noStop->SetTabOrder(3);
    last->SetTabOrder(4);
    last->SetTabStop(true);
    EXPECT_EQ(first->TabOrder(), 0);
    EXPECT_EQ(button->TabOrder(), 2);
    EXPECT_EQ(last->TabOrder(), 4);
    EXPECT_TRUE(first->TabStop());
    EXPECT_FALSE(noStop->TabStop());
    Form->SetActiveControl(first);
    ShowForm();
    ASSERT_TRUE(first->Focused());
    const TWinControl* expected[] = {second, button, last, first};
    for (const TWinControl* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(next->Focused()) << "after Tab, TabOrder " << next->TabOrder();
    }
    second->SetFocus();
    EXPECT_TRUE(second->Focused());
}

TEST_F(ControlsTest, PanelHasARaisedBevelOfOnePixel) {
    ShowForm();
    const QImage panel = WidgetOf(*Panel)->grab().toImage();
    const qreal ratio = WidgetOf(*Panel)->devicePixelRatioF();
    auto at = [&](int x, int y) {
        return panel.pixel(static_cast<int>((x + 0.5) * ratio),
                           static_cast<int>((y + 0.5) * ratio));
    };
    const QRgb face = at(75, 140);
    EXPECT_GT(qGray(at(75, 0)), qGray(face)) << "light top edge";
    EXPECT_GT(qGray(at(0, 140)), qGray(face)) << "light left edge";
    EXPECT_LT(qGray(at(75, Panel->Height() - 1)), qGray(face)) << "dark bottom edge";
    EXPECT_LT(qGray(at(Panel->Width() - 1, 140)), qGray(face)) << "dark right edge";
    EXPECT_EQ(at(75, 1), face) << "one pixel wide";
    EXPECT_EQ(at(1, 140), face) << "one pixel wide";
}

TEST_F(ControlsTest, BoundsAreWhereSetBoundsPutThem) {
    auto* edit = new TEdit(Panel);
    edit->SetBounds(24, 332, 65, 31);
    EXPECT_EQ(edit->Left(), 24);
    EXPECT_EQ(edit->Top(), 332);
    EXPECT_EQ(edit->Width(), 65);
    EXPECT_EQ(edit->Height(), 31);
    EXPECT_EQ(WidgetOf(*edit)->parentWidget(), WidgetOf(*Panel));
    EXPECT_EQ(Panel->Left(), 200);
}

// Children are deleted with their parent, and a child deleted first leaves its parent's lists.
TEST_F(ControlsTest, ParentsOwnTheirChildren) {
    auto* edit = new TEdit(Panel);
    auto* label = new TLabel(Panel);
    QPointer<QWidget> editWidget = WidgetOf(*edit);
    QPointer<QWidget> labelWidget = WidgetOf(*label);
    auto* early = new TButton(Panel);
    QPointer<QWidget> earlyWidget = WidgetOf(*early);
    Form->SetActiveControl(early);
    delete early;
    EXPECT_TRUE(earlyWidget.isNull());
    ShowForm(); // must not give the focus to the deleted control
    EXPECT_TRUE(Form->Visible());
    EXPECT_EQ(edit->TabOrder(), 0);
    Form.reset();
    EXPECT_TRUE(editWidget.isNull());
    EXPECT_TRUE(labelWidget.isNull());
}

TEST_F(ControlsTest, ReturnEnterAndSpacePressAFocusedButton) {
    auto* button = new TButton(Form.get());
    button->SetBounds(10, 40, 60, 20);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    button->SetFocus();
    ASSERT_TRUE(button->Focused());
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    for (const Qt::Key key : keys) {
        const int before = clicks;
        QTest::keyClick(WidgetOf(*button), key);
        EXPECT_EQ(clicks, before + 1) << "Qt key " << key;
    }
    QTest::keyClick(WidgetOf(*button), Qt::Key_A);
    EXPECT_EQ(clicks, 3);
}

// A disabled button takes no press, from the mouse, the keyboard or the program, and neither does
// an enabled one on a disabled panel; enabled again, it takes each.
TEST_F(ControlsTest, ADisabledButtonTakesNoPress) {
    auto* button = new TButton(Panel);
    button->SetBounds(10, 40, 60, 20);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    // The keys go where a keyboard's would: to the button once it has the focus, which a disabled
    // one never gets; they are sent to it all the same.
    const auto pressKey = [&](Qt::Key key) {
        button->SetFocus();
        QTest::keyClick(WidgetOf(*button), key);
    };
    const struct {
        const char* What;
        std::function<void()> Press;
    } presses[] = {
        {"a left click", [&] { QTest::mouseClick(WidgetOf(*button), Qt::LeftButton); }},
        {"Space", [&] { pressKey(Qt::Key_Space); }},
        {"Return", [&] { pressKey(Qt::Key_Return); }},
        {"Click()", [&] { button->Click(); }},
    };
    const struct {
        const char* What;
        bool ButtonEnabled, PanelEnabled;
        int Clicks; // what each press adds
    } states[] = {
        {"disabled", false, true, 0},
        {"on a disabled panel", true, false, 0},
        {"enabled again", true, true, 1},
    };
    for (const auto& state : states) {
        button->SetEnabled(state.ButtonEnabled);
        Panel->SetEnabled(state.PanelEnabled);
        EXPECT_EQ(button->Enabled(), state.ButtonEnabled) << state.What;
        EXPECT_EQ(Panel->Enabled(), state.PanelEnabled) << state.What;
        for (const auto& press : presses) {
            const int before = clicks;
            press.Press();
            EXPECT_EQ(clicks, before + state.Clicks) << press.What << ", " << state.What;
        }
    }
}

// A disabled edit box never takes the focus, neither asked for it nor by Tab, which passes it by.
TEST_F(ControlsTest, ADisabledEditTakesNoFocus) {
    auto* first = new TEdit(Panel);
    auto* disabled = new TEdit(Panel);
    auto* last = new TEdit(Panel);
    disabled->SetEnabled(false);
    Form->SetActiveControl(first);
    ShowForm();
    ASSERT_TRUE(first->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(last->Focused()) << "Tab passes the disabled box by";
    disabled->SetFocus();
    EXPECT_FALSE(disabled->Focused());
    EXPECT_TRUE(last->Focused());
    disabled->SetEnabled(true);
    disabled->SetFocus();
    EXPECT_TRUE(disabled->Focused());
}

// A disabled button shows its caption greyed, though its font asks for the window text colour.
TEST_F(ControlsTest, ADisabledButtonLooksDisabled) {
    auto* button = new TButton(Panel);
    button->SetBounds(10, 40, 60, 20);
    button->SetCaption("ＳＥＴ");
    ShowForm();
    const auto inkShown = [&] {
        QWidget* widget = WidgetOf(*button);
        QImage image = WhiteImage(widget->size());
        widget->render(&image);
        return InkIn(image);
    };
    EXPECT_GT(inkShown(), 0) << "enabled, the caption is dark";
    button->SetEnabled(false);
    EXPECT_EQ(inkShown(), 0) << "disabled, nothing of it is dark";
}

// The checked button of a group is its tab stop, and the arrows move the check with the focus.
TEST_F(ControlsTest, TabEntersARadioGroupAtItsCheckAndTheArrowsMoveIt) {
    auto* before = new TEdit(Form.get());
    before->SetBounds(10, 10, 60, 20);
    auto* group = new TPanel(Form.get());
    group->SetBounds(10, 40, 80, 100);
    auto* first = new TRadioButton(group);
    first->SetBounds(4, 4, 60, 17);
    auto* second = new TRadioButton(group);
    second->SetBounds(4, 30, 60, 17);
    first->SetChecked(true);
    auto* after = new TEdit(Form.get());
    after->SetBounds(10, 150, 60, 20);
    ShowForm();
    before->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(first->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Focused());
    EXPECT_TRUE(second->TabStop());
    EXPECT_FALSE(first->TabStop());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(after->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(second->Focused()) << "Shift+Tab comes back to the checked button";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(first->Checked());
    EXPECT_TRUE(first->Focused());
}

// A label names the control it labels, reads as its text through the text interface, and tells
// readers when its text changes; it announces nothing itself, which the window does in words a
// voice can say.
TEST_F(ControlsReadTest, LabelsNameTheirControlAndAreReadAndAnnounced) {
    auto* labelled = new TEdit(Form.get());
    labelled->SetBounds(50, 40, 60, 20);
    auto* label = new TLabel(Form.get());
    label->SetBounds(10, 40, 30, 13);
    ShowForm();
    label->SetCaption("縦の数");
    label->SetFocusControl(labelled);
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(WidgetOf(*labelled));
    EXPECT_EQ(edit->text(QAccessible::Name).toStdString(), "縦の数");

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(WidgetOf(*label));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    QAccessibleTextInterface* text = read->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 3);
    EXPECT_EQ(text->text(0, 3).toStdString(), "縦の数");
    EXPECT_EQ(text->text(1, 99).toStdString(), "の数");
    const auto related = read->relations(QAccessible::Label);
    ASSERT_EQ(related.size(), 1);
    EXPECT_EQ(related[0].first, edit);

    Events.clear();
    label->SetCaption("*3");
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "*3");
    EXPECT_EQ(read->text(QAccessible::Name).toStdString(), "*3");
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[0].Type, QAccessible::NameChanged);
    EXPECT_EQ(Events[1].Type, QAccessible::TextUpdated);
    EXPECT_EQ(Events[1].Name, "*3");
    Events.clear();
    label->SetCaption("*3");
    EXPECT_TRUE(Events.empty()) << "the same text again is no change";
    label->SetCaption("");
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(Events.size(), 2u);
}

// An edit box reads as its whole text, one run of it, so that a reader that joins the runs says
// "3000", not "300", and "8", not nothing; its caret and selection are the box's own.
TEST_F(ControlsReadTest, AnEditBoxReadsAsItsWholeText) {
    auto* edit = new TEdit(Form.get());
    edit->SetBounds(50, 40, 80, 24);
    ShowForm();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(WidgetOf(*edit));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::EditableText);
    EXPECT_TRUE(read->state().editable);
    QAccessibleTextInterface* text = read->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(read->editableTextInterface(), nullptr);
    for (const char* typed : {"8", "3000", "11", "", "-1", "８"}) {
        SCOPED_TRACE(typed);
        edit->SetText(typed);
        const int count = static_cast<int>(QString::fromUtf8(typed).size());
        EXPECT_EQ(text->characterCount(), count);
        EXPECT_EQ(read->text(QAccessible::Value).toStdString(), typed);
        for (int offset = 0; offset < std::max(count, 1); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << offset;
            EXPECT_EQ(end, count) << offset;
        }
        EXPECT_EQ(text->text(0, count).toStdString(), typed);
    }
    edit->SetText("3000");
    text->setSelection(0, 1, 3);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    read->editableTextInterface()->replaceText(0, 1, QStringLiteral("4"));
    EXPECT_EQ(edit->Text(), "4000");
}

// Whenever the focus comes to an edit box but by the mouse, its text is selected, so that what
// is typed replaces it: by Tab, Shift+Tab, the program or the window's activation alike.
TEST_F(ControlsTest, AnEditBoxSelectsItsTextWhenTheFocusComesButByTheMouse) {
    auto* first = new TEdit(Panel);
    first->SetBounds(24, 40, 65, 31);
    first->SetTabOrder(0);
    auto* box = new TEdit(Panel);
    box->SetBounds(24, 80, 65, 31);
    box->SetTabOrder(1);
    auto* last = new TEdit(Panel);
    last->SetBounds(24, 120, 65, 31);
    last->SetTabOrder(2);
    ShowForm();
    auto* line = qobject_cast<QLineEdit*>(WidgetOf(*box));
    ASSERT_NE(line, nullptr);
    const struct {
        const char* How;
        std::function<void()> Focus;
        bool Selected;
    } cases[] = {
        {"Tab", [&] { QTest::keyClick(WidgetOf(*first), Qt::Key_Tab); }, true},
        {"the program", [&] { box->SetFocus(); }, true},
        {"Shift+Tab",
         [&] {
             last->SetFocus();
             QTest::keyClick(WidgetOf(*last), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         true},
        {"the mouse",
         [&] {
             QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, {5, 15});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        first->SetFocus();
        ASSERT_TRUE(first->Focused());
        box->SetText("8");
        line->deselect();
        c.Focus();
        ASSERT_TRUE(box->Focused());
        EXPECT_EQ(line->selectedText() == "8", c.Selected);
        QTest::keyClicks(line, "3");
        EXPECT_EQ(box->Text(), c.Selected ? "3" : "38");
    }
}

// A change of language shows every control's texts in it at once, captions and accessible names
// alike, and a text shown as given stays as it is.
TEST_F(ControlsTest, RetranslateShowsEveryTextInTheLanguageChosenNow) {
    auto* label = new TLabel(Panel);
    label->SetCaption("縦の数");
    auto* button = new TButton(Panel);
    button->SetCaption("ＳＥＴ");
    button->SetAccessibleName("セット");
    auto* radio = new TRadioButton(Panel);
    radio->SetCaption("先手 / 黒");
    auto* status = new TLabel(Panel);
    status->SetCaption(TText::Verbatim("ＳＥＴ"));
    const auto name = [](TControl* control) {
        return QAccessible::queryAccessibleInterface(WidgetOf(*control))
            ->text(QAccessible::Name)
            .toStdString();
    };
    // A language of the test's own: every text in capitals of its own.
    const TranslateFunction shouting = [](const std::string& source) {
        return source == "縦の数" ? std::string("ROWS") : "<" + source + ">";
    };
    struct Step {
        TranslateFunction Lookup;
        std::string Label, Button, ButtonName, Radio;
    };
    const Step steps[] = {{shouting, "ROWS", "<ＳＥＴ>", "<セット>", "<先手 / 黒>"},
                          {nullptr, "縦の数", "ＳＥＴ", "セット", "先手 / 黒"}};
    for (const Step& step : steps) {
        SetTranslateFunction(step.Lookup);
        Form->Retranslate();
        EXPECT_EQ(label->Caption(), step.Label);
        EXPECT_EQ(button->Caption(), step.Button);
        EXPECT_EQ(name(button), step.ButtonName);
        EXPECT_EQ(radio->Caption(), step.Radio);
        EXPECT_EQ(status->Caption(), "ＳＥＴ") << "a text shown as given is never looked up";
    }
}
