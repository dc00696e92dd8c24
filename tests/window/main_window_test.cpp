// The main window as it first shows: caption, size, every control, fonts, focus and the icon.
#include "tests/window/form_fixture.h"
#include "window/panel_layout.h"

#include <QFontInfo>
#include <QLabel>

namespace {

using MainWindow = GameWindowTest;

// The caption must start with the name and version followed by two spaces, and the next check
// requires at least one more character after them; the client area must match the layout's form
// size exactly.
TEST_F(MainWindow, CaptionSizeAndColour) {
    EXPECT_TRUE(Form->Caption().starts_with("Kelvaro's Game ver.1.2  "));
    EXPECT_GT(Form->Caption().size(), std::string("Kelvaro's Game ver.1.2  ").size());
    EXPECT_EQ(Form->ClientWidth(), FormClientWidth);
    EXPECT_EQ(Form->ClientHeight(), FormClientHeight);
    EXPECT_EQ(Form->Color(), platform::clBtnFace);
    EXPECT_TRUE(Form->HasIcon());
}

// Before any SET there is no position, both game counters are zero, both edits hold "8", black is
// the checked side, the status label is empty and the focus starts in Edit1.
TEST_F(MainWindow, StartsInSetUpModeWithNoBoard) {
    EXPECT_FALSE(Form->Game().Position().has_value());
    EXPECT_EQ(Form->Game().Playing(), 0);
    EXPECT_EQ(Form->Game().Endgame(), 0);
    EXPECT_EQ(Form->Edit1->Text(), "8");
    EXPECT_EQ(Form->Edit2->Text(), "8");
    EXPECT_TRUE(Form->RadioButton1->Checked());
    EXPECT_FALSE(Form->RadioButton2->Checked());
    EXPECT_EQ(Form->Label16->Caption(), "");
    EXPECT_TRUE(Form->Edit1->Focused());
}

// Every control at its place in the window's layout (window/panel_layout.h), in its font and with
// its text. Labels size themselves to their text, so for them the layout's size is the least they
// may be.
TEST_F(MainWindow, EveryControlSitsWhereItShouldWithItsTextAndFont) {
    // SizedToText turns the size checks into lower bounds, and a null Family skips the font
    // checks, as for Panel1.
    struct Row {
        const char* Name;
        platform::TControl* Control;
        ControlPlace Place;
        std::string Text;
        const char* Family;
        int PixelSize;
        bool SizedToText;
    };
    // Builds a panel-label row from PanelLabels[index], always in 11-pixel DejaVu Sans and sized
    // to its text; the index is not the label's number, for example Label15 takes entry 9 and
    // Label1 entry 13.
    const auto line = [](const char* name, platform::TControl* control, std::size_t index) {
        const PanelLabel& place = PanelLabels[index];
        return Row{name,          control,       {place.Left, place.Top, place.Width, place.Height},
                   place.Caption, "DejaVu Sans", 11,
                   true};
    };
    // Label16 expects a size of 0 by 0, so its size checks always pass; with its empty text, only
    // its place and font are checked here.
    const Row rows[] = {
        {"Panel1", Form->Panel1, Panel1Place, "", nullptr, 0, false},
        line("Label3", Form->Label3, 0),
        line("Label4", Form->Label4, 1),
        line("Label5", Form->Label5, 2),
        line("Label6", Form->Label6, 3),
        line("Label7", Form->Label7, 4),
        line("Label8", Form->Label8, 5),
        line("Label9", Form->Label9, 6),
        line("Label10", Form->Label10, 7),
        line("Label11", Form->Label11, 8),
        line("Label15", Form->Label15, 9),
        line("Label12", Form->Label12, 10),
        line("Label13", Form->Label13, 11),
        line("Label14", Form->Label14, 12),
        {"Label16",
         Form->Label16,
         {Label16Place.Left, Label16Place.Top, 0, 0},
         "",
         "IPAGothic",
         19,
         true},
        line("Label1", Form->Label1, 13),
        {"Edit1", Form->Edit1, Edit1Place, "8", "DejaVu Sans", 19, false},
        line("Label2", Form->Label2, 14),
        {"Edit2", Form->Edit2, Edit2Place, "8", "DejaVu Sans", 19, false},
        {"Button1", Form->Button1, Button1Place, "ＳＥＴ", "IPAPGothic", 16, false},
        {"RadioButton1", Form->RadioButton1, RadioButton1Place, "先手 / 黒", "DejaVu Sans", 11,
         false},
        {"RadioButton2", Form->RadioButton2, RadioButton2Place, "後手 / 白", "DejaVu Sans", 11,
         false},
        {"Button2", Form->Button2, Button2Place, "ＰＬＡＹ", "IPAGothic", 16, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Control->Left(), row.Place.Left);
        EXPECT_EQ(row.Control->Top(), row.Place.Top);
        if (row.SizedToText) {
            EXPECT_GE(row.Control->Width(), row.Place.Width);
            EXPECT_GE(row.Control->Height(), row.Place.Height);
        } else {
            EXPECT_EQ(row.Control->Width(), row.Place.Width);
            EXPECT_EQ(row.Control->Height(), row.Place.Height);
        }
        // QFontInfo reports the family and pixel size the font actually resolved to, so a missing
        // font fails here even when the requested name is right.
        QWidget* widget = platform::WidgetOf(*row.Control);
        if (row.Family != nullptr) {
            const QFontInfo resolved(widget->font());
            EXPECT_EQ(resolved.family().toStdString(), row.Family);
            EXPECT_EQ(resolved.pixelSize(), row.PixelSize);
        }
        // Only labels with expected text are checked this way; Panel1 and Label16 have empty text
        // and skip this block.
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !row.Text.empty()) {
            EXPECT_EQ(label->text().toStdString(), row.Text);
            // The whole text fits its label, and the label the visible part of the panel.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_GE(label->height(), label->fontMetrics().height());
            // The label's left edge is relative to the panel, so the panel's own left is added to
            // get its right edge in window coordinates.
            EXPECT_LE(Form->Panel1->Left() + row.Control->Left() + row.Control->Width(),
                      Form->ClientWidth());
        }
    }
    // The status label grows with the nim value it shows.
    Form->Label16->SetCaption("*1023");
    // After the longer caption, the label must have grown to fit it, not keep its earlier size.
    auto* status = qobject_cast<QLabel*>(platform::WidgetOf(*Form->Label16));
    ASSERT_NE(status, nullptr);
    EXPECT_GE(status->width(), status->fontMetrics().horizontalAdvance("*1023"));
    EXPECT_GE(status->height(), status->fontMetrics().height());
    EXPECT_EQ(Form->Label16->Caption(), "*1023");

    EXPECT_EQ(Form->Button1->Caption(), "ＳＥＴ");
    EXPECT_EQ(Form->Button2->Caption(), "ＰＬＡＹ");
    EXPECT_EQ(Form->RadioButton1->Caption(), "先手 / 黒");
    EXPECT_EQ(Form->RadioButton2->Caption(), "後手 / 白");
}

// The Windows face names the window asks for show installed faces, once the window exists.
TEST_F(MainWindow, TheWindowsFaceNamesMapToInstalledFonts) {
    const std::pair<const char*, const char*> faces[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"Tahoma", "DejaVu Sans"},
    };
    for (const auto& [asked, installed] : faces) {
        // A fresh QFont with only the family asked for is resolved through font matching, so this
        // checks the name mapping the window relies on.
        const QFontInfo info(QFont(QString::fromUtf8(asked)));
        EXPECT_EQ(info.family().toStdString(), installed) << asked;
    }
}

TEST_F(MainWindow, EnlargingTheWindowMovesNothing) {
    ASSERT_TRUE(Set("8", "8").empty());
    Form->SetClientSize(1000, 800);
    // The short wait lets the resize events be processed before any geometry or pixels are read.
    QTest::qWait(20);
    EXPECT_EQ(Form->Panel1->Left(), Panel1Place.Left);
    EXPECT_EQ(Form->Panel1->Top(), Panel1Place.Top);
    EXPECT_EQ(Form->Button1->Left(), Button1Place.Left);
    // With an 8 by 8 board the frame occupies pixel 60,60 and the board colour starts one pixel
    // inside it, the same as before the resize.
    EXPECT_EQ(PixelAt(60, 60), FrameColour);
    EXPECT_EQ(PixelAt(61, 61), BoardColour);
    // A point far from the board shows the plain form colour, so the enlarged area gets no
    // drawing.
    EXPECT_EQ(PixelAt(800, 700), platform::ColorToRGB(platform::clBtnFace));
}

} // namespace
