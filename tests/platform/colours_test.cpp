// The system colours under the desktop's colour scheme and without one: what the two system
// colours stand for, and the form, panel, labels, edit boxes and buttons as they are drawn.
//
// The suite runs as it is, with no scheme, and again under qt6ct with a dark, a light and a
// high-contrast scheme (see CMakeLists.txt). KELVARO_TEST_SCHEME then names the scheme file that
// qt6ct was given; the test reads the expected colours from that file itself.
#include "platform/forms.h"
#include "platform/qt/system_colours.h"
#include "platform/qt/widget_access.h"
#include "window/panel_layout.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

using namespace platform;

namespace {

// The colours a qt6ct scheme file gives, by Qt's role numbers, in the active group.
struct SchemeColours {
    QRgb Window, WindowText, Base, Text, Button, ButtonText, ToolTipBase, ToolTipText;
};

std::optional<SchemeColours> SchemeUnderTest() {
    const char* path = std::getenv("KELVARO_TEST_SCHEME");
    if (path == nullptr || *path == '\0') {
        return std::nullopt;
    }
    QFile file(QString::fromLocal8Bit(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QStringList colours;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("active_colors=")) {
            colours = QString::fromLatin1(line.mid(14)).split(QLatin1Char(','));
        }
    }
    EXPECT_GE(colours.size(), 20) << "no active_colors in " << path;
    if (colours.size() < 20) {
        return std::nullopt;
    }
    const auto role = [&](QPalette::ColorRole r) {
        return QColor::fromString(colours[r].trimmed()).rgb();
    };
    return SchemeColours{role(QPalette::Window),      role(QPalette::WindowText),
                         role(QPalette::Base),        role(QPalette::Text),
                         role(QPalette::Button),      role(QPalette::ButtonText),
                         role(QPalette::ToolTipBase), role(QPalette::ToolTipText)};
}

QRgb Rgb(TColor color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// WCAG's relative luminance and contrast ratio: 4.5 is its bar for ordinary text.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text in a rectangle of a rendering: the background is its commonest colour, and the text
// the pixel that stands out from it most. Glyph stems reach the text's full colour.
struct Ink {
    QRgb Background;
    QRgb Text;
};

Ink InkIn(const QImage& image, QRect rect) {
    std::map<QRgb, int> counts;
    rect = rect.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    QRgb text = background;
    for (const auto& [colour, count] : counts) {
        if (Contrast(colour, background) > Contrast(text, background)) {
            text = colour;
        }
    }
    return {background, text};
}

std::string Hex(QRgb rgb) {
    return QColor(rgb).name().toStdString();
}

class SystemColours : public ::testing::Test {
protected:
    const std::optional<SchemeColours> Scheme = SchemeUnderTest();
};

} // namespace

TEST_F(SystemColours, StandForTheSchemesColoursOrTheClassicOnes) {
    ASSERT_EQ(DesktopScheme().has_value(), Scheme.has_value())
        << "a scheme was expected from qt6ct but Qt's palette is its style's own (is qt6ct "
           "installed?), or one was found where none was given";
    const QRgb face = Scheme ? Scheme->Window : qRgb(0xF0, 0xF0, 0xF0);
    const QRgb text = Scheme ? Scheme->WindowText : qRgb(0, 0, 0);
    EXPECT_EQ(Hex(Rgb(ColorToRGB(clBtnFace))), Hex(face));
    EXPECT_EQ(Hex(Rgb(ColorToRGB(clWindowText))), Hex(text));
    // A note over the board takes a tooltip's colours.
    EXPECT_EQ(Hex(Rgb(ColorToRGB(clInfoBk))),
              Hex(Scheme ? Scheme->ToolTipBase : qRgb(0xFF, 0xFF, 0xE1)));
    EXPECT_EQ(Hex(Rgb(ColorToRGB(clInfoText))), Hex(Scheme ? Scheme->ToolTipText : qRgb(0, 0, 0)));
    // The game's own colours are no system colours and never change.
    for (const TColor own : {clRed, clBlack, clWhite}) {
        EXPECT_EQ(ColorToRGB(own), own);
    }
}

TEST_F(SystemColours, FormPanelAndTextsTakeThemAndKeepTheirContrast) {
    const TFont font{"Tahoma", -11, clWindowText};
    TForm form;
    form.SetClientSize(400, 200);
    form.SetColor(clBtnFace);
    form.SetFont(font);
    auto* panel = new TPanel(&form);
    panel->SetBounds(200, 8, 150, 184);
    auto* label = new TLabel(panel);
    label->SetFont(font);
    label->SetBounds(8, 16, 119, 13);
    label->SetCaption(PanelLabels[0].Caption);
    auto* edit = new TEdit(panel);
    edit->SetFont({"Tahoma", -19, clWindowText});
    edit->SetBounds(24, 40, 65, 31);
    edit->SetText("8");
    auto* button = new TButton(panel);
    button->SetFont({"ＭＳ Ｐゴシック", -16, clWindowText});
    button->SetBounds(24, 80, 75, 25);
    button->SetCaption("ＳＥＴ");
    auto* radio = new TRadioButton(panel);
    radio->SetFont(font);
    radio->SetBounds(24, 120, 113, 17);
    radio->SetCaption("先手 / 黒");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
    // A box with the focus shows its text selected, in the selection's colours; the box's own
    // colours are the ones looked at here.
    radio->SetFocus();
    const QImage shot = WidgetOf(form)->grab().toImage();

    const QRgb face = Rgb(ColorToRGB(clBtnFace));
    EXPECT_EQ(Hex(shot.pixel(100, 100)), Hex(face)) << "the form";
    EXPECT_EQ(Hex(shot.pixel(340, 150)), Hex(face)) << "the panel";
    const auto at = [](TControl& control) {
        return QRect(control.Parent()->Left() + control.Left(),
                     control.Parent()->Top() + control.Top(), control.Width(), control.Height());
    };
    const struct {
        const char* What;
        QRect Where;
        std::optional<QRgb> Background;
    } texts[] = {
        {"label", at(*label), face},
        {"edit box", at(*edit).adjusted(3, 3, -3, -3),
         Scheme ? std::optional<QRgb>(Scheme->Base) : std::nullopt},
        // A style may shade a button's face, so only its contrast is certain.
        {"button", at(*button).adjusted(3, 3, -3, -3), std::nullopt},
        {"radio button", at(*radio).adjusted(16, 0, 0, 0), face},
    };
    for (const auto& text : texts) {
        const Ink ink = InkIn(shot, text.Where);
        if (text.Background) {
            EXPECT_EQ(Hex(ink.Background), Hex(*text.Background)) << text.What;
        }
        EXPECT_GE(Contrast(ink.Text, ink.Background), 4.5)
            << text.What << ": " << Hex(ink.Text) << " on " << Hex(ink.Background);
    }
    // The labels are written in the window text: black with no scheme, as they always were.
    EXPECT_EQ(Hex(WidgetOf(*label)->palette().color(QPalette::WindowText).rgb()),
              Hex(Scheme ? Scheme->WindowText : qRgb(0, 0, 0)));
}
