// The panel's labels as the window lays them out: the thirteen lines of the instructions and the
// captions of the two counts, each with its place and its text. The window's layout reads them
// here, and so do its tests and the start-up yardstick, so that each text is written once.
#pragma once

#include "platform/texts.h"

struct PanelLabel {
    int Left, Top, Width, Height;
    const char* Caption;
};

// The instructions, top to bottom: move the black pieces left and right without jumping over the
// white ones; the computer moves the white pieces; whoever has no piece left to move loses; choose
// the rows and columns, press SET and set the position up with the mouse; choose first or second
// move; press PLAY and point with the mouse at the cell to move to. Another language's lines are
// broken to fit the same places; each label sizes itself to its text.
inline constexpr PanelLabel PanelLabels[] = {
    //: The first of the thirteen lines of the instructions in the panel, read top to bottom as
    //: one text. Each line must fit in the width the longest Japanese line takes (about 130
    //: pixels of the 11-pixel form font), so break the lines where they fit.
    {8, 16, 119, 13, KELVARO_TEXT("Kelvaro", "黒の駒を左右に白の駒を")},
    {8, 35, 122, 13, KELVARO_TEXT("Kelvaro", "飛び越さずに移動させます")},
    {8, 54, 117, 13, KELVARO_TEXT("Kelvaro", "コンピュータは白の駒を移")},
    {8, 73, 49, 13, KELVARO_TEXT("Kelvaro", "動させます")},
    {8, 92, 128, 13, KELVARO_TEXT("Kelvaro", "移動させる駒がなくなった方")},
    {8, 112, 52, 13, KELVARO_TEXT("Kelvaro", "が負けです")},
    {8, 131, 124, 13, KELVARO_TEXT("Kelvaro", "まず、縦の数、横の数を決")},
    {8, 152, 118, 13, KELVARO_TEXT("Kelvaro", "め、ＳＥＴボタンをクリックし")},
    {8, 176, 123, 13, KELVARO_TEXT("Kelvaro", "局面をマウスでセットします")},
    {8, 200, 111, 13, KELVARO_TEXT("Kelvaro", "先手か後手かをセットし")},
    {8, 219, 109, 13, KELVARO_TEXT("Kelvaro", "ＰＬＡＹボタンをクリックし")},
    {8, 238, 113, 13, KELVARO_TEXT("Kelvaro", "マウスで移動する位置を")},
    {8, 257, 52, 13, KELVARO_TEXT("Kelvaro", "指示します")},
    {24, 313, 34, 13, KELVARO_TEXT("Kelvaro", "縦の数")},
    {24, 369, 34, 13, KELVARO_TEXT("Kelvaro", "横の数")},
};
