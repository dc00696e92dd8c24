// Comparing the board square with a fresh repaint drawn into an image of our own.
#include "square_check.h"

#include "platform/qt/widget_access.h"
#include "storm_model.h"

#include <QColor>

#include <algorithm>
#include <sstream>

namespace storm {

namespace {

QRgb RgbOf(platform::TColor colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Whether a pixel may be black on the window and red in the repaint: it lies on the right or
// bottom side of the outline that erasing drew in a cell that was erased.
bool OnEraseOutline(const TForm1& form, const std::vector<std::uint8_t>& erased, int x, int y) {
    if (!form.Board || erased.empty()) {
        return false;
    }
    const std::int64_t cell = form.Layout.CellWidth;
    if (cell <= 0 || x < form.Layout.GridLeft || y < form.Layout.GridTop) {
        return false;
    }
    const std::int64_t c = (x - form.Layout.GridLeft) / cell;
    const std::int64_t r = (y - form.Layout.GridTop) / cell;
    if (c >= form.Board->ColCount || r >= form.Board->RowCount) {
        return false;
    }
    const bool rightSide = x == form.Layout.GridLeft + (c + 1) * cell - 1;
    const bool bottomSide = y == form.Layout.GridTop + (r + 1) * cell - 1;
    return (rightSide || bottomSide) &&
           erased[static_cast<std::size_t>(r * form.Board->ColCount + c)] != 0;
}

} // namespace

SquareDifference CompareSquare(TForm1& form, const std::vector<std::uint8_t>& erased) {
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
    // Only the part of the square that lies inside the window can be compared.
    const int width = std::min({SquareSide, image.width(), form.ClientWidth()});
    const int height = std::min({SquareSide, image.height(), form.ClientHeight()});
    if (width <= 0 || height <= 0) {
        return result;
    }
    QImage fresh(SquareSide, SquareSide, image.format());
    fresh.fill(RgbOf(form.Color()));
    if (form.Board) {
        const auto canvas = platform::CanvasOver(fresh);
        DrawBoard(*canvas, form.Layout, *form.Board);
    }
    result.Shown = image.copy(0, 0, width, height).convertToFormat(QImage::Format_RGB32);
    result.Fresh = fresh.copy(0, 0, width, height).convertToFormat(QImage::Format_RGB32);

    const QRgb black = RgbOf(platform::clBlack);
    const QRgb red = RgbOf(platform::clRed);
    long wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < height; ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(result.Shown.constScanLine(y));
        const auto* drawn = reinterpret_cast<const QRgb*>(result.Fresh.constScanLine(y));
        if (std::equal(shown, shown + width, drawn)) {
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const QRgb a = shown[x] | 0xFF000000u;
            const QRgb b = drawn[x] | 0xFF000000u;
            if (a == b || (a == black && b == red && OnEraseOutline(form, erased, x, y))) {
                continue;
            }
            if (wrong++ == 0) {
                first << "pixel (" << x << ", " << y << ") shows #" << std::hex << (a & 0xFFFFFF)
                      << " where a fresh repaint draws #" << (b & 0xFFFFFF) << std::dec;
            }
        }
    }
    if (wrong > 0) {
        std::ostringstream out;
        out << "the board square differs from a fresh repaint in " << wrong << " pixels; the first "
            << first.str();
        result.What = out.str();
    }
    return result;
}

} // namespace storm
