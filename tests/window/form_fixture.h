// A fresh game window for every test, driven through real Qt events offscreen, with the message
// boxes it opens read and closed as a person would.
#pragma once

#include "engine/computer.h"
#include "platform/forms.h"
#include "platform/qt/widget_access.h"
#include "tests/support/board_letters.h"
#include "tests/support/box_watch.h"
#include "tests/support/private_folders.h"
#include "tests/support/scripted_random.h"
#include "window/UKelvaro.h"
#include "window/program.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::ScriptedRandom;

struct PixelCase {
    int X, Y;
    platform::TColor Colour;
    const char* What;
};

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test's window starts as a first start does, whatever the one before kept.
        testsupport::ForgetSettings(KelvaroSettingsName);
        Form = new TForm1();
        Form1 = Form;
        Form->DoCreate();
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget()));
    }

    void TearDown() override {
        Form1 = nullptr;
        delete Form;
    }

    QWidget* Widget() { return platform::WidgetOf(*Form); }

    std::vector<std::string> TextsOf(const std::function<void()>& action) {
        std::vector<std::string> texts;
        for (const SeenBox& box : WithBoxes(action)) {
            texts.push_back(box.Text);
        }
        return texts;
    }

    // A press at client coordinates, below the menu bar.
    void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Widget(), button, Qt::NoModifier, QPoint(x, y + Form->MenuHeight()));
    }

    // The centre of cell (r, c) in client coordinates.
    QPoint CentreOf(int r, int c) {
        const CellBox box = CellBoxOf(Form->Layout(), {r, c});
        return {(box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2};
    }

    void PressCell(int r, int c) {
        const QPoint p = CentreOf(r, c);
        Press(p.x(), p.y());
    }

    // SET with the given texts; returns the texts of the boxes it showed.
    std::vector<std::string> Set(const std::string& rows, const std::string& cols) {
        Form->Edit1->SetText(rows);
        Form->Edit2->SetText(cols);
        return TextsOf([&] { Form->Button1->Click(); });
    }

    // SET, then each row of the picture placed by set-up clicks: 'B' black, 'W' white, '.' empty.
    // Leaves 先手 / 黒 checked, so that a following PLAY lets the person move first.
    void SetUpPosition(const std::vector<std::string>& rows) {
        const std::size_t cols = rows.empty() ? 0 : rows[0].size();
        ASSERT_TRUE(Set(std::to_string(rows.size()), std::to_string(cols)).empty());
        for (const char piece : {'B', 'W'}) {
            (piece == 'B' ? Form->RadioButton1 : Form->RadioButton2)->SetChecked(true);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                for (std::size_t c = 0; c < cols; ++c) {
                    if (rows[r][c] == piece) {
                        PressCell(static_cast<int>(r), static_cast<int>(c));
                    }
                }
            }
        }
        Form->RadioButton1->SetChecked(true);
        ASSERT_EQ(Picture(), rows);
    }

    // The cells as a picture in the letters SetUpPosition takes.
    std::vector<std::string> Picture() {
        return Form->Game().Position() ? testsupport::LettersOf(*Form->Game().Position())
                                       : std::vector<std::string>{};
    }

    ScriptedRandom& FixRandom(std::vector<std::int32_t> values) {
        auto random = std::make_unique<ScriptedRandom>(std::move(values));
        ScriptedRandom& ref = *random;
        Form->UseComputerRandom(std::move(random));
        return ref;
    }

    platform::TColor PixelAt(int x, int y) { return Form->Canvas()->Pixel(x, y); }

    void ExpectPixels(std::initializer_list<PixelCase> cases) {
        for (const PixelCase& p : cases) {
            EXPECT_EQ(PixelAt(p.X, p.Y), platform::ColorToRGB(p.Colour))
                << p.What << " at " << p.X << ", " << p.Y;
        }
    }

    // The board square as the canvas holds it.
    QImage Square() { return platform::ImageOf(*Form).copy(0, 0, 600, 600); }

    TForm1* Form = nullptr;
};
