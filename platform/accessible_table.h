// What a grid of cells shows assistive technology, described on demand by callbacks: the board
// area hands it to its accessible table on the Qt side, which knows nothing of the area itself.
#pragma once

#include "platform/texts.h"

#include <functional>
#include <string>

namespace platform {

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// What a board area shows assistive technology: a table of RowCount x ColCount cells. Nothing is
// made per cell until a reader asks for that cell, so a table may have millions of them.
// Coordinates are the area's client coordinates.
struct TAccessibleTable {
    std::function<int()> RowCount;
    std::function<int()> ColCount;
    std::function<TText(int row, int col)> CellName;
    // The cell a reader should follow while the area has the focus; false for none.
    std::function<bool(int& row, int& col)> CurrentCell;
    // The cell's box; false when it has no size on screen.
    std::function<bool(int row, int col, TRect& box)> CellBox;
    // The cell under a point; false for none.
    std::function<bool(int x, int y, int& row, int& col)> CellAt;
};

} // namespace platform
