// The main window as it first shows: caption, size, every control, fonts, focus and the icon.
#include "tests/window/form_fixture.h"
#include "window/panel_layout.h"

#include <QFontInfo>
#include <QLabel>

namespace {

using MainWindow = GameWindowTest;

TEST_F(MainWindow, CaptionSizeAndColour) {
    EXPECT_TRUE(Form->Caption().starts_with("Kelvaro's Game ver.1.2  "));
    EXPECT_GT(Form->Caption().size(), std::string("Kelvaro's Game ver.1.2  ").size());
    EXPECT_EQ(Form->ClientWidth(), 742);
    EXPECT_EQ(Form->ClientHeight(), 600);
    EXPECT_EQ(Form->Color(), platform::clBtnFace);
    EXPECT_TRUE(Form->HasIcon());
}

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

// Labels size themselves to their text, so for them the table's size is the least they may be.
TEST_F(MainWindow, EveryControlSitsWhereItShouldWithItsTextAndFont) {
    struct Row {
        const char* Name;
        platform::TControl* Control;
        int Left, Top, Width, Height;
        std::string Text;
        const char* Family;
        int PixelSize;
        bool SizedToText;
    };
    const Row rows[] = {
        {"Panel1", Form->Panel1, 600, 8, 150, 600, "", nullptr, 0, false},
        {"Label3", Form->Label3, 8, 16, 119, 13, PanelLabels[0].Caption, "DejaVu Sans", 11, true},
        {"Label4", Form->Label4, 8, 35, 122, 13, PanelLabels[1].Caption, "DejaVu Sans", 11, true},
        {"Label5", Form->Label5, 8, 54, 117, 13, PanelLabels[2].Caption, "DejaVu Sans", 11, true},
        {"Label6", Form->Label6, 8, 73, 49, 13, PanelLabels[3].Caption, "DejaVu Sans", 11, true},
        {"Label7", Form->Label7, 8, 92, 128, 13, PanelLabels[4].Caption, "DejaVu Sans", 11, true},
        {"Label8", Form->Label8, 8, 112, 52, 13, PanelLabels[5].Caption, "DejaVu Sans", 11, true},
        {"Label9", Form->Label9, 8, 131, 124, 13, PanelLabels[6].Caption, "DejaVu Sans", 11, true},
        {"Label10", Form->Label10, 8, 152, 118, 13, PanelLabels[7].Caption, "DejaVu Sans", 11,
         true},
        {"Label11", Form->Label11, 8, 176, 123, 13, PanelLabels[8].Caption, "DejaVu Sans", 11,
         true},
        {"Label15", Form->Label15, 8, 200, 111, 13, PanelLabels[9].Caption, "DejaVu Sans", 11,
         true},
        {"Label12", Form->Label12, 8, 219, 109, 13, PanelLabels[10].Caption, "DejaVu Sans", 11,
         true},
        {"Label13", Form->Label13, 8, 238, 113, 13, PanelLabels[11].Caption, "DejaVu Sans", 11,
         true},
        {"Label14", Form->Label14, 8, 257, 52, 13, PanelLabels[12].Caption, "DejaVu Sans", 11,
         true},
        {"Label16", Form->Label16, 16, 288, 0, 0, "", "IPAGothic", 19, true},
        {"Label1", Form->Label1, 24, 313, 34, 13, PanelLabels[13].Caption, "DejaVu Sans", 11, true},
        {"Edit1", Form->Edit1, 24, 332, 65, 31, "8", "DejaVu Sans", 19, false},
        {"Label2", Form->Label2, 24, 369, 34, 13, PanelLabels[14].Caption, "DejaVu Sans", 11, true},
        {"Edit2", Form->Edit2, 24, 388, 65, 31, "8", "DejaVu Sans", 19, false},
        {"Button1", Form->Button1, 24, 425, 75, 25, "ＳＥＴ", "IPAPGothic", 16, false},
        {"RadioButton1", Form->RadioButton1, 24, 464, 113, 17, "先手 / 黒", "DejaVu Sans", 11,
         false},
        {"RadioButton2", Form->RadioButton2, 24, 497, 113, 17, "後手 / 白", "DejaVu Sans", 11,
         false},
        {"Button2", Form->Button2, 24, 520, 75, 25, "ＰＬＡＹ", "IPAGothic", 16, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Control->Left(), row.Left);
        EXPECT_EQ(row.Control->Top(), row.Top);
        if (row.SizedToText) {
            EXPECT_GE(row.Control->Width(), row.Width);
            EXPECT_GE(row.Control->Height(), row.Height);
        } else {
            EXPECT_EQ(row.Control->Width(), row.Width);
            EXPECT_EQ(row.Control->Height(), row.Height);
        }
        QWidget* widget = platform::WidgetOf(*row.Control);
        if (row.Family != nullptr) {
            const QFontInfo resolved(widget->font());
            EXPECT_EQ(resolved.family().toStdString(), row.Family);
            EXPECT_EQ(resolved.pixelSize(), row.PixelSize);
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !row.Text.empty()) {
            EXPECT_EQ(label->text().toStdString(), row.Text);
            // The whole text fits its label, and the label the visible part of the panel.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_GE(label->height(), label->fontMetrics().height());
            EXPECT_LE(Form->Panel1->Left() + row.Control->Left() + row.Control->Width(),
                      Form->ClientWidth());
        }
    }
    // The status label grows with the nim value it shows.
    Form->Label16->SetCaption("*1023");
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
        const QFontInfo info(QFont(QString::fromUtf8(asked)));
        EXPECT_EQ(info.family().toStdString(), installed) << asked;
    }
}

TEST_F(MainWindow, EnlargingTheWindowMovesNothing) {
    ASSERT_TRUE(Set("8", "8").empty());
    Form->SetClientSize(1000, 800);
    QTest::qWait(20);
    EXPECT_EQ(Form->Panel1->Left(), 600);
    EXPECT_EQ(Form->Panel1->Top(), 8);
    EXPECT_EQ(Form->Button1->Left(), 24);
    EXPECT_EQ(PixelAt(60, 60), FrameColour);
    EXPECT_EQ(PixelAt(61, 61), BoardColour);
    EXPECT_EQ(PixelAt(800, 700), platform::ColorToRGB(platform::clBtnFace));
}

} // namespace
