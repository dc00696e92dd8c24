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

// erased holds one flag per cell, row-major, for the window's current board (empty without one).
// Reads the window's image and its state and changes neither.
SquareDifference CompareSquare(TForm1& form, const std::vector<std::uint8_t>& erased);

} // namespace storm
