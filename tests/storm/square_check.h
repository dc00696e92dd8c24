// Compares the board square the window shows with what a fresh repaint draws from its cells.
#pragma once

#include "window/UKelvaro.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace storm {

// Erasing a cell paints it red inside a one-pixel outline whose right and bottom sides lie one
// pixel inside the neighbouring grid lines, where a fresh repaint has red. So the two pictures may
// differ exactly there, black on the window and red in the repaint, in the cells that were erased
// since the square was last drawn whole; everywhere else they must agree pixel for pixel.
struct SquareDifference {
    std::string What; // empty when the square is as it should be
    QImage Shown;
    QImage Fresh;
};

// Keeps a fresh repaint of the window's board and compares the window's square with it.
//
// Drawing the whole board afresh after every event would cost more than the event itself on the
// larger boards, so the repaint is kept from one comparison to the next: a new board, layout or
// form colour draws it whole, and otherwise only the cells whose state changed are drawn again,
// from the bare frame and the cell's piece. Cell boxes do not overlap and a piece stays inside
// its box, so that gives the very pixels a whole repaint gives. Every pixel of the square is still
// compared each time.
class SquareCheck {
public:
    // erased holds one flag per cell, row-major, for the window's current board (empty without
    // one). Reads the window's image and its state and changes neither.
    SquareDifference Compare(TForm1& form, const std::vector<std::uint8_t>& erased);

private:
    void DrawWhole(TForm1& form);
    void DrawChangedCells(TForm1& form);

    bool Known = false;
    bool HadBoard = false;
    std::int32_t Rows = 0, Cols = 0;
    BoardLayout Layout{};
    platform::TColor Colour = 0;
    std::vector<engine::CellState> Drawn; // the cells the repaint shows
    QImage Frame;                         // the board's frame alone, for the cells' backgrounds
    QImage Fresh;                         // the fresh repaint of the whole square
    long Comparisons = 0;
};

} // namespace storm
