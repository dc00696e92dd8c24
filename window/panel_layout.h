// The window's layout, written once: the client area, the panel and each control's place and
// size in it, and the panel's labels with their texts. The window's layout reads it here, and so
// do its tests, the start-up yardstick and the end-to-end scripts (tests/e2e/lib/game.sh reads the
// Place lines below), so that no place or text is written twice.
#pragma once

#include "platform/texts.h"

struct ControlPlace {
    int Left, Top, Width, Height;
};

// The client area: the 600 x 600 board square at its left, the panel to its right.
inline constexpr int FormClientWidth = 742;
inline constexpr int FormClientHeight = 600;

// The panel in the client area, and each control's place in the panel. The panel reaches past the
// client area's right and bottom edges, as it always has; what shows is the client area's part.
inline constexpr ControlPlace Panel1Place{600, 8, 150, 600};
inline constexpr ControlPlace Label16Place{16, 288, 10, 19};
inline constexpr ControlPlace Edit1Place{24, 332, 65, 31};
inline constexpr ControlPlace Edit2Place{24, 388, 65, 31};
inline constexpr ControlPlace Button1Place{24, 425, 75, 25};
inline constexpr ControlPlace RadioButton1Place{24, 464, 113, 17};
inline constexpr ControlPlace RadioButton2Place{24, 497, 113, 17};
inline constexpr ControlPlace Button2Place{24, 520, 75, 25};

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
