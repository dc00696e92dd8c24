// The board's layout, hit-testing and drawing, checked as numbers and as pixels on the real form.
#include "tests/window/form_fixture.h"
#include "window/BoardView.h"

#include <climits>
#include <optional>
#include <ostream>

namespace {

// One board size and the cell side and grid offsets expected for it; every case fits a 600-pixel
// square split into the larger count plus two cells, with the grid centred, e.g. 3 x 10 gives 600
// / 12 = 50, left (600 − 500) / 2 = 50 and top (600 − 150) / 2 = 225.
struct LayoutCase {
    std::int32_t Rows, Cols;
    std::int32_t Cell, Top, Left;
};

// Printed in test names and failures instead of the case's bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.Rows << " x " << c.Cols;
}

class ComputeLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// CellWidth and CellHeight are both checked against the one Cell value, so a layout with cells
// that are not square fails.
TEST_P(ComputeLayoutTest, CentresSquareCells) {
    const LayoutCase& want = GetParam();
    const BoardLayout got = ComputeLayout(want.Rows, want.Cols);
    EXPECT_EQ(got.CellWidth, want.Cell);
    EXPECT_EQ(got.CellHeight, want.Cell);
    EXPECT_EQ(got.GridTop, want.Top);
    EXPECT_EQ(got.GridLeft, want.Left);
}

// 1 x 599 gives 600 / 601 = 0, so the cells vanish and both margins become half the square, 300;
// 598 x 598 still gets 1-pixel cells.
INSTANTIATE_TEST_SUITE_P(
    Boards, ComputeLayoutTest,
    ::testing::Values(LayoutCase{8, 8, 60, 60, 60}, LayoutCase{3, 10, 50, 225, 50},
                      LayoutCase{1, 1, 200, 200, 200}, LayoutCase{0, 0, 300, 300, 300},
                      LayoutCase{1, 598, 1, 299, 1}, LayoutCase{598, 598, 1, 1, 1},
                      LayoutCase{1, 599, 0, 300, 300}, LayoutCase{599, 1, 0, 300, 300},
                      // Counts whose margin arithmetic overflows 32 bits, and negative counts,
                      // one of which would divide by zero.
                      LayoutCase{INT_MAX, INT_MAX, 0, 300, 300},
                      LayoutCase{INT_MAX, 3, 0, 300, 300}, LayoutCase{-2, 8, 0, 300, 300},
                      LayoutCase{8, -2, 0, 300, 300}, LayoutCase{INT_MIN, INT_MIN, 0, 300, 300},
                      LayoutCase{-1, -1, 0, 300, 300}));

// A point in form pixels and the cell expected under it, with nullopt where the point hits no
// cell.
struct PointCase {
    int X, Y;
    std::optional<CellRef> Cell;
};

void PrintTo(const PointCase& c, std::ostream* out) {
    *out << "(" << c.X << ", " << c.Y << ")";
}

class CellAtTest : public ::testing::TestWithParam<PointCase> {};

// An 8 x 8 board has 60-pixel cells from 60 to 540, so a point falls in column (x − 60) / 60 and
// row (y − 60) / 60, and CellRef holds row first: (180, 240) gives row 3, column 2.
TEST_P(CellAtTest, MapsPointsOfAnEightByEightBoard) {
    const PointCase& want = GetParam();
    EXPECT_EQ(CellAt(ComputeLayout(8, 8), 8, 8, want.X, want.Y), want.Cell)
        << "point " << want.X << ", " << want.Y;
}

// 119 and 120 straddle the first inner line: (119 − 60) / 60 = 0 but (120 − 60) / 60 = 1, and 539
// is the last pixel inside cell 7.
INSTANTIATE_TEST_SUITE_P(
    Points, CellAtTest,
    ::testing::Values(PointCase{60, 60, CellRef{0, 0}}, PointCase{119, 60, CellRef{0, 0}},
                      PointCase{120, 60, CellRef{0, 1}}, PointCase{539, 539, CellRef{7, 7}},
                      // Inner grid lines belong to the cell right of or below them.
                      PointCase{180, 240, CellRef{3, 2}}, PointCase{179, 239, CellRef{2, 1}},
                      // The right and bottom border lines belong to no cell.
                      PointCase{540, 100, std::nullopt}, PointCase{100, 540, std::nullopt},
                      PointCase{540, 540, std::nullopt}, PointCase{59, 100, std::nullopt},
                      PointCase{541, 100, std::nullopt}, PointCase{100, 59, std::nullopt},
                      PointCase{-1, -1, std::nullopt}, PointCase{INT_MIN, INT_MAX, std::nullopt},
                      PointCase{700, 300, std::nullopt}));

// Walks whole boards instead of picked points, so every cell's box and CellAt must agree,
// including the boxes at the ends of each row and column.
TEST(CellAt, EveryPointOfEveryCellBoxMapsBackToItsCell) {
    // 2 x 598 gives 1-pixel cells (600 / 600), where all five test points of a box are the same
    // pixel.
    for (const auto& [rows, cols] : {std::pair{8, 8}, {3, 10}, {1, 1}, {7, 13}, {2, 598}}) {
        const BoardLayout layout = ComputeLayout(rows, cols);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const CellBox box = CellBoxOf(layout, {r, c});
                // X2 and Y2 lie one past the box, hence the − 1 for the far corners; the first
                // point is the box centre.
                const std::pair<int, int> points[] = {
                    {(box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2},
                    {box.X1, box.Y1},
                    {box.X2 - 1, box.Y1},
                    {box.X1, box.Y2 - 1},
                    {box.X2 - 1, box.Y2 - 1}};
                for (const auto& [x, y] : points) {
                    ASSERT_EQ(CellAt(layout, rows, cols, x, y), (CellRef{r, c}))
                        << rows << "x" << cols << " at " << x << ", " << y;
                }
            }
        }
    }
}

// Each board here has cells of side 0, so the margins meet at 300 and no point, not even the
// grid's own corner, may be reported as a cell.
TEST(CellAt, CellsWithoutSizeAreNeverHit) {
    for (const auto& [rows, cols] : {std::pair{599, 599}, {1, 4000000}, {INT_MAX, INT_MAX}}) {
        const BoardLayout layout = ComputeLayout(rows, cols);
        // Asserted first, so the loop below is known to test zero-width cells and not an ordinary
        // layout.
        ASSERT_EQ(layout.CellWidth, 0);
        for (const auto& [x, y] : {std::pair{300, 300}, {0, 0}, {299, 299}, {301, 301}}) {
            EXPECT_EQ(CellAt(layout, rows, cols, x, y), std::nullopt) << x << ", " << y;
        }
    }
}

using platform::clBtnFace;

using BoardPixels = GameWindowTest;

// Before any SET the square is drawn in nothing but the form's own colour, from corner to far
// corner.
TEST_F(BoardPixels, SquareStaysInTheFormColourUntilTheFirstSet) {
    ExpectPixels({{0, 0, clBtnFace, "corner"},
                  {300, 300, clBtnFace, "centre"},
                  {599, 599, clBtnFace, "far corner"}});
}

// Set returns the texts of the boxes it raised; empty means the counts were taken.
TEST_F(BoardPixels, FrameOfAnEightByEightBoard) {
    ASSERT_TRUE(Set("8", "8").empty());
    // The frame outlines the 600-pixel square at 0 and 599, and the 8 x 8 grid's lines fall every
    // 60 pixels from 60 to 540.
    ExpectPixels({{0, 0, FrameColour, "outline of the square"},
                  {599, 599, FrameColour, "outline of the square, last pixel"},
                  {1, 1, BoardColour, "inside the square"},
                  {30, 300, BoardColour, "margin"},
                  {600, 300, clBtnFace, "right of the square"},
                  {60, 60, FrameColour, "grid corner"},
                  {300, 60, FrameColour, "top grid line"},
                  {60, 300, FrameColour, "left grid line"},
                  {120, 90, FrameColour, "inner vertical line"},
                  {90, 120, FrameColour, "inner horizontal line"},
                  {539, 540, FrameColour, "bottom line"},
                  {540, 539, FrameColour, "right line"},
                  // Each line stops one pixel short of its end point.
                  {540, 540, BoardColour, "end of the bottom and right lines"},
                  {541, 300, BoardColour, "right of the grid"},
                  {61, 61, BoardColour, "inside a cell"}});
}

TEST_F(BoardPixels, PiecesAndAnErasedCell) {
    ASSERT_TRUE(Set("8", "8").empty());
    PressCell(0, 0); // black disc in box (60, 60, 120, 120)
    // With the second radio button checked, the next press places a white piece.
    Form->RadioButton2->SetChecked(true);
    PressCell(1, 1); // white disc in box (120, 120, 180, 180)
    ExpectPixels({{90, 90, BlackPieceColour, "black disc centre"},
                  {60, 90, FrameColour, "black disc outline, left"},
                  {118, 90, FrameColour, "black disc outline, right"},
                  {61, 61, BoardColour, "outside the black disc"},
                  {150, 150, WhitePieceColour, "white disc centre"},
                  {120, 150, FrameColour, "white disc outline, left"},
                  {179, 150, FrameColour, "white disc outline, right"},
                  {180, 150, FrameColour, "grid line beside the white disc"}});

    // Erasing draws a red box outlined on the grid lines at left and top and one pixel inside
    // the next grid lines at right and bottom.
    PressCell(1, 1);
    // Pressing a cell that holds a piece erases it, and the erase draws only over that cell's box.
    ExpectPixels({{150, 150, BoardColour, "erased cell inside"},
                  {120, 150, FrameColour, "outline on the left grid line"},
                  {150, 120, FrameColour, "outline on the top grid line"},
                  {179, 150, FrameColour, "outline one pixel inside the right grid line"},
                  {150, 179, FrameColour, "outline one pixel inside the bottom grid line"},
                  {178, 178, BoardColour, "just inside the outline"},
                  {181, 150, BoardColour, "next cell untouched"},
                  {90, 90, BlackPieceColour, "the other piece untouched"}});
}

// Repaint redraws from the cells, so the picture after it must equal the one the presses drew
// piece by piece, and the status label is emptied.
TEST_F(BoardPixels, RepaintDrawsTheSameSquareFromTheCellsAndClearsTheStatus) {
    SetUpPosition({"B..W", ".WB.", "W..B"});
    Form->RadioButton2->SetChecked(true);
    PressCell(0, 0); // a white piece replacing a black one covers it exactly
    Form->Label16->SetCaption("*3");
    // The snapshot taken before Repaint is the piece-by-piece drawing that the full redraw must
    // match.
    const QImage before = Square();
    Form->Repaint();
    EXPECT_EQ(Square(), before);
    EXPECT_EQ(Form->Label16->Caption(), "");
}

TEST_F(BoardPixels, RepaintRemovesTheInnerOutlineAnErasedCellLeaves) {
    SetUpPosition({"B..W", ".WB.", "W..B"});
    Form->RadioButton2->SetChecked(true);
    PressCell(1, 1);
    // A 3 x 4 board has 100-pixel cells from (100, 150): cell (1, 1) is the box
    // (200, 250, 300, 350), whose erased outline runs one pixel inside the next grid lines.
    ExpectPixels({{299, 300, FrameColour, "erased cell's right outline"},
                  {250, 349, FrameColour, "erased cell's bottom outline"}});
    // After the redraw the empty cell has no inner outline, while the real grid lines at 300 and
    // 350 remain.
    Form->Repaint();
    ExpectPixels({{299, 300, BoardColour, "inside the empty cell"},
                  {250, 349, BoardColour, "inside the empty cell"},
                  {300, 300, FrameColour, "grid line"},
                  {250, 350, FrameColour, "grid line"}});
}

// Repaint uses the counts of the last SET, 3 x 10, not the 12 and 5 typed into the edits since.
TEST_F(BoardPixels, RepaintIgnoresCountsTypedWithoutSet) {
    ASSERT_TRUE(Set("3", "10").empty());
    PressCell(2, 9);
    const QImage before = Square();
    Form->Edit1->SetText("12");
    Form->Edit2->SetText("5");
    Form->Repaint();
    EXPECT_EQ(Square(), before);
}

// 1 x 599 gives cells of 600 / 601 = 0 pixels, so the square is only its outline and red fill,
// with no grid.
TEST_F(BoardPixels, BoardOfCellsWithoutSizeIsAPlainRedSquare) {
    ASSERT_TRUE(Set("1", "599").empty());
    Form->Repaint();
    const QImage square = Square();
    for (const auto& [x, y] : {std::pair{300, 300}, {299, 300}, {1, 1}, {598, 598}}) {
        EXPECT_EQ(PixelAt(x, y), BoardColour) << x << ", " << y;
    }
    // Only the square's outline is drawn in the frame colour.
    EXPECT_EQ(PixelAt(0, 300), FrameColour);
    // A press at the centre, where a grid would be if the cells had size, hits no cell and leaves
    // the square unchanged.
    Press(300, 300);
    EXPECT_EQ(Square(), square);
}

} // namespace
