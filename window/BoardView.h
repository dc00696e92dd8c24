// The board's geometry and drawing: where the grid lies in the 600 x 600 square, how a cell is
// drawn, and which cell a point of the window falls in.
#pragma once

#include "engine/board.h"
#include "platform/graphics.h"
#include "platform/texts.h"

#include <cstdint>
#include <optional>
#include <string>

// The side of the square the board is drawn in, at the top left of the client area.
inline constexpr int BoardSquareSize = 600;

// The board's colours, named here once: the drawing below, the tests and the end-to-end scripts
// (tests/e2e/lib/pixels.sh reads these lines) all take them from here. The keyboard cursor's
// and the marks' colours, CursorColour and MarkColour, are with the cursor and the marks below.
inline constexpr platform::TColor BoardColour = platform::clRed; // the square and empty cells
// The grid, the square's outline and every disc's and erased cell's outline: the canvas draws
// lines and outlines in its pen, which is black.
inline constexpr platform::TColor FrameColour = platform::clBlack;
inline constexpr platform::TColor BlackPieceColour = platform::clBlack;
inline constexpr platform::TColor WhitePieceColour = platform::clWhite;

// The cells are square: ComputeLayout gives CellHeight the value of CellWidth, and drawing and
// hit-testing read CellWidth alone. CellHeight is kept because the window's game state has
// always carried both sides of a cell; the tests hold it to CellWidth, so a layout that made
// cells oblong would show at once.
struct BoardLayout {
    std::int32_t CellWidth = 0;
    std::int32_t CellHeight = 0;
    std::int32_t GridTop = 0;
    std::int32_t GridLeft = 0;
};

// A cell box (x1, y1, x2, y2): includes its left and top edge, excludes its right and bottom.
struct CellBox {
    int X1, Y1, X2, Y2;
};

struct CellRef {
    std::int32_t Row;
    std::int32_t Col;
    bool operator==(const CellRef&) const = default;
};

// Centres the largest square cells that leave a margin of at least one cell on every side.
// Counts of any size are safe: a negative count has no cells to show and gives cell 0 with the
// grid at the centre of the square, and counts of 599 or more give cell 0.
BoardLayout ComputeLayout(std::int32_t rowCount, std::int32_t colCount);

// The one geometry that drawing and hit-testing share: CellAt is its inverse.
CellBox CellBoxOf(const BoardLayout& layout, CellRef cell);

// The cell whose box holds the point, or none. The grid's right and bottom border lines belong
// to no cell box, so a click on them is no click on a cell; nor is any point when cells have no
// size.
std::optional<CellRef> CellAt(const BoardLayout& layout, std::int32_t rowCount,
                              std::int32_t colCount, int x, int y);

// The red square and the grid lines.
void DrawBoardFrame(platform::TCanvas& canvas, const BoardLayout& layout, std::int32_t rowCount,
                    std::int32_t colCount);

// A black or white disc inscribed in the cell.
void DrawPiece(platform::TCanvas& canvas, const BoardLayout& layout, CellRef cell,
               engine::CellState colour);

// The cell painted red again inside a one-pixel outline.
void EraseCell(platform::TCanvas& canvas, const BoardLayout& layout, CellRef cell);

// The frame and every piece of the board, as a full repaint draws them.
void DrawBoard(platform::TCanvas& canvas, const BoardLayout& layout, const engine::Board& board);

// The keyboard cursor's colour, a bright blue (RGB 0, 153, 255) that no drawing of the board
// uses and that stands out on a red, a black and a white cell alike.
inline constexpr platform::TColor CursorColour = 0xFF9900;

// The smallest cell whose disc leaves the corners of its box free.
inline constexpr int SmallestRoundDisc = 5;

// A frame of CursorColour along the inside of the cell's box, covering the whole of a cell too
// small for a frame with a hole, with the cell's piece, if any, drawn over it whole in a cell of
// SmallestRoundDisc pixels or more.
void DrawCursor(platform::TCanvas& canvas, const BoardLayout& layout, CellRef cell,
                engine::CellState piece);

// The colour of the marks that show a hint or the computer's last move, the one place that names
// it: a warm yellow (RGB 255, 221, 0), unlike the cursor's blue and every colour of the board, and
// bright on a red and a black cell alike.
inline constexpr platform::TColor MarkColour = 0x00DDFF;

// The smallest cell whose disc leaves room for a mark's frame in its corners.
inline constexpr int SmallestMarkedDisc = 12;

// A mark on a cell: a frame of MarkColour as thick as the cursor's, just inside where the
// cursor's frame runs, so that both show on one cell. A cell too small for two frames is filled
// with the mark, which the cursor, drawn after it, frames. The cell's piece, if any, is drawn over
// it whole as DrawCursor draws it, in a cell of SmallestMarkedDisc pixels or more; in a smaller
// cell the frame lies over the disc's edge.
void DrawMark(platform::TCanvas& canvas, const BoardLayout& layout, CellRef cell,
              engine::CellState piece);

// A short note drawn over the board, never into its image: the line in a tooltip's colours, in
// a box at the foot of the board square, centred, broken into lines of at most NoticeWidth
// pixels at spaces and commas where it can.
void DrawNotice(platform::TCanvas& canvas, const std::string& text);
inline constexpr int NoticeWidth = 540;

// What a screen reader says for the cell: what stands there, so that it is heard first, then its
// row and column, counted from 1 as the game's messages count rows.
platform::TText CellName(std::int32_t r, std::int32_t c, engine::CellState state);
