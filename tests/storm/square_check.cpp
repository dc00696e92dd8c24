// Comparing the board square with a fresh repaint drawn into an image of our own.
#include "tests/storm/square_check.h"

#include "platform/graphics.h"
#include "platform/qt/widget_access.h"
#include "tests/storm/storm_model.h"
#include "window/BoardView.h"

#include <QColor>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace storm {

namespace {

// Now and then the repaint is drawn whole even though nothing asks for it, so that a flaw in
// drawing only the changed cells could not go on hiding a fault.
constexpr long WholeEvery = 256;

// Pixels compared at once before a mismatching run is looked at pixel by pixel.
constexpr int Run = 32;

// A system colour (the form's button face) as the desktop gives it now, as the window draws it.
QRgb RgbOf(platform::TColor colour) {
    const platform::TColor rgb = platform::ColorToRGB(colour);
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Whether a pixel may be black on the window and red in the repaint: it lies on the right or
// bottom side of the outline that erasing drew in a cell that was erased.
bool OnEraseOutline(const TForm1& form, const std::vector<std::uint8_t>& erased, int x, int y) {
    if (!form.Game().Position() || erased.empty()) {
        return false;
    }
    const std::int64_t cell = form.Layout().CellWidth;
    if (cell <= 0 || x < form.Layout().GridLeft || y < form.Layout().GridTop) {
        return false;
    }
    const std::int64_t c = (x - form.Layout().GridLeft) / cell;
    const std::int64_t r = (y - form.Layout().GridTop) / cell;
    if (c >= form.Game().Position()->ColCount || r >= form.Game().Position()->RowCount) {
        return false;
    }
    const bool rightSide = x == form.Layout().GridLeft + (c + 1) * cell - 1;
    const bool bottomSide = y == form.Layout().GridTop + (r + 1) * cell - 1;
    return (rightSide || bottomSide) &&
           erased[static_cast<std::size_t>(r * form.Game().Position()->ColCount + c)] != 0;
}

bool SameLayout(const BoardLayout& a, const BoardLayout& b) {
    return a.CellWidth == b.CellWidth && a.CellHeight == b.CellHeight && a.GridTop == b.GridTop &&
           a.GridLeft == b.GridLeft;
}

} // namespace

void SquareCheck::DrawWhole(TForm1& form) {
    Colour = form.Color();
    HadBoard = form.Game().Position().has_value();
    Rows = HadBoard ? form.Game().Position()->RowCount : 0;
    Cols = HadBoard ? form.Game().Position()->ColCount : 0;
    Layout = form.Layout();
    const QImage::Format format = platform::ImageOf(form).format();
    if (Fresh.isNull() || Fresh.format() != format) {
        Fresh = QImage(BoardSquareSize, BoardSquareSize, format);
        Frame = QImage(BoardSquareSize, BoardSquareSize, format);
    }
    Fresh.fill(RgbOf(Colour));
    if (HadBoard) {
        const auto fresh = platform::CanvasOver(Fresh);
        DrawBoard(*fresh, Layout, *form.Game().Position());
        // An empty board, as SET makes it, is its frame alone.
        if (AllEmpty(*form.Game().Position())) {
            std::memcpy(Frame.bits(), Fresh.constBits(),
                        static_cast<std::size_t>(Fresh.sizeInBytes()));
        } else {
            Frame.fill(RgbOf(Colour));
            const auto frame = platform::CanvasOver(Frame);
            DrawBoardFrame(*frame, Layout, Rows, Cols);
        }
        Drawn = form.Game().Position()->Cells;
    } else {
        Drawn.clear();
    }
    Known = true;
}

void SquareCheck::DrawChangedCells(TForm1& form) {
    const std::vector<engine::CellState>& cells = form.Game().Position()->Cells;
    if (Layout.CellWidth <= 0) {
        Drawn = cells; // cells of no size draw nothing
        return;
    }
    std::unique_ptr<platform::TCanvas> canvas;
    // Whole blocks of equal cells are passed over at memory speed.
    constexpr std::size_t Block = 1024;
    for (std::size_t start = 0; start < cells.size(); start += Block) {
        const std::size_t length = std::min(Block, cells.size() - start);
        if (std::memcmp(&cells[start], &Drawn[start], length * sizeof(engine::CellState)) == 0) {
            continue;
        }
        for (std::size_t i = start; i < start + length; ++i) {
            if (cells[i] == Drawn[i]) {
                continue;
            }
            Drawn[i] = cells[i];
            const auto r = static_cast<std::int32_t>(i / static_cast<std::size_t>(Cols));
            const auto c = static_cast<std::int32_t>(i % static_cast<std::size_t>(Cols));
            const CellBox box = CellBoxOf(Layout, {r, c});
            const int x1 = std::max(box.X1, 0), x2 = std::min(box.X2, BoardSquareSize);
            for (int y = std::max(box.Y1, 0); y < std::min(box.Y2, BoardSquareSize) && x1 < x2;
                 ++y) {
                std::memcpy(Fresh.scanLine(y) + x1 * sizeof(QRgb),
                            Frame.constScanLine(y) + x1 * sizeof(QRgb),
                            static_cast<std::size_t>(x2 - x1) * sizeof(QRgb));
            }
            if (cells[i] != engine::Empty) {
                if (!canvas) {
                    canvas = platform::CanvasOver(Fresh);
                }
                DrawPiece(*canvas, Layout, {r, c}, cells[i]);
            }
        }
    }
}

SquareDifference SquareCheck::Compare(TForm1& form, const std::vector<std::uint8_t>& erased) {
    SquareDifference result;
    const QImage& image = platform::ImageOf(form);
    if (image.width() < form.ClientWidth() || image.height() < form.ClientHeight()) {
        std::ostringstream out;
        out << "the retained image is " << image.width() << " x " << image.height()
            << ", smaller than the client area " << form.ClientWidth() << " x "
            << form.ClientHeight();
        result.What = out.str();
        return result;
    }
    const bool sameBoard = form.Game().Position().has_value() == HadBoard &&
                           (!HadBoard || (form.Game().Position()->RowCount == Rows &&
                                          form.Game().Position()->ColCount == Cols &&
                                          form.Game().Position()->Cells.size() == Drawn.size()));
    if (!Known || !sameBoard || !SameLayout(form.Layout(), Layout) || form.Color() != Colour ||
        image.format() != Fresh.format() || ++Comparisons % WholeEvery == 0) {
        DrawWhole(form);
    } else if (HadBoard) {
        DrawChangedCells(form);
    }
    // Only the part of the square that lies inside the window can be compared.
    const int width = std::min({BoardSquareSize, image.width(), form.ClientWidth()});
    const int height = std::min({BoardSquareSize, image.height(), form.ClientHeight()});
    if (width <= 0 || height <= 0) {
        return result;
    }
    const QRgb black = RgbOf(FrameColour);
    const QRgb red = RgbOf(BoardColour);
    long wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < height; ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* drawn = reinterpret_cast<const QRgb*>(Fresh.constScanLine(y));
        if (std::memcmp(shown, drawn, static_cast<std::size_t>(width) * sizeof(QRgb)) == 0) {
            continue;
        }
        for (int from = 0; from < width; from += Run) {
            const int to = std::min(width, from + Run);
            if (std::memcmp(shown + from, drawn + from,
                            static_cast<std::size_t>(to - from) * sizeof(QRgb)) == 0) {
                continue;
            }
            for (int x = from; x < to; ++x) {
                const QRgb a = shown[x] | 0xFF000000u;
                const QRgb b = drawn[x] | 0xFF000000u;
                if (a == b || (a == black && b == red && OnEraseOutline(form, erased, x, y))) {
                    continue;
                }
                if (wrong++ == 0) {
                    first << "pixel (" << x << ", " << y << ") shows #" << std::hex
                          << (a & 0xFFFFFF) << " where a fresh repaint draws #" << (b & 0xFFFFFF)
                          << std::dec;
                }
            }
        }
    }
    if (wrong > 0) {
        std::ostringstream out;
        out << "the board square differs from a fresh repaint in " << wrong << " pixels; the first "
            << first.str();
        result.What = out.str();
        result.Shown = image.copy(0, 0, width, height).convertToFormat(QImage::Format_RGB32);
        result.Fresh = Fresh.copy(0, 0, width, height).convertToFormat(QImage::Format_RGB32);
        // The next comparison starts from a whole repaint again.
        Known = false;
    }
    return result;
}

} // namespace storm
