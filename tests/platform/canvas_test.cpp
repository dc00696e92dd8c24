// The canvas's box rules, pixel by pixel, on plain images: edges, degenerate boxes, line ends,
// clipping of coordinates of any size, and the device pixel ratio.
#include "platform/graphics.h"
#include "platform/qt/widget_access.h"

#include <QImage>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using platform::clBlack;
using platform::clRed;
using platform::clWhite;
using platform::TCanvas;
using platform::TColor;

namespace {

// Green sits in the middle byte, so it reads the same in TColor order (red in the low byte, as
// ColoursKeepRedInTheLowByte shows) and in QRgb order; this is why Blank's qRgb(0, 255, 0) reads
// back through Pixel as Background.
constexpr TColor Background = 0x00FF00; // green: neither pen, brush nor any colour drawn here
// Picture maps this colour to 'o', so every Expected row assumes the brush was set to it before
// drawing.
constexpr TColor Brush = clRed;

// The image is sized in device pixels and told its ratio, so a canvas over it works in logical
// pixels: Blank(7, 6, 2.0) is 14 x 12 device pixels but still 7 x 6 to the canvas.
QImage Blank(int width, int height, qreal ratio = 1.0) {
    QImage image(static_cast<int>(width * ratio), static_cast<int>(height * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(qRgb(0, 255, 0));
    return image;
}

// The surface as rows of '.' (untouched), '#' (pen) and 'o' (brush).
std::vector<std::string> Picture(const TCanvas& canvas, int width, int height) {
    // Rows are read back through the canvas's own Pixel, in logical coordinates, so the same
    // Expected rows serve at any ratio.
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const TColor c = canvas.Pixel(x, y);
            // Any colour that is neither background, pen nor brush becomes '?', which no expected
            // picture holds, so a stray or blended colour always fails the comparison.
            row += c == Background ? '.' : c == clBlack ? '#' : c == Brush ? 'o' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// One drawing on the 7 x 6 surface with its expected rows; What names the case when the comparison
// fails.
struct PictureCase {
    const char* What;
    std::function<void(TCanvas&)> Draw;
    std::vector<std::string> Expected;
};

// Each case gets a fresh image and canvas, so no case sees another's pixels; only the brush is
// set, and the pen keeps the canvas's default, which the '#' cells expect to read as clBlack.
void ExpectPictures(const std::vector<PictureCase>& cases, qreal ratio = 1.0) {
    for (const PictureCase& c : cases) {
        QImage image = Blank(7, 6, ratio);
        auto canvas = platform::CanvasOver(image);
        canvas->Brush.Color = Brush;
        c.Draw(*canvas);
        EXPECT_EQ(Picture(*canvas, 7, 6), c.Expected) << c.What << " at ratio " << ratio;
    }
}

// Boxes run from (x1, y1) up to but not including (x2, y2): Rectangle(1, 1, 5, 4) covers columns 1
// to 4 and rows 1 to 3, with outline on its edges and brush inside; an empty or inverted box draws
// nothing. In the case past the surface, only the top edge at row 0 is on it; the other edges fall
// at x = -1, x = 7 and y = 6, so every row below is brush.
const std::vector<PictureCase> BoxCases = {
    {"rectangle 4 x 3: outline on x1, y1, x2 - 1, y2 - 1",
     [](TCanvas& c) { c.Rectangle(1, 1, 5, 4); },
     {".......", ".####..", ".#oo#..", ".####..", ".......", "......."}},
    {"rectangle 0 x 0",
     [](TCanvas& c) { c.Rectangle(2, 2, 2, 2); },
     {".......", ".......", ".......", ".......", ".......", "......."}},
    {"rectangle with x2 < x1",
     [](TCanvas& c) { c.Rectangle(4, 1, 2, 4); },
     {".......", ".......", ".......", ".......", ".......", "......."}},
    {"rectangle with y2 < y1",
     [](TCanvas& c) { c.Rectangle(1, 4, 4, 1); },
     {".......", ".......", ".......", ".......", ".......", "......."}},
    {"rectangle 1 x 1: its one pixel",
     [](TCanvas& c) { c.Rectangle(2, 2, 3, 3); },
     {".......", ".......", "..#....", ".......", ".......", "......."}},
    {"rectangle 2 x 2: all outline",
     [](TCanvas& c) { c.Rectangle(2, 2, 4, 4); },
     {".......", ".......", "..##...", "..##...", ".......", "......."}},
    {"rectangle 3 x 3",
     [](TCanvas& c) { c.Rectangle(2, 1, 5, 4); },
     {".......", "..###..", "..#o#..", "..###..", ".......", "......."}},
    {"rectangle 1 x 4",
     [](TCanvas& c) { c.Rectangle(3, 1, 4, 5); },
     {".......", "...#...", "...#...", "...#...", "...#...", "......."}},
    {"rectangle over the whole surface and past it",
     [](TCanvas& c) { c.Rectangle(-1, 0, 8, 7); },
     {"#######", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"}},
    {"fill 4 x 3: the brush alone, no outline",
     [](TCanvas& c) { c.FillRect(1, 1, 5, 4); },
     {".......", ".oooo..", ".oooo..", ".oooo..", ".......", "......."}},
    {"fill 1 x 1",
     [](TCanvas& c) { c.FillRect(2, 2, 3, 3); },
     {".......", ".......", "..o....", ".......", ".......", "......."}},
    {"fill 0 x 0, and with x2 < x1",
     [](TCanvas& c) {
         // Both degenerate fills share one case; each must leave the surface untouched.
         c.FillRect(2, 2, 2, 2);
         c.FillRect(4, 1, 2, 4);
     },
     {".......", ".......", ".......", ".......", ".......", "......."}},
    {"fill past the surface",
     [](TCanvas& c) { c.FillRect(INT_MIN, 4, INT_MAX, INT_MAX); },
     {".......", ".......", ".......", ".......", "ooooooo", "ooooooo"}},
    {"ellipse 0 x 0",
     [](TCanvas& c) { c.Ellipse(3, 3, 3, 3); },
     {".......", ".......", ".......", ".......", ".......", "......."}},
    {"ellipse with x2 < x1",
     [](TCanvas& c) { c.Ellipse(5, 1, 2, 4); },
     {".......", ".......", ".......", ".......", ".......", "......."}},
    {"ellipse 1 x 1",
     [](TCanvas& c) { c.Ellipse(3, 3, 4, 4); },
     {".......", ".......", ".......", "...#...", ".......", "......."}},
    {"ellipse 2 x 2",
     [](TCanvas& c) { c.Ellipse(2, 2, 4, 4); },
     {".......", ".......", "..##...", "..##...", ".......", "......."}},
    {"ellipse 5 x 1: a line along its row",
     [](TCanvas& c) { c.Ellipse(1, 2, 6, 3); },
     {".......", ".......", ".#####.", ".......", ".......", "......."}},
    {"ellipse 1 x 4: a line down its column",
     [](TCanvas& c) { c.Ellipse(3, 1, 4, 5); },
     {".......", "...#...", "...#...", "...#...", "...#...", "......."}},
};

} // namespace

// Every box case at a ratio of 1.
TEST(Canvas, BoxesFollowTheBoxRules) {
    ExpectPictures(BoxCases);
}

// At a ratio of 2 each logical pixel is a 2 x 2 block, and the box rules hold in logical pixels.
TEST(Canvas, BoxesFollowTheBoxRulesAtRatioTwo) {
    // The same Expected rows as at ratio 1; a failure here is labelled "at ratio 2".
    ExpectPictures(BoxCases, 2.0);
}

// A TColor keeps red in its low byte and blue in its high byte, so 0x123456 reaches the image as
// red 0x56, green 0x34, blue 0x12.
TEST(Canvas, ColoursKeepRedInTheLowByte) {
    QImage image = Blank(4, 4);
    auto canvas = platform::CanvasOver(image);
    canvas->Brush.Color = clRed;
    canvas->Rectangle(0, 0, 4, 4);
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    // Pixel turns the image's colour back into TColor order, so pure red reads as 0x0000FF.
    EXPECT_EQ(canvas->Pixel(1, 1), 0x0000FF);
    canvas->Brush.Color = 0x123456;
    canvas->Rectangle(0, 0, 4, 4);
    EXPECT_EQ(image.pixel(1, 1), qRgb(0x56, 0x34, 0x12));
    // (0, 0) is on the outline, drawn with the default pen, which stays black when the brush
    // changes.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}

// Outside the surface Pixel gives -1, which no 24-bit colour can equal; the INT_MIN, INT_MAX pair
// checks the bounds test at the ends of the int range.
TEST(Canvas, PixelOutsideTheSurfaceIsMinusOne) {
    QImage image = Blank(5, 4);
    auto canvas = platform::CanvasOver(image);
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(canvas->Pixel(x, y), -1) << x << ", " << y;
    }
    // (4, 3) is the last pixel of the 5 x 4 surface, one inside each bound tested above.
    EXPECT_EQ(canvas->Pixel(4, 3), Background);
}

// The board's cell box of 60 x 60 at (60, 60): the rectangle of EraseCell and the disc of
// DrawPiece over it.
TEST(Canvas, CellBoxAtSixty) {
    // The colour expected at one point for the rectangle and for the disc drawn over the same box.
    struct Probe {
        int X, Y;
        TColor Rect, Disc;
        const char* What;
    };
    const Probe probes[] = {
        {60, 60, clBlack, Background, "top-left corner"},
        {119, 60, clBlack, Background, "top-right corner"},
        {60, 119, clBlack, Background, "bottom-left corner"},
        {119, 119, clBlack, Background, "bottom-right corner"},
        {61, 61, Brush, Background, "just inside the corner"},
        {60, 90, clBlack, clBlack, "left edge, middle"},
        {119, 90, clBlack, clBlack, "right edge x2 - 1, middle"},
        {90, 60, clBlack, clBlack, "top edge, middle"},
        {90, 119, clBlack, clBlack, "bottom edge y2 - 1, middle"},
        {61, 90, Brush, Brush, "inside the left edge"},
        {118, 90, Brush, Brush, "inside the right edge"},
        {90, 90, Brush, Brush, "centre"},
        {59, 90, Background, Background, "left of the box"},
        {120, 90, Background, Background, "x2 is outside"},
        {90, 59, Background, Background, "above the box"},
        {90, 120, Background, Background, "y2 is outside"},
    };
    // Separate images, so each probe reads the rectangle and the disc alone.
    QImage rectImage = Blank(200, 200);
    QImage discImage = Blank(200, 200);
    auto rect = platform::CanvasOver(rectImage);
    auto disc = platform::CanvasOver(discImage);
    rect->Brush.Color = Brush;
    disc->Brush.Color = Brush;
    // The box covers 60 to 119 in both directions. The rectangle outlines its corners, while the
    // disc leaves them untouched yet still meets each edge at its middle.
    rect->Rectangle(60, 60, 120, 120);
    disc->Ellipse(60, 60, 120, 120);
    for (const Probe& p : probes) {
        EXPECT_EQ(rect->Pixel(p.X, p.Y), p.Rect) << "rectangle, " << p.What;
        EXPECT_EQ(disc->Pixel(p.X, p.Y), p.Disc) << "disc, " << p.What;
    }
}

// Discs of every size up to 40 x 33: inside their box, touching all four of its edges,
// symmetric, and closed: no brush pixel touches an untouched one.
TEST(Canvas, EllipsesStayInTheirBoxAndAreClosed) {
    // w takes 1, 4, ..., 40 and h takes 1, 5, ..., 33, so both the smallest and the largest sizes
    // are tried.
    for (int w = 1; w <= 40; w += 3) {
        for (int h = 1; h <= 33; h += 4) {
            QImage image = Blank(50, 40);
            auto canvas = platform::CanvasOver(image);
            canvas->Brush.Color = Brush;
            // With the far edges excluded, the disc's last column is 3 + w and its last row 2 + h,
            // and those are the edges the checks below look for.
            canvas->Ellipse(4, 3, 4 + w, 3 + h);
            const auto picture = Picture(*canvas, 50, 40);
            bool left = false, right = false, top = false, bottom = false;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 50; ++x) {
                    const char c = picture[y][x];
                    // Any drawn pixel outside the box fails at once, before the other checks run.
                    const bool inside = x >= 4 && x < 4 + w && y >= 3 && y < 3 + h;
                    ASSERT_TRUE(inside || c == '.')
                        << w << "x" << h << " outside at " << x << "," << y;
                    if (c == '.') {
                        continue;
                    }
                    // Record which edges of the box the disc touches; all four must be set by the
                    // end.
                    left |= x == 4;
                    right |= x == 3 + w;
                    top |= y == 3;
                    bottom |= y == 2 + h;
                    // Column x mirrors to first column plus last column minus x: for w = 4 the
                    // columns are 4 to 7, and 4 mirrors to 7.
                    ASSERT_EQ(c, picture[y][4 + (3 + w) - x])
                        << w << "x" << h << " mirror of " << x;
                    // The same mirror down the rows: first row 3 plus last row 2 + h, minus y.
                    ASSERT_EQ(c, picture[3 + (2 + h) - y][x])
                        << w << "x" << h << " mirror of " << y;
                    // A brush pixel lies inside the box, at least column 4 and row 3 and at most
                    // column 43 and row 35, so its four neighbours always index within the 50 x 40
                    // picture.
                    if (c == 'o') {
                        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                            ASSERT_NE(picture[y + dy][x + dx], '.')
                                << w << "x" << h << " brush leaks at " << x << "," << y;
                        }
                    }
                }
            }
            // A disc that shrinks inside its box would leave one of these edges untouched.
            EXPECT_TRUE(left && right && top && bottom)
                << w << "x" << h << " does not fill its box";
        }
    }
}

// From (10, 10) in each of the eight directions: the start pixel is drawn, every step up to the
// end point, and the end point itself is not.
TEST(Canvas, LineToLeavesOutItsEndPointInEveryDirection) {
    // All eight compass steps; each line is six steps long and ends within 4 to 16, inside the 21
    // x 21 image.
    const std::pair<int, int> directions[] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                              {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const auto& [dx, dy] : directions) {
        QImage image = Blank(21, 21);
        auto canvas = platform::CanvasOver(image);
        canvas->MoveTo(10, 10);
        canvas->LineTo(10 + 6 * dx, 10 + 6 * dy);
        // Steps 0 to 5 include the start pixel at (10, 10).
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(canvas->Pixel(10 + k * dx, 10 + k * dy), clBlack)
                << "direction " << dx << "," << dy << " step " << k;
        }
        EXPECT_EQ(canvas->Pixel(10 + 6 * dx, 10 + 6 * dy), Background)
            << "direction " << dx << "," << dy << " end point";
        // Counting every black pixel checks that no pixel beyond the six steps was drawn.
        int drawn = 0;
        for (int y = 0; y < 21; ++y) {
            for (int x = 0; x < 21; ++x) {
                drawn += canvas->Pixel(x, y) == clBlack;
            }
        }
        EXPECT_EQ(drawn, 6) << "direction " << dx << "," << dy;
    }
}

// Lines in both directions along the same segment, and y-major as well as x-major, since each must
// give the same one-pixel-per-step picture without its end point.
TEST(Canvas, SlantedLinesStepOnePixelAlongTheirLongerAxis) {
    struct Line {
        int X0, Y0, X1, Y1;
    };
    for (const Line& l : {Line{2, 3, 15, 8}, Line{15, 8, 2, 3}, Line{4, 1, 9, 17},
                          Line{9, 17, 4, 1}, Line{1, 18, 18, 11}}) {
        QImage image = Blank(20, 20);
        auto canvas = platform::CanvasOver(image);
        canvas->MoveTo(l.X0, l.Y0);
        canvas->LineTo(l.X1, l.Y1);
        // A tie between the two spans counts as x-major; no line here has one.
        const bool xMajor = std::abs(l.X1 - l.X0) >= std::abs(l.Y1 - l.Y0);
        // For (2, 3) to (15, 8): dx 13, dy 5, so x-major with 13 steps, one pixel in each of
        // columns 2 to 14.
        const int steps = std::max(std::abs(l.X1 - l.X0), std::abs(l.Y1 - l.Y0));
        int drawn = 0;
        for (int a = 0; a < 20; ++a) {
            int inLine = 0; // pixels in this column (x-major) or row (y-major)
            for (int b = 0; b < 20; ++b) {
                inLine += canvas->Pixel(xMajor ? a : b, xMajor ? b : a) == clBlack;
            }
            const int lo = std::min(xMajor ? l.X0 : l.Y0, xMajor ? l.X1 : l.Y1);
            const int hi = std::max(xMajor ? l.X0 : l.Y0, xMajor ? l.X1 : l.Y1);
            // start is used only in the failure message.
            const int start = xMajor ? l.X0 : l.Y0;
            const int end = xMajor ? l.X1 : l.Y1;
            // The end coordinate lies within lo to hi but is left out, since LineTo does not draw
            // its end point; every other column (or row) on the span holds exactly one pixel.
            const bool onLine = a >= lo && a <= hi && a != end;
            EXPECT_EQ(inLine, onLine ? 1 : 0)
                << "line from " << l.X0 << "," << l.Y0 << " at " << a << " (start " << start << ")";
            drawn += inLine;
        }
        // Total pixels equal the step count, so no column or row was missed or doubled.
        EXPECT_EQ(drawn, steps);
        EXPECT_EQ(canvas->Pixel(l.X0, l.Y0), clBlack);
        EXPECT_EQ(canvas->Pixel(l.X1, l.Y1), Background);
    }
}

// A LineTo of no length draws nothing, yet the pen stays at the point it names, and each later
// LineTo starts from where the last ended.
TEST(Canvas, LineToOfNoLengthDrawsNothingAndMovesThePen) {
    QImage image = Blank(8, 8);
    auto canvas = platform::CanvasOver(image);
    canvas->MoveTo(3, 3);
    canvas->LineTo(3, 3);
    EXPECT_EQ(canvas->Pixel(3, 3), Background);
    // Draws (3, 3) to (5, 3); (6, 3) is the end point and is left out.
    canvas->LineTo(6, 3); // from (3, 3), where the pen stayed
    EXPECT_EQ(canvas->Pixel(3, 3), clBlack);
    // (6, 3) is now drawn as this line's start, then (6, 4) and (6, 5); (6, 6) is left out.
    canvas->LineTo(6, 6); // from the end of the last line
    EXPECT_EQ(canvas->Pixel(6, 3), clBlack);
    EXPECT_EQ(canvas->Pixel(6, 5), clBlack);
    EXPECT_EQ(canvas->Pixel(6, 6), Background);
}

// Coordinates at the ends of the int range are clipped to the surface: the visible part is
// drawn exactly, and nothing overflows or takes time in proportion to the size.
TEST(Canvas, HugeCoordinatesAreClipped) {
    // Rectangles, ellipses and lines whose corners lie at or near INT_MIN and INT_MAX; only the
    // part on the 7 x 6 surface must show. In "rectangle ending on the surface" the right edge is
    // column 3 and the top edge row 2, so rows 3 to 5 read "ooo#".
    const std::vector<PictureCase> cases = {
        {"rectangle over the whole int range",
         [](TCanvas& c) { c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
         {"ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"}},
        {"rectangle ending on the surface",
         [](TCanvas& c) { c.Rectangle(INT_MIN, 2, 4, INT_MAX); },
         {".......", ".......", "####...", "ooo#...", "ooo#...", "ooo#..."}},
        {"rectangle far off the surface",
         [](TCanvas& c) { c.Rectangle(INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX); },
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"rectangle far off, negative",
         [](TCanvas& c) { c.Rectangle(INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1); },
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"ellipse over the whole int range",
         [](TCanvas& c) { c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
         {"ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"}},
        {"ellipse far off the surface",
         [](TCanvas& c) { c.Ellipse(INT_MIN, INT_MIN, INT_MIN + 3, INT_MIN + 3); },
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"diagonal across the int range",
         [](TCanvas& c) {
             // The span from INT_MIN to INT_MAX is 2^32 - 1, which no int holds; the line must
             // still pass through (k, k) on the surface, and row 5 ends at (5, 5).
             c.MoveTo(INT_MIN, INT_MIN);
             c.LineTo(INT_MAX, INT_MAX);
         },
         {"#......", ".#.....", "..#....", "...#...", "....#..", ".....#."}},
        {"diagonal across the int range, backwards",
         [](TCanvas& c) {
             // The same segment drawn the other way gives the same pixels, as its excluded end
             // point lies far off the surface.
             c.MoveTo(INT_MAX, INT_MAX);
             c.LineTo(INT_MIN, INT_MIN);
         },
         {"#......", ".#.....", "..#....", "...#...", "....#..", ".....#."}},
        {"row across the int range",
         [](TCanvas& c) {
             // Every column of row 2 is drawn.
             c.MoveTo(INT_MIN, 2);
             c.LineTo(INT_MAX, 2);
         },
         {".......", ".......", "#######", ".......", ".......", "......."}},
        {"column from far above to the surface",
         [](TCanvas& c) {
             // The end point (3, 3) is left out, so only rows 0 to 2 show.
             c.MoveTo(3, INT_MIN);
             c.LineTo(3, 3);
         },
         {"...#...", "...#...", "...#...", ".......", ".......", "......."}},
        {"line passing beside the surface",
         [](TCanvas& c) {
             // Row -1 is just above the surface, so none of this line may land on row 0.
             c.MoveTo(INT_MIN, -1);
             c.LineTo(INT_MAX, -1);
         },
         {".......", ".......", ".......", ".......", ".......", "......."}},
    };
    ExpectPictures(cases);
}

// The top of a flat ellipse two thousand million pixels wide, centred on the surface: its outline
// runs along row 2 and its inside fills the rows below.
TEST(Canvas, HugeEllipseEdgeCrossesTheSurface) {
    // The box's centre x is (-999999997 + 1000000004) / 2 = 3.5, the middle of the 7 columns, and
    // its top is row 2. At this size the curve is flat across the surface, so row 2 is all outline
    // and the rows below it are all brush.
    ExpectPictures({{"edge of a huge ellipse",
                     [](TCanvas& c) { c.Ellipse(-1000000000 + 3, 2, 1000000000 + 4, 2000000002); },
                     {".......", ".......", "#######", "ooooooo", "ooooooo", "ooooooo"}}});
}

// At a ratio of 2 a disc is plotted at the device's resolution: its outline runs through blocks
// that a 2 x upscale of the ratio-1 disc would paint whole.
TEST(Canvas, DiscsUseTheFullDeviceResolution) {
    // 140 x 140 device pixels at a ratio of 2; the disc's box covers logical columns and rows 5 to
    // 64.
    QImage image = Blank(70, 70, 2.0);
    auto canvas = platform::CanvasOver(image);
    canvas->Brush.Color = clWhite;
    canvas->Ellipse(5, 5, 65, 65);
    // Count logical pixels whose 2 x 2 device block is not a single colour; a disc drawn at
    // logical resolution and scaled up would give none.
    int mixedBlocks = 0;
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 70; ++x) {
            const QRgb a = image.pixel(2 * x, 2 * y);
            mixedBlocks += image.pixel(2 * x + 1, 2 * y) != a ||
                           image.pixel(2 * x, 2 * y + 1) != a ||
                           image.pixel(2 * x + 1, 2 * y + 1) != a;
        }
    }
    EXPECT_GT(mixedBlocks, 0);
    // Its box stays the logical one.
    EXPECT_EQ(canvas->Pixel(5, 35), clBlack);
    EXPECT_EQ(canvas->Pixel(64, 35), clBlack);
    EXPECT_EQ(canvas->Pixel(4, 35), Background);
    EXPECT_EQ(canvas->Pixel(65, 35), Background);
    // The centre holds the white brush.
    EXPECT_EQ(canvas->Pixel(35, 35), clWhite);
}

// TextOut writes its text inside the box TextWidth and TextHeight give, in the font's colour,
// and nothing else; an empty text writes nothing.
TEST(Canvas, TextOutWritesItsTextInsideItsBox) {
    // A Japanese text, a Latin one and an empty one; the empty text must leave the image
    // untouched.
    for (const std::string text : {"あたい 0", "Edge of the board", ""}) {
        SCOPED_TRACE(text);
        QImage image = Blank(300, 60);
        // A white ground, so every dark pixel can only come from the black text.
        image.fill(Qt::white);
        auto canvas = platform::CanvasOver(image);
        canvas->Font = {"DejaVu Sans", -14, platform::clBlack};
        canvas->TextOut(20, 10, text);
        // The box's right and bottom bounds are exclusive, like the canvas's other boxes.
        const int right = 20 + canvas->TextWidth(text);
        const int bottom = 10 + canvas->TextHeight(text);
        EXPECT_GE(canvas->TextHeight(text), 14);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only pixels darker than mid-grey count, so light antialiased edges may fall on
                // either side of the box's border.
                const bool dark = qGray(image.pixel(x, y)) < 128;
                const bool within = x >= 20 && x < right && y >= 10 && y < bottom;
                (within ? inside : outside) += dark ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0);
        // Text that is not empty must leave at least one dark pixel inside its box.
        EXPECT_EQ(inside > 0, !text.empty());
    }
}
