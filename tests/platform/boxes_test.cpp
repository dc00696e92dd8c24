// The message box and the error box, read from the real QMessageBox offscreen.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "tests/support/box_watch.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>

using platform::Application;
using platform::TText;

namespace {

struct BoxCase {
    const char* What;
    std::function<void()> Show;
    std::string Text;
    QMessageBox::Icon Icon;
    // One OK button, which a reader hears in words a Japanese voice can say.
    std::vector<std::string> Buttons{"OK"};
    std::vector<std::string> SpokenButtons{"オーケー"};
};

} // namespace

TEST(Boxes, ShowTitleTextIconAndOneOkButtonAndCloseWithEsc) {
    const BoxCase cases[] = {
        {"message", [] { platform::ShowMessage("Computer Win!!"); }, "Computer Win!!",
         QMessageBox::NoIcon},
        {"Japanese message", [] { platform::ShowMessage("1行目の駒がありません"); },
         "1行目の駒がありません", QMessageBox::NoIcon},
        {"markup is shown as it is", [] { platform::ShowMessage("<b>x</b> & y"); }, "<b>x</b> & y",
         QMessageBox::NoIcon},
        {"help box",
         [] { platform::ShowHelp("遊び方\nF1"); },
         "遊び方\nF1",
         QMessageBox::Information,
         {"閉じる"},
         {"とじる"}},
        {"error box adds the full stop",
         [] { Application->ShowException(platform::EConvertError("'8 ' は整数ではありません")); },
         "'8 ' は整数ではありません.", QMessageBox::Critical},
        {"error box keeps a final '!'",
         [] { Application->ShowException(std::runtime_error("failed!")); }, "failed!",
         QMessageBox::Critical},
        {"error box without text", [] { Application->ShowException(platform::Exception("")); }, "",
         QMessageBox::Critical},
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const BoxCase& c : cases) {
        const auto boxes = WithBoxes(c.Show);
        ASSERT_EQ(boxes.size(), 1u) << c.What;
        const SeenBox& box = boxes[0];
        EXPECT_EQ(box.Title, Application->Title()) << c.What;
        EXPECT_EQ(box.Text, c.Text) << c.What;
        EXPECT_EQ(box.Icon, c.Icon) << c.What;
        EXPECT_EQ(box.Buttons, c.Buttons) << c.What;
        EXPECT_EQ(box.SpokenButtons, c.SpokenButtons) << c.What;
        // A dialog, which a window manager frames with a title and a close button only.
        EXPECT_EQ(box.Flags & Qt::WindowType_Mask, Qt::Dialog) << c.What;
        EXPECT_TRUE(box.Flags & Qt::CustomizeWindowHint) << c.What;
        EXPECT_FALSE(box.Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << c.What;
        EXPECT_EQ(box.Format, Qt::PlainText) << c.What;
        EXPECT_TRUE(box.WholeTextShown) << c.What;
        EXPECT_LE(std::abs(box.Geometry.center().x() - screen.center().x()), 1) << c.What;
        EXPECT_LE(std::abs(box.Geometry.center().y() - screen.center().y()), 1) << c.What;
    }
}

// A pasted count can be millions of characters long; the box lays out only its two ends, so it
// comes up at once and still says what is wrong. Its unbroken run of digits wraps, so the box
// shows all it holds, ends, ellipsis and words, within the screen.
TEST(Boxes, AVeryLongTextShowsItsBeginningAndItsEnd) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const std::size_t digits :
         {std::size_t{2'000'000}, std::size_t{100'000}, std::size_t{300}}) {
        const std::string typed = "'" + std::string(digits, '0') + "8x'";
        const std::string message = typed + " は整数ではありません";
        const auto boxes = WithBoxes(
            [&] { Application->ShowException(platform::EConvertError(TText::Verbatim(message))); });
        ASSERT_EQ(boxes.size(), 1u) << digits;
        const QString shown = QString::fromStdString(boxes[0].Text);
        if (digits > 1000) {
            EXPECT_EQ(shown.size(), 1000) << digits;
            EXPECT_EQ(shown.count(QChar(0x2026)), 1) << digits;
        } else {
            EXPECT_EQ(boxes[0].Text, platform::ErrorBoxText(message)) << digits;
        }
        EXPECT_TRUE(shown.startsWith("'000")) << boxes[0].Text.substr(0, 20);
        EXPECT_TRUE(shown.endsWith("8x' は整数ではありません.")) << boxes[0].Text.substr(900);
        EXPECT_TRUE(boxes[0].WholeTextShown) << digits;
        EXPECT_TRUE(screen.contains(boxes[0].Geometry))
            << digits << ": the box's " << boxes[0].Geometry.width() << "x"
            << boxes[0].Geometry.height() << " on the screen's " << screen.width() << "x"
            << screen.height();
    }

    // Up to the limit a text is shown whole, multi-byte characters counted as one each.
    const std::string whole(999, 'x');
    const auto fitting = WithBoxes([&] { platform::ShowMessage(TText::Verbatim(whole + "駒")); });
    ASSERT_EQ(fitting.size(), 1u);
    EXPECT_EQ(fitting[0].Text, whole + "駒");
}

// The program's own help is shown whole, however long: no ellipsis.
TEST(Boxes, TheHelpBoxShowsItsWholeText) {
    std::string help;
    for (int line = 0; line < 30; ++line) {
        help += (line == 0 ? "" : "\n") + std::string(60, static_cast<char>('a' + line % 26));
    }
    const auto boxes = WithBoxes([&] { platform::ShowHelp(TText::Verbatim(help)); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, help);
    EXPECT_TRUE(boxes[0].WholeTextShown);
}

TEST(Boxes, TheCallerGoesOnOnlyAfterTheBoxCloses) {
    std::vector<std::string> order;
    const auto boxes = WithBoxes([&] {
        order.push_back("before");
        platform::ShowMessage("one");
        order.push_back("between");
        platform::ShowMessage("two");
        order.push_back("after");
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Text, "one");
    EXPECT_EQ(boxes[1].Text, "two");
    EXPECT_EQ(order, (std::vector<std::string>{"before", "between", "after"}));
}

// A question has Yes and No: Return says Yes, Esc and the close button No; a reader hears the
// question's spoken form and the buttons' names.
TEST(Boxes, AQuestionIsAnsweredYesByReturnAndNoByEsc) {
    for (const auto& [key, yes] : {std::pair{Qt::Key_Return, true}, {Qt::Key_Escape, false}}) {
        bool answer = !yes;
        const auto boxes =
            WithBoxes([&] { answer = platform::AskYesNo("続けますか？", "つづけますか"); }, key);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(answer, yes) << key;
        EXPECT_EQ(boxes[0].Text, "続けますか？");
        EXPECT_EQ(boxes[0].Spoken, "つづけますか");
        EXPECT_EQ(boxes[0].Icon, QMessageBox::Question);
        EXPECT_EQ(boxes[0].Buttons, (std::vector<std::string>{"はい", "いいえ"}));
    }
}

// A help in parts shows them one box at a time: Next (Return) goes on, Close (Esc) ends it; the
// last part has Close alone. A reader hears each part's spoken form as its box shows.
TEST(Boxes, AHelpInPartsShowsEachPartInItsOwnBox) {
    const std::vector<platform::THelpPage> pages{{"一", "いち"}, {"二", "に"}, {"三", "さん"}};
    const auto walked = WithBoxes([&] { platform::ShowHelp(pages); }, Qt::Key_Return);
    ASSERT_EQ(walked.size(), 3u);
    for (std::size_t i = 0; i < walked.size(); ++i) {
        EXPECT_EQ(walked[i].Text, pages[i].Text.Resolved());
        EXPECT_EQ(walked[i].Spoken, pages[i].Spoken.Resolved());
        EXPECT_EQ(walked[i].Icon, QMessageBox::Information);
        const std::vector<std::string> buttons = i + 1 < walked.size()
                                                     ? std::vector<std::string>{"次へ", "閉じる"}
                                                     : std::vector<std::string>{"閉じる"};
        EXPECT_EQ(walked[i].Buttons, buttons);
    }
    EXPECT_EQ(walked[0].SpokenButtons, (std::vector<std::string>{"つぎへ", "とじる"}));
    const auto closed = WithBoxes([&] { platform::ShowHelp(pages); }, Qt::Key_Escape);
    ASSERT_EQ(closed.size(), 1u) << "Esc ends the help at its first part";
}

// The boxes' title is said as the program asks, when it is the program's own title; a copy
// under another name keeps its title as it is.
TEST(Boxes, TheTitleIsSaidAsTheProgramAsks) {
    const std::string title = Application->Title();
    for (const auto& [asked, spoken] :
         {std::pair<std::string, std::string>{title, "けるゔぁろ"}, {title + "x", title}}) {
        platform::SetSpokenTitle(asked, TText::Verbatim("けるゔぁろ"));
        const auto boxes = WithBoxes([] { platform::ShowMessage("x"); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Title, title);
        EXPECT_EQ(boxes[0].SpokenTitle, spoken) << asked;
    }
    platform::SetSpokenTitle("", {});
}

// An exception's spoken form is what a reader hears in the error box.
TEST(Boxes, TheErrorBoxReadsAnExceptionsSpokenForm) {
    const auto boxes = WithBoxes([] {
        Application->ShowException(platform::EConvertError(
            "'-3' は整数ではありません", "マイナス 3 は せいすうでは ありません"));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "'-3' は整数ではありません.");
    EXPECT_EQ(boxes[0].Spoken, "マイナス 3 は せいすうでは ありません");
}

// A box of the program's own buttons: Return and Esc press the first, and any button can be
// pressed; each is read by its spoken name.
TEST(Boxes, AChoiceOfButtonsGivesTheOnePressed) {
    const std::vector<platform::TChoice> choices{{"閉じる", "とじる"}, {"消す", "けす"}};
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        std::size_t pressed = 9;
        const auto boxes =
            WithBoxes([&] { pressed = platform::ShowChoices("記録", "きろく", choices); }, key);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(pressed, 0u) << key;
        EXPECT_EQ(boxes[0].Text, "記録");
        EXPECT_EQ(boxes[0].Spoken, "きろく");
        // In the order the desktop's style lays a box's buttons out.
        std::vector<std::string> shown = boxes[0].Buttons, spoken = boxes[0].SpokenButtons;
        std::sort(shown.begin(), shown.end());
        std::sort(spoken.begin(), spoken.end());
        EXPECT_EQ(shown, (std::vector<std::string>{"消す", "閉じる"}));
        EXPECT_EQ(spoken, (std::vector<std::string>{"けす", "とじる"}));
    }
    std::size_t pressed = 9;
    ASSERT_EQ(WithBoxes([&] { pressed = platform::ShowChoices("記録", "きろく", choices); },
                        std::vector<std::string>{"消す"})
                  .size(),
              1u);
    EXPECT_EQ(pressed, 1u);
}
