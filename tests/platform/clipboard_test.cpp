// The clipboard through Qt's own, offscreen: texts in UTF-8 both ways.
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>

using namespace platform;

// Each text goes onto the clipboard and comes back as it was, where Qt reads it too, and Qt's own
// text comes back in UTF-8. The empty text follows one that is not, so that it must replace it.
TEST(Clipboard, TextsRoundTripThroughTheSystemClipboard) {
    const std::string texts[] = {"8 x 8", "先手 / 黒: ＳＥＴ", "two\nlines", ""};
    QClipboard* qt = QGuiApplication::clipboard();
    for (const std::string& text : texts) {
        SetClipboardText(text);
        EXPECT_EQ(ClipboardText(), text);
        EXPECT_EQ(qt->text(QClipboard::Clipboard), QString::fromUtf8(text.c_str())) << text;
    }
    qt->setText(QStringLiteral("縦の数 12"), QClipboard::Clipboard);
    EXPECT_EQ(ClipboardText(), "縦の数 12");
}
